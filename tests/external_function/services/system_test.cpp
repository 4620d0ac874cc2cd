/*
 * Compares what the service object reports about disks, memory, clock, program and network with
 * what the system itself says through statvfs, /proc and Qt. The clock tests put a recording
 * function in place of the real setter, so the machine's time is left alone. Another test starts a
 * helper process to see the application from outside, and the ping test is skipped where no ICMP
 * socket can be opened.
 */
#include "common/external_function/u_cm_external_function_new.h"
#include "runtime/os/network.h"
#include "runtime/os/system.h"
#include "runtime/os/workstation.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <cstring>
#include <fstream>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace riri {
namespace {

const u_cm_external_function_new services;

TEST(Disks, TheFileSystemThatHoldsAFullPathAnswers) {
    struct statvfs root {};
    ASSERT_EQ(statvfs("/", &root), 0);
    EXPECT_EQ(services.uf_disk_gettype("/"), "FIXED");
    EXPECT_TRUE(services.uf_disk_isavailable("/"));
    EXPECT_EQ(services.uf_disk_getvolumename("/"), "");
    // Only the low 32 bits of the file system's id are used.
    EXPECT_EQ(services.uf_disk_getserialnumber("/"),
              QString::number(static_cast<std::uint32_t>(root.f_fsid)));
    // Other programs write to the disk between the two readings, hence the tolerance of one
    // percent plus a megabyte.
    const double free = static_cast<double>(root.f_bavail) * root.f_frsize;
    EXPECT_NEAR(services.uf_disk_getfreespace("/"), free, free / 100 + 1e6);
    // A path that does not exist is answered for by the file system that would hold it, here the
    // one at the root.
    EXPECT_EQ(services.uf_disk_gettype("/no/such/folder/a.txt"), "FIXED");

    struct statfs memory {};
    // Checked first, because /dev/shm can be absent or be some other kind of file system.
    if (statfs("/dev/shm", &memory) == 0 && memory.f_type == TMPFS_MAGIC) {
        EXPECT_EQ(services.uf_disk_gettype("/dev/shm"), "RAMDISK");
        EXPECT_EQ(services.uf_disk_gettype("/dev/shm/not_there"), "RAMDISK");
    }

    // A file system that reports no size has no type.
    EXPECT_EQ(services.uf_disk_getvolumename("/proc"), "");
    EXPECT_EQ(services.uf_disk_gettype("/proc"), std::nullopt);
    EXPECT_EQ(services.uf_disk_getfreespace("/proc"), -1);

    EXPECT_EQ(services.uf_disk_getcdrom(), "");
    EXPECT_EQ(services.uf_disk_getavailable(), "");
}

TEST(Disks, ThereAreNoDriveLettersAndATextThatIsNoFullPathNamesNone) {
    // The last entry is null, not empty text, and is shown as "null" if a check fails.
    for (const std::optional<QString>& none :
         std::vector<std::optional<QString>>{"D:", "D:\\", "tmp", "", {}}) {
        const std::string shown = none.value_or("null").toStdString();
        EXPECT_EQ(services.uf_disk_gettype(none), std::nullopt) << shown;
        EXPECT_EQ(services.uf_disk_getvolumename(none), std::nullopt) << shown;
        EXPECT_EQ(services.uf_disk_getserialnumber(none), std::nullopt) << shown;
        EXPECT_FALSE(services.uf_disk_isavailable(none)) << shown;
        EXPECT_EQ(services.uf_disk_getfreespace(none), -1) << shown;
    }
}

/// A line of /proc/meminfo, in bytes.
std::uint64_t meminfo(const std::string& wanted) {
    // Reads three words at a time, so it finds only lines above the first one that has no unit.
    // MemTotal and MemAvailable stand at the top. An unknown key or an unreadable file gives 0.
    std::ifstream info("/proc/meminfo");
    std::string key, unit;
    std::uint64_t kilobytes = 0;
    while (info >> key >> kilobytes >> unit)
        if (key == wanted + ':')
            return kilobytes * 1024;
    return 0;
}

TEST(Workstation, TheNamesAndTheAvailableMemoryAreTheSystemsOwn) {
    EXPECT_EQ(services.uf_system_getlogonname(), workstation::user_name());
    EXPECT_NE(services.uf_system_getlogonname(), "");
    EXPECT_EQ(services.uf_system_getcomputername(), QSysInfo::machineHostName());

    // Above 4 GB too, which the machines that run the tests have.
    const std::uint64_t available = services.uf_system_getfreememory();
    const std::uint64_t expected = meminfo("MemAvailable");
    // Memory use changes between the two readings, so half to double the expected amount is
    // accepted.
    EXPECT_GT(available, expected / 2);
    EXPECT_LT(available, expected * 2);
    EXPECT_LE(available, meminfo("MemTotal"));
}

// Records the seconds that would have been set and answers with "allowed" in the system's place.
// The earlier setter is put back in the destructor, before the members that the replacement uses
// are gone.
class Clock : public testing::Test {
protected:
    Clock() {
        replaced = system::replace_clock_setter([this](std::int64_t seconds) {
            set.push_back(seconds);
            return allowed;
        });
    }
    ~Clock() override { system::replace_clock_setter(replaced); }

    std::vector<std::int64_t> set;
    bool allowed = true;
    system::ClockSetter replaced;
};

TEST_F(Clock, TheClockIsSetInLocalTimeToTheSecond) {
    // The 750 milliseconds are dropped and not rounded up to the next second.
    EXPECT_TRUE(services.uf_system_setdatetime(DateTime{{2005, 6, 1}, {13, 45, 30, 750}}));
    ASSERT_EQ(set.size(), 1U);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(set[0]), QDateTime(QDate(2005, 6, 1), QTime(13, 45, 30)));

    allowed = false;
    EXPECT_FALSE(services.uf_system_setdatetime(DateTime{{2024, 1, 31}, {0, 0}}));
    EXPECT_FALSE(services.uf_system_setdatetime(std::nullopt));
    EXPECT_FALSE(services.uf_system_setdatetime(DateTime{QDate(), {0, 0}}));
    // The setter was reached twice: by the first call and by the one it refused. The null and the
    // invalid date were turned down before it.
    EXPECT_EQ(set.size(), 2U);
}

TEST(Program, TheProgramsFolderAndNameMakeItsPath) {
    const QString path = QFileInfo("/proc/self/exe").symLinkTarget();
    EXPECT_EQ(services.uf_application_getlocation(), QFileInfo(path).path() + '/');
    // Depends on the name under which this test program is built.
    EXPECT_EQ(services.uf_application_getfilename(), "external_function_tests");
}

TEST(Program, ASecondProcessFindsTheApplicationRunning) {
    QTemporaryDir runtime;
    // An empty runtime folder keeps an application already running on this machine from being
    // found. The helper process inherits the variable.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const auto second_finds_it = [] {
        QProcess second;
        second.start(RIRI_SECOND_PROCESS, {});
        EXPECT_TRUE(second.waitForFinished(10'000));
        // A crash must not pass for an answer, so the exit code counts only after a normal exit.
        return second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
    };
    // The order matters. The helper finds nothing and leaves no mark once it has ended; then the
    // first call from here also answers false but leaves zk_riri behind, so that both the helper
    // and a second call from here find the application running.
    EXPECT_FALSE(second_finds_it());
    EXPECT_FALSE(services.uf_application_isrunning());
    EXPECT_TRUE(QFileInfo::exists(runtime.filePath("zk_riri")));
    EXPECT_TRUE(second_finds_it());
    EXPECT_TRUE(services.uf_application_isrunning());
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST(Network, TheLoopbackAnswersAPingAndNoHostNameOrBroadcastIsPinged) {
    // Tried on the loopback first, since the service answers only true or false and could not tell
    // a missing socket from a silent host.
    if (network::ping(htonl(INADDR_LOOPBACK), std::chrono::milliseconds(200)) == network::Echo::NoSocket)
        GTEST_SKIP() << "No ICMP socket may be opened here";
    EXPECT_TRUE(services.uf_network_ping("127.0.0.1"));
    EXPECT_FALSE(services.uf_network_ping("localhost"));
    EXPECT_FALSE(services.uf_network_ping("255.255.255.255"));
    EXPECT_FALSE(services.uf_network_ping(""));
    EXPECT_FALSE(services.uf_network_ping(std::nullopt));
}

TEST(Network, OnlyAnEchoReplyToThisRequestCountsAsAnAnswer) {
    const std::uint16_t identifier = htons(0x1234);
    const std::uint16_t sequence = htons(1);
    /// An ICMP message with that type and code, and the identifier and sequence number given.
    const auto message = [](std::uint8_t type, std::uint8_t code, std::uint16_t id, std::uint16_t number) {
        // Eight bytes of header and 20 of content. The identifier sits at offset 4 and the
        // sequence number at 6, both already in network byte order.
        QByteArray bytes(8 + 20, ' ');
        bytes[0] = static_cast<char>(type);
        bytes[1] = static_cast<char>(code);
        std::memcpy(bytes.data() + 4, &id, 2);
        std::memcpy(bytes.data() + 6, &number, 2);
        return bytes;
    };
    constexpr std::uint8_t echo_reply = 0, unreachable = 3, echo_request = 8;
    EXPECT_TRUE(network::is_echo_reply(message(echo_reply, 0, identifier, sequence), identifier, sequence));
    EXPECT_FALSE(network::is_echo_reply(message(unreachable, 1, identifier, sequence), identifier, sequence));
    EXPECT_FALSE(
        network::is_echo_reply(message(echo_request, 0, identifier, sequence), identifier, sequence));
    EXPECT_FALSE(
        network::is_echo_reply(message(echo_reply, 0, htons(0x4321), sequence), identifier, sequence));
    EXPECT_FALSE(network::is_echo_reply(message(echo_reply, 0, identifier, htons(2)), identifier, sequence));
    // Six bytes end just before the sequence number, so the length has to be checked before it is
    // read.
    EXPECT_FALSE(
        network::is_echo_reply(message(echo_reply, 0, identifier, sequence).first(6), identifier, sequence));
}

TEST(Network, AHostNameGivesItsFirstIpv4Address) {
    // Any loopback address will do, as the system's own settings decide what localhost stands for.
    EXPECT_THAT(services.uf_network_getip("localhost").toStdString(), testing::StartsWith("127."));
    EXPECT_EQ(services.uf_network_getip(""), "Error");
    EXPECT_EQ(services.uf_network_getip(std::nullopt), "Error");
}

} // namespace
} // namespace riri
