/*
 * Works a DataWindow control through its view: finds the rectangle of a cell, clicks, types or
 * drags there, and reads back what is shown. The gestures get their place from `aim`, which
 * scrolls the cell into sight first and gives up if it has none. Typing also passes through
 * `go_into`, which makes sure that the click really entered the cell. Rows count from 1; row 0
 * stands for the headings, whose objects are named after their column with "_t" added.
 */
#include "driver/grid.h"

#include "driver/hands.h"
#include "runtime/ui/dwview/drop_down.h"
#include "runtime/ui/dwview/view.h"

#include <QScrollBar>
#include <QTreeView>

namespace riri {

Grid Screen::grid(const QString& name) const {
    return Grid(control<DataWindow>(name));
}

Grid& Grid::type(Row row, const QString& column, const QString& text) {
    go_into(row, column);
    dwview::CellEditor& editor = control_->view().editor();
    if (!editor.is_open())
        give_up(column + " is not typed in, but picked or clicked");
    // Selected text is replaced by the first key. An empty text has no key to do that, hence the
    // Delete.
    editor.select_all();
    if (text.isEmpty())
        hands::press(*control_, Key::Delete);
    hands::type(*control_, text);
    return *this;
}

Grid& Grid::enter(Row row, const QString& column, const QString& text) {
    type(row, column, text);
    // Tab moves on from the cell, whereas `type` leaves its text in the open editor.
    hands::press(*control_, Key::Tab);
    return *this;
}

Grid& Grid::pick(Row row, const QString& column, const QString& label) {
    // Radio buttons are in the cell itself, so there is no list to open first.
    const bool radio = object(column).edit.style == dw::Edit::Style::RadioButtons;
    if (!radio)
        open_list(row, column);
    const dwview::Choices choices(*control_, object(column));
    // The label may also be the text of any single cell of a choice, for lists that show several
    // columns.
    const auto found = std::ranges::find_if(choices.all(), [&](const dwview::Choices::Choice& choice) {
        return choice.label == label || choice.cells.contains(label);
    });
    if (found == choices.all().end())
        give_up(QString("%1 offers no %2, only: %3").arg(column, label, this->choices(column).join(", ")));
    // The position among the choices serves as the button's number and as the list's row, so both
    // have to keep the order of `Choices`.
    const int index = found - choices.all().begin();

    dwview::View& view = control_->view();
    if (radio) {
        const QRect field = aim(row, column);
        hands::click(*view.viewport(), view.geometry().choice_rect(object(column), field, index).center());
    } else {
        QTreeView& list = view.drop_down()->list();
        const QModelIndex line = list.model()->index(index, 0);
        // A line that is scrolled out of sight has its rectangle outside the viewport, where a
        // click would miss it.
        list.scrollTo(line);
        hands::click(*list.viewport(), list.visualRect(line).center());
    }
    return *this;
}

Grid& Grid::open_list(Row row, const QString& column) {
    dwview::View& view = control_->view();
    const QRect field = aim(row, column);
    hands::click(*view.viewport(), view.geometry().arrow_rect(field).center());
    if (!view.drop_down())
        give_up(column + " opens no list");
    return *this;
}

Grid& Grid::click(Row row, const QString& object, KeyFlags flags) {
    hands::click(*control_->view().viewport(), aim(row, object).center(), flags);
    return *this;
}

Grid& Grid::click_row(Row row, KeyFlags flags) {
    const auto cells = control_->definition().grid_cells();
    if (cells.empty())
        give_up(control_->ClassName() + " shows no cells");
    return click(row, QString(cells.front()->name), flags);
}

Grid& Grid::double_click(Row row, const QString& object) {
    hands::double_click(*control_->view().viewport(), aim(row, object).center());
    return *this;
}

Grid& Grid::right_click(Row row, const QString& object) {
    hands::click(*control_->view().viewport(), aim(row, object).center(), {}, Qt::RightButton);
    return *this;
}

Grid& Grid::point_at(Row row, const QString& object) {
    hands::move_mouse(*control_->view().viewport(), aim(row, object).center());
    return *this;
}

Grid& Grid::drag_heading(const QString& column, const QString& before) {
    const QRect target = aim(0, before + "_t");
    // The drop lands one pixel inside the left edge of the other heading, so that the column goes
    // before it.
    hands::drag(*control_->view().viewport(), aim(0, column + "_t").center(),
                {target.left() + 1, target.center().y()});
    return *this;
}

// The drag starts on the right edge of the heading; a negative number makes the column narrower.
Grid& Grid::widen(const QString& column, int pixels) {
    const QRect heading = aim(0, column + "_t");
    const QPoint edge(heading.right(), heading.center().y());
    hands::drag(*control_->view().viewport(), edge, edge + QPoint(pixels, 0));
    return *this;
}

Grid& Grid::split_after(const QString& column) {
    // The grip is a widget of its own, so the edge goes through global coordinates to get from the
    // viewport's system into the grip's.
    const QPoint edge = control_->view().viewport()->mapToGlobal(aim(0, column + "_t").topRight());
    QWidget* grip = control_->view().grip();
    if (!grip || !grip->isVisible())
        give_up(control_->ClassName() + " offers no split");
    hands::drag(*grip, grip->rect().center(), grip->mapFromGlobal(edge));
    return *this;
}

QString Grid::text(Row row, const QString& name) const {
    dwview::View& view = control_->view();
    const dw::Object& shown = object(name);
    // Only a pending entry in exactly this cell needs the editor; everything else is read as the
    // view shows it. Once the view has settled, a cell without an open editor has its pending
    // value translated to the text displayed for it.
    if (!control_->has_pending_entry() || row != current_row() || shown.name != current_column())
        return view.geometry().text(view.geometry().in_row(shown, row), row);
    view.settle();
    return view.editor().is_open() ? view.editor().text()
                                   : control_->lookup_display(name, control_->GetText());
}

QStringList Grid::texts(const QString& column) const {
    QStringList all;
    for (Row row = 1; row <= row_count(); ++row)
        all << text(row, column);
    return all;
}

// Columns without a heading object, or with an empty heading, are left out, so positions here need
// not match those of the cells.
QStringList Grid::headings() const {
    QStringList all;
    for (const dw::Object* cell : control_->definition().grid_cells())
        if (const dw::Object* heading = control_->definition().object(QString(cell->name + "_t")))
            if (!heading->text.isEmpty())
                all << heading->text;
    return all;
}

QStringList Grid::choices(const QString& column) const {
    const dwview::Choices offered(*control_, object(column));
    QStringList labels;
    for (const dwview::Choices::Choice& choice : offered.all())
        labels << choice.label;
    return labels;
}

bool Grid::is_shown(const QString& name) const {
    const dw::Object* found = control_->definition().object(name);
    // Visibility is worked out for the current row, as it may differ between rows. Being scrolled
    // out of sight does not count here; `can_be_seen` covers that.
    return found && control_->view().geometry().in_row(*found, current_row()).visible;
}

bool Grid::can_be_seen(const QString& name) const {
    if (!is_shown(name))
        return false;
    dwview::View& view = control_->view();
    // This scrolls the view to the object, so asking can move what is on the screen.
    const std::optional<QRect> rect = view.reveal(current_row(), object(name).name);
    return rect && rect->intersects(view.viewport()->rect());
}

bool Grid::scrolls_across() const {
    return control_->view().horizontalScrollBar()->isVisible();
}

bool Grid::is_editable(Row row, const QString& column) const {
    return control_->widget()->isEnabled() && control_->can_edit(row, object(column).name);
}

std::vector<Row> Grid::selected_rows() const {
    std::vector<Row> rows;
    // Each call searches on from the row it is given, and 0 ends the list.
    for (Row row = control_->GetSelectedRow(); row > 0; row = control_->GetSelectedRow(row))
        rows.push_back(row);
    return rows;
}

Row Grid::row_of(const QString& column, const QString& text) const {
    // `indexOf` counts from 0 and gives -1 for no match, so adding 1 makes index 2 into row 3 and
    // no match into 0. Of several equal texts, the first row is taken.
    const Row row = texts(column).indexOf(text) + 1;
    if (row == 0)
        give_up(QString("no row shows %1 in %2").arg(text, column));
    return row;
}

const dw::Object& Grid::object(const QString& name) const {
    const dw::Object* found = control_->definition().object(name);
    if (!found)
        give_up(QString("%1 (%2) shows no %3").arg(control_->ClassName(), control_->DataObject(), name));
    return *found;
}

QRect Grid::aim(Row row, const QString& name) const {
    hands::reach(*control_);
    dwview::View& view = control_->view();
    // This first call only scrolls, which may bring or remove a scroll bar; the rectangle is
    // measured by the second, after the event loop has had its turn.
    view.reveal(row, object(name).name);
    // Scroll bars come and go only in the event loop, and take their room from the cells.
    hands::perform([] {});
    const std::optional<QRect> rect = view.reveal(row, object(name).name);
    if (!rect)
        give_up(QString("%1 does not show %2 in row %3").arg(control_->ClassName(), name).arg(row));
    // Cut to the visible part, so that the centre can be hit: of a cell 300 pixels wide with only
    // its first 100 in sight, callers aim at 50 and not at 150.
    return rect->intersected(view.viewport()->rect());
}

void Grid::go_into(Row row, const QString& column) {
    click(row, column);
    // A click can be refused or leave another cell current, and the keys would then go to the
    // wrong place, so the row, the column and the right to edit are all checked.
    if (current_row() != row || current_column() != object(column).name || !is_editable(row, column))
        give_up(
            QString("%1 of row %2 in %3 cannot be entered").arg(column).arg(row).arg(control_->ClassName()));
    control_->view().settle();
}

} // namespace riri
