#include "base/connection/connection_file.h"
#include "base/errors/debug.h"
#include "base/errors/error_recorder.h"
#include "runtime/os/files.h"
#include "runtime/os/ini_file.h"
#include "runtime/ui/application.h"
#include "runtime/ui/controls.h"
#include "runtime/value/gbk.h"
#include "session/test_session.h"

#include <QDir>

namespace riri {
namespace {

using testing::HasSubstr;
using testing::Not;

/// An inner script breaks while a save is under way and holds the database.
struct w_faulty : Window {
    w_faulty() : Window(WindowKind::Sheet) {
        cb_save.on_clicked.extend([this] {
            TransactionGuard save(sqlca);
            ASSERT_TRUE(sqlca.execute("UPDATE cd_org_unit SET name = '半途'"));
            run_script([this] { cb_check.on_clicked(); });
            EXPECT_FALSE(save.commit());
        });
        cb_check.on_clicked.extend([] { throw ScriptError("除数为零"); });
    }
    Placed<CommandButton> cb_save{this, "cb_save", {20, 20}, "保存"};
    Placed<CommandButton> cb_check{this, "cb_check", {20, 200}, "检查"};
};

struct RecordingApplication : Application {
    void open(const QString&) override { Open<w_faulty>(); }
    void systemerror() override { gf_cm_record_error(); }
};

class SystemError : public SessionTest {
protected:
    SystemError() { QDir::setCurrent(db.folder()); }
    ~SystemError() override { QDir::setCurrent(former_folder_); }

    Screen provoke() {
        clerk.start(std::make_unique<RecordingApplication>()).window("w_faulty").click("cb_save");
        return clerk.dialog();
    }
    static QString log() { return gbk::decode(read_file("SYSTEM.LOG").value_or("")); }

private:
    const QString former_folder_ = QDir::currentPath();
};

TEST_F(SystemError, IsLoggedStoredAndShownAndEndsTheProgram) {
    ASSERT_TRUE(IniFile(db.ini_file()).set("database", "LogPassWord", "server-secret"));
    ASSERT_EQ(gu_app_manager->uf_connect_database(), 1);
    gu_app_manager->uf_set_passwd("clerk-secret");
    ASSERT_TRUE(write_file("SYSTEM.LOG", "earlier\r\n"));

    Screen window = provoke();

    const QString report = db.value("SELECT ser_mess FROM sc_error").text();
    EXPECT_THAT(report.toStdString(),
                testing::MatchesRegex("[0-9-]{10} [0-9:]{8}   An application error occured:\r\n-{62}\r\n"
                                      "  Window ：w_faulty\r\n  Object ：cb_check\r\n   Event ：clicked\r\n"
                                      "    Line ：[0-9]+\r\n  Script ：除数为零"));
    EXPECT_EQ(log(), "earlier\r\n" + report + "\r\n\r\n");
    EXPECT_EQ(db.lines("SELECT ser_app_id, ser_user_id, ser_unit_name FROM sc_error"),
              QStringList{"HM|admin|总部"});
    const std::string recorded = (log() + db.lines("SELECT * FROM sc_error").join("")).toStdString();
    EXPECT_THAT(recorded, Not(HasSubstr("secret")));
    EXPECT_THAT(recorded, Not(HasSubstr(gu_app_manager->is_user_password.toStdString())));
    EXPECT_EQ(db.value("SELECT name FROM cd_org_unit"), "总部");

    EXPECT_EQ(window.title(), gu_app_manager->is_app_name);
    EXPECT_EQ(window.focused(), "cb_close");
    EXPECT_FALSE(window.is_visible("mle_mess"));
    window.inspect().click("cb_detail").inspect("w_cm_error_details");
    EXPECT_TRUE(window.is_visible("mle_mess"));
    EXPECT_EQ(window.control<MultiLineEdit>("mle_mess").Text(), report);
    EXPECT_FALSE(clerk.has_ended());
    window.press(Key::Escape);
    EXPECT_TRUE(clerk.has_ended());

    db.connect(sqlca);
    EXPECT_EQ(DataStore("d_sc_error_tabular").Retrieve(), 1);
}

TEST_F(SystemError, IsShownWhenNothingCanBeRecorded) {
    db.execute("DROP TABLE sc_error");
    ASSERT_TRUE(QDir().mkdir("SYSTEM.LOG"));

    Screen window = provoke();

    EXPECT_THAT(window.control<MultiLineEdit>("mle_mess").Text().toStdString(), HasSubstr("除数为零"));
    window.close();
    EXPECT_TRUE(clerk.has_ended());
}

TEST_F(SystemError, AFailedAssertionEndsTheProgramOnlyInDebugMode) {
    clerk.run([] { debug_assert(false, "不应出现"); });
    EXPECT_FALSE(clerk.has_ended());

    gb_debug = true;
    clerk.expect_box("断言").run([] {
        debug_assert(true, "不应出现");
        debug_assert(false, "断言");
        ADD_FAILURE() << "The script went on";
    });
    gb_debug = false;
    EXPECT_TRUE(clerk.has_ended());
}

} // namespace
} // namespace riri
