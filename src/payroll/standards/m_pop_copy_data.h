#pragma once

#include "runtime/ui/datawindow.h"
#include "runtime/ui/menu.h"

namespace riri {

/// A copy menu that leaves the work to its grid: each entry only raises an event there.
class m_pop_copy_data : public Menu {
public:
    m_pop_copy_data();

    void uf_init_dw(DataWindow& data) { idw_data = &data; }
    /// The two pastes are off at first.
    void allow_paste(bool allowed);

    MenuItem& m_pop_copy;

private:
    MenuItem& add_entry(const QString& name, const QString& caption, char letter, const QString& event);

    MenuItem& m_copy;
    MenuItem& m_all;
    MenuItem& m_select;
    Ref<DataWindow> idw_data;
};

} // namespace riri
