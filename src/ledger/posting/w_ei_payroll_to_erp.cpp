/*
 * Turns a payroll query into journal lines by way of three controls. The tree, the period fields
 * and the radio buttons fill the members that `ue_query` passes to `dw_data`, where the clerk
 * ticks totals. `ue_export` then has `ue_setdata` combine the one header row of `dw_mform` with
 * each ticked row into the inherited grid `dw_mgrid`, and calls the sheet's save only if that
 * succeeded. After a successful save both grids are emptied.
 */
#include "base/messages/messages.h"
#include "base/session/app_manager.h"
#include "common/dates/date_functions.h"
#include "framework/datawindow/u_cm_dw_form.h"
#include "framework/sheets/w_cm_single.h"
#include "ledger/picking.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"
#include "runtime/ui/controls/buttons.h"
#include "runtime/ui/controls/edits.h"
#include "runtime/ui/controls/statics.h"

namespace riri {

/// Posts a month's payroll run of a unit and the units below it to the ledger: the clerk queries its totals
/// by account, unticks what is not to go, fills in the journal header and exports the rest as journal lines
/// into the accounting system's interface table.
class w_ei_payroll_to_erp : public w_cm_single {
public:
    w_ei_payroll_to_erp() : w_cm_single("工资接口数据导出", "d_gl_interface_grid") {
        set_work_area(736, 1160, 2871, 552);
        // The inherited grid stays out of sight because it only holds the lines to be saved; the
        // clerk works in `dw_data` and `dw_mform`.
        dw_mgrid.Hide();
        em_1.SetSpin();
        em_2.SetSpin("1~9");
        dw_mform.SetBorder(false);
        dw_data.SetBorder(true);
        tv_1.SetTabOrder(30);
        gb_1.SetTabOrder(20);
        dw_data.SetTabOrder(50);
        em_2.SetTabOrder(120);
        em_1.SetTabOrder(130);
        dw_mform.SetTabOrder(140);
        pb_1.SetText("导出");
        toolbar.set({{&pb_query, &pb_1}, {&pb_exit}});
        toolbar.run_across(2200, 44);

        tv_1.steer(*this, [this] { is_unit_id = tv_1.is_row_id; });
        em_1.on_modified.extend([this] { take_period(); });
        em_2.on_modified.extend([this] { take_period(); });
        rb_1.on_clicked.extend([this] { is_payroll_type = "A1"; });
        rb_2.on_clicked.extend([this] { is_payroll_type = "A2"; });
        pb_1.on_clicked.extend([this] { ue_export(); });
        dw_mform.on_doubleclicked.replace([this] { pick_from_list_and_move_on(dw_mform); });
        // The journal lines have neither a row id nor our audit columns.
        dw_mgrid.on_ue_post_constructor.extend([this] { dw_mgrid.uf_setautosetrowidvalue(false); });
        dw_data.on_ue_post_constructor.extend([this] {
            dw_data.uf_setselectedcurrentrow(false);
            dw_data.SetRowFocusIndicator(row_arrow);
        });
    }

    void ue_query() override {
        // Read once more, so the query uses what the period fields hold now and doesn't depend on
        // an earlier modified event.
        take_period();
        dw_data.Retrieve(is_unit_id, ii_year, ii_month, ii_quarter, is_payroll_type);
    }

    void ue_cm_shortcut_ctrl_a() override { dw_mform.on_doubleclicked(0, {}); }

    void ue_export() {
        if (!confirm(notice_title, "确定要导出数据到ERP总帐接口表中吗？", Answer::No))
            return;
        // The order matters: nothing is saved unless the lines were built. If either step fails,
        // the totals and their ticks stay, and the clerk can try again.
        if (ue_setdata() != 1 || on_ue_save() != 1)
            return;
        show_notice("数据已成功导至ERP总帐接口表中！");
        // With the totals gone, a second export finds no ticked row and stops, so the same run
        // isn't written twice without a new query.
        dw_data.Reset();
        dw_mgrid.Reset();
    }

    /// Builds a journal line for each ticked row of the totals: 1, or -1 when there is nothing to write.
    [[nodiscard]] int ue_setdata() {
        // `AcceptText` takes over a value still being typed, so the last header field or tick
        // counts. A rejected value ends the export before anything is built.
        if (dw_mform.RowCount() == 0 || dw_mform.AcceptText() != 1 || dw_data.AcceptText() != 1)
            return -1;
        const Row header = dw_mform.GetRow();
        const auto entered = [&](const char* column) { return dw_mform.GetItem(header, column); };
        const std::pair<const char*, const char*> required[] = {
            {"set_of_books_id", "请选择帐套"},
            {"user_je_source_name", "请选择日记帐来源"},
            {"user_je_category_name", "请选择日记帐分类"},
            {"currency_code", "请选择币种"},
            {"accounting_date", "请选择会计日期"},
        };
        // Checked in this order and stopped at the first gap, so the clerk sees one message at a
        // time.
        for (const auto& [column, message] : required)
            if (entered(column).is_null()) {
                show_notice(message);
                return -1;
            }

        // Rows are gathered before the group number is requested, so an export with nothing ticked
        // doesn't ask for one.
        std::vector<Row> ticked;
        for (Row row = 1; row <= dw_data.RowCount(); ++row)
            if (dw_data.GetItem(row, "use_flg").text() == "Y")
                ticked.push_back(row);
        if (ticked.empty())
            return -1;

        // Clears lines left by an attempt whose save failed; they would otherwise be saved along
        // with the new ones.
        dw_mgrid.Reset();
        // Requested once per export, so all its lines carry the same `group_id`. An empty answer
        // is treated as a database error.
        const QString group = gu_app_manager->uf_get_form_id("EI_GL_INTERFACE_SEQ");
        if (group.isEmpty()) {
            show_database_error();
            return -1;
        }
        bool is_number = false;
        // `created_by` takes a number, so a user id that isn't one is written as 0: "1024" gives
        // 1024, "admin" gives 0.
        const qint64 user = gu_app_manager->is_user_id.toLongLong(&is_number);
        for (const Row from : ticked) {
            // Row 0 means append, so the lines keep the order of the ticked totals.
            const Row line = dw_mgrid.InsertRow(0);
            for (const char* column : {"set_of_books_id", "user_je_category_name", "user_je_source_name",
                                       "currency_code", "accounting_date"})
                dw_mgrid.SetItem(line, column, entered(column));
            dw_mgrid.SetItem(line, "status", QString("NEW"));
            dw_mgrid.SetItem(line, "actual_flag", QString("A"));
            dw_mgrid.SetItem(line, "date_created", gu_app_manager->uf_get_sysdate());
            dw_mgrid.SetItem(line, "created_by", Decimal(is_number ? user : 0));
            dw_mgrid.SetItem(line, "group_id", Decimal(group.toLongLong()));
            for (const char* column : {"segment1", "segment2", "segment3", "segment4", "segment5"})
                dw_mgrid.SetItem(line, column, dw_data.GetItem(from, column));
            // The totals name their amounts differently from the journal line, so these two can't
            // join the loop above, which copies between equal names.
            dw_mgrid.SetItem(line, "entered_dr", dw_data.GetItem(from, "accounted_dr"));
            dw_mgrid.SetItem(line, "entered_cr", dw_data.GetItem(from, "accounted_cr"));
        }
        return 1;
    }

protected:
    void open() override {
        w_cm_single::open();
        // The header needs a row before the clerk can fill it in; without one `ue_setdata` returns
        // -1 at its first check. The date is only a starting value.
        dw_mform.on_ue_addrow();
        if (const Row row = dw_mform.GetRow(); row > 0)
            dw_mform.SetItem(row, "accounting_date", gu_app_manager->uf_get_sysdate());
    }

private:
    /// An emptied field counts as 0, which finds nothing.
    void take_period() {
        std::tie(ii_year, ii_month) = year_and_month(em_1.GetData());
        ii_quarter = static_cast<int>(em_2.GetData().integer());
    }

    QString is_unit_id;
    int ii_year = 0;
    int ii_month = 0;
    int ii_quarter = 0;
    // The same value a click on `rb_1` sets, so a query before any click already has a type.
    QString is_payroll_type = "A1";

    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {27, 20, 681, 1772, anchor::tall}};
    Placed<GroupBox> gb_1{this, "gb_1", {750, 20, 1367, 176}, "请选择工资月份、次数及类别："};
    Placed<EditMask> em_1{this, "em_1", {791, 84, 425, 84}, "yyyy年mm月"};
    Placed<EditMask> em_2{this, "em_2", {1275, 84, 215, 84}, "#"};
    Placed<RadioButton> rb_1{this, "rb_1", {1573, 88, 229, 76}, "工资", true};
    Placed<RadioButton> rb_2{this, "rb_2", {1819, 88, 247, 76}, "奖金"};
    Placed<pb_cm_export> pb_1{this, "pb_1"};
    Placed<u_cm_dw_form> dw_mform{
        this, "dw_mform", {750, 216, 2414, 284, anchor::wide}, "d_gl_interface_form"};
    Placed<u_cm_dw_grid> dw_data{
        this, "dw_data", {731, 516, 2871, 1280, anchor::fill}, "d_ei_payrollstat_glflex"};
};

RIRI_WINDOW(w_ei_payroll_to_erp);

} // namespace riri
