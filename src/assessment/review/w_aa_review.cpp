// The sheet's layout and statuses, and its printout.

#include "assessment/review/w_aa_review.h"

#include "base/datawindow/printing.h"

namespace riri {
namespace {

// The low byte is red and the third byte blue: 0x000080 is red 128 alone, 0x800000 is blue 128
// alone.
constexpr dw::Color dark_red = 0x000080;
constexpr dw::Color navy = 0x800000;
constexpr dw::Color cream = 0xf0fbff;

} // namespace

w_aa_review::w_aa_review()
    : w_cm_master_detail_tab("职工月考核", "d_aa_org_assess_grid", "d_aa_org_assess_form",
                             "d_aa_review_item_grid") {
    arrange_controls();

    is_field = "org_assess_id";
    dw_dgrid2.uf_setautosetrowidvalue(true);

    // The unit is stored before the event runs, because ue_parm_changed retrieves with is_unit_id
    // and would otherwise read the assessment of the unit just left.
    tv_unit.steer(*this, [this] {
        is_unit_id = tv_unit.is_row_id;
        on_ue_unit_changed();
    });
    em_month.on_modified.extend(this, &w_aa_review::take_month);
    // take_date gets the field by reference, so a date picked here is the one that the next
    // summation retrieves with. The assessment itself is not read again.
    uo_start.on_ue_modified.extend([this] { take_date(uo_start, idt_start); });
    uo_end.on_ue_modified.extend([this] { take_date(uo_end, idt_end); });
    uo_1.on_ue_postopen.extend([this] {
        uo_1.uf_init(dw_dgrid1);
        std::ignore = uo_1.uf_setcolname("hr_emp_name");
    });
    dw_dgrid1.on_itemchanged.extend(this, &w_aa_review::dw_dgrid1_itemchanged);
    pb_calc.on_clicked.extend(this, &w_aa_review::pb_calc_clicked);
    pb_calc_payroll.on_clicked.extend([this] { on_ue_calc_payroll(); });
}

void w_aa_review::arrange_controls() {
    tab_single.Hide();
    // Out of sight, but still one of detail_grids(), and fill_new_row gives it one row per
    // employee.
    dw_dgrid2.Hide();
    dw_dgrid1.SetPlace({718, 248, 2496, 1436, anchor::fill});
    dw_dgrid1.SetRowFocusIndicator(row_arrow);

    gb_1.SetTextColor(dark_red);
    for (StaticText* label : {&st_1, &st_2, &st_3})
        label->SetTextColor(navy);
    em_month.SetSpin();
    em_month.SetAlignment(Alignment::Right);
    em_month.SetBackColor(cream);

    tv_unit.SetTabOrder(20);
    pb_calc.SetTabOrder(30);
    uo_end.SetTabOrder(40);
    pb_calc_payroll.SetTabOrder(50);
    dw_dgrid1.SetTabOrder(60);
    em_month.SetTabOrder(70);
    pb_print.SetTabOrder(90);
    gb_1.SetTabOrder(110);
    pb_add.SetTabOrder(120);
    uo_start.SetTabOrder(130);
    pb_modify.SetTabOrder(160);
    pb_save.SetTabOrder(170);
    pb_restore.SetTabOrder(180);
    pb_adddetail.SetTabOrder(200);
    pb_deldetail.SetTabOrder(230);
    uo_1.SetTabOrder(240);
    pb_exit.SetTabOrder(240);

    pb_calc.SetText("考勤汇总");
    pb_calc_payroll.SetText("薪资计算");
    pb_restore.SetText("取消 ");
    toolbar.set({{&pb_add, &pb_modify},
                 {&pb_calc, &pb_calc_payroll},
                 {&pb_save, &pb_restore},
                 {&pb_adddetail, &pb_deldetail},
                 {&pb_print},
                 {&pb_exit}});
}

/// The items and the rates are not read again while the sheet is open.
void w_aa_review::open() {
    w_cm_master_detail_tab::open();
    // ue_calc_payroll looks up the item of a row here; a row whose item is not found keeps its
    // payroll values.
    dw_rate.Retrieve();
}

void w_aa_review::ue_postopen() {
    w_cm_master_detail_tab::ue_postopen();
    em_month.SetData(QDate::currentDate());
    // Runs take_month, which sets il_year and il_month and reads the assessment; while il_year is
    // 0, ue_preadd refuses an add. Opened on 15 March 2024 with nothing stored for March, the
    // period becomes 1 to 29 February 2024.
    em_month.on_modified();
}

void w_aa_review::ue_set_button_status(const QString& status) {
    w_cm_master_detail_tab::ue_set_button_status(status);
    // A status other than Browse, set while nothing is being edited, leaves these controls as the
    // base class put them.
    if (status_of(status) != SheetStatus::Browse && !is_editing())
        return;
    wf_set_object_status(pb_calc, is_editing());
    // Locked during editing: a new month would retrieve the header again in the middle of an
    // entry, and an add has already written the period into its header.
    for (Control* period : std::initializer_list<Control*>{&em_month, &uo_start, &uo_end})
        period->SetEnabled(!is_editing());
}

void w_aa_review::start_typing() {
    go_to_first_column(dw_dgrid1);
}

void w_aa_review::ue_print() {
    gf_cm_dw_printpreview(dw_dgrid1);
}

RIRI_WINDOW(w_aa_review);

} // namespace riri
