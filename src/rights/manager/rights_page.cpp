/*
 * Shows which modules each group or user holds, and grants and revokes them. One class serves both
 * pages; a HolderKind gives it the tables, columns, tree level and places. The left tree has the
 * holders with their granted modules beneath, the right tree the modules that the listed holder
 * lacks, beneath their applications. A selection on the left drives the right tree and the rights
 * form. Granting and revoking change the database first and then the trees, so a refused statement
 * leaves both trees as they were.
 */
#include "rights/manager/rights_page.h"

#include "base/messages/messages.h"
#include "framework/datawindow/save_transaction.h"

namespace riri {
namespace {

// The two trees share the room that the sheet gains, and the buttons stay between them.
constexpr Anchors left_half{.grow_x = 0.5};
// If the sheet grows by 200, the left tree widens by 100, the buttons move by 100, and the right
// tree does both, so its right edge follows the sheet's.
constexpr Anchors middle{.move_x = 0.5};
constexpr Anchors right_half = middle | left_half;

} // namespace

// The groups are the roots of their tree, so their modules lie on level 2. The table and column
// names are put into the statements as text, while codes from the trees are bound as arguments.
const HolderKind group_holders{
    .noun = "用户组",
    .picture = "group",
    .level = 1,
    .table = "sg_group",
    .code_column = "sgroup_id",
    .name_column = "sgroup_name",
    .rights_table = "sg_group_privilege",
    .rights_object = "d_sg_rights_dm",
    // 64 high: at 48 the foot of its text is cut off.
    .places = {.holders_caption = {18, 16, 384, 64},
               .holders = {23, 80, 1262, 1344, left_half | anchor::tall},
               .modules_caption = {1609, 20, 293, 60, middle}},
    .names = {"st_1", "tv_group", "st_2", "tv_module", "cb_", "gb_1", "dw_priv"},
};

// Users lie beneath their groups, which puts their modules on level 3. A selected group is no
// holder on this page.
const HolderKind user_holders{
    .noun = "用户",
    .picture = "user",
    .level = 2,
    .table = "sg_user",
    .code_column = "suser_id",
    .name_column = "suser_name",
    .rights_table = "sg_user_privilege",
    .rights_object = "d_sg_user_priv_dm",
    .places = {.holders_caption = {27, 20, 293, 52},
               .holders = {18, 80, 1262, 1344, left_half | anchor::tall},
               // 64 high, as the groups' caption.
               .modules_caption = {1609, 20, 293, 64, middle}},
    .names = {"st_3", "tv_user", "st_4", "tv_user_module", "cb_user_", "gb_2", "dw_user_priv"},
};

namespace {

constexpr int application_level = 1;
constexpr int module_level = 2;

constexpr Place move_button(int index) {
    // The four buttons, index 0 to 3, stand at 188, 368, 548 and 728.
    return {1326, 188 + 180 * index, 233, 88, middle};
}

// The modules end at 80 + 1024 = 1104, and the box below them at 1136 + 288 = 1424, level with the
// foot of the holders at 80 + 1344.
constexpr Place modules_place{1609, 80, 1609, 1024, right_half | anchor::tall};
constexpr Place rights_box_place{1609, 1136, 1609, 288, right_half | anchor::bottom};
// Four check boxes behind their captions do not fit in a form 1243 wide, so the form fills its frame.
constexpr Place rights_place{1636, 1188, 1555, 212, middle | anchor::bottom};

using Items = CodeTree::Items;
/// The roots' parent has no code.
const Items top_only{{QString(), tree_top}};

// Hands the outcome through, so that a call can stand in a condition and the error is shown on the
// way.
bool reported(bool succeeded) {
    if (!succeeded)
        show_database_error();
    return succeeded;
}

/// Adds an item for each row of parent's code, code and name whose parent is among `parents`.
std::optional<Items> add_items(CodeTree& tree, const Items& parents, int picture, const QString& select,
                               const SqlArguments& arguments = {}) {
    const auto rows = sqlca.select_all(select, arguments);
    // No value means that the query failed and the clerk has been told. A query without rows gives
    // an empty map, which is a success.
    if (!reported(rows.has_value()))
        return std::nullopt;
    Items added;
    // A row whose parent is not listed gets no_item, adds nothing and passes no_item on to its own
    // children. A code that comes twice, such as a module granted to two holders, keeps only its
    // last handle, so the map serves as parents only where codes are unique.
    for (const SqlRow& row : *rows)
        added[row[1].text()] =
            tree.append(parents.value(row[0].text(), no_item), row[1].text(), row[2].text(), picture);
    return added;
}

std::optional<Items> add_groups(CodeTree& tree) {
    return add_items(tree, top_only, CodeTree::root_picture,
                     "SELECT '', sgroup_id, sgroup_name FROM sg_group ORDER BY sgroup_id");
}

} // namespace

RightsPage::RightsPage(const HolderKind& kind)
    : TabPage(kind.noun, kind.picture), kind_(kind),
      holders_caption_(this, kind.names.holders_caption, kind.places.holders_caption, kind.noun + "资料"),
      holders_(this, kind.names.holders, kind.places.holders, QStringList{"group", "granted", "user"}),
      grant_single_(this, kind.names.button_prefix + "grant_single", move_button(0), "<"),
      grant_all_(this, kind.names.button_prefix + "grant_all", move_button(1), "<<"),
      revoke_single_(this, kind.names.button_prefix + "revoke_single", move_button(2), ">"),
      revoke_all_(this, kind.names.button_prefix + "revoke_all", move_button(3), ">>"),
      modules_caption_(this, kind.names.modules_caption, kind.places.modules_caption, "模块资料"),
      modules_(this, kind.names.modules, modules_place, QStringList{"application", "module"}),
      rights_box_(this, kind.names.rights_box, rights_box_place, "权限选择"),
      rights_(this, kind.names.rights, rights_place, kind.rights_object) {
    holders_.on_selectionchanged.extend([this] { follow_selection(); });
    grant_single_.on_clicked.extend(this, &RightsPage::grant_single);
    grant_all_.on_clicked.extend(this, &RightsPage::grant_all);
    revoke_single_.on_clicked.extend(this, &RightsPage::revoke_single);
    revoke_all_.on_clicked.extend(this, &RightsPage::revoke_all);
    rights_.SetScrollBars(false);
    // The form shows only while a granted module with a rights row is selected.
    rights_.Hide();
}

void RightsPage::wf_init_group() {
    // The right tree gets just its applications here; the modules follow when a group is selected.
    if (const auto groups = add_groups(holders_))
        load_modules(*groups);
}

void RightsPage::wf_init_user() {
    // Disabled until a user is selected, since until then there is nobody to grant a module to.
    modules_.SetEnabled(false);
    const auto groups = add_groups(holders_);
    if (!groups)
        return;
    // The tree is built from the top down: the users need the handles of the groups, and the
    // granted modules those of the users.
    const auto users = add_items(holders_, *groups, CodeTree::user_picture,
                                 "SELECT sgroup_id, suser_id, suser_name FROM sg_user ORDER BY suser_id");
    if (users && load_modules(*users))
        list_modules_without({});
}

bool RightsPage::load_modules(const Items& holders) {
    // On the groups' page this reads p.sgroup_id from sg_group_privilege. The join gives each
    // module its name and leaves out rights to modules that sg_module does not have.
    const QString granted = QString("SELECT p.%2, m.smodule_id, m.smodule_name FROM %1 p "
                                    "JOIN sg_module m ON m.smodule_id = p.smodule_id ORDER BY m.smodule_id")
                                .arg(kind_.rights_table, kind_.code_column);
    return add_items(holders_, holders, CodeTree::module_picture, granted) &&
           add_items(modules_, top_only, CodeTree::root_picture,
                     "SELECT '', sapp_id, sapp_name FROM sg_application");
}

/// For a null code, all of them.
bool RightsPage::list_modules_without(const Value& holder_code) {
    // The applications stay as roots; only what hangs below them is replaced, so their handles can
    // be gathered by code as parents for the new rows.
    modules_.wf_delete_tree();
    Items applications;
    for (const TreeHandle root : modules_.children(tree_top))
        applications[modules_.wf_get_item_code(root)] = root;
    // Comparing with a null holder matches no row, so the inner query is empty and NOT IN holds
    // for every module.
    const QString lacking =
        QString("SELECT sapp_id, smodule_id, smodule_name FROM sg_module "
                "WHERE smodule_id NOT IN (SELECT smodule_id FROM %1 WHERE %2 = :holder) ORDER BY smodule_id")
            .arg(kind_.rights_table, kind_.code_column);
    if (!add_items(modules_, applications, CodeTree::module_picture, lacking, {{"holder", holder_code}}))
        return false;
    modules_.ExpandAll(tree_top);
    return true;
}

TreeHandle RightsPage::current_holder() const {
    // A selected module leads up to its holder. On the users' page a selected group lies above the
    // holders' level and gives no_item.
    return holders_.branch_at(kind_.level, holders_.il_current);
}

void RightsPage::follow_selection() {
    const TreeHandle holder = current_holder();
    modules_.SetEnabled(holder != no_item);
    if (holder == no_item) {
        // Forgetting the listed holder makes the next selection of one read its modules afresh.
        listed_holder_ = no_item;
        return;
    }
    const QString code = holders_.wf_get_item_code(holder);
    // Moving between the modules of one holder keeps the right tree as it is. A listing that
    // failed is noted as no_item, so the next selection tries again.
    if (holder != listed_holder_)
        listed_holder_ = list_modules_without(code) ? holder : no_item;

    // The form still holds the ticks of the module selected before; they must be saved before
    // Reset or Retrieve replaces them.
    save_rights();
    if (holders_.il_current == holder)
        clear_rights();
    else
        rights_.SetVisible(rights_.Retrieve(code, holders_.wf_get_item_code(holders_.il_current)) > 0);
}

/// The empty boxes of a form without a row would read as rights that are withheld.
void RightsPage::clear_rights() {
    rights_.Reset();
    rights_.Hide();
}

void RightsPage::save_rights() {
    // The grid tells of a failure itself, and the ticks that could not be stored are given up.
    if (rights_.Update() != 1)
        rights_.uf_restore();
}

void RightsPage::grant_single() {
    // A selected application is on level 1 and is passed over here; grant_all is the button that
    // works on it.
    if (current_holder() != no_item && modules_.level_of(modules_.il_current) == module_level)
        grant(modules_.il_current);
}

void RightsPage::grant_all() {
    if (current_holder() == no_item)
        return;
    // Whether an application or one of its modules is selected, this finds the application, so the
    // grant covers that one application and not the whole tree. The first failure ends the loop,
    // and the modules already moved stay with the holder.
    const TreeHandle application = modules_.branch_at(application_level, modules_.il_current);
    for (const TreeHandle module : modules_.children(application))
        if (!grant(module))
            return;
}

/// With every right: that is the default of the table's flags.
bool RightsPage::grant(TreeHandle module) {
    const TreeHandle holder = current_holder();
    const QString insert = QString("INSERT INTO %1 (smodule_id, %2) VALUES (:module, :holder)")
                               .arg(kind_.rights_table, kind_.code_column);
    // The row is inserted before the item moves, so the left tree does not show a right that the
    // database refused.
    if (!reported(sqlca.execute(insert, {{"module", modules_.wf_get_item_code(module)},
                                         {"holder", holders_.wf_get_item_code(holder)}})))
        return false;
    return modules_.wf_move_item(module, holders_, holder) != no_item;
}

void RightsPage::revoke_single() {
    // Deeper than the holder means a module: level 2 on the groups' page, level 3 on the users'.
    if (holders_.level_of(holders_.il_current) > kind_.level)
        revoke(holders_.il_current);
}

void RightsPage::revoke_all() {
    for (const TreeHandle module : holders_.children(current_holder()))
        if (!revoke(module))
            return;
}

bool RightsPage::revoke(TreeHandle module) {
    // The holder is found by climbing from the module itself, so the keys fit the item being
    // revoked and do not hang on the selection.
    const SqlArguments keys{{"module", holders_.wf_get_item_code(module)},
                            {"holder", holders_.wf_get_item_code(holders_.branch_at(kind_.level, module))}};
    // Looked up before the delete: if the application cannot be read, the removal is not tried,
    // and row and item both stay.
    const Lookup application =
        sqlca.look_up("SELECT sapp_id FROM sg_module WHERE smodule_id = :module", keys);
    const QString removal = QString("DELETE FROM %1 WHERE smodule_id = :module AND %2 = :holder")
                                .arg(kind_.rights_table, kind_.code_column);
    if (!reported(!application.failed() && sqlca.execute(removal, keys)))
        return false;
    // Its ticks have no row to be saved to any more.
    if (module == holders_.il_current)
        clear_rights();
    // A module of an application that is not listed has no place among those not granted.
    const TreeHandle listed_under = modules_.wf_get_app_handle(application.value.text());
    if (listed_under == no_item)
        return holders_.DeleteItem(module);
    return holders_.wf_move_item(module, modules_, listed_under) != no_item;
}

TreeHandle RightsPage::chosen_holder(const QString& verb) const {
    // Only the holder itself will do here, unlike in current_holder, which also accepts a module
    // beneath it. The two messages tell a missing selection from one of the wrong kind.
    if (holders_.level_of(holders_.il_current) == kind_.level)
        return holders_.il_current;
    if (holders_.il_current == no_item)
        MessageBox("提示", QString("请选择您要%1的%2！").arg(verb, kind_.noun));
    else
        MessageBox("系统", QString("当前选中的不是%1！").arg(kind_.noun));
    return no_item;
}

QString RightsPage::stored_name(const QString& code) const {
    const Lookup name = sqlca.look_up(
        QString("SELECT %1 FROM %2 WHERE %3 = :code").arg(kind_.name_column, kind_.table, kind_.code_column),
        {{"code", code}});
    // If the name cannot be read, the error is shown and the code is answered in its place, so the
    // caller still has a text for the item.
    return reported(!name.failed()) ? name.value.text() : code;
}

bool RightsPage::delete_holder(TreeHandle holder) {
    const auto delete_from = [this, code = holders_.wf_get_item_code(holder)](const QString& table) {
        return sqlca.execute(QString("DELETE FROM %1 WHERE %2 = :code").arg(table, kind_.code_column),
                             {{"code", code}});
    };
    // Each step runs only if the one before succeeded: the clerk's consent, the deletes, then the
    // item in the tree. The rights go before the holder they refer to, and both deletes share one
    // transaction, so that a failure of the second does not leave a holder stripped of its rights.
    return confirm("警告", QString("真的要删除当前%1吗？").arg(kind_.noun)) &&
           save_in_transaction({},
                               [&] { return delete_from(kind_.rights_table) && delete_from(kind_.table); }) &&
           holders_.DeleteItem(holder);
}

} // namespace riri
