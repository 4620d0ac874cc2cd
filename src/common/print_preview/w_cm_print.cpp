/*
 * Turns the opening text into a report with rows and lets the clerk leaf through it and print it
 * repeatedly. open() loads the object, binds it to sqlca, replaces its SELECT and retrieves, in
 * that order, and then sets up the preview. Rulers and zoom are written into the report at once,
 * while the page setup waits in `choice` until print() applies it.
 */
#include "common/print_preview/preview_commands.h"
#include "common/print_preview/w_cm_print_setup.h"
#include "framework/buttons/buttons.h"
#include "framework/dialogs/w_cm_popup.h"
#include "runtime/datawindow/definition.h"
#include "runtime/db/transaction.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/datawindow.h"
#include "runtime/ui/dialogs.h"

namespace riri {
namespace {

// Counted from 1 in the list of ddlb_pre, where "100%" follows 300, 200 and 150. It has to change
// along with that list.
constexpr int full_size_item = 4;

/// In the column of buttons.
constexpr Place button_at(int y) {
    // The column starts right of dw_print, which ends at x 3958. Buttons 120 apart with a height
    // of 112 leave a gap of 8.
    return {3990, y, 400, 112};
}

} // namespace

/// Retrieves a report by the SELECT that it is opened with, after the object's name and "&", and previews and
/// prints it. It stays open beside the other windows until the clerk closes it.
class w_cm_print : public w_cm_popup {
public:
    w_cm_print() : w_cm_popup({}, {4450, 2340}) {
        SetMinimizeBox(true);
        st_1.SetEnabled(false);
        cbx_rule.SetLeftText(true);
        dw_print.on_dberror.extend([] { return 1; });
        leaf_with(dw_print, pb_first, pb_prior, pb_next, pb_last);
        cbx_rule.on_clicked.extend([this] {
            dw_print.modify([&](Definition& report) { report.print.rulers = cbx_rule.Checked(); });
        });
        // Takes the number from the item's text: "75%" gives 75. A new item therefore needs no
        // code here, as long as it is a whole number before "%".
        ddlb_pre.on_selectionchanged.extend([this](int index) {
            const int per_cent = ddlb_pre.Text(index).section('%', 0, 0).toInt();
            dw_print.modify([&](Definition& report) { report.print.preview_zoom = per_cent; });
        });
        // Only remembered here; a cancelled dialog keeps the earlier choice.
        pb_pirnt_setup.on_clicked.extend([this] {
            if (const std::optional<w_cm_print_setup::Choice> chosen = w_cm_print_setup::ask())
                choice = *chosen;
        });
        pb_print.on_clicked.extend([this] { print(); });
        pb_exit.on_clicked.extend([this] { Close(); });
    }

protected:
    /// Without "&", with an unknown object or with a SELECT that the database refuses, nothing is retrieved.
    void open() override {
        w_cm_popup::open();
        // Matches the zoom of 100 that is written into the report below.
        ddlb_pre.SelectItem(full_size_item);
        const QString parameter = message.text;
        // The text is cut at its first "&", so a later "&" remains part of the SELECT. The object
        // must be set before the transaction and the SELECT, which both apply to it.
        if (const qsizetype separator = parameter.indexOf('&');
            separator >= 0 && dw_print.SetDataObject(parameter.left(separator)) == 1) {
            dw_print.SetTransObject(sqlca);
            if (dw_print.SetSQLSelect(parameter.mid(separator + 1)) == 1)
                dw_print.Retrieve();
        }
        // Done after the object is loaded, since these settings belong to the definition that
        // comes with it.
        dw_print.modify([](Definition& report) {
            report.print.preview = true;
            report.print.rulers = true;
            report.print.preview_zoom = 100;
        });
        const QString document = dw_print.definition().print.document_name;
        SetTitle(document.isEmpty() ? "打印预览" : document + "  预览");

        // A text without "&", an unknown object and a refused SELECT all end here without rows, so
        // the clerk gets the same message as for an empty result.
        const bool has_rows = dw_print.RowCount() > 0;
        for (Control* button : std::initializer_list<Control*>{&pb_pirnt_setup, &pb_print, &pb_first,
                                                               &pb_last, &pb_prior, &pb_next})
            button->SetEnabled(has_rows);
        if (!has_rows)
            MessageBox("提示信息", "无满足条件的记录!");
    }

private:
    void print() {
        // The choice is applied at each print, so "current page" means the page in view now:
        // leafing from page 3 to 5 after the setup prints page 5.
        dw_print.modify([this](Definition& report) {
            report.print.copies = choice.copies;
            report.print.page_range = choice.pages(dw_print.page_in_view());
        });
        // The result is not used: the window stays open either way, and the clerk can print again.
        print_telling_failure(dw_print);
    }

    // Holds for all later prints until the setup is confirmed again. Before the first setup it
    // means all pages, once.
    w_cm_print_setup::Choice choice;

    Placed<DataWindow> dw_print{this, "dw_print", {14, 12, 3944, 2040}};
    Placed<StaticText> st_1{this, "st_1", {30, 2108, 240, 64}, "显示比例"};
    Placed<CheckBox> cbx_rule{this, "cbx_rule", {620, 2104, 320, 72}, "显示标尺", true};
    Placed<pb_cm_firstpage> pb_first{this, "pb_first", button_at(12)};
    Placed<pb_cm_lastpage> pb_last{this, "pb_last", button_at(372)};
    Placed<pb_cm_nextpage> pb_next{this, "pb_next", button_at(252)};
    Placed<pb_cm_prevpage> pb_prior{this, "pb_prior", button_at(132)};
    Placed<pb_cm_print> pb_print{this, "pb_print", button_at(652)};
    Placed<pb_cm_exit> pb_exit{this, "pb_exit", button_at(772)};
    Placed<pb_cm_core> pb_pirnt_setup{this, "pb_pirnt_setup", button_at(532), "设置 ", "res\\printset.bmp"};
    Placed<DropDownListBox> ddlb_pre{this,
                                     "ddlb_pre",
                                     {280, 2096, 300, 92},
                                     QStringList{"300%", "200%", "150%", "100%", "75%", "50%", "25%", "10%"}};
};
RIRI_WINDOW(w_cm_print);

} // namespace riri
