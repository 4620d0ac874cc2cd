#pragma once

#include "runtime/ui/datawindow.h"

#include <QRect>
#include <QStringList>

namespace riri {

namespace dw {
struct Object;
}

/// A DataWindow control as the clerk sees it, be it a grid or a form. A cell is scrolled into view before it
/// is used. A verb without a row means the current row, or an object outside the detail rows.
///
///     sheet.form("dw_form").type("name", "王明").pick("sex_flg", "男");
///     EXPECT_EQ(sheet.grid("dw_grid").text(1, "name"), "王明");
class Grid {
public:
    explicit Grid(DataWindow& control) : control_(&control) {}

    /// Clicks the cell and types over what it holds; "" empties it. As for any clerk, the entry stays pending
    /// until the cell is left. Gives up if the cell cannot be typed in.
    Grid& type(Row row, const QString& column, const QString& text);
    Grid& type(const QString& column, const QString& text) { return type(current_row(), column, text); }
    /// Types, and presses Tab.
    Grid& enter(Row row, const QString& column, const QString& text);
    Grid& enter(const QString& column, const QString& text) { return enter(current_row(), column, text); }
    /// Clicks the line of a drop-down that has `label` in any of its cells, or the radio button of that
    /// label.
    Grid& pick(Row row, const QString& column, const QString& label);
    Grid& pick(const QString& column, const QString& label) { return pick(current_row(), column, label); }
    /// Opens the drop-down and leaves it open.
    Grid& open_list(Row row, const QString& column);

    /// A cell, a check box, a button, a text or a picture.
    Grid& click(Row row, const QString& object, KeyFlags flags = {});
    Grid& click(const QString& object) { return click(current_row(), object); }
    /// The row's leftmost cell.
    Grid& click_row(Row row, KeyFlags flags = {});
    Grid& click_heading(const QString& column) { return click(column + "_t"); }
    Grid& double_click(Row row, const QString& object);
    Grid& right_click(Row row, const QString& object);
    Grid& point_at(Row row, const QString& object);
    /// Drags a column by its heading to the left of another.
    Grid& drag_heading(const QString& column, const QString& before);
    /// Drags the right edge of a column's heading.
    Grid& widen(const QString& column, int pixels);
    /// Drags the grip beside the scroll bar, so that the columns up to this one stay in view.
    Grid& split_after(const QString& column);

    /// What the cell or other object shows; for a pending entry, what was typed.
    QString text(Row row, const QString& object) const;
    QString text(const QString& object) const { return text(current_row(), object); }
    /// Of every row.
    QStringList texts(const QString& column) const;
    /// Of the visible columns, from left to right.
    QStringList headings() const;
    /// What the field would show for each line of its drop-down.
    QStringList choices(const QString& column) const;
    bool is_shown(const QString& object) const;
    /// Whether any of it comes into sight when it is scrolled to, as far as the control scrolls.
    bool can_be_seen(const QString& object) const;
    /// Whether it shows the bar that scrolls its columns sideways.
    bool scrolls_across() const;
    bool is_editable(Row row, const QString& column) const;
    bool is_editable(const QString& column) const { return is_editable(current_row(), column); }

    Row row_count() const { return control_->RowCount(); }
    Row current_row() const { return control_->GetRow(); }
    QString current_column() const { return control_->GetColumnName(); }
    std::vector<Row> selected_rows() const;
    /// The first row that shows `text` in that column; gives up if none does.
    Row row_of(const QString& column, const QString& text) const;
    DataWindow& control() const { return *control_; }

private:
    const dw::Object& object(const QString& name) const;
    QRect aim(Row row, const QString& object) const;
    void go_into(Row row, const QString& column);

    Ref<DataWindow> control_;
};

} // namespace riri
