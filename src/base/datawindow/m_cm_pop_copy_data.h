#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/ui/menu.h"

namespace riri {

/// A grid's right-button menu: copies one cell, and pastes it down a column. Every refusal is silent.
class m_cm_pop_copy_data : public Menu {
public:
    m_cm_pop_copy_data();

    /// The owner sets these two, and then calls `m_pop_copy.PopMenu()`.
    Row il_currentrow = 0;
    QString is_column;
    MenuItem& m_pop_copy;

    /// Once, by the control that owns the menu.
    void uf_init_dw(DataStore& data) { idw_data = &data; }
    /// Whether the menu is of use in that column: a text, decimal or date-time that the clerk may type.
    bool serves(const QString& column) const;

    void mf_copy_data();
    void mf_past_all();
    void mf_past_selected();

private:
    enum class Rows { All, Selected };

    bool is_typed_into(const QString& column) const;
    bool has_copyable_type(const QString& column) const;
    void paste(Rows rows);
    void allow_paste(bool allowed);

    MenuItem& m_copy;
    MenuItem& m_all;
    MenuItem& m_select;
    DataStore* idw_data = nullptr;
    Value idc_data;
};

} // namespace riri
