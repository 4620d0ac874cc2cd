/*
 * Builds the sheet on which a clerk adds, changes and deletes groups and users, with one tab page
 * for each. A button click is posted as an event for the page in front, and that event's handler
 * runs the dialog or the deletion and then brings the trees up to date. Groups stand in both
 * pages' trees, so a change to a group has to reach both, while a change to a user touches the
 * user tree alone. Ticked rights are stored when the sheet is asked to close.
 */
#include "base/messages/messages.h"
#include "base/messages/wait_message.h"
#include "framework/sheets/w_cm_sheet.h"
#include "rights/dialogs/holder_dialogs.h"
#include "rights/manager/rights_page.h"

namespace riri {

/// Keeps the groups and the users, and the modules and rights of each. A change reaches a user at the next
/// login.
class w_sg_rights_manager : public w_cm_sheet {
public:
    w_sg_rights_manager() : w_cm_sheet("权限管理") {
        Resize(3749, 2432);
        tab_privilege.SetTabOrder(10);
        int tab_order = 20;
        for (const auto& [button, x] : {std::pair<pb_cm_core*, int>{&pb_add, 251},
                                        {&pb_modify, 608},
                                        {&pb_delete, 969},
                                        {&pb_exit, 3013}}) {
            const Anchors anchors = anchor::bottom | (button == &pb_exit ? anchor::right : anchor::fixed);
            // In a row over the lower band of the tab, which both pages leave empty; 退出 keeps to its end.
            button->SetPlace({x, 1840, button->Width(), button->Height(), anchors});
            button->SetTabOrder(tab_order);
            tab_order += 10;
        }
        post_by_page(pb_add, "ue_group_add", "ue_user_add");
        post_by_page(pb_modify, "ue_group_modify", "ue_user_modify");
        post_by_page(pb_delete, "ue_group_delete", "ue_user_delete");
        pb_exit.on_clicked.extend([this] { on_ue_exit.post(); });
    }

protected:
    void open() override {
        w_cm_sheet::open();
        gf_cm_openmessage("正在初始化用户组数据,请稍候...");
        tabpage_group.wf_init_group();
        gf_cm_openmessage("正在初始化用户数据,请稍候...");
        tabpage_user.wf_init_user();
        gf_cm_closemessage();
    }

    int closequery() override {
        // Both pages are saved, not just the one in front, since ticks may have been changed on
        // either before closing.
        tabpage_group.save_rights();
        tabpage_user.save_rights();
        return 0;
    }

private:
    // The page is looked up at each click, not when the button is wired: with tab 1 in front
    // pb_add posts ue_group_add, otherwise ue_user_add. The names are captured by copy because the
    // handler outlives this call, and they must match the events registered below.
    void post_by_page(Button& button, const QString& group_event, const QString& user_event) {
        button.on_clicked.extend([this, group_event, user_event] {
            PostEvent(tab_privilege.SelectedTab() == 1 ? group_event : user_event);
        });
    }

    void ue_group_add() {
        const QString code = add_group();
        if (code.isEmpty())
            return;
        const QString name = tabpage_group.stored_name(code);
        // An item handle belongs to one tree, so the two trees are kept in step by the group's
        // code.
        for (CodeTree* tree : {&tv_group, &tv_user})
            tree->append(tree_top, code, name, CodeTree::root_picture);
    }

    void ue_group_modify() {
        const TreeHandle group = tabpage_group.chosen_holder("修改");
        const QString code = tv_group.wf_get_item_code(group);
        // The handle is tested first, so the dialog never opens without a selected group.
        if (group == no_item || !change_group(code))
            return;
        const QString name = tabpage_group.stored_name(code);
        for (CodeTree* tree : {&tv_group, &tv_user})
            tree->rename(tree->wf_get_app_handle(code), name);
    }

    void ue_group_delete() {
        const TreeHandle group = tabpage_group.chosen_holder("删除");
        if (group == no_item)
            return;
        const QString code = tv_group.wf_get_item_code(group);
        // Counted before anything is deleted. A failed count must not pass for zero, so it is
        // tested first; with 3 users the group stays, with 0 the page goes on to delete it.
        const Lookup users =
            sqlca.look_up("SELECT count(*) FROM sg_user WHERE sgroup_id = :code", {{"code", code}});
        if (users.failed())
            show_database_error();
        else if (users.value > 0)
            MessageBox("系统", "当前用户组中还有用户，不能删除！");
        else if (tabpage_group.delete_holder(group))
            tv_user.DeleteItem(tv_user.wf_get_app_handle(code));
    }

    void ue_user_add() {
        const TreeHandle group = group_on_user_page();
        if (group == no_item) {
            // An empty code means that no user was added, and the tree is left alone.
            MessageBox("提示", "请选择您要添加用户的用户组！");
        } else if (const QString code = add_user(tv_user.wf_get_item_code(group)); !code.isEmpty()) {
            tv_user.append(group, code, tabpage_user.stored_name(code), CodeTree::user_picture);
            tv_user.ExpandItem(group);
        }
    }

    void ue_user_modify() {
        const TreeHandle user = tabpage_user.chosen_holder("修改");
        const QString code = tv_user.wf_get_item_code(user);
        if (user != no_item && change_user(tv_user.wf_get_item_code(group_on_user_page()), code))
            tv_user.rename(user, tabpage_user.stored_name(code));
    }

    void ue_user_delete() {
        if (const TreeHandle user = tabpage_user.chosen_holder("删除"); user != no_item)
            tabpage_user.delete_holder(user);
    }

    RIRI_EVENT(w_sg_rights_manager, ue_group_add);
    RIRI_EVENT(w_sg_rights_manager, ue_group_modify);
    RIRI_EVENT(w_sg_rights_manager, ue_group_delete);
    RIRI_EVENT(w_sg_rights_manager, ue_user_add);
    RIRI_EVENT(w_sg_rights_manager, ue_user_modify);
    RIRI_EVENT(w_sg_rights_manager, ue_user_delete);

    // Finds the group from whatever is selected in the user tree, so a user can be added while
    // another user of that group is selected. Callers that need a group must test for no_item.
    TreeHandle group_on_user_page() const {
        return tv_user.branch_at(group_holders.level, tv_user.il_current);
    }

    // Members are built in this order: the pages take the tab as their parent, and the tree
    // references further down are bound to the finished pages.
    Placed<Tab> tab_privilege{this, "tab_privilege", {146, 132, 3355, 2004, anchor::fill}};
    Placed<RightsPage> tabpage_group{&tab_privilege, "tabpage_group", {}, group_holders};
    Placed<RightsPage> tabpage_user{&tab_privilege, "tabpage_user", {}, user_holders};
    Placed<pb_cm_add> pb_add{this, "pb_add"};
    Placed<pb_cm_modify> pb_modify{this, "pb_modify"};
    Placed<pb_cm_delete> pb_delete{this, "pb_delete"};
    Placed<pb_cm_exit> pb_exit{this, "pb_exit"};

    CodeTree& tv_group = tabpage_group.holder_tree();
    CodeTree& tv_user = tabpage_user.holder_tree();
};

RIRI_WINDOW(w_sg_rights_manager);

} // namespace riri
