#pragma once

#include "framework/datawindow/u_cm_dw.h"
#include "rights/manager/code_tree.h"
#include "runtime/ui/controls.h"

namespace riri {

/// Who holds rights: the groups, or the single users.
struct HolderKind {
    /// What the clerk calls one.
    QString noun;
    QString picture;
    /// Its level in the holder tree. Its modules lie one below.
    int level;
    QString table;
    QString code_column;
    QString name_column;
    QString rights_table;
    QString rights_object;
    /// Where the controls in which the two pages differ stand.
    struct Places {
        Place holders_caption, holders, modules_caption;
    } places;

    struct ControlNames {
        QString holders_caption, holders, modules_caption, modules, button_prefix, rights_box, rights;
    } names;
};

extern const HolderKind group_holders;
extern const HolderKind user_holders;

/// A page of the rights sheet: the holders with their modules on the left, the modules that the selected one
/// lacks on the right, and below those its rights on the selected module.
///
/// A tree changes only after the database has, and every failure is shown.
class RightsPage : public TabPage {
public:
    explicit RightsPage(const HolderKind& kind);

    /// These two fill the trees of a new page, the one for the groups and the other for the users.
    void wf_init_group();
    void wf_init_user();
    /// Stores the ticks that were changed.
    void save_rights();

    CodeTree& holder_tree() { return holders_; }
    /// The selected item, if it is a holder. If not, tells the clerk, who wanted to do `verb` to it.
    TreeHandle chosen_holder(const QString& verb) const;
    QString stored_name(const QString& code) const;
    /// Asks, and then deletes the holder together with its rights.
    bool delete_holder(TreeHandle holder);

private:
    /// The holders' own modules on the left, and the applications on the right.
    bool load_modules(const CodeTree::Items& holders);
    bool list_modules_without(const Value& holder_code);
    void follow_selection();
    void clear_rights();
    TreeHandle current_holder() const;

    void grant_single();
    void grant_all();
    void revoke_single();
    void revoke_all();
    bool grant(TreeHandle module);
    bool revoke(TreeHandle module);

    const HolderKind& kind_;
    /// The holder for which the module tree was last filled.
    TreeHandle listed_holder_ = no_item;

    Placed<StaticText> holders_caption_;
    Placed<CodeTree> holders_;
    Placed<CommandButton> grant_single_;
    Placed<CommandButton> grant_all_;
    Placed<CommandButton> revoke_single_;
    Placed<CommandButton> revoke_all_;
    Placed<StaticText> modules_caption_;
    Placed<CodeTree> modules_;
    Placed<GroupBox> rights_box_;
    Placed<u_cm_dw> rights_;
};

} // namespace riri
