/*
 * Collects the end month, the depth and the title of a payroll summary and turns them, with the
 * inherited unit, year and start month, into the arguments of one report. `take_range` copies the
 * two fields into members whenever they change and again before a query, so `summarise` works from
 * members alone. `summarise` first turns down a span that leaves the year, then builds the report
 * and titles it. `retitle` can replace that title later without running the report again.
 */
#include "payroll/summary/summary_sheet.h"

#include "base/messages/messages.h"
#include "common/dates/date_functions.h"

namespace riri {

summary_sheet::summary_sheet(const QString& title, int field_lines)
    : report_sheet(
          title,
          {.report = "d_pr_org_payrollstat_edit",
           .lines = "d_pr_org_payrollstat_emp",
           .items = "d_pr_org_payrollstat_item",
           .sums = "d_pr_org_payrollstat",
           .copied = {{"org_unit_id", "row_id"}, {"org_unit_name", "name"}, {"emp_count", "emp_count"}},
           .owner = "org_unit_id"},
          field_lines) {
    pb_query.SetText("汇总 ");
    st_3.SetText("从");
    st_1.Move(st_3.X(), field_line(1) + label_drop);
    em_2.Move(em_1.X(), field_line(1));
    em_3.SetSpin();
    em_level.SetSpin("1~5");
    dw_edit.SetHSplitScroll(true);
    int tab_order = 21;
    // Numbers run from 21 for `em_3` to 25 for `rb_2`; `em_4` at 90 leaves room for the fields of
    // derived sheets in between.
    for (Control* field : std::initializer_list<Control*>{&em_3, &em_2, &em_level, &rb_1, &rb_2})
        field->SetTabOrder(tab_order++);
    em_4.SetTabOrder(90);

    em_3.on_modified.extend(this, &summary_sheet::take_range);
    em_level.on_modified.extend(this, &summary_sheet::take_range);
    em_4.on_modified.extend(this, &summary_sheet::retitle);
}

void summary_sheet::offer_types(const TypeOffer& first, const TypeOffer& second) {
    offer_type(first.button, first.type, first.name);
    offer_type(second.button, second.type, second.name);
    is_payroll_name.clear();
}

void summary_sheet::take_range() {
    std::tie(ii_year_end, ii_month_end) = year_and_month(em_3.GetData());
    ii_level = static_cast<int>(em_level.GetData().integer());
}

/// F8 leaves the caret in its field, which has then not yet told of what was typed.
void summary_sheet::pb_query_clicked() {
    take_range();
    report_sheet::pb_query_clicked();
}

bool summary_sheet::stays_within_year() {
    // With `ii_year` 2023, an end month in 2024 stops the run and puts the focus in `em_3`.
    if (ii_year_end == ii_year)
        return true;
    show_notice("请修改统计年份，汇总只能在同一年度内进行！");
    em_3.SetFocus();
    return false;
}

void summary_sheet::summarise(const QString& type, const QString& station, const QString& structure) {
    if (!stays_within_year())
        return;
    // The values carry no names, so their order matters. Lines and sums share this list of ten.
    const std::vector<Value> lines{is_unit_id, ii_year,    ii_month, ii_month_end, is_payroll_type,
                                   ii_level,   ii_quarter, type,     station,      structure};
    const std::vector<Value> items{is_unit_id,      ii_year,    ii_month, ii_month_end,
                                   is_payroll_type, ii_quarter, structure};
    // A report that fails to build leaves the title as it was.
    if (build_report({.lines = lines, .items = items, .sums = lines}))
        set_report_title(unit_and_months() + title_ending());
}

/// The title box names the kind in place of the ending, with the months as they are entered now.
void summary_sheet::retitle() {
    is_payroll_name = em_4.Text();
    set_report_title(unit_and_months() + is_payroll_name);
}

QString summary_sheet::unit_and_months() const {
    // January to March 2024 gives the unit's name followed by "2024年1月—3月". The name is joined on
    // after the numbers are filled in, so a "%1" inside it stays as it is.
    return is_unit_name + QString("%1年%2月—%3月").arg(ii_year).arg(ii_month).arg(ii_month_end);
}

} // namespace riri
