#pragma once

#include "runtime/ui/controls/statics.h"
#include "runtime/ui/datawindow.h"

namespace riri {

/// The search bar: as the clerk types, its target keeps only the rows that show the text in one column.
/// The arrow and page keys move through those rows, and Ctrl with a page key chooses another column.
///
///     Placed<u_cm_fastsite> uo_1{this, "uo_1", {1906, 1692}, dw_grid, "name"};
///
/// It is 1298 wide and 136 high.
class u_cm_fastsite : public UserObject {
public:
    /// For a window that calls `uf_init` itself.
    u_cm_fastsite();
    /// Binds itself once the window has opened, and starts on `column` if that can be searched.
    explicit u_cm_fastsite(DataWindow& target, const QString& column = {});

    /// Offers the target's visible text columns that have a heading, and starts on the first. Call it again
    /// when the target has another object.
    void uf_init(DataWindow& target);
    /// -1, and no change, for a column that is not offered. The rows follow when the text next changes.
    int uf_setcolname(const QString& column);
    void uf_setfocus();
    /// Empties the text, and has the target show all its rows again.
    void clear();
    /// Posts a search in any text column, without showing the text. -1 for another kind of column.
    int uf_editchanged(const QString& text, const QString& column);
    /// Acts as if the key were pressed in the bar.
    void uf_keypress(Key pressed) { ue_keypress(pressed, {}); }

    /// Posted by `constructor`, so it follows the window's `open`.
    virtual void ue_postopen() {}
    /// Enter was pressed in the bar.
    virtual void ue_select() {}
    RIRI_EVENT(u_cm_fastsite, ue_postopen);
    RIRI_EVENT(u_cm_fastsite, ue_select);

    void constructor() override { on_ue_postopen.post(); }

protected:
    /// For a variant whose edit has a name and a place of its own.
    u_cm_fastsite(const QString& edit_name, Place edit_place);

    Placed<StaticText> st_1{this, "st_1", {0, 24, 400, 84}, "过滤查找(&C)：", Alignment::Right};
    /// "dw_editfilter", or "dw_0" in the small variant.
    Placed<DataWindow> dw_editfilter;

private:
    void uf_setcolumns();
    bool is_text_column(const QString& column) const;
    void filter_target(const QString& typed);
    void drop_lifted_search();
    int ue_keypress(Key pressed, KeyFlags flags);
    void step_column(int step);

    Ref<DataWindow> idw_dwfilter;
    QStringList is_columns;
    QStringList is_colnamedisplay;
    QString is_colname;
    /// The condition that the bar last gave its target.
    QString is_filter;
};

/// The same bar with its caption above it, 1015 wide and 200 high.
class u_cm_fastsite_small : public u_cm_fastsite {
public:
    u_cm_fastsite_small();

private:
    Placed<GroupBox> gb_1{this, "gb_1", {5, 0, 978, 190}, "过滤查找(&C)"};
};

} // namespace riri
