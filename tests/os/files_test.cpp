/*
 * Checks how an INI file is changed and read back, down to its bytes. Each test works on a file in
 * its own temporary folder, which does not exist until something is written to it. The last test
 * lets child processes fail in the middle of a write and then reads the file from the parent.
 */
#include "runtime/os/files.h"
#include "runtime/os/ini_file.h"
#include "runtime/value/gbk.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace riri {
namespace {

// The order of the members matters: path is made from folder, and ini from path.
class Files : public testing::Test {
protected:
    QTemporaryDir folder;
    const QString path = folder.filePath("dbconnect.INI");
    const IniFile ini{path};
};

TEST_F(Files, AnIniWriteChangesOneKeyAndKeepsEveryOtherLine) {
    const QString head = "; 连接\r\n[database]\r\ndbparm = a=1,b=2;c\r\n\r\n[Application]\r\n";
    ASSERT_TRUE(write_file(path, gbk::encode(head + "username=01\r\n\r\n; end\r\n[other]\r\nUserName=x")));

    // Section and key match whatever their case, and the file keeps its own spelling, username.
    // The same key under [other] is left alone.
    EXPECT_TRUE(ini.set("application", "UserName", "张三"));
    // A new key goes after the last key of its section, ahead of the blank line and the comment.
    EXPECT_TRUE(ini.set("Application", "UserCount", "1"));
    EXPECT_TRUE(ini.set("new", "key", ""));

    EXPECT_EQ(gbk::decode(read_file(path).value()),
              head +
                  "username=张三\r\nUserCount=1\r\n\r\n; end\r\n[other]\r\nUserName=x\r\n[new]\r\nkey=\r\n");
    EXPECT_EQ(ini.text("DATABASE", "DbParm"), "a=1,b=2;c");
    EXPECT_EQ(ini.text("Application", "UserName"), "张三");
    // A key that is present but empty gives its empty value and not the fallback.
    EXPECT_EQ(ini.text("new", "key", "fallback"), "");
    EXPECT_EQ(ini.number("Application", "UserCount"), 1);
    EXPECT_EQ(ini.number("Application", "missing", 7), 7);
}

TEST_F(Files, AnIniValueCannotSmuggleInOtherKeys) {
    ASSERT_TRUE(ini.set("database", "dbms", "SQLite"));
    EXPECT_FALSE(ini.set("Application", "UserName", "x\n[database]\ndbms=other"));
    EXPECT_EQ(read_file(path), "[database]\ndbms=SQLite\n");
}

TEST_F(Files, AWriteThatIsCutShortLeavesTheOldFile) {
    ASSERT_TRUE(ini.set("database", "dbms", "SQLite"));
    // Runs in the child that EXPECT_EXIT starts, so the limits and the signal handling do not
    // touch the test itself. A value of 5000 characters cannot fit into a file limited to 1000
    // bytes.
    const auto write_within_limit = [&](auto on_excess) {
        std::signal(SIGXFSZ, on_excess);
        const rlimit no_core{0, 0};
        const rlimit small{1000, 1000};
        setrlimit(RLIMIT_CORE, &no_core);
        setrlimit(RLIMIT_FSIZE, &small);
        _exit(ini.set("database", "dbms", QString(5000, u'x')) ? 0 : 1);
    };

    // With the signal ignored the write fails and set returns false, hence exit code 1. With the
    // default action the process dies during the write.
    EXPECT_EXIT(write_within_limit(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(write_within_limit(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ini.text("database", "dbms"), "SQLite");
}

} // namespace
} // namespace riri
