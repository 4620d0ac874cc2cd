#pragma once

#include "framework/datawindow/u_cm_dw.h"
#include "runtime/datawindow/definition.h"

namespace riri {

/// Payroll items are rows, but clerks see them as columns: this gives a grid one decimal column for each row
/// of an item list, named by the item's code, headed by its label and looking like the grid's last column.
class u_cm_dw_convert {
public:
    virtual ~u_cm_dw_convert() = default;

    /// The item list as the last conversion read it.
    QStringList is_itemcd;
    QStringList is_itemname;
    int il_itemcount = 0;

    /// Also puts each item's total for the page into the footer, as "pagesum_" and its code.
    bool page_sums = false;

    /// Both must outlive this object. The two names are columns of `source`.
    void uf_register_dw(const DataStore& source, u_cm_dw& dest, const QString& item_column,
                        const QString& label_column);
    /// Adds the columns, which drops the grid's rows; without items it changes nothing. A code that is empty,
    /// unfit for a formula or taken gives false, after a message that names the item, and changes nothing.
    [[nodiscard]] bool uf_convert();
    /// `uf_convert` on a fresh copy of the grid's stored object, so that it can be repeated. The grid ends up
    /// empty, with its columns described, and as read-only as it was.
    [[nodiscard]] bool rebuild();

    /// The block "table(...)" of the grid's definition text; "" if there is no complete one.
    QString uf_get_table_syntax() const;

protected:
    /// Settles the width and looks of an item's two objects, which arrive as wide as the grid's last column.
    virtual void style_item(dw::Object& cell, dw::Object& heading) const;

private:
    void read_items();
    /// The index of the first item whose code cannot name a new column.
    std::optional<int> unusable_item() const;

    const DataStore* idw_source = nullptr;
    u_cm_dw* idw_dest = nullptr;
    QString is_itemcol;
    QString is_labelcol;
};

/// The variant for printed statements: columns of one width, two decimals, and page totals.
class u_cm_report_manager : public u_cm_dw_convert {
public:
    u_cm_report_manager() { page_sums = true; }

protected:
    void style_item(dw::Object& cell, dw::Object& heading) const override;
};

} // namespace riri
