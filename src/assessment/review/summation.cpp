// The daily records of the period summed into the results, and the results turned into payroll values.
// Both work on every row, so the search bar is cleared first: a hidden employee would otherwise get a
// second row for an item, or keep a value that is no longer his.

#include "assessment/review/w_aa_review.h"
#include "base/messages/messages.h"

namespace riri {

void w_aa_review::pb_calc_clicked() {
    uo_1.clear();
    if (has_sums() &&
        !confirm(notice_title, "您已经汇总过或输入了数据，继续操作将有可能丢失现在的数据，\t\t是否继续？",
                 Answer::No))
        return;
    on_ue_calc();
}

bool w_aa_review::has_sums() const {
    for (Row row = 1; row <= dw_dgrid1.RowCount(); ++row)
        if (dw_dgrid1.GetItem(row, "assess_sum") > Value(0))
            return true;
    return false;
}

/// Rows for items without records in the period keep their sums.
void w_aa_review::ue_calc() {
    if (idt_start.is_null() || idt_end.is_null())
        return show_notice("请选择考核起止日期. ");
    uo_1.clear();
    dw_day_assess.Retrieve(is_unit_id, idt_start, idt_end);
    if (const Row header = dw_mgrid->GetRow(); header > 0) {
        dw_mgrid->SetItem(header, "start_dt", idt_start);
        dw_mgrid->SetItem(header, "end_dt", idt_end);
    }

    // Rows that this summation appends are its own, and are not searched.
    const Row existing = dw_dgrid1.RowCount();
    if (dw_day_assess.RowCount() == 0 || existing == 0)
        return;
    // Each employee's rows, in their order; a unit of thousands would otherwise be searched once a sum.
    QHash<Value, std::vector<Row>> rows_of;
    const int employee_column = dw_dgrid1.column_number("emp_id");
    for (Row row = 1; row <= existing; ++row)
        rows_of[dw_dgrid1.GetItem(row, employee_column)].push_back(row);
    for (Row sum = 1; sum <= dw_day_assess.RowCount(); ++sum) {
        const Value employee = dw_day_assess.GetItem(sum, "emp_id");
        const Value item = dw_day_assess.GetItem(sum, "assess_item_id");
        if (item.is_empty())
            continue;
        const auto own = rows_of.constFind(employee);
        Row row = own == rows_of.cend() ? 0 : row_for(*own, item);
        if (row == 0)
            row = dw_dgrid1.InsertRow();
        dw_dgrid1.SetItem(row, "emp_id", employee);
        dw_dgrid1.SetItem(row, "assess_item_id", item);
        for (const char* column : {"assess_sum", "hr_emp_emp_num", "hr_emp_name"})
            dw_dgrid1.SetItem(row, column, dw_day_assess.GetItem(sum, column));
    }
}

/// An empty row above the employee's row for the item must not take its sum: both would be paid.
Row w_aa_review::row_for(const std::vector<Row>& rows, const Value& item) const {
    const int item_column = dw_dgrid1.column_number("assess_item_id");
    Row empty = 0;
    for (const Row row : rows) {
        const Value held = dw_dgrid1.GetItem(row, item_column);
        if (held == item)
            return row;
        if (held.is_null() && empty == 0)
            empty = row;
    }
    return empty;
}

/// The value is the rate times the result, exactly, and empty when either is.
void w_aa_review::ue_calc_payroll() {
    uo_1.clear();
    for (Row row = 1; row <= dw_dgrid1.RowCount(); ++row) {
        const Value item = dw_dgrid1.GetItem(row, "assess_item_id");
        const Row rate = item.is_empty() ? 0 : dw_rate.find_row("row_id", item);
        if (rate == 0)
            continue;
        dw_dgrid1.SetItem(row, "payroll_item_id", dw_rate.GetItem(rate, "payroll_item_id"));
        dw_dgrid1.SetItem(row, "payroll_value",
                          dw_rate.GetItem(rate, "rate") * dw_dgrid1.GetItem(row, "assess_sum"));
    }
}

} // namespace riri
