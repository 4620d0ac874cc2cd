/*
 * Builds a payroll report as a grid with a row for each line read into dw_emp and a column for
 * each item in dw_item, filled from the sums in dw_mgrid. The period fields go through
 * take_period, which keeps the values and calls period_changed when they differ. build_report
 * reads the three sources, has ue_get_value lay out the grid, and then drops the sums. Printing
 * works on a copy of the finished grid.
 */
#include "payroll/report_sheet/report_sheet.h"

#include "base/datawindow/retrieving.h"
#include "common/dates/date_functions.h"
#include "payroll/item_grid/titled_printout.h"
#include "runtime/ui/application.h"

namespace riri {

// The base is initialised first and so reads objects.sums before objects is moved from; the body
// must use objects_.
report_sheet::report_sheet(const QString& title, Objects objects, int field_lines)
    : readonly_sheet({.title = title,
                      .grid_object = objects.sums,
                      .tree = {18, 16, 700, 1796, anchor::tall},
                      .buttons = Buttons::OptionsAndExport}),
      objects_(std::move(objects)) {
    dw_edit.SetDataObject(objects_.report);
    iuo_dw_convert.uf_register_dw(dw_item, dw_edit, "item_cd", "item_name");
    arrange_controls_of_report(field_lines);

    em_1.on_modified.extend(this, &report_sheet::take_period);
    em_2.on_modified.extend(this, &report_sheet::take_period);
}

void report_sheet::arrange_controls_of_report(int field_lines) {
    place_conditions(gb_1, dw_edit, conditions, field_lines);
    dw_edit.SetBorder(true);
    dw_edit.SetTabOrder(200);
    dw_mgrid.Title = "薪资汇总";
    dw_mgrid.Hide();
    em_1.SetSpin();
    em_2.SetSpin("1~9");
    em_1.SetTabOrder(20);
    em_2.SetTabOrder(40);

    toolbar.set({{&pb_query, &pb_print}, {&pb_2, &pb_1}, {&pb_exit}});
    toolbar.run_across(conditions_left, 16);
}

// Does nothing if month and number are both unchanged, so a query right after a field's own event
// does not announce the period twice. The members are set before period_changed, which can then
// rely on them.
void report_sheet::take_period() {
    const std::pair<int, int> chosen = year_and_month(em_1.GetData());
    const int number = static_cast<int>(em_2.GetData().integer());
    if (chosen == std::pair(ii_year, ii_month) && number == ii_quarter)
        return;
    std::tie(ii_year, ii_month) = chosen;
    ii_quarter = number;
    period_changed();
}

/// F8 leaves the caret in its field, which has then not yet told of what was typed.
void report_sheet::pb_query_clicked() {
    take_period();
    readonly_sheet::pb_query_clicked();
}

void report_sheet::offer_type(RadioButton& button, const QString& type, const QString& name) {
    const auto choose = [=, this] {
        // The lambda holds copies of type and name, as the references may be gone by the time of a
        // click.
        is_payroll_type = type;
        is_payroll_name = name;
    };
    button.SetText(name);
    button.on_clicked.extend(choose);
    // A button that starts out checked gets no click, so its choice is made here.
    if (button.Checked())
        choose();
}

bool report_sheet::build_report(Arguments arguments) {
    show_hourglass();
    // The reads stop at the first failure. No rows is still a success for the sums; only a
    // negative result fails.
    const bool complete = retrieve_or_report(dw_emp, std::move(arguments.lines)) &&
                          retrieve_or_report(dw_item, std::move(arguments.items)) &&
                          dw_mgrid.Retrieve(std::move(arguments.sums)) >= 0;
    // A part of a report must not pass for the whole: the bank would pay from it.
    if (!complete) {
        dw_emp.Reset();
        dw_item.Reset();
    }
    // Runs after a failure too: with lines and items emptied it has nothing to append.
    ue_get_value();
    dw_mgrid.Reset();
    return complete;
}

void report_sheet::ue_get_value() {
    // Columns come first, then lines, then amounts, since each step fills what the one before has
    // made.
    if (!iuo_dw_convert.rebuild())
        return;
    append_rows(dw_edit, dw_emp, objects_.copied);
    AmountGrid{.grid = dw_edit, .items = dw_item, .values = dw_mgrid, .owner = objects_.owner}
        .fill_with_totals();
}

void report_sheet::set_report_title(const QString& title) {
    dw_edit.modify([&](Definition& report) { report.object(u"t_title")->text = title; });
}

void report_sheet::ue_print() {
    // The layout is changed for paper on a copy, so the report on the screen keeps its own.
    DataWindow copy;
    copy.SetFullState(dw_edit.GetFullState());
    arrange_for_paper(copy);
    preview_fitted(copy);
}

} // namespace riri
