#pragma once

#include "base/datawindow/add_where.h"
#include "common/columns/column_dialog.h"
#include "common/query/conditions.h"

#include <map>

namespace riri {

/// Lets the clerk put conditions on a control's columns, and closes with its `is_sqlselect` narrowed by them.
class w_cm_query : public column_dialog {
public:
    w_cm_query();

    void ue_ok() override;

    /// The conditions as a filter for rows already retrieved; "!" if an entry is refused.
    QString wf_buildfilter();
    /// Makes the conditions the stored rows of the grid's object.
    void wf_save_where();

private:
    void ue_postopen() override;

    void add_condition(int index);
    int ue_keydown(Key pressed, KeyFlags flags);
    void wf_setwhere(const QString& column);
    void wf_getvalues();
    QString label_of(const QString& column, const QString& code) const;
    /// What a value cell means: for a drop-down column it shows a name, and stands for that entry's code.
    QString value(Row row, const QString& name) const;

    /// Nothing if the clerk has yet to correct a value, or to give a condition.
    std::optional<QString> wf_buildselect();
    /// The SELECT narrowed by the condition, in the way a control narrows its own.
    static QString wf_addwhere(const QString& as_select, const QString& as_where) {
        return gf_cm_addwhere(as_select, as_where);
    }
    std::vector<query::Condition> conditions() const;
    QString cell(Row row, const QString& name) const { return dw_filter.GetItem(row, name).text(); }
    dw::ColumnType::Kind type_of(const QString& column) const;

    /// By condition and value cell.
    std::map<std::pair<RowId, QString>, QString> picked_codes_;

    Placed<column_list> lv_1{this, "lv_1", {41, 8, 699, 1048}, "列(鼠标双击选择)", 700};
    Placed<column_lines> dw_filter{this, "dw_filter", {763, 8, 2405, 1048}, "d_cm_queryedit"};
};

} // namespace riri
