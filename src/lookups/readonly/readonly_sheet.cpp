/*
 * Builds the read-only sheet around the organisation tree. A choice there is copied into
 * `is_unit_id` and `is_unit_name` before the unit event is raised, so handlers can query with
 * them. The two optional buttons act on whatever `shown()` returns.
 */
#include "lookups/readonly/readonly_sheet.h"

#include "base/datawindow/file_exchange.h"

namespace riri {
namespace {

/// The report below the conditions reaches as far as this.
constexpr int report_right = 3556;
constexpr int report_bottom = 1812;

template <class ButtonType>
std::unique_ptr<Placed<ButtonType>> button_if(bool wanted, Control* sheet, const QString& name) {
    return wanted ? std::make_unique<Placed<ButtonType>>(sheet, name) : nullptr;
}

} // namespace

readonly_sheet::readonly_sheet(const Look& look)
    : w_cm_single(look.title, look.grid_object), tv_1(this, "tv_1", look.tree),
      options_(button_if<pb_cm_pos>(look.buttons == Buttons::OptionsAndExport, this, "pb_2")),
      export_(button_if<pb_cm_export>(look.buttons != Buttons::None, this, "pb_1")) {
    tv_1.SetTabOrder(1);
    tv_1.steer(*this, [this] {
        is_unit_id = tv_1.is_row_id;
        is_unit_name = tv_1.is_item_name;
        on_ue_unit_changed();
    });
    if (options_) {
        options_->SetText("选项 ");
        // `shown()` is called at the click, not here, so that a descendant's override counts.
        options_->on_clicked.extend([this] { shown().uf_select_col(); });
    }
    if (export_)
        export_->on_clicked.extend([this] { ue_export(); });
}

void readonly_sheet::ue_set_button_status(const QString& status) {
    // The base call comes first, or it could open again what the loop shuts.
    w_cm_single::ue_set_button_status(status);
    for (Control* button :
         std::initializer_list<Control*>{&pb_add, &pb_delete, &pb_modify, &pb_save, &pb_restore})
        button->SetEnabled(false);
}

void readonly_sheet::hide_maintenance_buttons() {
    for (Control* button :
         std::initializer_list<Control*>{&pb_add, &pb_delete, &pb_modify, &pb_save, &pb_restore})
        button->Hide();
}

void readonly_sheet::place_conditions(Control& box, DataWindow& report, const Conditions& conditions,
                                      int lines) {
    const int box_bottom = field_line(conditions, lines) + 8;
    const int report_top = box_bottom + 20;
    box.SetPlace(
        {conditions_left, conditions.top, conditions.width, box_bottom - conditions.top, conditions.anchors});
    report.SetPlace({conditions_left, report_top, report_right - conditions_left, report_bottom - report_top,
                     anchor::fill});
}

void readonly_sheet::ue_export() {
    shown().uf_export_display_totext(export_name());
}

QString readonly_sheet::export_name() {
    const dw::Object* title = shown().definition().object(u"t_title");
    // A `t_title` that is missing, blank or not a text falls back to the window's title.
    const bool titled = title && title->kind == dw::Object::Kind::Text && !title->text.trimmed().isEmpty();
    return export_file_name({titled ? title->text : Title(), is_unit_name});
}

// Only for a sheet whose `Look` asked for this button; otherwise the pointer is null.
pb_cm_pos& readonly_sheet::options_button() const {
    return *options_;
}

pb_cm_export& readonly_sheet::export_button() const {
    return *export_;
}

} // namespace riri
