#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace riri {

class DataWindow;

/// The configured column names, as a look-up reads them; nothing uses `title`.
struct st_emp_tree {
    QStringList column;
    QString title;
};

/// Lets the clerk choose a column's value from the shared list that `sys_list_cfg` names for that column.
class u_cm_select_treeview {
public:
    static constexpr int no_list = -1;
    static constexpr int nothing_written = 0;
    static constexpr int written = 1;

    /// The list configured for a column, read anew; "" if there is none. Of several rows the last decides.
    QString uf_ver_column(const QString& dwo_name) const;
    /// Shows the chooser, and writes the chosen `row_id` into that column of the current row. It raises no
    /// `itemchanged`.
    int uf_open_window(const QString& dwo_name, DataWindow& dw_object) const;
    /// What a double-click does while a sheet is being edited: picks for the current column and, once that
    /// is written, goes on as Tab does.
    void pick_and_move_on(DataWindow& control) const;
};

/// Made by the application's `open`.
extern std::unique_ptr<u_cm_select_treeview> gu_select_tree;

} // namespace riri
