/*
 * Asks for pages and copies and passes the answer through the global message as one text. ask()
 * opens the window and splits the text that ue_ok() closed it with, and Choice::pages() turns the
 * result into a page range for printing. The fields are checked when the clerk leaves them and
 * once more on OK.
 */
#include "common/print_preview/w_cm_print_setup.h"

#include "runtime/ui/dialogs.h"

#include <QRegularExpression>

namespace riri {

RIRI_WINDOW(w_cm_print_setup);

// On page 7, `current_page` gives "7", while a typed "1,3,5-12" comes back unchanged. The "0" that
// ue_ok() sends for all pages is not passed on: that mode gives "".
QString w_cm_print_setup::Choice::pages(int page_in_view) const {
    return mode == page_range ? range : mode == current_page ? QString::number(page_in_view) : QString();
}

std::optional<w_cm_print_setup::Choice> w_cm_print_setup::ask() {
    // Put in beforehand, so that a window closed without an answer of its own counts as cancelled.
    message.put(cancelled);
    Open<w_cm_print_setup>();
    if (message.number == cancelled)
        return std::nullopt;
    // The range cannot break the split, as check_range() admits only digits, spaces, commas and
    // hyphens: "2&1,3&1" gives mode 2, "1,3" and one copy.
    const QStringList answer = message.text.split('&');
    return Choice{static_cast<PrintMode>(answer.value(0).toInt()), answer.value(1), answer.value(2).toInt()};
}

w_cm_print_setup::w_cm_print_setup() : w_cm_response("打印参数", {1820, 968}) {
    pb_ok.Move(1426, 56);
    pb_cancel.Move(1426, 196);
    sle_page_range.SetEnabled(false);
    st_1.SetEnabled(false);
    st_2.SetEnabled(false);
    em_copy.SetSpin("1~");
    em_copy.SetText("1");

    rb_all.on_clicked.extend([this] { choose(all_pages); });
    rb_curr.on_clicked.extend([this] { choose(current_page); });
    rb_range.on_clicked.extend([this] { choose(page_range); });
    sle_page_range.on_modified.extend([this] {
        if (!is_being_left())
            check_range();
    });
    em_copy.on_losefocus.extend([this] {
        if (!is_being_left())
            check_copies();
    });
}

void w_cm_print_setup::ue_ok() {
    // The second check runs only if the first passes, so the clerk sees one message at a time.
    if (!check_range() || !check_copies())
        return;
    // A page range left blank means all pages.
    const PrintMode mode =
        ii_print_mode == page_range && sle_page_range.Text().trimmed().isEmpty() ? all_pages : ii_print_mode;
    const QString range = mode == page_range ? sle_page_range.Text() : mode == all_pages ? "0" : "";
    CloseWithReturn(QStringList{QString::number(mode), range, em_copy.GetData().text()}.join('&'));
}

void w_cm_print_setup::choose(PrintMode mode) {
    ii_print_mode = mode;
    // Enabled before it gets the focus, which a disabled field could not take.
    sle_page_range.SetEnabled(mode == page_range);
    if (mode == page_range)
        sle_page_range.SetFocus();
}

/// OK checks the fields for itself, and nothing may hold up Cancel.
bool w_cm_print_setup::is_being_left() const {
    return GetFocus() == &pb_ok || GetFocus() == &pb_cancel;
}

bool w_cm_print_setup::check_range() {
    static const QRegularExpression illegal("[^0-9 ,-]");
    // Counted from 1, with 0 for no illegal character: "1;3" gives 2, the position that the
    // message names and SelectText() marks.
    const int position = static_cast<int>(sle_page_range.Text().indexOf(illegal)) + 1;
    if (ii_print_mode != page_range || position == 0)
        return true;
    MessageBox("提示", QString("页码范围中第%1位是非法字符，请修改!!!").arg(position));
    sle_page_range.SetFocus();
    sle_page_range.SelectText(position, 1);
    return false;
}

bool w_cm_print_setup::check_copies() {
    if (em_copy.GetData().integer() >= 1)
        return true;
    MessageBox("提示", "打印份数应该是大于或等于1的数值!!!");
    em_copy.SetFocus();
    return false;
}

} // namespace riri
