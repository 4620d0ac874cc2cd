#include "base/datawindow/required_value.h"
#include "rights/dialogs/holder_dialogs.h"
#include "rights/dialogs/record_dialog.h"

namespace riri {

/// Adds or changes a user group. Opened by name, it takes the text "Add" or the group's code.
class w_sg_group_dm : public RecordDialog {
public:
    w_sg_group_dm() : w_sg_group_dm(message.text == add_mode ? std::nullopt : std::optional(message.text)) {}
    /// Without a code it adds a group.
    explicit w_sg_group_dm(std::optional<QString> group_id)
        : RecordDialog("用户组", {1700, 680}, "dw_group", "d_sg_group_dm"), group_id_(std::move(group_id)) {}

    void ue_ok() override {
        if (is_changed())
            store();
    }

protected:
    void open() override {
        RecordDialog::open();
        if (group_id_)
            begin_changing({*group_id_});
        else
            begin_adding();
    }

    [[nodiscard]] bool check_values() override {
        return !gf_cm_isnull(form, "sgroup_id", "用户组编码", 's') &&
               !gf_cm_isnull(form, "sgroup_name", "用户组名称", 's');
    }

private:
    std::optional<QString> group_id_;
};

RIRI_WINDOW(w_sg_group_dm);

QString add_group() {
    Open<w_sg_group_dm>(std::nullopt);
    return message.text;
}

bool change_group(const QString& group_id) {
    Open<w_sg_group_dm>(group_id);
    return !message.text.isEmpty();
}

} // namespace riri
