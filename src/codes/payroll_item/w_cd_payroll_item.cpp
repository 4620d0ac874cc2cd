#include "base/messages/wait_message.h"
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
        recounted_items_ = items_that_count_otherwise();
        return code_tree_sheet::before_updates();
    }

    /// The summed income of the runs that pay these items changes with what counts as income. For a group
    /// that takes seconds, so the clerk is told; nobody waits for that text.
    [[nodiscard]] int after_updates() override {
        if (!recounted_items_.isEmpty()) {
            gf_cm_openmessage("系统正在重新统计工资收入，请稍候...");
            const bool recounted = refresh_payroll_items(recounted_items_);
            gf_cm_closemessage();
            if (!recounted)
                return -1;
        }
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

    /// Wages (A1) and bonus (A2) count as income where the item says so (flg_4).
    static std::optional<QString> income_type(const DataStore& items, Row row, Buffer buffer, bool original) {
        const auto item = [&](const char* column) {
            return original ? items.original_item(row, column, buffer) : items.GetItem(row, column, buffer);
        };
        const QString type = item("type_cd").text();
        if ((type == "A1" || type == "A2") && item("flg_4").text() == "Y")
            return type;
        return std::nullopt;
    }

    /// The stored items that count as income otherwise than before: as it or not, or as wages instead of
    /// bonus. New items have no amounts yet, and items with amounts cannot go.
    QStringList items_that_count_otherwise() {
        const DataStore& items = master();
        QStringList ids;
        for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
            for (Row row = 0; (row = items.GetNextModified(row, buffer)) > 0;)
                if (items.GetItemStatus(row, 0, buffer) == ItemStatus::DataModified &&
                    income_type(items, row, buffer, true) != income_type(items, row, buffer, false))
                    ids << items.GetItem(row, "row_id", buffer).text();
        return ids;
    }

    QString is_payroll_type;
    QStringList recounted_items_;
};

RIRI_WINDOW(w_cd_payroll_item);

} // namespace riri
