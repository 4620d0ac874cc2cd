#pragma once

#include "runtime/ui/controls/lists.h"

namespace riri {

class DataStore;

/// The rows of a DataStore as a list under column headings: a column for every column of its object, with
/// the object's headings, widths and alignments, and an item for every row, whose data is the row's id. A
/// descendant fills it in `ue_post_open`. It reads the rows once and never changes them.
class u_cm_listview : public ListView {
public:
    u_cm_listview();

    /// Adds the columns and then the items, after any already there. The store stays the caller's; without
    /// one the list stays as it is.
    void uf_init_list(DataStore* ads_data, const QString& as_idcol);

    /// Posted by `constructor`, so it follows the window's `open`.
    virtual void ue_post_open() {}
    RIRI_EVENT(u_cm_listview, ue_post_open);

    void constructor() override { on_ue_post_open.post(); }

protected:
    void uf_add_col();
    void uf_add_listitem();

    DataStore* ids_data = nullptr;
    QString is_idcol;
};

} // namespace riri
