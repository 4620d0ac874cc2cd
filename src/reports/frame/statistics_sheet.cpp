/*
 * Builds the common window of the statistics reports and runs their standard query, print and
 * export. The constructor takes what differs between reports from the `Frame`, creates the report
 * control and lays out the conditions and the toolbar. A query reads the chosen unit and the
 * depth, fills `dw_report` and writes the unit and the month into its header. The export reads
 * those header texts back to build its file name, so what `set_header` last wrote also names the
 * file.
 */
#include "reports/frame/statistics_sheet.h"

#include "base/datawindow/file_exchange.h"
#include "base/datawindow/printing.h"
#include "base/messages/messages.h"
#include "framework/datawindow/u_cm_dw.h"
#include "reports/frame/gf_get_text.h"
#include "runtime/value/dates.h"

#include <QRegularExpression>

namespace riri {

// The base takes its copy of the title before `frame` is moved into `frame_`. `frame_` is declared
// ahead of `report_control_`, and that ahead of `dw_report`, so each is ready when the next is
// built from it; reordering the members would break this.
statistics_sheet::statistics_sheet(Frame frame, int field_lines)
    : readonly_sheet(
          {.title = frame.title, .tree = {18, 16, 700, 1796, anchor::tall}, .buttons = Buttons::Export}),
      frame_(std::move(frame)), report_control_(make_report_control(this, frame_)),
      dw_report(*report_control_) {
    arrange_controls(field_lines);
}

std::unique_ptr<DataWindow> statistics_sheet::make_report_control(Control* sheet, const Frame& frame) {
    if (frame.plain_report)
        return std::make_unique<Placed<DataWindow>>(sheet, "dw_report", Place{}, frame.report);
    return std::make_unique<Placed<u_cm_dw>>(sheet, "dw_report", Place{}, frame.report);
}

void statistics_sheet::arrange_controls(int field_lines) {
    place_conditions(gb_conditions, dw_report, conditions, field_lines);
    dw_report.SetHSplitScroll(true);
    dw_report.SetTabOrder(200);
    dw_mgrid.Hide();

    for (StaticText* caption : {&st_1, &st_2, &st_depth})
        caption->SetEnabled(false);
    st_2.SetBorder(Border::Lowered);
    em_depth.SetSpin(frame_.depth_range);
    em_depth.SetAutoSkip(true);
    em_depth.SetAlignment(Alignment::Center);
    em_depth.SetText(frame_.depth_at_open);
    em_depth.SetTabOrder(20);

    pb_query.SetText("    统计");
    pb_print.SetText("打印 ");
    pb_1.SetText("导出 ");
    pb_exit.SetText("退出 ");
    // The export button joins the toolbar only when the frame exports rows; otherwise it is
    // hidden, and `ue_export` returns at once as well.
    Toolbar::Group buttons{&pb_query, &pb_print};
    if (frame_.export_rows != Export::None)
        buttons.push_back(&pb_1);
    else
        pb_1.Hide();
    toolbar.set({buttons, {&pb_exit}});
    toolbar.run_across(conditions_left + conditions.width + 40, field_line(0));
}

void statistics_sheet::ue_export() {
    if (frame_.export_rows == Export::None)
        return;
    // The unit and the date that the last run wrote into the header, without their captions.
    QStringList parts{Title()};
    // Keeps what follows the last colon, half or full width, and the spaces after it: "统计日期:
    // 2024年05月" gives "2024年05月". A text without a colon is taken whole, and an object that the
    // report lacks adds no part.
    for (const char16_t* name : {u"st_unit", u"st_date"})
        if (const dw::Object* text = dw_report.definition().object(name))
            parts << text->text.section(QRegularExpression(R"([:：]\s*)"), -1);
    gf_get_text(dw_report, frame_.export_rows == Export::WithTotals, export_file_name(parts));
}

void statistics_sheet::ue_unit_changed() {
    st_2.SetText(is_unit_name);
    if (frame_.resets_on_unit_change)
        dw_report.Reset();
}

// Tells the user as well as the caller, so a query need only return when it gets false.
bool statistics_sheet::has_unit() const {
    if (!is_unit_id.isEmpty())
        return true;
    show_notice("请选择统计部门!");
    return false;
}

int statistics_sheet::depth() const {
    // Text that is no number counts as 0, like an empty field.
    return static_cast<int>(em_depth.Text().trimmed().toInt());
}

void statistics_sheet::set_header(const QString& unit_text, const QString& date_text) {
    dw_report.modify([&](Definition& report) {
        // A report without one of the two objects is left as it is for that text.
        for (const auto& [name, text] : {std::pair(u"st_unit", unit_text), {u"st_date", date_text}})
            if (auto* object = report.object(name))
                object->text = text;
    });
}

QString statistics_sheet::this_month() {
    return DateTime::now().date.toString("yyyy年MM月");
}

void statistics_sheet::ue_query() {
    if (!has_unit())
        return;
    dw_report.Retrieve(is_unit_id, depth());
    set_header("统计单位: " + is_unit_name, "统计日期: " + this_month());
}

void statistics_sheet::ue_print() {
    gf_cm_dw_printpreview(dw_report);
}

} // namespace riri
