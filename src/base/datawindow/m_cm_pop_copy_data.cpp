/*
 * Takes the value of one cell and writes it into other rows of a column. The owner calls
 * `uf_init_dw` first, since the column checks read through `idw_data`, and sets row and column
 * before each opening. A copy switches the paste entries on, and a paste switches them off again.
 */
#include "base/datawindow/m_cm_pop_copy_data.h"

#include "runtime/datawindow/definition.h"

namespace riri {
namespace {

MenuEntry entry_with_shortcut(const QString& name, const QString& caption, char letter) {
    return {.name = name, .Text = caption + "\tCtrl+" + letter, .Shortcut = {Key(letter), true}};
}

} // namespace

// Members are built in the order in which the class declares them, so `m_pop_copy` must stay
// declared before the entries that are added to it.
m_cm_pop_copy_data::m_cm_pop_copy_data()
    : m_pop_copy(add({.name = "m_pop_copy", .Text = "复制数据"})),
      m_copy(m_pop_copy.add(entry_with_shortcut("m_copy", "复制", 'C'), [this] { mf_copy_data(); })),
      m_all(m_pop_copy.add(entry_with_shortcut("m_all", "粘贴（所有）", 'A'), [this] { mf_past_all(); })),
      m_select(m_pop_copy.add(entry_with_shortcut("m_select", "粘贴（任选）", 'S'),
                              [this] { mf_past_selected(); })) {
    allow_paste(false);
}

bool m_cm_pop_copy_data::serves(const QString& column) const {
    // The order matters: the first check makes sure that the name is a column before the second
    // looks up its number.
    return is_typed_into(column) && has_copyable_type(column);
}

void m_cm_pop_copy_data::mf_copy_data() {
    // Text still being typed is accepted first, so that the copy holds it. If it is refused, the
    // earlier copy stays.
    if (!is_typed_into(is_column) || idw_data->AcceptText() != 1)
        return;
    if (has_copyable_type(is_column))
        idc_data = idw_data->GetItem(il_currentrow, is_column);
    allow_paste(true);
}

void m_cm_pop_copy_data::mf_past_all() {
    paste(Rows::All);
}

void m_cm_pop_copy_data::mf_past_selected() {
    paste(Rows::Selected);
}

bool m_cm_pop_copy_data::is_typed_into(const QString& column) const {
    const Definition& definition = idw_data->definition();
    const dw::Object* cell = definition.object(column);
    if (definition.read_only || !cell || cell->kind != dw::Object::Kind::Column)
        return false;
    const dw::Edit& edit = cell->edit;
    return (edit.style == dw::Edit::Style::Edit || edit.style == dw::Edit::Style::EditMask) &&
           !edit.display_only && !cell->protect && cell->tab > 0;
}

bool m_cm_pop_copy_data::has_copyable_type(const QString& column) const {
    using enum dw::ColumnType::Kind;
    // Column numbers start at 1, the vector at 0.
    const auto kind = idw_data->definition().columns.at(idw_data->column_number(column) - 1).type.kind;
    return kind == Decimal || kind == Char || kind == DateTime;
}

void m_cm_pop_copy_data::paste(Rows rows) {
    // Checked again, because the owner may have set another column since the copy.
    if (!is_typed_into(is_column))
        return;
    // A copied null writes nothing, but still uses up the paste.
    if (!idc_data.is_null()) {
        const int column = idw_data->column_number(is_column);
        for (Row row = 1; row <= idw_data->RowCount(); ++row)
            if (rows == Rows::All || idw_data->IsSelected(row))
                idw_data->SetItem(row, column, idc_data);
    }
    allow_paste(false);
}

void m_cm_pop_copy_data::allow_paste(bool allowed) {
    m_all.SetEnabled(allowed);
    m_select.SetEnabled(allowed);
}

} // namespace riri
