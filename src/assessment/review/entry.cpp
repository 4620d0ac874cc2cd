// A new assessment, the items that the clerk chooses, and what its save must hold.

#include "assessment/review/w_aa_review.h"
#include "base/datawindow/retrieving.h"
#include "base/messages/messages.h"
#include "framework/datawindow/unseen_rows.h"

namespace riri {

/// Reads the employees first, so that a refusal leaves the sheet as it was.
int w_aa_review::ue_preadd() {
    if (il_year == 0)
        return refuse("请选择考核月份 .");
    if (dw_mgrid->RowCount() + dw_mgrid->FilteredCount() > 0)
        return refuse("本月已考核。");
    if (!retrieve_or_report(dw_emp, {is_unit_id}))
        return -1;
    if (dw_emp.RowCount() == 0)
        return refuse("本单位无职工可考核。");
    if (idt_start.is_null() || idt_end.is_null())
        return refuse("请选择考核起止日期");
    return 1;
}

/// Each employee gets a row without an item, which the summation or the clerk fills.
void w_aa_review::fill_new_row(Row row) {
    dw_mgrid->SetItem(row, "year", il_year);
    dw_mgrid->SetItem(row, "month", il_month);
    dw_mgrid->SetItem(row, "org_unit_id", is_unit_id);
    dw_mgrid->SetItem(row, "start_dt", idt_start);
    dw_mgrid->SetItem(row, "end_dt", idt_end);

    uo_1.clear();
    dw_dgrid2.Reset();
    dw_dgrid1.Reset();
    for (Row employee = 1; employee <= dw_emp.RowCount(); ++employee) {
        const Value id = dw_emp.GetItem(employee, "row_id");
        const Row item = dw_dgrid1.InsertRow();
        dw_dgrid1.SetItem(item, "emp_id", id);
        dw_dgrid1.SetItem(item, "hr_emp_emp_num", dw_emp.GetItem(employee, "emp_num"));
        dw_dgrid1.SetItem(item, "hr_emp_name", dw_emp.GetItem(employee, "name"));
        dw_dgrid2.SetItem(dw_dgrid2.InsertRow(), "emp_id", id);
    }
}

/// Another clerk may have stored the month since the sheet read it: from here on, they wait for this save.
int w_aa_review::before_updates() {
    if (status() != SheetStatus::Add)
        return 1;
    const std::optional<bool> stored = UnseenRows::exist(*dw_mgrid, is_unit_id);
    return !stored ? -1 : *stored ? refuse("本月已考核。") : 1;
}

/// A further item of the current row's employee, just below it.
void w_aa_review::ue_add_detail() {
    const Row current = dw_dgrid1.GetRow();
    if (current == 0)
        return;
    const Row added = dw_dgrid1.InsertRow(current < dw_dgrid1.RowCount() ? current + 1 : 0);
    if (added <= 0)
        return;
    dw_dgrid1.ScrollToRow(added);
    for (const char* column : {"emp_id", "hr_emp_emp_num", "hr_emp_name"})
        dw_dgrid1.SetItem(added, column, dw_dgrid1.GetItem(current, column));
}

/// The employee's rows that the search bar hides are compared as well.
int w_aa_review::dw_dgrid1_itemchanged(Row row, const QString& column, const QString& data) {
    if (column != "assess_item_id" || data.isEmpty())
        return 0;
    const Value employee = dw_dgrid1.GetItem(row, "emp_id");
    const RowId changed = dw_dgrid1.GetRowIdFromRow(row);
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
        for (Row other = 1; other <= dw_dgrid1.row_count(buffer); ++other)
            if (dw_dgrid1.GetRowIdFromRow(other, buffer) != changed &&
                dw_dgrid1.GetItem(other, "emp_id", buffer) == employee &&
                dw_dgrid1.GetItem(other, "assess_item_id", buffer) == Value(data)) {
                show_notice("同一职工考核项目不可重复。");
                return 1;
            }
    return 0;
}

} // namespace riri
