#pragma once

#include "codes/sheets/code_tree_sheet.h"

namespace riri {

/// One kind of employee attribute whose codes each belong to a category, as stations and titles do.
template <class Tree>
class category_sheet : public code_tree_sheet<Tree> {
public:
    [[nodiscard]] int ue_preadd() override {
        return is_type_id.isEmpty() ? this->refuse(no_category_text_) : 1;
    }

protected:
    category_sheet(const QString& title, const QString& grid_object, const QString& form_object, QString kind,
                   QString no_category_text)
        : code_tree_sheet<Tree>(title, grid_object, form_object), is_emp_pro_type(std::move(kind)),
          no_category_text_(std::move(no_category_text)) {}

    void ue_type_changed() override {
        is_type_id = this->tv_1.is_row_id;
        this->dw_grid.Retrieve(is_emp_pro_type, is_type_id);
    }

    void fill_new_row(Row row) override {
        this->dw_form.SetItem(row, "type_cd", is_emp_pro_type);
        this->dw_form.SetItem(row, "lov_type_id", is_type_id);
    }

private:
    const QString is_emp_pro_type;
    /// The selected category; empty for the root.
    QString is_type_id;
    const QString no_category_text_;
};

} // namespace riri
