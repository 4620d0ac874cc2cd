// The installed program, worked from outside like any other program on a desktop.

#include "database/test_database.h"
#include "road/desk.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace riri {
namespace {

// Each test gets a database and a screen of its own. Members are destroyed in reverse order, so
// the desk goes before the database, and a `Program` local to a test is gone before either.
class InstalledProgram : public testing::Test {
protected:
    void launch(Program& program, const QString& path, const QStringList& arguments = {}) const {
        QProcessEnvironment environment = desk.environment();
        environment.insert("RIRI_ADMIN_PASSWORD", "secret");
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setWorkingDirectory(QFileInfo(db.ini_file()).path());
        program.start(path, arguments);
    }

    // Waits at most 120 seconds; a timeout, a crash and a non-zero exit code all count as failure.
    static bool ends_well(Program& program) {
        constexpr int patience_ms = 120'000;
        return program.waitForFinished(patience_ms) && program.exitStatus() == QProcess::NormalExit &&
               program.exitCode() == 0;
    }

    bool run(const QString& path, const QStringList& arguments) const {
        Program program;
        launch(program, path, arguments);
        return ends_well(program);
    }

    TestDatabase db{TestDatabase::Start::Bare};
    Desk desk;
};

TEST_F(InstalledProgram, AClerkLogsInAddsAUnitAndLeaves) {
    const QString prefix = db.folder() + "/installed";
    const QString frame = "RIRI 人力资源";
    const QString question = "系统提示";
    ASSERT_TRUE(run(RIRI_CMAKE, {"--install", RIRI_BUILD_DIR, "--prefix", prefix}));
    // The database starts `Bare`, so `create` has to finish with success before the program that
    // logs in is launched.
    ASSERT_TRUE(run(prefix + "/bin/riri-db", {"create"}));
    Program riri;
    launch(riri, prefix + "/bin/riri");

    desk.await_window("登录系统");
    desk.type("admin\tsecret");
    desk.press("Return");

    desk.await_window(frame);
    desk.press("alt+c");
    desk.press("Return");
    desk.press("F5");
    // The tabs move between fields, so "77" ends up in org_unit_cd and "Depot" in name, as the
    // query below confirms.
    desk.type("\t77\tDepot");
    desk.press("F2");
    desk.await_window(question);
    desk.press("Return");
    // Another process writes the row at its own pace, so the test waits for the count to become 1
    // instead of checking it once.
    wait_until("the new unit, with its place in the tree", [this] {
        return db.count(
                   "cd_org_unit WHERE org_unit_cd = '77' AND name = 'Depot' AND created_by = 'admin' AND level_seq = 1") ==
               1;
    });

    desk.await_window(frame);
    desk.press("alt+s");
    desk.press("x");
    desk.await_window(question);
    desk.press("Return");
    EXPECT_TRUE(ends_well(riri));
}

} // namespace
} // namespace riri
