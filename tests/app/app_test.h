#pragma once

#include "company/company.h"
#include "database/unit_tree.h"
#include "driver/clerk.h"

namespace riri {

/// The whole application on a database of the test's own, in that database's folder as its working folder.
/// It starts and the user logs in after the constructor, which may therefore still add rows for the shared
/// lists. A test program uses `test_app` and the modules whose sheets it opens.
///
///     class Units : public AppTest {};
///     TEST_F(Units, ...) {
///         auto sheet = clerk.open("公用资料", "组织机构");
///         auto values = open_hidden("ue_sys_lov");
class AppTest : public testing::Test {
protected:
    /// For a test that calls `clerk.start()` itself.
    static inline const QString nobody;

    explicit AppTest(const DatabaseTemplate& contents = sample_company(), QString user_id = "admin");
    void SetUp() override;

    /// Answers the open login dialog with the user's stored password, and does not wait for the splash.
    void log_in(const QString& user_id);
    /// 系统 → 重新登录, which closes the sheets and reads the rights and the shared lists anew.
    void log_in_again(const QString& user_id);
    /// 系统 → 共享数据刷新, after the test has written to a code table.
    void refresh_shared_lists();
    /// Posts a frame event, as its hidden menu entry would, and returns the sheet that is then in front.
    Screen open_hidden(const QString& frame_event);

    /// For each menu entry, the `spriv_` columns that grant: `{{"m_cd_org_unit", "use retrieve print"}}`.
    using Rights = std::map<QString, QString>;
    /// A user of no group and without a password, in the unit of that name or else in that of "admin".
    void add_user(const QString& user_id, const Rights& rights, const QString& unit_name = {});

    TestDatabase db;

private:
    /// Between the database and the clerk, because the application works there until it has closed.
    struct WorkingFolder {
        explicit WorkingFolder(const QString& folder);
        ~WorkingFolder();
        QString previous;
    } working_folder_;
    QString user_id_;

protected:
    Clerk clerk;
};

} // namespace riri
