/*
 * Starts a session in two steps that both go through `sqlca`. Connecting looks up the application
 * by `is_app_id` and holds `is_app_version` against the minimum stored for it; loading the user
 * then fills the name, organisation and unit for `is_user_id`. Those three fields must be set
 * before the step that reads them. Password checks and id draws use the same connection.
 */
#include "base/session/app_manager.h"

#include "base/connection/connection_file.h"
#include "base/connection/scramble.h"
#include "runtime/expression/expression.h"
#include "runtime/ui/dialogs.h"
#include "runtime/value/gbk.h"

namespace riri {
namespace {

constexpr int org_id_digits = 10;

// The constant exists for its initialiser, which registers the function during static
// initialisation. The lambda runs only when an expression is evaluated.
const bool username_is_registered = register_expression_function(
    "gf_cm_get_username",
    {.result = ExpressionType::Text, .call = [](auto) { return Value(gf_cm_get_username()); }});

const bool sysdate_is_registered = register_expression_function(
    "gf_cm_get_sysdate",
    {.result = ExpressionType::DateTime, .call = [](auto) { return Value(gf_cm_get_sysdate()); }});

} // namespace

// Null outside the application's run, so code that expressions can reach has to test it first.
std::unique_ptr<u_cm_app_manager> gu_app_manager;

int u_cm_app_manager::uf_connect_database() {
    if (!connect_database(sqlca)) {
        MessageBox("连接", "无法连接数据库!\r数据库服务器提示信息：\r" + sqlca.SQLErrText);
        return -1;
    }
    const auto application = sqlca.select_one(
        "SELECT sapp_name, sapp_version FROM sg_application WHERE sapp_id = :id", {{"id", is_app_id}});
    if (!application) {
        MessageBox("连接", "应用系统初始化出错!");
        return -1;
    }
    // Stored before the check because `uf_validate_version` reads it, as does the message for a
    // refused version.
    is_permit_version = application->at(1).text();
    if (!uf_validate_version()) {
        MessageBox("版本控制",
                   "\r系统允许运行最低版本为：" + is_permit_version + "\r    您现在运行的版本为：" +
                       is_app_version + "\r\r该版本已经过期，\r继续运行可能带来不良影响，请迅速更新程序。",
                   Icon::Exclamation);
        return -1;
    }
    // Set last, so that a failed connection or a refused version does not fill in the name.
    is_app_name = "RIRI " + application->at(0).text();
    return 1;
}

bool u_cm_app_manager::uf_validate_version() const {
    // An empty minimum refuses the client; a version equal to the minimum passes.
    return !is_permit_version.isEmpty() && gbk::compare(is_app_version, is_permit_version) >= 0;
}

QString u_cm_app_manager::uf_get_passwd(const QString& user_id) const {
    const auto stored =
        sqlca.select_one("SELECT suser_password FROM sg_user WHERE suser_id = :id", {{"id", user_id}});
    return stored ? gf_cm_decode(stored->front()) : no_password;
}

bool u_cm_app_manager::accepts_password(const QString& user_id, const QString& typed) const {
    const QString stored = uf_get_passwd(user_id);
    // Without the first test, typing "-1" for a user who has no row would match the marker. A
    // stored password that decodes to "-1" is refused for the same reason.
    return stored != no_password && stored == typed;
}

void u_cm_app_manager::uf_set_passwd(const QString& password) {
    is_user_password = gf_cm_encrypt(password);
}

QString u_cm_app_manager::uf_get_current_passwd() const {
    return gf_cm_decode(is_user_password);
}

int u_cm_app_manager::uf_set_user_id() {
    const auto account = sqlca.select_one(
        "SELECT suser_name, norg_num, norg_mask_num, sdept_id FROM sg_user WHERE suser_id = :id",
        {{"id", is_user_id}});
    if (!account) {
        MessageBox("错误", "设置用户基本信息错误!");
        return 0;
    }
    const QString unit_id = account->at(3).text();
    const auto unit =
        sqlca.select_one("SELECT name, type_cd FROM cd_org_unit WHERE row_id = :id", {{"id", unit_id}});
    if (!unit) {
        MessageBox("错误", "设置用户单位信息出错!" + unit_id, Icon::StopSign);
        return 0;
    }
    // Assigned only after both queries have given a row, so that a return of 0 leaves the previous
    // user whole.
    is_user_name = account->at(0).text();
    // 42 becomes "0000000042"; a number longer than ten digits is kept uncut.
    is_org_id = QString::number(account->at(1).integer()).rightJustified(org_id_digits, u'0');
    ii_org_mask_num = static_cast<int>(account->at(2).integer());
    is_unit_id = is_dept_id = unit_id;
    is_unit_name = is_dept_name = unit->at(0).text();
    is_dept_class = unit->at(1).text();
    return 1;
}

QString u_cm_app_manager::uf_get_form_id(const QString& sequence) const {
    return sqlca.SC_GET_FORM_ID(sequence).value_or(QString());
}

IdBlock u_cm_app_manager::uf_get_form_ids(const QString& sequence, qsizetype count) const {
    return sqlca.SC_GET_FORM_ID(sequence, count).value_or(IdBlock());
}

Decimal u_cm_app_manager::uf_get_seq_id(const QString& sequence) const {
    return sqlca.SC_GET_SEQ_NUM(sequence).value_or(Decimal());
}

DateTime u_cm_app_manager::uf_get_sysdate() const {
    return gf_cm_get_sysdate();
}

QString gf_cm_get_username() {
    // An expression evaluated while there is no session gets an empty text.
    return gu_app_manager ? gu_app_manager->is_user_name : QString();
}

DateTime gf_cm_get_sysdate() {
    return {QDate::currentDate()};
}

} // namespace riri
