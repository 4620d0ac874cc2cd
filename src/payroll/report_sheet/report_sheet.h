#pragma once

#include "lookups/readonly/readonly_sheet.h"
#include "payroll/item_grid/amounts.h"
#include "payroll/item_grid/u_cm_dw_convert.h"
#include "runtime/ui/controls/edits.h"
#include "runtime/ui/controls/statics.h"

namespace riri {

/// A report on the payroll runs of a unit and the units below it, which the clerk can print, export and
/// reduce to some of its columns. It is put together from three lists: its lines, its items, which become
/// columns, and the sums for each line and item.
class report_sheet : public readonly_sheet {
public:
    /// The DataWindow objects of a report, and how they fit together.
    struct Objects {
        QString report;
        QString lines;
        QString items;
        QString sums;
        /// What a row of the report takes from its line.
        std::vector<CopiedColumn> copied;
        /// The column of both the report and the sums that says whose amounts they are.
        QString owner = "emp_id";
    };

    void ue_print() override;

protected:
    /// The retrieval arguments of the three lists.
    struct Arguments {
        std::vector<Value> lines;
        std::vector<Value> items;
        std::vector<Value> sums;
    };

    /// Below the buttons, as wide as the report.
    static constexpr Conditions conditions{
        .top = 136, .first_line = 76, .width = 2820, .anchors = anchor::wide};
    /// The top of the n-th line of fields in `gb_1`, counted from 0.
    static constexpr int field_line(int line) { return readonly_sheet::field_line(conditions, line); }

    report_sheet(const QString& title, Objects objects, int field_lines = 1);

    /// Replaces the report. After a failure, of which the clerk is told, it has no rows.
    bool build_report(Arguments arguments);
    /// Lays the three lists out in `dw_edit`.
    virtual void ue_get_value();
    void set_report_title(const QString& title);
    /// Changes the copy of the report that is printed.
    virtual void arrange_for_paper(DataStore& /*copy*/) const {}
    void pb_query_clicked() override;
    u_cm_dw& shown() override { return dw_edit; }

    /// Captions the button, and makes it choose that payroll type. A descendant may give it another.
    void offer_type(RadioButton& button, const QString& type, const QString& name);

    /// The month or the run number has changed.
    virtual void period_changed() {}

    /// All three are 0 until the clerk enters them.
    int ii_year = 0;
    int ii_month = 0;
    /// The run's number within its month.
    int ii_quarter = 0;
    QString is_payroll_type;
    QString is_payroll_name;

    Placed<GroupBox> gb_1{this, "gb_1", {}, "选择月份及类别："};
    Placed<StaticText> st_3{this, "st_3", {766, field_line(0) + label_drop, 180, 72}, "月份："};
    Placed<EditMask> em_1{this, "em_1", {946, field_line(0), 420, 92}, "yyyy年mm月"};
    Placed<StaticText> st_1{this, "st_1", {1400, field_line(0) + label_drop, 180, 72}, "次数："};
    Placed<EditMask> em_2{this, "em_2", {1580, field_line(0), 170, 92}, "#"};
    Placed<u_cm_dw_grid> dw_edit{this, "dw_edit"};
    pb_cm_pos& pb_2 = options_button();
    pb_cm_export& pb_1 = export_button();

private:
    void arrange_controls_of_report(int field_lines);
    void take_period();

    const Objects objects_;
    DataStore dw_emp{objects_.lines};
    DataStore dw_item{objects_.items};
    u_cm_dw_convert iuo_dw_convert;
};

} // namespace riri
