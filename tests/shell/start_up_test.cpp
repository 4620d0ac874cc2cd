/*
 * Starts the application with nobody logged in and checks the way from the connection file through
 * the login to the loaded shared data. Each test changes the database or the connection file
 * first, then calls `clerk.start()`, since the start is what reads them. Failures are expected as
 * message boxes, after which the login dialog is still there to be used.
 */
#include "app/app_test.h"
#include "base/connection/connection_file.h"
#include "base/session/app_manager.h"
#include "base/shared_data/share_datastore.h"

#include <QDeadlineTimer>
#include <QFile>

namespace riri {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr auto wrong_login = "用户编码或密码不正确,请重新输入!";

class StartUp : public AppTest {
protected:
    StartUp() : AppTest(sample_company(), nobody) {}

    // By default the file is replaced; with `Append` the connection settings already there are
    // kept. The file is closed when `file` goes out of scope, so the text is written out before
    // the caller starts the application. `ASSERT_TRUE` needs a `void` function and on failure
    // leaves this function, not the test.
    static void write_connection_file(const QByteArray& text,
                                      QIODevice::OpenMode mode = QIODevice::WriteOnly) {
        QFile file(gs_ini_file_name);
        ASSERT_TRUE(file.open(mode));
        file.write(text);
    }
};

TEST_F(StartUp, TheLoginTakesOnlyTheRightPasswordAndThenTheDayCanBegin) {
    auto login = clerk.start().dialog();
    EXPECT_EQ(clerk.frame().title(), "RIRI 人力资源");
    EXPECT_FALSE(clerk.is_open("w_cm_message"));
    EXPECT_EQ(login.focused(), "ddlb_user_id");

    clerk.expect_box("请输入用户编码!");
    login.press(Key::Enter);
    // The right password is `clerk`, so the first three pairs differ from it by being empty, by
    // case and by a trailing space. The last puts quotes into the user code, which must be
    // compared as plain text and not become part of a condition.
    const std::pair<QString, QString> wrong[] = {{"clerk", ""},  {"clerk", "Clerk"}, {"clerk", "clerk "},
                                                 {"admin", "x"}, {"ghost", "-1"},    {"' OR ''='", ""}};
    for (const auto& [user, password] : wrong) {
        clerk.expect_box(wrong_login);
        login.type("ddlb_user_id", user).type("sle_user_password", password).press(Key::Enter);
        EXPECT_EQ(login.focused(), "sle_user_password");
    }
    EXPECT_EQ(gu_app_manager->user(), SessionUser());
    EXPECT_EQ(gu_share_datastore->uf_find_datastore("dddw_cd_org_unit")->RowCount(), 0);

    // Started before the login, so it runs out no later than two seconds after the splash appears.
    // Below, `is_open` is asked before `hasExpired`: the other way round, a splash closing between
    // the two calls would fail the test.
    const QDeadlineTimer splash_time(std::chrono::seconds(2));
    login.type("ddlb_user_id", "clerk").type("sle_user_password", "clerk").press(Key::Enter);
    EXPECT_FALSE(login.is_open());
    EXPECT_GT(gu_share_datastore->uf_find_datastore("dddw_cd_org_unit")->RowCount(), 0);
    EXPECT_GT(gu_share_datastore->uf_find_datastore("dddw_cd_lov_emp_pro")->RowCount(), 0);
    EXPECT_TRUE(clerk.is_open("w_cm_splash") || splash_time.hasExpired());
    clerk.wait_until([this] { return !clerk.is_open("w_cm_splash"); });
}

TEST_F(StartUp, RememberedCodesAreMatchedExactly) {
    write_connection_file("[Application]\nUserName=012\nUserCount=1\nUserName1=012\n", QIODevice::Append);
    // `01` is the beginning of the remembered `012`. A list that completes or matches by prefix
    // would log in the wrong user or leave the new code out of the list.
    add_user("01", {});
    auto login = clerk.start().dialog();
    EXPECT_EQ(login.text("ddlb_user_id"), "012");
    EXPECT_EQ(login.focused(), "sle_user_password");
    log_in("01");

    login = clerk.open("系统", "重新登录");
    EXPECT_EQ(login.items("ddlb_user_id"), QStringList({"012", "01"}));
    EXPECT_EQ(login.text("ddlb_user_id"), "01");
}

TEST_F(StartUp, AnOutdatedClientIsWarnedAndMayGoOn) {
    db.execute("UPDATE sg_application SET sapp_version = '9.0.0'");
    clerk.expect_box(HasSubstr("该版本已经过期")).start();
    log_in("admin");
    EXPECT_EQ(clerk.frame().title(), "");
    EXPECT_TRUE(clerk.can_choose("公用资料", "组织机构"));
}

class BadConnection : public StartUp, public testing::WithParamInterface<const char*> {};

TEST_P(BadConnection, IsReportedAndNobodyCanLogIn) {
    write_connection_file(GetParam());
    auto login = clerk.expect_box(StartsWith("无法连接数据库!")).start().dialog();
    // Without a connection even an existing user gets the same message as for a wrong password,
    // and the dialog stays until Escape ends the program.
    clerk.expect_box(wrong_login);
    login.type("ddlb_user_id", "admin").click("pb_ok");

    login.press(Key::Escape);
    EXPECT_TRUE(clerk.has_ended());
}

// Three stages at which connecting can fail: a file without any section, a SQLite database that is
// not there, and a PostgreSQL server that does not answer.
INSTANTIATE_TEST_SUITE_P(
    StartUp, BadConnection,
    testing::Values("\xff\xfe no sections here", "[database]\ndbms=SQLite\ndatabase=gone.db\n",
                    "[database]\ndbms=PostgreSQL\ndatabase=riri\nservername=127.0.0.1:1\n"));

} // namespace
} // namespace riri
