#include "framework/sheets/w_cm_single_tab.h"
#include "recruitment/applicants/group_headings.h"

namespace riri {

/// A trial of the applications list edited in its lines, with the units kept by their codes and an export
/// in place of the query. Nothing opens it.
class w_test : public w_cm_single_tab {
public:
    w_test()
        : w_cm_single_tab("职工流动类型", "d_hr_erc_information_grid_person_test",
                          "d_hr_erc_information_edit_person") {
        ib_allowlineedit = true;
        toolbar.set(
            {{&pb_add, &pb_delete, &pb_modify, &pb_save, &pb_restore}, {&pb_1, &pb_print}, {&pb_exit}});
        pb_query.Hide();
        name_the_group(dw_grid);
        name_the_group(dw_form);
        pb_1.on_clicked.extend([this] { dw_mgrid->uf_export_display_totext(); });
    }

    void ue_postopen() override {
        w_cm_single_tab::ue_postopen();
        dw_mgrid->Retrieve();
    }

private:
    Placed<pb_cm_export> pb_1{this, "pb_1"};
    /// Kept for the page's layout; nothing reads them.
    Placed<u_cm_dw> dw_1{&tabpage_page, "dw_1", {2480, 20, 480, 300}, "d_hr_erc_informaiton_retrieve_person"};
    Placed<u_cm_dw> dw_code{&tabpage_page, "dw_code", {2480, 340, 480, 300}};
};

RIRI_WINDOW(w_test);

} // namespace riri
