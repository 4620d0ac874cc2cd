#pragma once

#include "framework/datawindow/u_cm_dw_form.h"
#include "lookups/readonly/readonly_sheet.h"
#include "runtime/ui/controls/tab.h"

namespace riri {

/// A sheet of payroll income reports on tabs, for the unit chosen in the organisation tree. "统计 " retrieves
/// the report of the tab in front, and "打印 " previews it; the query and the print right switch the two. It
/// has none of the other buttons of a sheet.
class income_sheet : public readonly_sheet {
protected:
    income_sheet(const QString& title, int fields_height);

    void open() override;
    void ue_print() override;

    /// Fills its tab page with a report; the n-th placed is the current one while page n is in front.
    void place_report(u_cm_dw_form& report);
    /// Writes the report's title text `t_title`.
    static void set_title(DataStore& report, const QString& title);
    /// Gives the rows of `target` among the first `rows` whose `row_id` is that of a row of `source` the
    /// source's values, each pair naming the source's column and the target's.
    static void copy_by_unit(const DataStore& source, DataStore& target, Row rows,
                             const std::vector<std::pair<QString, QString>>& columns);
    /// A tab page has come to the front.
    virtual void page_selected(int /*index*/) {}

    int ii_tabpage = 0;
    DataWindow* idw_current = nullptr;

    /// Right of the tree, and above the tab.
    static constexpr int fields_left = 556;
    static constexpr int fields_right = 3590;

    Placed<pb_cm_query> pb_1{this, "pb_1"};
    Placed<pb_cm_print> pb_2{this, "pb_2"};
    Placed<Tab> tab_1{this, "tab_1"};

private:
    std::vector<DataWindow*> reports_;
};

} // namespace riri
