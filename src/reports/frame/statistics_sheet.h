#pragma once

#include "lookups/readonly/readonly_sheet.h"
#include "runtime/ui/controls/edits.h"
#include "runtime/ui/controls/statics.h"

#include <memory>

namespace riri {

/// A sheet that counts the records of a unit chosen in the tree, and of the units below it down to a depth,
/// in a composite report that the clerk previews, prints and perhaps exports as text. It never writes.
///
/// A sheet passes what is its own in a `Frame`, declares its further condition fields (on the lines of the
/// conditions' group box, whose number it passes too), and replaces `ue_query` unless the standard one
/// serves:
///
///     class w_emp_station_total : public statistics_sheet {
///     public:
///         w_emp_station_total()
///             : statistics_sheet({.title = "各类人员分布情况统计", .report = "d_hr_emp_total_composite",
///                                 .export_rows = Export::WithTotals}) {}
///     };
///
/// The report's composite object has `st_unit` and `st_date` in its header and its cross-tab as `rep`,
/// which carries `rowcount_t`, `colcount_t` and `c_sum` for the export; its print document name is its
/// title, which the preview shows.
class statistics_sheet : public readonly_sheet {
public:
    enum class Export { None, WithoutTotals, WithTotals };

    struct Frame {
        QString title;
        /// The object of `dw_report` at open.
        QString report;
        /// Whether choosing another unit empties the report; the texts of its header stay.
        bool resets_on_unit_change = false;
        /// A plain DataWindow control, which shows the engine's own database errors, in place of a `u_cm_dw`.
        bool plain_report = false;
        QString depth_range = "0~9";
        /// The names of the depth's caption and field.
        QString depth_label = "st_3";
        QString depth_field = "em_1";
        /// Empty at open, which counts as 0, unless a sheet starts it at "0".
        QString depth_at_open;
        /// The name of the group box round the conditions, and its caption.
        QString conditions_box = "gb_1";
        QString conditions_caption;
        Export export_rows = Export::None;
    };

    /// The standard statistics: the report for the unit and the depth, then the unit and the month in its
    /// header.
    void ue_query() override;
    /// Previews the report as it stands.
    void ue_print() override;
    /// Shows the unit's name and, if the sheet says so, empties the report.
    void ue_unit_changed() override;

protected:
    /// The conditions' box grows by a line of fields for each line that a sheet asks for.
    static constexpr Conditions conditions{.top = 16, .first_line = 64, .width = 1424};
    /// The top of the n-th line of fields in the conditions' box, counted from 0.
    static constexpr int field_line(int line) { return readonly_sheet::field_line(conditions, line); }

    explicit statistics_sheet(Frame frame, int field_lines = 1);

    /// "请选择统计部门!" if no unit is chosen; else true.
    bool has_unit() const;
    /// The depth as the field shows it now; 0 for an empty one.
    int depth() const;
    /// Writes the two texts of the report's header into `st_unit` and `st_date`, as they are given.
    void set_header(const QString& unit_text, const QString& date_text);
    /// The workstation's month, as the reports' headers show it.
    static QString this_month();

    /// Writes the figures as text, if the frame says so.
    void ue_export() override;

    const Frame frame_;

    /// Named by `frame_.conditions_box`.
    Placed<GroupBox> gb_conditions{this, frame_.conditions_box, {}, frame_.conditions_caption};
    Placed<StaticText> st_1{this, "st_1", {776, field_line(0) + label_drop, 290, 72}, "统计单位："};
    Placed<StaticText> st_2{this, "st_2", {1066, field_line(0), 560, 92}};
    /// Named by `frame_.depth_label` and `frame_.depth_field`.
    Placed<StaticText> st_depth{
        this, frame_.depth_label, {1660, field_line(0) + label_drop, 290, 72}, "统计层次："};
    Placed<EditMask> em_depth{this, frame_.depth_field, {1950, field_line(0), 170, 92}, "0"};
    pb_cm_export& pb_1 = export_button();

private:
    static std::unique_ptr<DataWindow> make_report_control(Control* sheet, const Frame& frame);
    void arrange_controls(int field_lines);

    std::unique_ptr<DataWindow> report_control_;

protected:
    /// A `u_cm_dw` or a plain control, as the frame says.
    DataWindow& dw_report;
};

} // namespace riri
