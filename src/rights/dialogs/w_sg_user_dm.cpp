/*
 * Adds or changes one user through the store sequence of RecordDialog. The request picks the mode
 * on opening, the checks stop at the first refusal, and the update scrambles the password only if
 * it was edited. The item status of the password column tells a new password from the marks that
 * stand for the stored one, so filling in the marks must leave it unmodified. The functions at the
 * end open the dialog and read its answer from the shared message.
 */
#include "base/connection/scramble.h"
#include "base/datawindow/required_value.h"
#include "base/messages/messages.h"
#include "framework/login/passwords.h"
#include "lookups/organisation/unit_picker.h"
#include "rights/dialogs/holder_dialogs.h"
#include "rights/dialogs/record_dialog.h"

namespace riri {
namespace {

const QString password_column = "suser_password";
/// Stands in the field for a stored password, five times over. No keyboard has this character.
constexpr QChar stored_mark(0xf8fe);

struct Request {
    QString group_id;
    /// None to add a user.
    std::optional<QString> user_id;
};

} // namespace

/// Adds or changes a user. Opened by name, it takes the text "Add&<group>" or "<group>&<user>".
class w_sg_user_dm : public RecordDialog {
public:
    w_sg_user_dm() : w_sg_user_dm(parse(message.text)) {}
    explicit w_sg_user_dm(Request request)
        : RecordDialog("用户", {2560, 1112}, "dw_user", "d_sg_user_dm"), request_(std::move(request)) {
        // Opening names the mode in its place.
        SetTitle("用户管理");
        form.on_buttonclicked.extend(this, &w_sg_user_dm::dw_user_buttonclicked);
        form.on_editchanged.extend(this, &w_sg_user_dm::dw_user_editchanged);
    }

    void ue_ok() override {
        if (is_changed())
            store();
        else
            Close();
    }

protected:
    void open() override {
        RecordDialog::open();
        if (!request_.user_id) {
            begin_adding();
            form.SetItem(1, "sgroup_id", request_.group_id);
        } else if (begin_changing({request_.group_id, *request_.user_id})) {
            // Five marks show neither the stored text nor its length. SetItem marks the column as
            // modified, so the status of the whole row, column 0, is set back. Otherwise the form
            // would count as changed at once, and the marks would be scrambled and stored as the
            // password.
            form.SetItem(1, password_column, QString(5, stored_mark));
            form.SetItemStatus(1, 0, Buffer::Primary, ItemStatus::NotModified);
        } else {
            // No row came for this group and user. Closing now leaves an empty text in the
            // message, so change_user answers false.
            show_notice("你不能修改该用户信息。");
            Close();
        }
    }

    [[nodiscard]] bool check_values() override {
        // The chain ends at the first refusal, so the clerk deals with one value at a time. The
        // unit is looked up in the database last, when its field is known to be filled.
        return !gf_cm_isnull(form, "suser_id", "用户编码", 's') &&
               !gf_cm_isnull(form, "suser_name", "用户名称", 's') && check_password() &&
               check_not_zero("norg_num", "组织分片号") && check_not_zero("norg_mask_num", "有效位数") &&
               !gf_cm_isnull(form, "sdept_id", "部门编码", 's') && check_unit();
    }

    /// The field holds the scrambled text only while the row is sent, so a second try scrambles it once too.
    [[nodiscard]] bool update() override {
        if (!has_new_password())
            return RecordDialog::update();
        const Value typed = form.GetItem(1, password_column);
        form.SetItem(1, password_column, gf_cm_encrypt(typed));
        // The result is kept until the typed text is back in the field, which has to happen after
        // a failure as well as after a success.
        const bool updated = RecordDialog::update();
        form.SetItem(1, password_column, typed);
        return updated;
    }

private:
    static Request parse(const QString& text) {
        // "Add&G1" gives group G1 and no user, "G1&U7" gives group G1 and user U7. Without an
        // ampersand the cut is -1: the first part is empty and the whole text becomes the user
        // code.
        const qsizetype cut = text.indexOf('&');
        const QString first = text.left(std::max<qsizetype>(cut, 0));
        const QString second = text.mid(cut + 1);
        return first == add_mode ? Request{second, std::nullopt} : Request{first, second};
    }

    bool has_new_password() const {
        return form.GetItemStatus(1, password_column) != ItemStatus::NotModified;
    }

    bool check_password() {
        const QString refusal = password_refusal(form.GetItem(1, password_column).text());
        // The password rules count only for an edited field, since the marks of an untouched one
        // are not a password.
        return !has_new_password() || refusal.isEmpty() || refuse(refusal, password_column);
    }

    bool check_not_zero(const QString& column, const QString& label) {
        // The null check comes first, so that the comparison with zero meets a value and each case
        // has its own message.
        return !gf_cm_isnull(form, column, label, 'n') &&
               (form.GetItem(1, column) != 0 || refuse(label + "不可为零!", column));
    }

    bool check_unit() {
        const Lookup units = sqlca.look_up("SELECT count(*) FROM cd_org_unit WHERE row_id = :id",
                                           {{"id", form.GetItem(1, "sdept_id")}});
        // A failed query says nothing about the unit, so it shows the database error instead of
        // claiming that the unit does not exist.
        if (units.failed()) {
            show_database_error();
            return false;
        }
        return units.value > 0 || refuse("所在单位不存在，请重新选择!", "sdept_id");
    }

    /// The first key replaces the whole stored password, wherever the caret stands.
    void dw_user_editchanged(Row, const QString& column, QString data) {
        // Typing x behind the five marks leaves just x; deleting one mark removes the other four
        // too. Once no mark is left, typing goes on untouched.
        if (column == password_column && data.contains(stored_mark))
            form.SetText(data.remove(stored_mark));
    }

    void dw_user_buttonclicked(Row row, const QString& object) {
        if (object != "cb_select_dept")
            return;
        if (const st_cm_id_name unit = gf_cd_get_org_unit(); !unit.id.isEmpty()) {
            form.SetItem(row, "sdept_id", unit.id);
            form.SetItem(row, "sdept_name", unit.name);
        }
    }

    Request request_;
};

RIRI_WINDOW(w_sg_user_dm);

QString add_user(const QString& group_id) {
    Open<w_sg_user_dm>(Request{group_id, std::nullopt});
    return message.text;
}

bool change_user(const QString& group_id, const QString& user_id) {
    Open<w_sg_user_dm>(Request{group_id, user_id});
    return !message.text.isEmpty();
}

} // namespace riri
