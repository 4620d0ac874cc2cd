#include "codes/sheets/code_tree_sheet.h"

#include <QRegularExpression>

namespace riri {

class u_cd_payroll_type_tree : public u_cm_treeview {
public:
    void ue_post_open() override { show_shared_list("薪资项目分类", "dddw_cd_payroll_type", "lov_cd"); }
};

/// The payroll items of each payroll type. The root lists those that have no type.
class w_cd_payroll_item : public code_tree_sheet<u_cd_payroll_type_tree> {
public:
    w_cd_payroll_item()
        : code_tree_sheet("薪资项目", "d_cd_payroll_item_grid", "d_cd_payroll_item_form", tree_width) {}

    /// The codes are checked here so that a deletion, too, looks at the rows that remain.
    [[nodiscard]] int ue_master_save() override {
        return check_codes() ? code_tree_sheet::ue_master_save() : -1;
    }

protected:
    void ue_type_changed() override {
        is_payroll_type = tv_1.is_item_code;
        dw_grid.Retrieve(is_payroll_type);
    }

    void fill_new_row(Row row) override { dw_form.SetItem(row, "type_cd", is_payroll_type); }

private:
    static constexpr int tree_width = 540;

    /// Formulas use the codes as names, so each must begin with a letter.
    bool check_codes() {
        static const QRegularExpression bad_start("^[^A-Za-z]");
        for (Row row = 1; row <= dw_form.RowCount(); ++row)
            if (dw_form.GetItem(row, "item_cd").text().contains(bad_start)) {
                dw_form.report_cell("薪资项目编码第一位必须为英文字母. ", row, "item_cd");
                return false;
            }
        return true;
    }

    QString is_payroll_type;
};

RIRI_WINDOW(w_cd_payroll_item);

} // namespace riri
