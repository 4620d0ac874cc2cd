/*
 * Builds pay slips and, for paper, folds a wide slip onto several lines until it can be printed at
 * a readable size. The folding works on the definition of the printed copy, so the report on
 * screen keeps its single line.
 */
#include "payroll/slips/w_pr_wages_slip.h"

#include "runtime/ui/paper_fit.h"

namespace riri {
namespace {

constexpr int line_height = 160;
/// A slip that would have to be scaled down further gets another line.
constexpr int smallest_zoom = 80;

// Columns count from 1, and a cell with 0 has none.
bool is_amount(const Definition& slip, const dw::Object& cell) {
    return cell.column > 0 && slip.columns[cell.column - 1].type.kind == dw::ColumnType::Kind::Decimal;
}

/// Deals the items out to so many lines, in columns that are as wide as their widest item.
void fold(Definition& slip, int lines) {
    // The cells before the first amount, such as the employee's name, stay where they are.
    std::vector<const dw::Object*> items = slip.grid_cells();
    items.erase(items.begin(),
                std::ranges::find_if(items, [&](const auto* cell) { return is_amount(slip, *cell); }));
    if (items.empty())
        return;
    // Rounded up: 7 items on 3 lines make 3 per line, so items 0, 3 and 6 share the first column.
    // 4 items on 3 lines make 2 per line and fill only two lines.
    const size_t per_line = (items.size() + lines - 1) / lines;
    int x = items.front()->x;
    for (size_t first = 0; first < per_line; ++first) {
        int width = 0;
        for (size_t item = first; item < items.size(); item += per_line)
            width = std::max(width, items[item]->width);
        for (size_t item = first; item < items.size(); item += per_line) {
            for (const QString& name : {items[item]->name, QString(items[item]->name + "_t")}) {
                dw::Object& part = *slip.object(name);
                part.x = x;
                // This adds to the old position, so folding a slip twice would push its items down
                // twice.
                part.y += static_cast<int>(item / per_line) * line_height;
                part.width = width;
            }
        }
        x += width;
    }
    slip.detail.height += static_cast<int>((items.size() - 1) / per_line) * line_height;
    slip.object(u"last_column")->text = items[per_line - 1]->name;
}

} // namespace

w_pr_wages_slip::w_pr_wages_slip()
    : structure_report_sheet(
          "工资条打印", {.report = "d_pr_emp_payroll_slip_edit",
                         .lines = "d_pr_org_payroll_stat_emp_for_slip",
                         .items = "d_cd_payroll_cfg_item_for_slip",
                         .sums = "d_pr_org_payroll_stat_for_slip",
                         .copied = {{"emp_id", "row_id"}, {"emp_cd", "emp_num"}, {"emp_name", "emp_name"}}}) {
    em_3.SetTabOrder(60);
    em_3.on_modified.extend([this] { set_report_title(em_3.Text()); });
}

void w_pr_wages_slip::ue_get_value() {
    // The ancestor lays out the rows first; before that there are none to stamp with the period.
    structure_report_sheet::ue_get_value();
    for (Row row = 1; row <= dw_edit.RowCount(); ++row) {
        dw_edit.SetItem(row, "year", ii_year);
        dw_edit.SetItem(row, "month", ii_month);
    }
}

/// A slip is cut out and handed over, so it must not go on on another sheet.
void w_pr_wages_slip::arrange_for_paper(DataStore& copy) const {
    const Definition straight = copy.definition();
    for (int lines = 2; lines <= copy.column_count() && zoom_to_paper_width(copy) < smallest_zoom; ++lines)
        copy.modify([&](Definition& slip) {
            // Each attempt starts from the unfolded slip, as `fold` shifts what it finds.
            slip = straight;
            fold(slip, lines);
        });
}

RIRI_WINDOW(w_pr_wages_slip);

} // namespace riri
