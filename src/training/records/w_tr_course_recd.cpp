#include "base/datawindow/printing.h"
#include "common/search_bar/u_cm_fastsite.h"
#include "framework/sheets/w_cm_master_detail.h"
#include "lookups/column_picker/u_cm_select_treeview.h"
#include "training/unit_button/unit_button.h"

namespace riri {
namespace {

/// A search bar, and the room that it takes under its grid.
constexpr Size bar_size{1298, 136};
constexpr int bar_height = 150;

} // namespace

/// The training records: a class or course that was held, with the subjects taught and the trainees. A
/// trainee row is also an entry of the employee's training file, so deleting a record keeps it there.
class w_tr_course_recd : public w_cm_master_detail {
public:
    w_tr_course_recd() : w_cm_master_detail("培训记录", "d_tr_course_recd_grid", "d_tr_course_recd_form") {
        is_field = "trn_recd_id";
        tabpage_1.SetText("培训课程");
        tabpage_1.SetPictureName("Custom017!");
        tabpage_2.SetText("培训职工");
        tabpage_2.SetPictureName("Custom026!");
        dw_dgrid1.SetDataObject("d_tr_course_subject");
        dw_dgrid2.SetDataObject("d_tr_course_recd_emp_grid");
        dw_prn.Hide();
        set_work_area(whole_work_area.x, whole_work_area.y, whole_work_area.width, whole_work_area.height);

        dw_form.on_buttonclicked.extend(this, &w_tr_course_recd::pick_unit);
        dw_dgrid2.on_doubleclicked.extend(this, &w_tr_course_recd::pick_trainee_value);
        uo_2.on_ue_postopen.extend([this] { uo_2.uf_setcolname("grade_cd"); });
    }

    void ue_print() override {
        message.put(QString());
        Open("w_tr_course_prn_sel");
        if (message.text == "A")
            gf_cm_dw_printpreview(dw_prn);
        else if (message.text == "B")
            gf_cm_dw_printpreview(dw_dgrid2);
    }

    void ue_cm_shortcut_ctrl_a() override { pick_trainee_value(); }

protected:
    void set_work_area(int x, int y, int width, int height) override {
        w_cm_master_detail::set_work_area(x, y, width, height);
        for (auto [grid, bar] : {std::pair{&dw_dgrid1, &uo_1}, std::pair{&dw_dgrid2, &uo_2}}) {
            const Place full = grid->place();
            grid->SetPlace({full.x, full.y, full.width, full.height - bar_height, anchor::fill});
            bar->SetPlace({full.x, full.y + full.height - bar_size.height, bar_size.width, bar_size.height,
                           anchor::bottom});
        }
    }

    void dw_grid_retrieveend(Row rowcount) override {
        w_cm_master_detail::dw_grid_retrieveend(rowcount);
        dw_grid.ShareData(dw_prn);
    }

    /// The trainees stay in the employees' files; only the subjects go with their record.
    std::vector<u_cm_dw*> dependent_details() override { return {&dw_dgrid1}; }
    /// A record may be saved before its subjects and trainees are known.
    [[nodiscard]] int check_before_save() override { return 1; }

private:
    void pick_unit() { pick_unit_of_row(*this, dw_form, dw_form.GetRow()); }

    void pick_trainee_value() {
        if (is_editing())
            gu_select_tree->pick_and_move_on(dw_dgrid2);
    }

    Placed<u_cm_fastsite> uo_1{&tabpage_1, "uo_1", {}, dw_dgrid1};
    Placed<u_cm_fastsite> uo_2{&tabpage_2, "uo_2", {}, dw_dgrid2};
    Placed<u_cm_dw> dw_prn{this, "dw_prn", {311, 764, 2491, 676}, "d_tr_course_recd_grid_prn"};
};

RIRI_WINDOW(w_tr_course_recd);

} // namespace riri
