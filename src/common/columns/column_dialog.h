#pragma once

#include "base/datawindow/column_info.h"
#include "framework/datawindow/u_cm_dw.h"
#include "framework/dialogs/w_cm_response.h"
#include "runtime/ui/controls/lists.h"

namespace riri {

/// A list of a DataWindow's columns by their headings; an item's data is the column's name.
class column_list : public ListView {
public:
    /// The sort and query dialogs head their list 700 wide, the column chooser its two lists 500.
    explicit column_list(const QString& heading, int width = 500);

    void add(const st_cm_dw_colinfo& column) { AddItem({one_line(column.lable), column.name}); }
};

/// The ancestor of the dialogs that are opened with a `u_cm_dw*` and offer its columns. Any close but
/// `finish` leaves `u_cm_dw::dialog_cancelled` in `message`.
class column_dialog : public w_cm_response {
public:
    column_dialog(const QString& title, Size size);

    void ue_cancel() override { Close(); }

    /// The names of the control's objects of one type in one band; "*" is any.
    QStringList wf_getobjects(const QString& type, const QString& band, bool visible_only) const;

protected:
    void open() override;
    void close() override { message.put(result_); }

    /// Fills the lists from `columns()`.
    virtual void ue_postopen() = 0;
    /// Takes the control's columns as they are now, for `columns()`; -1 without a control.
    [[nodiscard]] int wf_setcolumns();
    void finish(const QString& result);
    /// None if it was opened without a control.
    const std::vector<st_cm_dw_colinfo>& columns() const { return columns_; }

    Ref<u_cm_dw> idw_dw;

private:
    std::vector<st_cm_dw_colinfo> columns_;
    QString result_ = u_cm_dw::dialog_cancelled;
};

/// Lines that each begin with a column, in "colname": a double-click on that cell deletes its line.
class column_lines : public DataWindow {
public:
    using DataWindow::DataWindow;

    /// Makes that cell show the column by its heading.
    void offer(const st_cm_dw_colinfo& column);
    Row append(const QString& column);

    void doubleclicked(Row row, const QString& object) override;
};

} // namespace riri
