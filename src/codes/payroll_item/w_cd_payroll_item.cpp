#include "base/payroll/payroll_figures.h"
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
    [[nodiscard]] int before_updates() override {
        counts_change_ = changes_what_counts();
        return code_tree_sheet::before_updates();
    }

    /// The summed income of every run may change with what counts as income.
    [[nodiscard]] int after_updates() override {
        if (counts_change_ && !refresh_all_payroll_months())
            return -1;
        return code_tree_sheet::after_updates();
    }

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

    /// An item's type or whether it counts as income. New items have no amounts yet, and items with
    /// amounts cannot go.
    bool changes_what_counts() {
        const DataStore& items = master();
        for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
            for (Row row = 0; (row = items.GetNextModified(row, buffer)) > 0;)
                for (const char* column : {"type_cd", "flg_4"})
                    if (items.GetItemStatus(row, 0, buffer) == ItemStatus::DataModified &&
                        items.GetItem(row, column, buffer) != items.original_item(row, column, buffer))
                        return true;
        return false;
    }

    QString is_payroll_type;
    bool counts_change_ = false;
};

RIRI_WINDOW(w_cd_payroll_item);

} // namespace riri
