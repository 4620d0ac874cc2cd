#include "codes/sheets/code_tree_sheet.h"

namespace riri {

class u_emp_property : public u_cm_treeview {
public:
    void ue_post_open() override {
        show_shared_list("职员属性", "dddw_cd_lov_emp_pro", "lov_cd", "par_row_id");
    }
};

/// The codes of any kind of employee attribute: nations, degrees, the categories of stations and so on.
class w_cd_emp_property : public code_tree_sheet<u_emp_property> {
public:
    w_cd_emp_property()
        : code_tree_sheet("职员属性代码", "d_cd_emp_pro_grid", "d_cd_emp_pro_form", tree_width) {}

    [[nodiscard]] int ue_preadd() override {
        return is_emp_pro_type.isEmpty() ? refuse("请选择好相应的职员属性!") : 1;
    }

protected:
    void ue_type_changed() override {
        if (tv_1.is_row_id.isEmpty()) {
            dw_grid.Reset();
            return;
        }
        is_emp_pro_type = tv_1.is_item_code;
        dw_grid.Retrieve(is_emp_pro_type);
    }

    void fill_new_row(Row row) override { dw_form.SetItem(row, "type_cd", is_emp_pro_type); }

private:
    static constexpr int tree_width = 960;

    /// The kind that was last selected; going to the root keeps it.
    QString is_emp_pro_type;
};

RIRI_WINDOW(w_cd_emp_property);

} // namespace riri
