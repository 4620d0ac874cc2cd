/*
 * Opens a sheet with its buttons set by the rights, and gives descendants the means to switch them
 * later. A denied right, marked in a button's `Tag`, outweighs any status that would enable it.
 */
#include "framework/sheets/w_cm_sheet.h"

#include "base/errors/debug.h"
#include "base/windows/centring.h"
#include "framework/frame/microhelp.h"
#include "framework/rights/priv_manager.h"

namespace riri {

w_cm_sheet::w_cm_sheet(const QString& title) : Window(WindowKind::Sheet) {
    SetTitle(title);
    Resize(3269, 1616);
}

void w_cm_sheet::open() {
    toolbar.arrange();
    gf_cm_center_window_inmdi(*this);
    // Without a rights manager the buttons stay as they were designed.
    if (gu_priv_manager)
        gu_priv_manager->uf_set_sheet_right(*this);
}

void w_cm_sheet::close() {
    setmicrohelp({});
}

void w_cm_sheet::wf_set_button_right(Control& button, const QString& right_name) {
    // An unknown right leaves the button as it is; only a known one grants or denies.
    if (const QChar flag = gu_priv_manager->uf_get_right(right_name); flag != right_flag::unknown)
        apply_right(button, flag == right_flag::granted);
}

void w_cm_sheet::wf_set_object_status(Control& button, const QString& status) {
    if (status == button_enabled) {
        // Enabling a button that the rights deny is no error: the request is passed over, so
        // callers need not test the rights first.
        if (button.Tag != button_disabled)
            button.SetEnabled(true);
    } else if (status == button_disabled) {
        button.SetEnabled(false);
    } else {
        debug_assert(false, "wf_set_object_status():错误的调用参数!");
    }
}

void w_cm_sheet::wf_set_object_status(Control& button, bool enabled) {
    wf_set_object_status(button, enabled ? button_enabled : button_disabled);
}

void w_cm_sheet::click_if_usable(Button& button) {
    if (button.Enabled() && button.Visible())
        button.on_clicked();
}

SheetStatus w_cm_sheet::status_of(const QString& letter) {
    if (letter.isEmpty())
        return SheetStatus::None;
    if (letter == islist)
        return SheetStatus::Browse;
    if (letter == isinsert)
        return SheetStatus::Add;
    // Any unlisted letter, say "7", becomes `Other`, which keeps it apart from the empty `None`.
    return letter == ismodify ? SheetStatus::Modify : SheetStatus::Other;
}

QString w_cm_sheet::letter_of(SheetStatus status) {
    switch (status) {
    case SheetStatus::Browse:
        return islist;
    case SheetStatus::Add:
        return isinsert;
    case SheetStatus::Modify:
        return ismodify;
    // `None` and `Other` both give an empty string, so "7" does not survive the way to a status
    // and back.
    default:
        return {};
    }
}

} // namespace riri
