// What helps the clerk to fill a cell: the marked field, the input method, the paste menu and the find
// window.

#include "base/datawindow/m_cm_pop_copy_data.h"
#include "base/shared_data/lookups.h"
#include "framework/datawindow/u_cm_dw.h"
#include "runtime/datawindow/definition.h"
#include "runtime/ui/window.h"

namespace riri {
namespace {

constexpr dw::Color entered_field = 0xf0caa6;
constexpr dw::Color left_field = 0xf0fbff;

const QString find_button = "cb_find";
constexpr dw::Color find_button_text = 0x800000;
constexpr int find_button_margin = 8;

// Only the edit style decides. An edit mask counts outright, a plain edit unless it is
// display-only, and a drop-down only if it allows typing. A null field, or an object that is not a
// column, answers false, so callers may pass on the result of a lookup untested.
bool takes_typing(const dw::Object* field) {
    using enum dw::Edit::Style;
    if (!field || field->kind != dw::Object::Kind::Column)
        return false;
    const dw::Edit& edit = field->edit;
    return edit.style == EditMask || (edit.style == Edit && !edit.display_only) ||
           ((edit.style == DropDownList || edit.style == DropDownDataWindow) && edit.allow_edit);
}

// The margin is taken off the position once and added to the size twice, so the button overlaps
// the heading equally on all sides: a heading at x 100 with width 200 gives a button at x 92 with
// width 216.
dw::Object button_over(const dw::Object& heading) {
    return {.kind = dw::Object::Kind::Button,
            .name = find_button,
            .band = {dw::Band::Kind::Foreground},
            .x = heading.x - find_button_margin,
            .y = heading.y - find_button_margin,
            .width = heading.width + 2 * find_button_margin,
            .height = heading.height + 2 * find_button_margin,
            .alignment = dw::Alignment::Center,
            .color = find_button_text,
            .background = dw::color::button_face,
            .opaque = true,
            .text = heading.text};
}

} // namespace

void u_cm_dw::itemfocuschanged(Row, const QString& column) {
    // Grids get no field mark. The input method below is handled separately, and it is left alone
    // while no columns are listed.
    if (definition().style != dw::Style::Grid)
        mark_current_field();
    if (ib_ischinesemode && !is_col.isEmpty())
        set_chinese_input(is_col.contains(column));
}

// `is_old_column` carries the marked field from one focus change to the next. It is empty when
// nothing is marked, and `paint` then does nothing.
void u_cm_dw::mark_current_field() {
    const auto paint = [this](dw::Color color) {
        if (!is_old_column.isEmpty())
            Modify(is_old_column + ".background.color=" + QString::number(color));
    };
    // The marked field loses its mark even if it has become read-only meanwhile.
    paint(left_field);
    // This must stand between the two calls of `paint`: the first still needs the old name, the
    // second the new one. A field that takes no typing leaves the name empty, so nothing is
    // marked.
    is_old_column = takes_typing(definition().object(GetColumnName())) ? GetColumnName() : QString();
    paint(entered_field);
}

// The list replaces the earlier one; it does not add to it.
void u_cm_dw::uf_addchinesemodecolumn(const QStringList& columns) {
    uf_issetchinesemode(true);
    is_col = columns;
}

void u_cm_dw::uf_setpopmenu(bool on) {
    ib_ispopmenu = on;
    if (!on)
        return;
    uf_setmultilineselection(true);
    uf_setselectedcurrentrow(false);
    // The menu is made on the first switch-on and kept when the feature is switched off.
    // `rbuttondown` uses `im_popmenu` without a null test, relying on it being there whenever
    // `ib_ispopmenu` is set.
    if (!im_popmenu) {
        im_popmenu = std::make_unique<m_cm_pop_copy_data>();
        im_popmenu->uf_init_dw(*this);
    }
}

void u_cm_dw::rbuttondown(Row, const QString& object) {
    if (!ib_ispopmenu || GetRow() == 0 || !im_popmenu->serves(object))
        return;
    // The menu works from the current row, not from the row under the pointer, which this handler
    // ignores. Both fields must be set before the menu opens.
    im_popmenu->il_currentrow = GetRow();
    im_popmenu->is_column = object;
    im_popmenu->m_pop_copy.PopMenu();
}

QString u_cm_dw::pick_from_list(const QString& column) const {
    DataStore* list = filled_child(column);
    if (!list)
        return {};
    const dw::Edit edit = definition().object(column)->edit;
    // The find window gets a pointer to this local store, so the store must live until
    // `OpenWithParm` returns. It is filled with copies of the rows, which keeps the window's work
    // off the drop-down's own list.
    DataStore offered(edit.list_object);
    offered.Reset();
    list->RowsCopy(1, list->RowCount(), Buffer::Primary, offered, 1);
    OpenWithParm("w_cm_fastfind", st_cm_fastfind_parm{.id_col = edit.data_column,
                                                      .name_col = edit.display_column,
                                                      .ds_data = &offered});
    const auto* chosen = message.get<st_cm_fastfind_parm>();
    return chosen ? chosen->id_col : QString();
}

void u_cm_dw::uf_get_dddwvalues() {
    // Row and column are read before the find window opens, so the choice goes to the cell where
    // the search began. Without a current row no window opens, and an empty choice leaves the cell
    // as it is.
    const Row row = GetRow();
    const QString column = GetColumnName();
    const Value chosen = row > 0 ? pick_from_list(column) : QString();
    if (chosen.is_empty())
        return;
    // The find window answers with text, so numeric columns need it converted first. A column of a
    // type other than these three stays unchanged.
    const QString type = short_column_type(*this, column);
    if (type == "char")
        SetItem(row, column, chosen);
    else if (type == "deci")
        SetItem(row, column, chosen.decimal());
    else if (type == "numb")
        SetItem(row, column, chosen.integer());
}

void u_cm_dw::uf_createbutton(const QString& column, bool create) {
    modify([&](Definition& changed) {
        // The old button goes first, whichever column it was on, so there is at most one and
        // repeated calls do not pile them up. Erasing also shifts the objects, so the heading may
        // be looked up only afterwards.
        std::erase_if(changed.objects, [](const dw::Object& placed) { return placed.name == find_button; });
        if (const dw::Object* heading = changed.object(QString(column + "_t")); create && heading)
            changed.objects.push_back(button_over(*heading));
    });
}

// The row number is written into the filter text at the time of the call: with row 7 current it
// reads "getrow() = 7", and moving to another row later does not change it.
void u_cm_dw::uf_keyfilter(bool current_only) {
    SetFilter(current_only ? "getrow() = " + QString::number(GetRow()) : QString());
    Filter();
}

} // namespace riri
