#pragma once

#include "framework/buttons/buttons.h"
#include "framework/buttons/toolbar.h"
#include "runtime/ui/window.h"

namespace riri {

/// The status of a maintenance sheet, as its code works with it. The sheet keeps it as a letter, `islist`,
/// `isinsert` or `ismodify`: none before it opens, and any other that a script sets.
enum class SheetStatus { None, Browse, Add, Modify, Other };

/// The ancestor of every sheet. It opens centred, with its buttons switched by the module's rights, and
/// declares the events that the toolbar and the frame's shortcuts raise.
class w_cm_sheet : public Window {
public:
    /// The statuses of a maintenance sheet: browse, add and modify.
    static inline const QString islist = "0";
    static inline const QString isinsert = "1";
    static inline const QString ismodify = "2";

    static SheetStatus status_of(const QString& letter);
    /// The letter of the browse, add or modify status; empty for the others.
    static QString letter_of(SheetStatus status);

    explicit w_cm_sheet(const QString& title = {});

    virtual void ue_add() {}
    virtual void ue_modify() {}
    virtual void ue_delete() {}
    /// 1 if everything was stored, else -1.
    [[nodiscard]] virtual int ue_save() { return 1; }
    /// 1 if the changes were discarded, -1 if the clerk keeps them.
    virtual int ue_restore() { return 1; }
    virtual void ue_query() {}
    virtual void ue_sort() {}
    virtual void ue_print() {}
    virtual void ue_exit() { Close(); }
    /// -1 from one of these calls the action off. They may show boxes.
    [[nodiscard]] virtual int ue_preadd() { return 1; }
    [[nodiscard]] virtual int ue_premodify() { return 1; }
    [[nodiscard]] virtual int ue_predelete() { return 1; }
    virtual void ue_set_button_status(const QString& /*status*/) {}
    /// After a commit: declares the rows saved.
    virtual void ue_resetupdate() {}

    virtual void ue_cm_shortcut_f1() {}
    virtual void ue_cm_shortcut_f2() {}
    virtual void ue_cm_shortcut_f3() {}
    virtual void ue_cm_shortcut_f4() {}
    virtual void ue_cm_shortcut_f5() {}
    virtual void ue_cm_shortcut_f6() {}
    virtual void ue_cm_shortcut_f7() {}
    virtual void ue_cm_shortcut_f8() {}
    virtual void ue_cm_shortcut_f9() {}
    virtual void ue_cm_shortcut_f11() {}
    virtual void ue_cm_shortcut_f12() {}
    virtual void ue_cm_shortcut_ctrl_a() {}

    RIRI_EVENT(w_cm_sheet, ue_add);
    RIRI_EVENT(w_cm_sheet, ue_modify);
    RIRI_EVENT(w_cm_sheet, ue_delete);
    RIRI_CHECKED_EVENT(w_cm_sheet, ue_save);
    RIRI_EVENT(w_cm_sheet, ue_restore);
    RIRI_EVENT(w_cm_sheet, ue_query);
    RIRI_EVENT(w_cm_sheet, ue_sort);
    RIRI_EVENT(w_cm_sheet, ue_print);
    RIRI_EVENT(w_cm_sheet, ue_exit);
    RIRI_CHECKED_EVENT(w_cm_sheet, ue_preadd);
    RIRI_CHECKED_EVENT(w_cm_sheet, ue_premodify);
    RIRI_CHECKED_EVENT(w_cm_sheet, ue_predelete);
    RIRI_EVENT(w_cm_sheet, ue_set_button_status);
    RIRI_EVENT(w_cm_sheet, ue_resetupdate);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_f1);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_f2);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_f3);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_f4);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_f5);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_f6);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_f7);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_f8);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_f9);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_f11);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_f12);
    RIRI_EVENT(w_cm_sheet, ue_cm_shortcut_ctrl_a);

protected:
    void open() override;
    void close() override;

    /// Switches a button by one right of the current module, if that is known. For `open`: the current
    /// module changes with the next menu entry.
    static void wf_set_button_right(Control& button, const QString& right_name);
    /// "Enable" switches a button on, unless the rights deny it, and "Disable" switches it off. Any other
    /// word is the caller's mistake: `debug_assert` tells of it, and the button stays as it is.
    static void wf_set_object_status(Control& button, const QString& status);
    /// A literal word is a status, not a truth value.
    static void wf_set_object_status(Control& button, const char* status) {
        wf_set_object_status(button, QString(status));
    }
    /// For a status that the sheet works out.
    static void wf_set_object_status(Control& button, bool enabled);
    /// For shortcuts: clicks the button if the clerk could.
    static void click_if_usable(Button& button);

    Toolbar toolbar{[this] { return designed_client_size(); }};
};

} // namespace riri
