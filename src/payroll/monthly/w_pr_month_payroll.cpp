// The sheet's layout and statuses, the guards of a passed run, the calculation and the audit.

#include "payroll/monthly/w_pr_month_payroll.h"

#include "base/messages/messages.h"
#include "framework/datawindow/save_transaction.h"
#include "framework/frame/microhelp.h"
#include "payroll/item_grid/titled_printout.h"
#include "payroll/monthly/calculation.h"
#include "runtime/ui/frame.h"

namespace riri {

// A derived sheet sets the variables that name its kind of run only after this constructor has
// finished. The handlers are therefore merely hooked up here; a read of the runs started at this
// point would still use type "A1".
w_pr_month_payroll::w_pr_month_payroll()
    : w_cm_master_detail_tab("在职职工月工资", "d_pr_org_payroll_grid", "d_pr_org_payroll_form_a",
                             "d_pr_emp_payroll_item_grid") {
    arrange_controls_of_run();

    is_field = "org_payroll_id";
    // dw_edit is left out because it is only the working copy; ue_detail_save carries its amounts
    // into dw_dgrid1, which is stored.
    wf_add_detaildw({&dw_payroll_emp, &dw_dgrid1});
    dw_payroll_emp.uf_setautosetrowidvalue(true);
    iuo_dw_convert.uf_register_dw(dw_item, dw_edit, "payroll_item_cd", "payroll_item_name");

    // A run's number is its place in the list, so the list must keep its order.
    dw_grid.uf_setshowsortarrow(false);
    dw_grid.on_ue_post_constructor.extend([this] { dw_grid.uf_setselectedcurrentrow(false); });
    dw_edit.on_ue_post_constructor.extend([this] { dw_edit.uf_setpopmenu(true); });
    // The entry also stops a calculation, which must not go unexplained.
    dw_edit.on_itemerror.replace([] {
        show_notice("金额有误，请重新输入。");
        return 1;
    });

    // The unit is set before the list is read, since ue_parm_changed takes its arguments from the
    // members.
    tv_1.steer(*this, [this] {
        is_unit_id = tv_1.is_row_id;
        ue_parm_changed();
    });
    em_month.on_modified.extend(this, &w_pr_month_payroll::take_month);
    pb_calc.on_clicked.extend([this] { on_ue_calc(); });
    pb_audit.on_clicked.extend([this] { on_ue_audit(); });
}

void w_pr_month_payroll::arrange_controls_of_run() {
    tab_single.SetPlace({1036, 132, 2154, 480, anchor::wide});
    tabpage_line.SetPictureName({});
    tabpage_page.Hide();
    hide_row_holders();
    em_month.SetSpin();
    dw_edit.SetBorder(true);
    dw_edit.SetHSplitScroll(true);
    dw_edit.SetRowFocusIndicator(row_arrow);

    tv_1.SetTabOrder(1);
    em_month.SetTabOrder(2);
    dw_edit.SetTabOrder(30);
    uo_1.SetTabOrder(40);

    pb_calc.SetText("计算 ");
    pb_audit.SetText("审核 ");
    toolbar.set({{&pb_calc, &pb_audit},
                 {&pb_add, &pb_delete, &pb_modify},
                 {&pb_save, &pb_restore},
                 {&pb_print, &pb_exit}});
}

void w_pr_month_payroll::hide_row_holders() {
    dw_dgrid1.Title = "职工薪资明细";
    dw_payroll_emp.Title = "职工薪资";
    dw_dgrid1.Hide();
    dw_payroll_emp.Hide();
    const std::pair<DataWindow*, QString> read_only[] = {
        {&dw_item, "某次薪资记录薪资结构的薪资项目"},
        {&dw_current_item, "当前薪资结构"},
        {&dw_emp, "某单位在职职工"},
        {&dw_payroll_grade, "职工工资标准"},
        {&dw_assess, "单位考核记录"},
        {&dw_assess_item, "考核明细"},
    };
    for (const auto& [holder, title] : read_only) {
        holder->Title = title;
        holder->Hide();
        // The sheet tells of a failed read itself.
        holder->on_dberror.extend([] { return 1; });
    }
}

/// A run has more columns than any screen, so the sheet takes all the room there is.
void w_pr_month_payroll::ue_postopen() {
    w_cm_master_detail_tab::ue_postopen();
    // A window that is maximised or minimised keeps its state; only a normal one is stretched over
    // the frame's work space.
    if (const Ref<Frame> frame = main_frame(); frame && State() == WindowState::Normal)
        SetBounds(0, 0, frame->WorkSpaceWidth(), frame->WorkSpaceHeight());
}

// The month is locked during an edit because a new one would read the list again under the run
// being edited. Calculation is the reverse: it changes amounts, so it is open only while they can
// be edited.
void w_pr_month_payroll::ue_set_button_status(const QString& status) {
    w_cm_master_detail_tab::ue_set_button_status(status);
    dw_edit.uf_setreadonly(!is_editing());
    pb_calc.SetEnabled(is_editing());
    em_month.SetEnabled(!is_editing());
}

int w_pr_month_payroll::tab_single_selectionchanging(int, int newindex) {
    // 1 refuses the switch, so the page that is hidden at the start cannot be reached by other
    // means either.
    return newindex == ppage ? 1 : 0;
}

void w_pr_month_payroll::start_typing() {
    go_to_first_column(dw_edit);
}

// Judges by the header as it was last read, and a null or unknown letter counts as not passed.
// Another clerk may have passed the run since, which is why hold_open_run asks the database again
// during the save.
bool w_pr_month_payroll::is_passed() const {
    return run_state::of(dw_mform->GetItem(dw_mform->GetRow(), "closed_flg")) == RunState::Passed;
}

// Shared with hold_open_run, so that an early and a late refusal read alike, for example
// "本月工资已审核，不可删除。" for a delete.
QString w_pr_month_payroll::passed_refusal(Change change) const {
    return is_payroll_name + (change == Change::Delete ? "已审核，不可删除。" : "已审核，不可修改。");
}

int w_pr_month_payroll::ue_premodify() {
    return is_passed() ? refuse(passed_refusal(Change::Modify)) : 1;
}

int w_pr_month_payroll::ue_predelete() {
    return is_passed() ? refuse(passed_refusal(Change::Delete)) : 1;
}

void w_pr_month_payroll::ue_print() {
    const Row run = dw_mgrid->GetRow();
    const auto shown = [&](const char* column) { return dw_mgrid->display_text(run, column); };
    // All five texts go into one arg call, which fills the places in a single pass; a unit name
    // that contains "%2" is thus not taken for a place. With no current run the subject stays
    // empty.
    const QString subject =
        QString("单位：%1    工资月份：%2年%3月    次数：%4    状态：%5")
            .arg(tv_1.is_item_name, shown("year"), shown("month"), shown("quarter"), shown("closed_flg"));
    preview_item_grid(dw_edit, Title(), run > 0 ? subject : QString());
}

void w_pr_month_payroll::ue_calc() {
    // The cell being typed in has not yet given its text to the row, so it is taken in first. If
    // it is refused, the calculation stops and the caret returns to the grid.
    if (dw_edit.AcceptText() != 1)
        return dw_edit.SetFocus();
    if (!show_whole_run())
        return;

    setmicrohelp("正在计算……");
    const QStringList failed = calculate_formulas(dw_edit, dw_item);
    setmicrohelp(failed.isEmpty() ? "计算完毕。" : "");
    if (!failed.isEmpty())
        show_notice("以下项目的公式有误，未能计算：" + failed.join("、"), Icon::Exclamation);
}

void w_pr_month_payroll::ue_audit() {
    if (is_editing())
        return show_notice("请先保存或还原，再进行审核。");
    const Row run = dw_mform->GetRow();
    if (run < 1)
        return show_notice("无数据须审核");
    // This is the only question that can be backed out of. No to the next one does not cancel: it
    // stores the run as refused, "C", where Yes stores "Y".
    if (!confirm(notice_title, "审核后将不可修改，确定是否需要进行审核？", Answer::No))
        return;
    const bool passes = MessageBox("提示", "审核是否通过", Icon::Information, Buttons::YesNo) == Answer::Yes;

    dw_mform->SetItem(run, "closed_flg", run_state::letter(passes ? RunState::Passed : RunState::Rejected));
    // Only the header is sent. If that fails, the form is restored, so that it does not show a
    // state that was never stored.
    if (!save_in_transaction({dw_mform}, [this] { return dw_mform->on_ue_save() == 1; }))
        return dw_mform->uf_restore();
    // The change marks are cleared only once the transaction has succeeded.
    dw_mform->ResetUpdate();
    if (passes)
        show_notice("审核通过!");
}

RIRI_WINDOW(w_pr_month_payroll);

} // namespace riri
