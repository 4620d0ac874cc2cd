/*
 * Gathers print options, writes them into the caller's DataWindow with one `Modify` command,
 * prints it and records the print in the database. `open` must find a DataWindow in `message`,
 * since the other methods use `idw_dw` without testing it. The page choice is held in
 * `is_page_range`, which the radio buttons and the range field set and `chosen_pages` turns into a
 * page list. `print` calls `log` only after a successful print, and `closequery` hands
 * `ii_ret_val` back through `message`.
 */
#include "base/datawindow/dialog_parameters.h"
#include "base/datawindow/printing.h"
#include "base/messages/messages.h"
#include "base/session/app_manager.h"
#include "common/print_preview/preview_commands.h"
#include "runtime/expression/quoting.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/datawindow.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/printer_setup.h"

namespace riri {
namespace {

constexpr dw::Color silver = 0xc0c0c0;
// The one answer that leads on to logging and closing; after 0 or -1 the dialog stays open for
// another go.
constexpr int printed = 1;
constexpr int logged = 0;
constexpr int not_logged = -1;
/// Another workstation may take the same id between our reading and our insert.
constexpr int tries_on_a_clash = 5;

/// A field that shows, and is not typed into.
void show_only(SingleLineEdit& field) {
    field.SetDisplayOnly(true);
    field.SetBorder(Border::None);
    field.SetBackColor(silver);
}

} // namespace

/// Prints the caller's DataWindow itself with the options chosen here, and logs each print in
/// `cd_print_record`. Closes with 0 once it has printed, otherwise with -1.
class w_cm_dw_print_options : public Window {
public:
    w_cm_dw_print_options() : Window(WindowKind::Response) {
        SetTitle("报表打印设置");
        Move(672, 268);
        Resize(1893, 1216);
        // `log` reads these fields back as the record's document id, document name and printer, so
        // what they show is what gets stored.
        for (SingleLineEdit* field : {&sle_id, &sle_document, &sle_printer})
            show_only(*field);
        cb_ok.SetDefault(true);
        cb_cancel.SetCancel(true);
        em_copies.SetAlignment(Alignment::Center);
        em_copies.SetText("1");
        for (const auto& [control, order] :
             std::initializer_list<std::pair<Control*, int>>{{&em_copies, 10},
                                                             {&rb_all, 20},
                                                             {&rb_current_page, 30},
                                                             {&rb_pages, 40},
                                                             {&sle_page_range, 50},
                                                             {&cbx_print_to_file, 60},
                                                             {&cbx_collate, 70},
                                                             {&cb_ok, 80},
                                                             {&cb_preview, 90},
                                                             {&sle_id, 100},
                                                             {&cb_cancel, 110},
                                                             {&cb_printer, 120},
                                                             {&ddlb_range, 130},
                                                             {&sle_document, 0},
                                                             {&sle_printer, 0}})
            control->SetTabOrder(order);

        rb_all.on_clicked.extend([this] { wf_page_range(rb_all); });
        rb_current_page.on_clicked.extend([this] { wf_page_range(rb_current_page); });
        rb_pages.on_clicked.extend([this] {
            wf_page_range(rb_pages);
            sle_page_range.SetFocus();
        });
        // The field can be entered without a click on `rb_pages`, so the button and
        // `is_page_range` are brought into line here as well.
        sle_page_range.on_getfocus.extend([this] {
            rb_pages.SetChecked(true);
            is_page_range = "p";
        });
        // The list counts from 1 and `rangeinclude` from 0: choosing the second entry, the even
        // pages, gives 2 - 1 = 1.
        ddlb_range.on_selectionchanged.extend([this](int index) { ii_range = index - 1; });
        cb_printer.on_clicked.extend([this] {
            PrintSetup();
            // Asked anew after the setup dialog. A printer set in the object itself still comes
            // first, so the name shown need not change.
            sle_printer.SetText(printer_name());
        });
        // The preview gets the DataWindow as it stands; the options chosen here are written to it
        // only by `print`.
        cb_preview.on_clicked.extend([this] { gf_cm_dw_printpreview(*idw_dw); });
        cb_cancel.on_clicked.extend([this] {
            ii_ret_val = not_logged;
            Close();
        });
        cb_ok.on_clicked.extend([this] { print(); });
    }

    void wf_page_range(const RadioButton& who) {
        if (&who == &rb_all || &who == &rb_current_page) {
            sle_page_range.SetText("");
            // Both choices need no typed range, so the field is emptied; "a" stands for all pages
            // and "c" for the current one.
            is_page_range = &who == &rb_all ? "a" : "c";
        } else if (&who == &rb_pages) {
            is_page_range = "p";
        }
    }

    void wf_accept_value(int plan_num, int succ_num) {
        ii_plan_num = plan_num;
        ii_succ_num = succ_num;
    }

protected:
    void open() override {
        const auto* parameter = message.get<s_cm_print_object>();
        // Closing here answers -1, the starting value of `ii_ret_val`.
        if (!parameter || !parameter->print_datawindow) {
            Close();
            return;
        }
        // The DataWindow stays the caller's and must outlive the dialog. Settings made through
        // this pointer remain on it after the dialog closes.
        idw_dw = parameter->print_datawindow;
        sle_printer.SetText(printer_name());
        sle_document.SetText(idw_dw->Describe("datawindow.print.DocumentName"));
        sle_id.SetText(parameter->print_id);
        is_page_range = "a";
        // Matches the first list entry selected below: 1 - 1 = 0.
        ii_range = 0;
        ddlb_range.SelectItem(1);
    }

    int closequery() override {
        message.put(ii_ret_val);
        return 0;
    }

private:
    /// The object's own printer, or else the application's.
    QString printer_name() const {
        const QString own = idw_dw->Describe("datawindow.printer");
        return own.isEmpty() ? current_printer() : own;
    }

    /// A range or a file left from an earlier print must not hold for this one, so both are always set.
    void print() {
        // The command is a row of assignments parted by spaces, so each later piece begins with
        // one.
        QString command = "datawindow.print.page.rangeinclude = " + QString::number(ii_range);
        command +=
            cbx_collate.Checked() ? " datawindow.print.collate = yes" : " datawindow.print.collate = no";
        command += " datawindow.print.page.range = " + quoted(chosen_pages());
        // An empty field adds nothing, and the number of copies already set in the object stays in
        // force.
        if (!em_copies.Text().isEmpty())
            command += " datawindow.print.copies = " + em_copies.Text();
        QString file;
        if (cbx_print_to_file.Checked()) {
            const std::optional<QString> chosen =
                GetFileSaveName({"打印到文件", "PRN", "打印文件(*.PRN),*.PRN", sle_document.Text()});
            // Backing out of the file dialog comes before the first `Modify`, so the object is
            // unchanged and the options can still be edited.
            if (!chosen)
                return;
            file = *chosen;
        }
        command += " datawindow.print.filename = " + quoted(file);

        // `Modify` answers with an error text, empty on success. After an error nothing is
        // printed, and the dialog stays open so that the entry can be corrected.
        if (const QString error = idw_dw->Modify(command); !error.isEmpty()) {
            MessageBox("打印设置错误", "错误信息 = " + error + "\r\n命令 = " + command);
            return;
        }
        // Taken before the print, so that the record's begin and end times enclose it; it serves
        // as the print time too.
        const DateTime begun = DateTime::now();
        idw_dw->Modify("DataWindow.Print.Preview.Buttons = Yes");
        if (print_telling_failure(*idw_dw) != printed)
            return;
        log(begun, DateTime::now(), Value(em_copies.Text()).integer());
        // `log` reports no result, so the caller gets 0 for a finished print even if its record
        // could not be saved.
        ii_ret_val = logged;
        Close();
    }

    QString chosen_pages() const {
        // The current page is the one on which the current row stands: for row 12 the object
        // evaluates `page()` at row 12.
        if (is_page_range == "c")
            return idw_dw->Describe(QString("evaluate('page()',%1)").arg(idw_dw->GetRow()));
        // For "a" the list is empty, which sets no limit on the pages.
        return is_page_range == "p" ? sle_page_range.Text() : QString();
    }

    /// The print was made, so a failure here is told and not held against it.
    void log(const DateTime& begun, const DateTime& ended, std::int64_t copies) {
        // Has no end condition of its own: it ends by the `return` after a commit or by the
        // `break` below.
        for (int attempt = 1;; ++attempt) {
            // A new guard for each attempt keeps the reading of the largest id and the insert in
            // one transaction, and makes a retry read that id afresh.
            TransactionGuard guard(sqlca);
            const Lookup largest = sqlca.look_up("SELECT max(id) FROM cd_print_record");
            // Each step runs only if the one before succeeded, with the commit last, so a failure
            // anywhere falls through to the rollback. A largest id of 41 gives the new record 42.
            if (!largest.failed() &&
                sqlca.execute(R"(
                    INSERT INTO cd_print_record (id, doc_name, doc_id, printer, print_time, require, begin_time,
                        end_time, plan_pages, succ_pages, erro_pages, print_result)
                    VALUES (:id, :doc_name, :doc_id, :printer, :begun, :user, :begun, :ended, :copies, :copies,
                        0, 'Y'))",
                              {{"id", largest.value.integer() + 1},
                               {"doc_name", sle_document.Text()},
                               {"doc_id", sle_id.Text()},
                               {"printer", sle_printer.Text()},
                               {"begun", begun},
                               {"user", gu_app_manager->is_user_id},
                               {"ended", ended},
                               {"copies", copies}}) &&
                guard.commit())
                return;
            guard.rollback();
            // Only a clash of ids is worth repeating, since the next attempt reads a new largest
            // id. Another error, or a clash on the fifth attempt, ends in the notice.
            if (sqlca.error != SqlError::UniqueKey || attempt == tries_on_a_clash)
                break;
        }
        show_notice("打印记录保存失败！\r\n" + sqlca.SQLErrText, Icon::Exclamation);
    }

    // "a" for all pages, "c" for the current page, "p" for the typed range.
    QString is_page_range;
    DataWindow* idw_dw = nullptr;
    int ii_range = 0;
    int ii_plan_num = 0;
    int ii_succ_num = 0;
    // Starts as -1, so that closing without a finished print reports that nothing was logged.
    int ii_ret_val = not_logged;

    // The group box comes first, so that what lies in it is drawn over it.
    Placed<GroupBox> gb_1{this, "gb_1", {40, 420, 1340, 440}, "页码范围"};
    Placed<SingleLineEdit> sle_id{this, "sle_id", {380, 220, 960, 76}};
    Placed<StaticText> st_6{this, "st_6", {60, 226, 300, 64}, "单据号："};
    Placed<CommandButton> cb_preview{this, "cb_preview", {1420, 166, 380, 104}, "预览"};
    Placed<SingleLineEdit> sle_document{this, "sle_document", {380, 128, 960, 76}};
    Placed<StaticText> st_5{this, "st_5", {60, 134, 300, 64}, "文档名："};
    // The order of the entries matters, because the position less one becomes `rangeinclude`: 0
    // all, 1 even, 2 odd.
    Placed<DropDownListBox> ddlb_range{
        this, "ddlb_range", {440, 890, 720, 400}, QStringList{"指定范围内的所有页", "偶数页", "奇数页"}};
    Placed<StaticText> st_4{this, "st_4", {60, 900, 380, 64}, "打印内容(&r)："};
    Placed<CommandButton> cb_printer{this, "cb_printer", {1420, 426, 380, 104}, "打印机(&t).."};
    Placed<CommandButton> cb_cancel{this, "cb_cancel", {1420, 296, 380, 104}, "放弃"};
    Placed<CheckBox> cbx_collate{this, "cbx_collate", {1420, 660, 440, 72}, "打印副本(&i)", true};
    Placed<CheckBox> cbx_print_to_file{this, "cbx_print_to_file", {1420, 572, 440, 72}, "打印到文件(&F)"};
    Placed<StaticText> st_3{
        this, "st_3", {100, 736, 1240, 110}, "指定页码或页码范围，用逗号隔开。例如： 2,5,8-10"};
    Placed<SingleLineEdit> sle_page_range{this, "sle_page_range", {560, 634, 740, 84}};
    Placed<RadioButton> rb_pages{this, "rb_pages", {100, 640, 440, 72}, "指定范围(&G)："};
    Placed<RadioButton> rb_current_page{this, "rb_current_page", {100, 560, 440, 72}, "当前页(&e)"};
    // Starts checked, in step with the "a" that `open` puts into `is_page_range`.
    Placed<RadioButton> rb_all{this, "rb_all", {100, 480, 440, 72}, "全部(&A)", true};
    // The mask admits up to five digits, and `print` places the text in its command without
    // quotes.
    Placed<EditMask> em_copies{this, "em_copies", {380, 312, 240, 84}, "#####"};
    Placed<StaticText> st_2{this, "st_2", {60, 322, 300, 64}, "打印份数："};
    Placed<SingleLineEdit> sle_printer{this, "sle_printer", {380, 36, 960, 76}};
    Placed<StaticText> st_1{this, "st_1", {60, 42, 300, 64}, "打印机："};
    Placed<CommandButton> cb_ok{this, "cb_ok", {1420, 36, 380, 104}, "打印"};
};
RIRI_WINDOW(w_cm_dw_print_options);

} // namespace riri
