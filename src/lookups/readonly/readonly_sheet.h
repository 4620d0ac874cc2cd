#pragma once

#include "framework/buttons/buttons.h"
#include "framework/sheets/w_cm_single.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"

#include <memory>

namespace riri {

/// The ancestor of the sheets that only read: rosters, statistics and reports. It stays in browse status with
/// the buttons of adding, deleting, modifying, saving and restoring shut, keeps the unit that the clerk
/// chooses in the organisation tree, lays out the box of conditions above the report, and has the buttons
/// that choose the columns of the report and export it as text.
///
///     class w_station_roster : public readonly_sheet {
///     public:
///         w_station_roster()
///             : readonly_sheet({.title = "岗位花名册",
///                               .grid_object = "d_station_roster",
///                               .tree = {32, 16, 750, 1784, anchor::tall},
///                               .buttons = Buttons::OptionsAndExport}) {
///             dw_mgrid.SetPlace({800, 152, 2800, 1600, anchor::fill});
///         }
///
///         void ue_query() override { dw_mgrid.Retrieve(is_unit_id); }
///     };
class readonly_sheet : public w_cm_single {
public:
    /// Which of the two buttons the sheet has: "选项 " (`pb_2`) and "导出 " (`pb_1`).
    enum class Buttons { None, Export, OptionsAndExport };

    struct Look {
        QString title;
        /// The object of `dw_mgrid`, if the sheet shows its rows there.
        QString grid_object;
        /// Where `tv_1` stands.
        Place tree;
        Buttons buttons = Buttons::None;
    };

    /// Shuts the five buttons of writing again, which browsing opens.
    void ue_set_button_status(const QString& status) override;

    /// Follows every choice in the tree, the root's too, once `is_unit_id` and `is_unit_name` hold it.
    virtual void ue_unit_changed() {}
    RIRI_EVENT(readonly_sheet, ue_unit_changed);

protected:
    /// A box of conditions: its top, the distance from there to its first line of fields, and its width. It
    /// stands right of the tree, and the report fills the sheet below it.
    struct Conditions {
        int top = 0;
        int first_line = 0;
        int width = 0;
        /// The box's own anchors; the report below it always fills.
        Anchors anchors = anchor::fixed;
    };
    static constexpr int conditions_left = 736;
    /// The lines of fields follow each other at this distance, and a caption stands `label_drop` below the
    /// top of its field.
    static constexpr int line_height = 112;
    static constexpr int label_drop = 14;
    /// The top of the n-th line of fields in the box, counted from 0.
    static constexpr int field_line(const Conditions& box, int line) {
        return box.top + box.first_line + line_height * line;
    }
    /// Sizes the box to hold `lines` lines of fields, and gives the report the rest of the sheet below it, as
    /// far as the payroll reports reach.
    static void place_conditions(Control& box, DataWindow& report, const Conditions& conditions, int lines);

    explicit readonly_sheet(const Look& look);

    /// For a sheet that has no use for the five buttons at all.
    void hide_maintenance_buttons();

    /// The control whose columns "选项 " chooses and which "导出 " exports; `dw_mgrid` unless a sheet says.
    virtual u_cm_dw& shown() { return dw_mgrid; }
    /// Writes the displayed text of `shown()` to a file that the clerk names.
    virtual void ue_export();
    /// The name offered for that file: the title of the report, which tells what was chosen, or else the
    /// sheet's, with the unit chosen.
    QString export_name();

    /// For a sheet that has them.
    pb_cm_pos& options_button() const;
    pb_cm_export& export_button() const;

    /// The unit chosen in the tree; both are empty for the root.
    QString is_unit_id;
    QString is_unit_name;

    Placed<u_cm_org_unit_treeview> tv_1;

private:
    std::unique_ptr<Placed<pb_cm_pos>> options_;
    std::unique_ptr<Placed<pb_cm_export>> export_;
};

} // namespace riri
