/*
 * Joins the control that scripts use to the View widget that draws it. Calls from scripts go on to
 * the view, changes in the data are noted there, and the raise_ methods pass events to the on_
 * handlers and their answers back. Paging goes by printed pages while a preview is open and by the
 * view otherwise. The view is created with the control and looked up anew for each call.
 */
#include "runtime/ui/datawindow.h"

#include "runtime/ui/dialogs.h"
#include "runtime/ui/dwview/view.h"
#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/printing/preview.h"
#include "runtime/ui/printing/print_job.h"

namespace riri {

DataWindow::DataWindow() : Control(new dwview::View(this)) {
    set_client(view().viewport());
}

// The other constructor runs first, so the view already exists when the data object is set.
DataWindow::DataWindow(const QString& data_object) : DataWindow() {
    SetDataObject(data_object);
}

DataWindow::~DataWindow() {
    // The view was given a pointer to this control and must let go of it while the members still
    // exist.
    view().detach();
}

void DataWindow::arrange(Control& child) {
    view().place_control(child);
}

void DataWindow::SetBorder(bool border) {
    view().setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void DataWindow::SetScrollBars(bool allowed) {
    view().allow_scroll_bars(allowed);
}

void DataWindow::SetHSplitScroll(bool offered) {
    view().offer_split(offered);
}

void DataWindow::SetRowFocusIndicator(const QString& picture) {
    view().set_indicator(picture);
}

void DataWindow::SetRedraw(bool on) {
    view().set_redraw(on);
}

Row DataWindow::ScrollNextPage() {
    // The page asked for may lie past the last one; show_page works with the page the preview then
    // reports.
    return view().preview() ? show_page(page_in_view() + 1) : view().turn_page(1);
}

Row DataWindow::ScrollPriorPage() {
    return view().preview() ? show_page(page_in_view() - 1) : view().turn_page(-1);
}

int DataWindow::Print() {
    return printing::print(*this);
}

int DataWindow::page_count() const {
    const printing::Preview* preview = view().preview();
    // Without a preview everything counts as page 1 of 1.
    return preview ? preview->pages().count() : 1;
}

int DataWindow::page_in_view() const {
    const printing::Preview* preview = view().preview();
    return preview ? preview->page() : 1;
}

// Returns the row it scrolled to, or -1 without a preview.
Row DataWindow::show_page(int page) {
    printing::Preview* preview = view().preview();
    if (!preview)
        return -1;
    preview->show_page(page);
    // Asks the preview for its page instead of trusting the argument: going back from page 1
    // passes 0.
    const RowRange rows = preview->pages().place(preview->page()).rows;
    // A page without rows has an empty range, first above last; the current row then stays.
    return rows.first <= rows.last ? ScrollToRow(rows.first) : GetRow();
}

/// Away from the preview too, a row stands on the page on which it would be printed.
std::optional<PagePlace> DataWindow::page_of(Row row) const {
    if (const printing::Preview* preview = view().preview())
        return preview->pages().place(preview->pages().page_of(row));
    // The pages are worked out anew on each call here, so calling this for many rows costs
    // accordingly.
    const printing::Pages pages(*this);
    return pages.place(pages.page_of(row));
}

void DataWindow::tab_forward() {
    view().tab(true);
}

void DataWindow::set_chinese_input(bool chinese) {
    view().set_chinese_input(chinese);
}

// Gives the name, a tab and the row, as in "price", tab, "4", or an empty string if the pointer is
// over no object.
QString DataWindow::GetObjectAtPointer() const {
    const dwview::View::Hit hit = view().hit_at_pointer();
    return hit.spot ? hit.name() + '\t' + QString::number(hit.row) : QString();
}

dwview::View& DataWindow::view() const {
    return *widget_as<dwview::View>(*this);
}

QStringList DataWindow::clipped_texts() const {
    // Settled before anything is measured, since is_cut_off goes by the view's geometry.
    view().settle();
    QStringList texts;
    for (const dw::Object& object : definition().objects)
        if (object.visible && !object.text.isEmpty() && view().geometry().is_cut_off(object))
            texts << object.text;
    return texts;
}

// Hidden objects count too, and a picture used twice is listed twice.
QStringList DataWindow::picture_names() const {
    QStringList names;
    for (const dw::Object& object : definition().objects)
        if (!object.filename.isEmpty())
            names << object.filename;
    return names;
}

void DataWindow::rows_changed() {
    view().note_new_rows();
}

void DataWindow::definition_changed() {
    view().note_new_definition();
}

void DataWindow::focus_changed() {
    view().note_focus_move();
}

void DataWindow::entry_changed() {
    view().note_change();
}

void DataWindow::show_message(const QString& title, const QString& text) {
    MessageBox(title, text, Icon::Exclamation);
}

void DataWindow::raise_rowfocuschanged(Row currentrow) {
    // The handler is skipped once the control is no longer alive.
    if (is_alive())
        on_rowfocuschanged(currentrow);
}

int DataWindow::raise_rowfocuschanging(Row currentrow, Row newrow) {
    // A control that is not alive answers 0, so it refuses nothing. Only 1 is noted in the view as
    // a refusal; other answers just go back to the caller.
    const int result = is_alive() ? on_rowfocuschanging(currentrow, newrow) : 0;
    if (result == 1)
        view().note_refusal();
    return result;
}

int DataWindow::raise_itemchanged(Row row, const QString& column, const QString& data) {
    return on_itemchanged(row, column, data);
}

int DataWindow::raise_itemerror(Row row, const QString& column, const QString& data) {
    return on_itemerror(row, column, data);
}

void DataWindow::raise_itemfocuschanged(Row row, const QString& column) {
    if (is_alive())
        on_itemfocuschanged(row, column);
}

int DataWindow::raise_retrievestart() {
    return on_retrievestart();
}

int DataWindow::raise_retrieverow(Row row) {
    return on_retrieverow(row);
}

void DataWindow::raise_retrieveend(Row rowcount) {
    on_retrieveend(rowcount);
}

int DataWindow::raise_updatestart() {
    return on_updatestart();
}

int DataWindow::raise_dberror(const DbError& error) {
    return on_dberror(error);
}

} // namespace riri
