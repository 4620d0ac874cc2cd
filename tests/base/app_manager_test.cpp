/*
 * Checks the application manager behind a session: connecting, passwords, changing the user,
 * drawing ids, and the texts shown for database errors. The cases work on the global manager and
 * the global connection sqlca, so what one call leaves there is what the next one finds. Calls
 * that raise a message box run inside the clerk's run(), after the box has been announced.
 */
#include "base/connection/connection_file.h"
#include "base/connection/scramble.h"
#include "base/messages/messages.h"
#include "session/test_session.h"

namespace riri {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class AppManager : public SessionTest {
protected:
    // The password goes in encrypted, as the login expects to find it. A null one makes a user
    // without a password, and a null unit one whose login breaks off at the unit.
    void add_user(const QString& id, const Value& password, const Value& unit_id) {
        db.execute(
            "INSERT INTO sg_user (suser_id, suser_name, suser_password, sdept_id, norg_num, norg_mask_num) "
            "VALUES (:id, '李四', :password, :unit, 123, 4)",
            {{"id", id}, {"password", gf_cm_encrypt(password)}, {"unit", unit_id}});
    }

    // A reference to the global manager, not a copy, so changes made here are seen by functions
    // such as gf_cm_get_username.
    u_cm_app_manager& session = *gu_app_manager;
};

TEST_F(AppManager, ConnectingNamesTheApplicationOrSaysWhyNot) {
    EXPECT_EQ(session.is_app_name,
              "RIRI " + db.value("SELECT sapp_name FROM sg_application WHERE sapp_id = 'HM'").text());

    // A manager of its own keeps the failed attempts out of the session's fields, but the
    // connection is shared: the last attempt leaves sqlca disconnected.
    u_cm_app_manager client;
    int result = 0;
    const auto connect = [&] { result = client.uf_connect_database(); };
    client.is_app_id = "XX";
    clerk.expect_box("应用系统初始化出错!").run(connect);
    EXPECT_EQ(result, -1);

    client.is_app_id = "HM";
    client.is_app_version = "1.0.10";
    db.execute("UPDATE sg_application SET sapp_version = '1.0.9'");
    clerk.expect_box(AllOf(HasSubstr("最低版本为：1.0.9"), HasSubstr("运行的版本为：1.0.10"))).run(connect);
    EXPECT_EQ(result, -1);
    // The version is checked over an open connection, so a refusal leaves sqlca connected while
    // the application's name stays empty.
    EXPECT_EQ(client.is_app_name, "");
    EXPECT_TRUE(sqlca.is_connected());

    gs_ini_file_name = db.folder() + "/missing.INI";
    clerk.expect_box(StartsWith("无法连接数据库!")).run(connect);
    EXPECT_FALSE(sqlca.is_connected());
}

TEST_F(AppManager, OnlyTheStoredPasswordIsAccepted) {
    add_user("li", "口令a'1", {});
    add_user("open", {}, {});
    add_user("odd", "-1", {});

    EXPECT_TRUE(session.accepts_password("li", "口令a'1"));
    EXPECT_TRUE(session.accepts_password("open", ""));
    // The wrong entries include one that differs only in case. The last user id contains a quote:
    // spliced into the statement as text it would find "open", whose empty password matches, so it
    // must be looked up as a plain value.
    for (const auto& [user, typed] : {std::pair{"li", ""},
                                      {"li", "口令A'1"},
                                      {"open", "x"},
                                      {"odd", "-1"},
                                      {"nobody", "-1"},
                                      {"nobody", ""},
                                      {"x' OR suser_id = 'open", ""}})
        EXPECT_FALSE(session.accepts_password(user, typed)) << user << " with " << typed;
}

TEST_F(AppManager, AFailedLoginLeavesTheFormerUserWhole) {
    const QString unit = session.is_unit_id;
    add_user("li", "secret", unit);
    add_user("lost", {}, {});
    log_in("li");
    EXPECT_EQ(gf_cm_get_username(), "李四");
    // The organization number is padded with zeros to ten digits: 123 becomes 0000000123.
    EXPECT_EQ(session.is_org_id, "0000000123");
    EXPECT_EQ(session.is_dept_name, "总部");
    EXPECT_NE(session.is_user_password, "secret");

    // "lost" exists but has no unit, so his login fails at the second step, while "nobody" fails
    // at the first. His other name and number would show up if the first step had already been
    // applied.
    db.execute("UPDATE sg_user SET suser_name = '王五', norg_num = 9 WHERE suser_id = 'lost'");
    const SessionUser before = session.user();
    for (const auto& [user, text] :
         {std::pair{"lost", "设置用户单位信息出错!"}, {"nobody", "设置用户基本信息错误!"}}) {
        // The id and password are set before the login is tried, so a failure leaves these two
        // changed although name and unit are still the former user's. restore_user brings them
        // back from the copy taken before the loop.
        session.is_user_id = user;
        session.uf_set_passwd("other");
        clerk.expect_box(text).run([&] { EXPECT_EQ(session.uf_set_user_id(), 0); });
        EXPECT_EQ(session.is_user_name, "李四");
        EXPECT_EQ(session.is_unit_id, unit);
        session.restore_user(before);
        EXPECT_EQ(session.is_user_id, "li");
        EXPECT_EQ(session.uf_get_current_passwd(), "secret");
    }
}

TEST_F(AppManager, IdsComeSinglyOrInABlockAndAFailedDrawLeavesItsReason) {
    // Three ids from a block and a single one drawn under a differently cased name must all
    // differ, hence a set of four.
    QStringList ids = session.uf_get_form_ids("HR_EMP_SEQ", 3).toList();
    ids << session.uf_get_form_id("hr_emp_SEQ");
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 4);

    // Without a connection a single draw gives an empty text and a block an empty list. The reason
    // is kept until show_database_error puts it on the screen.
    sqlca.disconnect();
    EXPECT_EQ(session.uf_get_form_id("HR_EMP_SEQ"), "");
    EXPECT_TRUE(session.uf_get_form_ids("HR_EMP_SEQ", 3).isEmpty());
    clerk.expect_box(StartsWith("到数据库服务器的连接中断")).run([] { show_database_error(); });
}

TEST_F(AppManager, ARefusalReachesTheClerkInChineseAboveTheServersText) {
    for (const auto& [statement, sentence] :
         {std::pair{"INSERT INTO sg_user (suser_id) VALUES ('admin')", "编码或记录重复"},
          {"DELETE FROM cd_org_unit", "该记录正在被其它数据使用"}}) {
        // Each refused statement gets its own transaction. The server's text is copied before the
        // rollback, so the comparison does not depend on what the rollback leaves in sqlca; the
        // box must still show the refusal after it.
        TransactionGuard save(sqlca);
        ASSERT_FALSE(sqlca.execute(statement));
        const std::string server_text = sqlca.SQLErrText.toStdString();
        save.rollback();
        clerk.expect_box(AllOf(StartsWith(sentence), HasSubstr(server_text.substr(0, 20))));
        clerk.run([] { show_database_error(); });
    }
}

TEST_F(AppManager, ExpressionsKnowTheUserAndTheDate) {
    const DataStore report("d_sc_error_tabular");
    EXPECT_EQ(report.evaluate("'制表：' + gf_cm_get_username()", 0), Value("制表：" + session.is_user_name));
    // The system date carries no time of day, so its hours and minutes come out as 00:00 whenever
    // the test runs.
    EXPECT_EQ(report.evaluate("string(gf_cm_get_sysdate(), 'hh:mm')", 0), "00:00");
}

} // namespace
} // namespace riri
