/*
 * Loads what the user may do and switches the menu and the buttons by it. `uf_set_group_id` has to
 * come before `uf_set_mdiwindow_right`, which reads the rights of group and user and then sets the
 * menu. Choosing a menu entry makes its module the current one through `uf_set_module_id`, and
 * `uf_set_sheet_right` and `uf_get_right` answer for that module. Loading, merging, buttons and
 * questions all go through the one table `rights`.
 */
#include "framework/rights/priv_manager.h"

#include "base/errors/debug.h"
#include "base/messages/messages.h"
#include "runtime/ui/application.h"
#include "runtime/ui/controls/buttons.h"
#include "runtime/ui/frame.h"

namespace riri {
namespace {

// Ties together the places where one right appears: its column in both privilege tables, its flag
// in `st_cm_right`, the name `uf_get_right` is asked for, and its button.
struct Right {
    const char* column;
    // A pointer to a member, so that loops over `rights` can reach the flag in whichever
    // `st_cm_right` they handle.
    bool st_cm_right::*flag;
    const char* name;
    /// Empty for a right that switches no button.
    const char* button;
};

constexpr Right rights[] = {
    {"spriv_use", &st_cm_right::use_right, "使用", ""},
    {"spriv_entry", &st_cm_right::add_right, "增加", "pb_add"},
    {"spriv_retrieve", &st_cm_right::query_right, "查询", "pb_query"},
    {"spriv_update", &st_cm_right::modify_right, "修改", "pb_modify"},
    {"spriv_delete", &st_cm_right::delete_right, "删除", "pb_delete"},
    {"spriv_print", &st_cm_right::print_right, "打印", "pb_print"},
    {"spriv_audit", &st_cm_right::audit_right, "审核", "pb_audit"},
    {"spriv_other", &st_cm_right::other_right, "其他", ""},
};

/// The frame's own menu groups, which hold no module.
const QStringList frame_groups = {"m_system", "m_cm_action", "m_cm_window"};

/// A right is granted if either grants it.
st_cm_right uf_merge_right(st_cm_right one, const st_cm_right& other) {
    debug_assert(one.module_id == other.module_id, "模块数组合并出错");
    for (const Right& right : rights)
        one.*right.flag |= other.*right.flag;
    return one;
}

/// Adds what one group or user is granted to the rights found so far.
bool read_rights(std::vector<st_cm_right>& modules, const QString& table, const QString& owner_column,
                 const QString& owner, const QString& application) {
    // These two columns come first and the flags follow in the order of `rights`. The reading
    // below goes by position, so both must change together.
    QStringList columns{"m.smodule_id", "m.smodule_object"};
    for (const Right& right : rights)
        columns << QString("p.") + right.column;
    // Names of tables and columns cannot be bound as parameters, so they are put into the text;
    // the callers pass fixed names. The values are bound.
    const QString select = QString("SELECT %1 FROM %2 p JOIN sg_module m ON m.smodule_id = p.smodule_id "
                                   "WHERE p.%3 = :owner AND m.sapp_id = :application")
                               .arg(columns.join(", "), table, owner_column);
    return sqlca.select_each(select, {{"owner", owner}, {"application", application}}, [&](SqlRow& row) {
        st_cm_right read{row[0].text(), row[1].text().toLower()};
        // Starts behind the id and the object name and steps through row and table together. A
        // flag is set only by a value equal to "Y".
        for (auto stored = row.begin() + 2; const Right& right : rights)
            read.*right.flag = *stored++ == "Y";
        // The second call meets modules that the first has added. If the group may query and the
        // user may add, the joined entry allows both.
        const auto known = std::ranges::find(modules, read.module_id, &st_cm_right::module_id);
        if (known == modules.end())
            modules.push_back(read);
        else
            *known = uf_merge_right(read, *known);
        return true;
    });
}

// Goes down through disabled entries as well, so the whole branch ends in the same state.
void enable_all(MenuItem& item, bool enabled) {
    item.SetEnabled(enabled);
    for (MenuItem* inner : item.Item())
        enable_all(*inner, enabled);
}

} // namespace

std::unique_ptr<u_cm_priv_manager> gu_priv_manager;

void apply_right(Control& button, bool granted) {
    button.SetEnabled(granted);
    button.Tag = granted ? button_enabled : button_disabled;
}

void u_cm_priv_manager::uf_set_group_id() {
    const Lookup group =
        sqlca.look_up("SELECT sgroup_id FROM sg_user WHERE suser_id = :id", {{"id", is_user_id}});
    // Assigned before the check, so that the group of an earlier user does not remain when nothing
    // is found.
    is_group_id = group.value.text();
    debug_assert(group.found(), "非法的用户！");
}

bool u_cm_priv_manager::uf_init_right_array() {
    // Emptied before reading, so a failed load leaves neither rights nor a current module from the
    // previous login.
    is_module_id.clear();
    ist_right_module.clear();
    is_no_right_module.clear();

    std::vector<st_cm_right> modules;
    if (!read_rights(modules, "sg_group_privilege", "sgroup_id", is_group_id, is_app_id) ||
        !read_rights(modules, "sg_user_privilege", "suser_id", is_user_id, is_app_id))
        return false;
    // Every menu entry known for the application counts as forbidden at first, and the loop below
    // takes out those with the right of use. Of a, b and c with use granted on b, a and c stay
    // forbidden. An entry that is not in `sg_module` is never forbidden.
    const auto entries =
        sqlca.select_all("SELECT smodule_object FROM sg_module WHERE sapp_id = :id", {{"id", is_app_id}});
    if (!entries)
        return false;

    // Nothing is stored until all three queries have succeeded, so there are no half-loaded
    // rights.
    ist_right_module = std::move(modules);
    for (const SqlRow& entry : *entries)
        is_no_right_module.insert(entry[0].text().toLower());
    for (const st_cm_right& module : ist_right_module)
        if (module.use_right)
            is_no_right_module.remove(module.module_object);
    return true;
}

void u_cm_priv_manager::uf_set_mdiwindow_right(Frame& frame) {
    const bool loaded = uf_init_right_array();
    if (Menu* menu = frame.MenuID(); menu && loaded) {
        uf_set_menu_item(*menu);
    } else if (menu) {
        for (MenuItem* group : menu->Item())
            enable_all(*group, frame_groups.contains(group->ClassName()));
    }
    // Reported after the menu has been restricted, so the restriction is already in force while
    // the message is shown.
    if (!loaded)
        show_database_error();
}

bool u_cm_priv_manager::uf_search_right(const QString& entry_name) const {
    return is_no_right_module.contains(entry_name.toLower());
}

void u_cm_priv_manager::uf_set_menu_item(MenuItem& group) const {
    for (MenuItem* item : group.Item()) {
        // What lies below a forbidden entry is not visited and keeps its state, as it cannot be
        // reached through that entry.
        item->SetEnabled(!uf_search_right(item->ClassName()));
        if (item->Enabled())
            uf_set_menu_item(*item);
    }
}

int u_cm_priv_manager::uf_set_module_id(const QString& entry_name) {
    const auto module =
        std::ranges::find(ist_right_module, entry_name.toLower(), &st_cm_right::module_object);
    const bool found = module != ist_right_module.end();
    // An unknown entry clears the id, so that the module chosen before does not lend its rights to
    // the next sheet.
    is_module_id = found ? module->module_id : QString();
    return found ? 1 : 0;
}

// The pointer leads into `ist_right_module` and must not be kept beyond the next loading of the
// rights.
const st_cm_right* u_cm_priv_manager::current_module() const {
    const auto module = std::ranges::find(ist_right_module, is_module_id, &st_cm_right::module_id);
    return module == ist_right_module.end() ? nullptr : &*module;
}

void u_cm_priv_manager::uf_set_sheet_right(Window& sheet) const {
    const st_cm_right* module = current_module();
    if (!module)
        return;
    // Name and type must both fit: another kind of control named `pb_add` is left alone. Rights
    // with an empty button name fit no named control.
    for (Control* control : sheet.Controls())
        for (const Right& right : rights)
            if (control->ClassName() == right.button && dynamic_cast<PictureButton*>(control))
                apply_right(*control, module->*right.flag);
}

QChar u_cm_priv_manager::uf_get_right(const QString& right_name) const {
    if (is_module_id.isEmpty())
        return right_flag::unknown;
    const st_cm_right* module = current_module();
    // `uf_set_module_id` takes its ids from the loaded rights, so an id without a module means
    // that the two no longer agree. That ends the application, unlike the empty id above.
    if (!module) {
        MessageBox("致命错误", "无法获得当前模块的权限！", Icon::StopSign);
        Halt();
    }
    for (const Right& right : rights)
        if (right_name == right.name)
            return module->*right.flag ? right_flag::granted : right_flag::withheld;
    MessageBox("错误", "模块没有这样的权限！", Icon::StopSign);
    return right_flag::unknown;
}

} // namespace riri
