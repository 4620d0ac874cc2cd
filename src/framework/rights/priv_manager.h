#pragma once

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

namespace riri {

class Control;
class Frame;
class MenuItem;
class Window;

/// The answers of `uf_get_right`.
namespace right_flag {
inline constexpr QChar granted = u'Y';
inline constexpr QChar withheld = u'N';
inline constexpr QChar unknown = u'X';
} // namespace right_flag

/// The `Tag` of a button that a right governs. No status of a sheet enables one that is tagged as disabled.
inline const QString button_enabled = "Enable";
inline const QString button_disabled = "Disable";

/// Switches the button, and tags it accordingly.
void apply_right(Control& button, bool granted);

/// What a user may do in one module.
struct st_cm_right {
    QString module_id;
    /// The name of its menu entry, in lower case.
    QString module_object;
    bool use_right = false;
    bool add_right = false;
    bool query_right = false;
    bool modify_right = false;
    bool delete_right = false;
    bool print_right = false;
    bool audit_right = false;
    bool other_right = false;
};

/// The logged-in user's rights: those of the group joined with the user's own, as they were at the login.
/// It switches the menu and the sheets' buttons by them.
class u_cm_priv_manager {
public:
    QString is_app_id;
    QString is_user_id;
    QString is_group_id;
    /// The module whose menu entry was chosen last; empty if that entry is none of the user's modules.
    QString is_module_id;

    /// Reads the group of `is_user_id`; there is none if that fails.
    void uf_set_group_id();
    /// Loads the rights, and enables exactly those menu entries that are not forbidden. If the rights cannot
    /// be read it says so, and leaves only the frame's own menu groups usable.
    void uf_set_mdiwindow_right(Frame& frame);
    /// Makes the module of that menu entry the current one: 1, or 0 if the user has no rights on it.
    int uf_set_module_id(const QString& entry_name);
    /// Switches `pb_add`, `pb_modify`, `pb_delete`, `pb_query`, `pb_print` and `pb_audit`, where they lie
    /// directly on the sheet. Without a current module they are left alone.
    void uf_set_sheet_right(Window& sheet) const;
    /// One right of the current module: "使用", "增加", "修改", "删除", "查询", "打印", "审核" or "其他".
    /// Unknown without a current module and, after a message, for any other name.
    QChar uf_get_right(const QString& right_name) const;

private:
    [[nodiscard]] bool uf_init_right_array();
    /// Whether that menu entry is forbidden.
    bool uf_search_right(const QString& entry_name) const;
    void uf_set_menu_item(MenuItem& group) const;
    const st_cm_right* current_module() const;

    std::vector<st_cm_right> ist_right_module;
    QSet<QString> is_no_right_module;
};

/// Lives from the application's `open` to its `close`.
extern std::unique_ptr<u_cm_priv_manager> gu_priv_manager;

} // namespace riri
