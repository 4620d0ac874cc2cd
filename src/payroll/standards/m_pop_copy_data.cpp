/*
 * Builds the copy menu, whose entries raise their events on the grid given to `uf_init_dw`.
 */
#include "payroll/standards/m_pop_copy_data.h"

namespace riri {

m_pop_copy_data::m_pop_copy_data()
    : m_pop_copy(add({.name = "m_pop_copy", .Text = "复制数据"})),
      m_copy(add_entry("m_copy", "复制", 'C', "ue_copy_data")),
      m_all(add_entry("m_all", "粘贴（所有）", 'A', "ue_copy_all")),
      m_select(add_entry("m_select", "粘贴（任选）", 'S', "ue_copy_select")) {
    allow_paste(false);
}

void m_pop_copy_data::allow_paste(bool allowed) {
    m_all.SetEnabled(allowed);
    m_select.SetEnabled(allowed);
}

MenuItem& m_pop_copy_data::add_entry(const QString& name, const QString& caption, char letter,
                                     const QString& event) {
    // The grid is looked up at the click, not here, so it may be set after construction but must
    // be set before an entry is used.
    return m_pop_copy.add(
        {.name = name, .Text = caption + "\tCtrl+" + letter, .Shortcut = {Key(letter), true}},
        [this, event] { idw_data->TriggerEvent(event); });
}

} // namespace riri
