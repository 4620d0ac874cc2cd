#include "base/attendance/attendance_figures.h"
#include "base/datawindow/retrieving.h"
#include "base/messages/messages.h"
#include "common/calendar/u_cm_calendar.h"
#include "common/search_bar/u_cm_fastsite.h"
#include "framework/datawindow/unseen_rows.h"
#include "framework/sheets/w_cm_single_tab.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"
#include "runtime/ui/controls/statics.h"

namespace riri {
namespace {

constexpr qint64 maroon = 128;

} // namespace

/// The attendance of one unit's employees on one day: a record for each employee and attendance item.
class w_aa_day_assess : public w_cm_single_tab {
public:
    w_aa_day_assess() : w_cm_single_tab("职工日考勤", "d_aa_day_assess_grid", "d_aa_day_assess_form") {
        set_work_area(622, 132, 2542, 1644);
        dw_grid.SetPlace({0, 8, 2501, 1344, anchor::fill});
        dw_form.SetPlace({0, 176, 2501, 1048});
        pb_delete.Hide();
        pb_query.Hide();
        pb_restore.SetText("取消 ");
        toolbar.insert_after(pb_restore, pb_adddetail);
        st_1.SetTextColor(maroon);
        st_1.SetBackColor(dw::color::button_face);
        uo_date.SetEnabled(false);
        dw_emp.Title = "某单位在职人员";
        dw_emp.Hide();
        // The add tells of a failed read itself.
        dw_emp.on_dberror.extend([] { return 1; });
        ib_allowlineedit = true;

        tv_unit.steer(*this, [this] { on_ue_parm_changed(); });
        uo_date.on_ue_modified.extend([this] { on_ue_parm_changed(); });
        pb_adddetail.on_clicked.extend([this] { on_ue_add_detail.post(); });
        dw_grid.on_itemchanged.extend([this](Row row, const QString& column, const QString& data) {
            return refuse_repeated_item(dw_grid, row, column, data);
        });
        dw_form.on_itemchanged.extend([this](Row row, const QString& column, const QString& data) {
            return refuse_repeated_item(dw_form, row, column, data);
        });
    }

    /// Lists the records of the unit and the day that are chosen.
    virtual void ue_parm_changed() {
        is_unit_id = tv_unit.is_row_id;
        idt_ass_date = uo_date.get_date();
        dw_mgrid->Retrieve(is_unit_id, idt_ass_date);
    }

    /// A further record for the employee of the current row, just below it.
    virtual void ue_add_detail() {
        const Row current = dw_mgrid->GetRow();
        if (current <= 0)
            return;
        const Value employee = dw_mgrid->GetItem(current, "emp_id");
        const Value number = dw_mgrid->GetItem(current, "hr_emp_emp_num");
        const Value name = dw_mgrid->GetItem(current, "hr_emp_name");
        const Row row = dw_mgrid->InsertRow(current + 1);
        if (row <= 0)
            return;
        dw_mgrid->ScrollToRow(row);
        dw_mgrid->SetItem(row, "emp_id", employee);
        dw_mgrid->SetItem(row, "hr_emp_emp_num", number);
        dw_mgrid->SetItem(row, "hr_emp_name", name);
        dw_mgrid->SetItem(row, "mark_dt", idt_ass_date);
    }
    RIRI_EVENT(w_aa_day_assess, ue_parm_changed);
    RIRI_EVENT(w_aa_day_assess, ue_add_detail);

    /// A record for each paid employee in service, if the day has none yet.
    void ue_add() override {
        // Rows that the search bar hides are records of the day too.
        if (dw_mgrid->RowCount() + dw_mgrid->FilteredCount() > 0)
            return show_notice("当日考勤记录已存在。");
        if (!retrieve_or_report(dw_emp, {is_unit_id}))
            return;
        const Row employees = dw_emp.RowCount();
        if (employees == 0)
            return show_notice("本单位无可考勤职工。");

        dw_mgrid->SetRedraw(false);
        dw_mform->SetRedraw(false);
        for (Row employee = 1; employee <= employees; ++employee) {
            const Row row = dw_mgrid->InsertRow(0);
            dw_mgrid->SetItem(row, "emp_id", dw_emp.GetItem(employee, "row_id"));
            dw_mgrid->SetItem(row, "hr_emp_emp_num", dw_emp.GetItem(employee, "emp_num"));
            dw_mgrid->SetItem(row, "hr_emp_name", dw_emp.GetItem(employee, "name"));
            dw_mgrid->SetItem(row, "mark_dt", idt_ass_date);
        }
        wf_set_button_status(SheetStatus::Add);
        dw_mgrid->SetRedraw(true);
        dw_mform->SetRedraw(true);
    }

    void ue_set_button_status(const QString& status) override {
        w_cm_single_tab::ue_set_button_status(status);
        if (status_of(status) != SheetStatus::Browse && !is_editing())
            return;
        uo_date.SetEnabled(!is_editing());
        wf_set_object_status(pb_adddetail, is_editing());
    }

protected:
    /// The day's list may lack records that another clerk has saved since it was read, or that a failed
    /// read left out; the payroll would then sum the day twice.
    [[nodiscard]] int before_updates() override {
        if (status() != SheetStatus::Add)
            return 1;
        const std::optional<bool> stored = UnseenRows::exist(*dw_mgrid, is_unit_id);
        return !stored ? -1 : *stored ? refuse("当日考勤记录已存在。") : 1;
    }

    /// The statistics read the records summed by month, which must never differ from the records.
    [[nodiscard]] int after_updates() override {
        return refresh_attendance_months(changed_months(*dw_mgrid)) ? 1 : -1;
    }

private:
    /// The employees and months of the records that the save writes or deletes, as they were read and as
    /// they are.
    static std::vector<AttendanceMonth> changed_months(const DataStore& records) {
        std::vector<AttendanceMonth> months;
        const auto add = [&](const Value& employee, const Value& day) {
            if (!employee.is_empty() && !day.is_null())
                months.push_back({employee.text(), day.date()});
        };
        const auto add_original = [&](Row row, Buffer buffer) {
            add(records.original_item(row, "emp_id", buffer), records.original_item(row, "mark_dt", buffer));
        };
        for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
            for (Row row = 0; (row = records.GetNextModified(row, buffer)) > 0;) {
                add(records.GetItem(row, "emp_id", buffer), records.GetItem(row, "mark_dt", buffer));
                add_original(row, buffer);
            }
        for (Row row = 1; row <= records.row_count(Buffer::Delete); ++row)
            add_original(row, Buffer::Delete);
        return months;
    }

    /// One employee has at most one record of an item on a day, and the summation would add both. The rows
    /// that the search bar hides are compared too.
    static int refuse_repeated_item(const DataStore& records, Row row, const QString& column,
                                    const QString& data) {
        if (column != "assess_item_id" || data.isEmpty())
            return 0;
        const Value employee = records.GetItem(row, "emp_id");
        for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
            for (Row other = 1; other <= records.row_count(buffer); ++other)
                if ((buffer != Buffer::Primary || other != row) &&
                    records.GetItem(other, "emp_id", buffer) == employee &&
                    records.GetItem(other, "assess_item_id", buffer).text() == data) {
                    show_notice("同一职工考核项目不可重复。");
                    return 1;
                }
        return 0;
    }

    Placed<u_cm_org_unit_treeview> tv_unit{this, "tv_unit", {14, 12, 594, 1760, anchor::tall}};
    Placed<StaticText> st_1{this, "st_1", {654, 36, 453, 68}, "请选择考勤日期："};
    Placed<u_cm_calendar> uo_date{this, "uo_date", {1115, 28}};
    Placed<u_cm_fastsite> uo_1{&tabpage_line, "uo_1", {1202, 1376}, dw_grid, "hr_emp_name"};
    Placed<pb_cm_adddetail> pb_adddetail{this, "pb_adddetail"};
    /// The unit's employees who are paid and in service.
    Placed<DataWindow> dw_emp{this, "dw_emp", {2098, 12, 567, 96}, "d_pr_emp_list_unit_a"};

    /// The unit chosen in the tree; empty for its root.
    QString is_unit_id;
    /// The chosen day, at midnight.
    DateTime idt_ass_date;
};

RIRI_WINDOW(w_aa_day_assess);

} // namespace riri
