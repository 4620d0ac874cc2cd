#include "base/messages/messages.h"
#include "common/keypad/u_cm_calc_edit.h"
#include "framework/datawindow/u_cm_dw_grid.h"
#include "framework/dialogs/w_cm_response.h"
#include "payroll/formula/formula.h"
#include "payroll/item_grid/u_cm_dw_convert.h"
#include "runtime/value/gbk.h"

namespace riri {
namespace {

/// The width of `calc_formula`. Long codes for short names could outgrow it.
constexpr int max_code_form_bytes = 500;

bool is_part_of_number(const QString& text) {
    return text.size() == 1 && (text[0].isDigit() || text[0] == '.');
}

} // namespace

/// The formula editor. It is opened with a structure's item grid, as a `DataWindow*`, and on OK writes both
/// forms of the formula into that grid's current row.
class w_cd_payyroll_cfg_formula : public w_cm_response {
public:
    w_cd_payyroll_cfg_formula() : w_cm_response("计算公式编辑", {2200, 1800}) {
        mle_formula.SetLimit(max_formula_bytes);
        dw_item.SetBorder(true);
        dw_1.Hide();
        uo_edit.on_ue_clicked.extend([this] { ue_replacetext(uo_edit.is_clicked_text); });
        dw_item.on_clicked.extend([this](Row row, const QString&) {
            if (row > 0)
                ue_replacetext(dw_item.GetItem(row, "name").text());
        });
    }

    void ue_ok() override {
        if (!ue_check_formula())
            return;
        idw_source->SetItem(idw_source->GetRow(), "comments", is_evaluate);
        idw_source->SetItem(idw_source->GetRow(), "calc_formula", is_formula);
        Close();
    }

    void ue_cancel() override { Close(); }

protected:
    void open() override {
        if (const auto* given = message.get<DataWindow*>())
            idw_source = *given;
        w_cm_response::open();
        dw_item.uf_setreadonly(true);
        pb_ok.SetEnabled(idw_source && show_current_item());
        mle_formula.SetFocus();
    }

private:
    /// False if the structure's codes do not allow a formula to be checked.
    bool show_current_item() {
        iuo_dw_convert.uf_register_dw(*idw_source, dw_1, "payroll_item_cd", "payroll_item_name");
        const bool converted = iuo_dw_convert.uf_convert();

        const auto current = [this](const char* column) {
            return idw_source->GetItem(idw_source->GetRow(), column).text();
        };
        const QString own_code = current("payroll_item_cd");
        gb_1.SetText("公式编辑：" + own_code + " " + current("payroll_item_name") + " = ");
        mle_formula.SetText(current("comments"));
        mle_formula.SelectText(static_cast<int>(mle_formula.Text().size()) + 1, 0);

        for (int item = 0; item < iuo_dw_convert.il_itemcount; ++item)
            offer({iuo_dw_convert.is_itemcd[item], iuo_dw_convert.is_itemname[item]}, own_code);
        return converted;
    }

    void offer(const FormulaItem& item, const QString& own_code) {
        if (item.code.isEmpty() || item.code == own_code)
            return;
        other_items_.push_back(item);
        const Row row = dw_item.InsertRow();
        dw_item.SetItem(row, "item_cd", item.code);
        dw_item.SetItem(row, "name", item.name);
    }

    void ue_replacetext(const QString& text) {
        mle_formula.ReplaceText(is_part_of_number(text) ? text : " " + text);
        // Posted, or the click would take the focus away again.
        Post([this] { mle_formula.SetFocus(); });
    }

    bool ue_check_formula() {
        is_evaluate = mle_formula.Text().trimmed().isEmpty() ? QString() : mle_formula.Text();
        is_formula = formula_with_codes(is_evaluate, other_items_);
        if (gbk::length(is_evaluate) > max_formula_bytes || gbk::length(is_formula) > max_code_form_bytes) {
            show_notice("公式太长，超过255个字符，请重新输入。");
            return false;
        }
        if (!is_formula.isEmpty() && !compile_formula(dw_1, is_formula)) {
            show_notice("公式有误，请重新输入！");
            mle_formula.SetFocus();
            return false;
        }
        return true;
    }

    Placed<GroupBox> gb_1{this, "gb_1", {32, 16, 2110, 440}, "计算公式"};
    Placed<MultiLineEdit> mle_formula{this, "mle_formula", {60, 88, 2054, 344}};
    Placed<u_cm_calc_edit> uo_edit{this, "uo_edit", {18, 468, 937, 1210}};
    Placed<GroupBox> gb_2{this, "gb_2", {978, 468, 1164, 1030}, "选择项目"};
    Placed<u_cm_dw_grid> dw_item{this, "dw_item", {1006, 540, 1108, 934}, "d_pr_wages_item_list"};
    /// Has a column for each item, so that a formula can be tried.
    Placed<u_cm_dw_grid> dw_1{this, "dw_1", {}, "d_pr_emp_payroll_edit"};

    Ref<DataWindow> idw_source;
    u_cm_dw_convert iuo_dw_convert;
    std::vector<FormulaItem> other_items_;
    /// The formula as last checked: with item names, and with item codes.
    QString is_evaluate;
    QString is_formula;
};

RIRI_WINDOW(w_cd_payyroll_cfg_formula);

} // namespace riri
