/*
 * Lays out a tabbed income window and keeps `idw_current` pointing at the report of the page in
 * front. Derived sheets register their reports through `place_report`, and the selection handler
 * picks from that list by page number. The two buttons then lead to `ue_query`, which each sheet
 * supplies, and to `ue_print`, which previews the current report.
 */
#include "reports/income/income_sheet.h"

#include "base/datawindow/printing.h"
#include "runtime/datawindow/definition.h"
#include "runtime/expression/quoting.h"

namespace riri {

income_sheet::income_sheet(const QString& title, int fields_height)
    : readonly_sheet({.title = title, .tree = {18, 16, 520, 1812, anchor::tall}}) {
    toolbar.set({});
    dw_mgrid.Hide();
    pb_1.SetText("统计 ");
    // The tab ends level with the tree, 16 + 1812 = 1828. With a `fields_height` of 252 it starts
    // at 284 and is 1544 high.
    constexpr int bottom = 1828;
    const int tab_top = 16 + fields_height + 16;
    tab_1.SetPlace({fields_left, tab_top, fields_right - fields_left, bottom - tab_top, anchor::fill});
    tab_1.SetFont(9, 400, "宋体");
    tab_1.announce_first_page();

    tab_1.on_selectionchanged.extend([this](int, int newindex) {
        ii_tabpage = newindex;
        // Page numbers count from 1 and the list from 0. An index outside the list gives null,
        // which `ue_print` takes as nothing to preview.
        idw_current = newindex >= 1 && newindex <= std::ssize(reports_) ? reports_[newindex - 1] : nullptr;
        page_selected(newindex);
    });
    pb_1.on_clicked.extend([this] { ue_query(); });
    pb_2.on_clicked.extend([this] { ue_print(); });
}

/// The buttons' names are none that the module's rights reach by themselves.
void income_sheet::open() {
    readonly_sheet::open();
    wf_set_button_right(pb_1, "查询");
    wf_set_button_right(pb_2, "打印");
}

void income_sheet::ue_print() {
    if (idw_current)
        gf_cm_dw_printpreview(*idw_current);
}

void income_sheet::place_report(u_cm_dw_form& report) {
    // A page's controls are designed for the tab's size less the tabs and the frame.
    report.SetPlace({0, 0, tab_1.Width() - 37, tab_1.Height() - 128, anchor::fill});
    report.SetBorder(true);
    report.SetScrollBars(true);
    // The position in the list is the page number less one, so reports must be placed in the order
    // of their pages, one for each page.
    reports_.push_back(&report);
}

void income_sheet::set_title(DataStore& report, const QString& title) {
    report.modify([&](Definition& definition) { definition.object(u"t_title")->text = title; });
}

void income_sheet::copy_by_unit(const DataStore& source, DataStore& target, Row rows,
                                const std::vector<std::pair<QString, QString>>& columns) {
    for (Row row = 1; row <= source.RowCount(); ++row) {
        // The search stops at `rows`, the count the caller took beforehand. A source row without a
        // partner is skipped, and a target row without one keeps its values.
        const Row found = target.Find("row_id = " + quoted(source.GetItem(row, "row_id").text()), 1, rows);
        if (found <= 0)
            continue;
        for (const auto& [from, to] : columns)
            target.SetItem(found, to, source.GetItem(row, from));
    }
}

} // namespace riri
