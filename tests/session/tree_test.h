#pragma once

#include "common/tree/u_cm_treeview.h"
#include "session/test_session.h"

namespace riri {

/// For a test program that uses `cm_tools`: the tree `tv_1` of the sheet `W`, over the rows of a DataWindow
/// object whose columns "code" and "parent" are its code and parent columns.
template <class W, class Tree>
class TreeTest : public SessionTest {
protected:
    explicit TreeTest(const QString& rows_object) : rows(rows_object) {}

    /// One source for each of these parent columns.
    void show(const QStringList& parent_columns) {
        std::vector<st_cm_treeview_parm> sources;
        for (const QString& column : parent_columns)
            sources.push_back({.datastore = &rows, .pid_col = column, .code_col = "code"});
        clerk.run([&] {
            tree.DeleteItem(0);
            tree.uf_init_tree(sources, "根");
        });
    }

    DataStore rows;
    Screen sheet = clerk.open_window<W>();
    Tree& tree = sheet.window<W>().tv_1;
};

} // namespace riri
