/*
 * Runs a preview whose controls work on one copy of the opener's data, dw_print. open() must fill
 * the copy first, then sort it, join its lists to the shared data and show a page. After that the
 * handlers wired in the constructor write rulers, scale, zoom, page range and copies into the
 * copy's definition, and print() prints what the definition then holds. Scrolling posts the page
 * counter. The outcome of printing is kept in ib_printed, from which closequery() makes the
 * window's answer.
 */
#include "base/shared_data/share_datastore.h"
#include "common/print_preview/preview_commands.h"
#include "common/print_preview/w_cm_print_setup.h"
#include "framework/dialogs/w_cm_popup.h"
#include "runtime/ui/datawindow.h"
#include "runtime/ui/printer_setup.h"

namespace riri {
namespace {

// The per cent that typed_scale() takes for a null field.
constexpr int full_size = 100;
constexpr int highest_zoom = 1000;
constexpr int lowest_scale = 50;
// The mask "###" of em_1 has room for three digits, so this is the most that the field can show.
constexpr int highest_scale = 999;
constexpr int scale_step = 5;

/// In the column of commands.
constexpr Place at(int y, int height = 112, int indent = 0, int width = 400) {
    // With an indent, several controls share a row: at(768, 92, 110, 180) runs from x 4100 to
    // 4280, and cb_2 beside it starts at 4290.
    return {3990 + indent, y, width, height};
}

} // namespace

/// Shows a copy of a `DataWindow*` as pages, and prints them. Closes with 1 if it printed, otherwise with 0.
/// It is wide enough for an upright A4 sheet at full size.
class w_cm_dw_print_preview : public w_cm_popup {
public:
    w_cm_dw_print_preview() : w_cm_popup({}, {4450, 2300}) {
        SetKind(WindowKind::Response);
        pb_exit.SetCancel(true);
        // A zoom that the list lacks can be typed, which is why magnify() hangs on both the
        // modified and the selection event.
        ddlb_pre.SetAllowEdit(true);
        em_1.SetAlignment(Alignment::Center);

        // Posted, so that the page number is read after the scroll event has been dealt with.
        dw_print.on_scrollvertical.extend([this] { on_ue_set_page.post(); });
        leaf_with(dw_print, pb_first, pb_prior, pb_next, pb_last);
        cbx_rule.on_clicked.extend([this] { set(&dw::PrintSettings::rulers, cbx_rule.Checked()); });
        // The step starts from the number in the field, and set_scale() keeps it in range: at 52
        // the button asks for 47 and gets 50.
        cb_1.on_clicked.extend([this] { set_scale(typed_scale() - scale_step); });
        cb_2.on_clicked.extend([this] { set_scale(typed_scale() + scale_step); });
        em_1.on_modified.extend([this] { set_scale(typed_scale()); });
        ddlb_pre.on_modified.extend([this] { magnify(); });
        ddlb_pre.on_selectionchanged.extend([this](int) { magnify(); });
        pb_print.on_clicked.extend([this] { print(); });
        pb_select_print.on_clicked.extend([this] { select_printer(); });
        pb_pirnt_setup.on_clicked.extend([this] { ask_for_pages(); });
        pb_exit.on_clicked.extend([this] { Close(); });
    }

private:
    void open() override {
        w_cm_popup::open();
        // Without a `DataWindow*` in the message nothing is copied; the window still opens, with
        // the buttons below disabled.
        if (const auto* data = message.get<DataWindow*>())
            take_copy_of(**data);
        dw_print.Sort();
        // Must follow the copying, since it goes through the objects and child lists of the copied
        // definition.
        ue_sharechild();
        set(&dw::PrintSettings::rulers, true);
        set(&dw::PrintSettings::preview, true);
        dw_print.show_page(1);
        on_ue_set_page.post();

        SetTitle(dw_print.definition().print.document_name + "  预览");
        ddlb_pre.SetText("100%");
        em_1.SetData(dw_print.definition().zoom);
        // Without rows there is nothing to leaf through or print; the printer, scale and exit
        // controls stay usable.
        for (Control* button : std::initializer_list<Control*>{&pb_pirnt_setup, &pb_print, &pb_first,
                                                               &pb_last, &pb_prior, &pb_next})
            button->SetEnabled(dw_print.RowCount() > 0);
    }

    int closequery() override {
        // Put here and not in print(), so that the window also answers when it is closed without
        // printing.
        message.put(ib_printed ? 1 : 0);
        return 0;
    }

    /// A list that the opener has had no need to show yet is filled there first, so that neither leafing nor
    /// printing asks the database.
    void take_copy_of(const DataStore& data) {
        // A list found in the shared store is skipped, because ue_sharechild() supplies it later.
        // Hidden columns and data without rows need no list.
        for (const dw::Object& object : data.definition().objects)
            if (object.visible && object.kind == dw::Object::Kind::Column && data.RowCount() > 0 &&
                !gu_share_datastore->uf_find_datastore(object.edit.list_object))
                data.filled_child(object.name);
        // Must come after the loop, so that the state carries the lists just filled.
        dw_print.SetFullState(data.GetFullState());
    }

    // Lets the child lists of the copy show the rows of the shared store. An object whose list is
    // not in the store, or that has no child, is passed over.
    void ue_sharechild() {
        for (const dw::Object& object : dw_print.definition().objects)
            if (DataStore* shared = gu_share_datastore->uf_find_datastore(object.edit.list_object))
                if (DataStore* child = dw_print.GetChild(object.name))
                    shared->ShareData(*child);
    }

    void ue_set_page() {
        em_page.SetText(QString("%1/%2").arg(dw_print.page_in_view()).arg(dw_print.page_count()));
    }
    RIRI_EVENT(w_cm_dw_print_preview, ue_set_page);

    // `Setting` is deduced from both arguments, so the value must have exactly the type of the
    // member; hence the cast to int in magnify().
    template <class Setting>
    void set(Setting dw::PrintSettings::*setting, const Setting& value) {
        dw_print.modify([&](Definition& definition) { definition.print.*setting = value; });
    }

    // Null counts as 100, so ">" on a null field leads to 105.
    int typed_scale() const {
        return em_1.GetData().is_null() ? full_size : static_cast<int>(em_1.GetData().integer());
    }

    void set_scale(int per_cent) {
        per_cent = std::clamp(per_cent, lowest_scale, highest_scale);
        // The clamped number goes back into the field, so that field and definition agree: a typed
        // 20 turns into 50.
        em_1.SetData(per_cent);
        dw_print.modify([&](Definition& definition) { definition.zoom = per_cent; });
    }

    // Reads the text before the "%", so "150%" and "150" both give 150, and 5000 is cut to 1000.
    // Text that yields no number above zero leaves the zoom as it was.
    void magnify() {
        if (const std::int64_t per_cent = Value(ddlb_pre.Text().section('%', 0, 0)).integer(); per_cent > 0)
            set(&dw::PrintSettings::preview_zoom,
                static_cast<int>(std::min<std::int64_t>(per_cent, highest_zoom)));
        // Written from the definition and not from the input, so a refused entry gives way to the
        // zoom in force.
        ddlb_pre.SetText(QString::number(dw_print.definition().print.preview_zoom) + '%');
    }

    /// Any change of the copy lays its pages out again, now on the chosen paper.
    void select_printer() {
        PrintSetup();
        // Called for the change it makes to the copy: with an unchanged field it writes the same
        // zoom again. This happens after a cancelled dialog too.
        magnify();
    }

    void ask_for_pages() {
        // The page in view is looked up at once: "current page" chosen on page 3 stays page 3,
        // even if the clerk leafs on before printing.
        if (const std::optional<w_cm_print_setup::Choice> choice = w_cm_print_setup::ask()) {
            set(&dw::PrintSettings::page_range, choice->pages(dw_print.page_in_view()));
            set(&dw::PrintSettings::copies, choice->copies);
        }
    }

    void print() {
        // Set before Close(), because closequery() reads it. After a failure the window stays open
        // for another try.
        ib_printed = print_telling_failure(dw_print) == 1;
        if (ib_printed)
            Close();
    }

    bool ib_printed = false;

    Placed<DataWindow> dw_print{this, "dw_print", {14, 12, 3944, 2168}};
    Placed<pb_cm_firstpage> pb_first{this, "pb_first", at(12)};
    Placed<pb_cm_prevpage> pb_prior{this, "pb_prior", at(132)};
    Placed<pb_cm_nextpage> pb_next{this, "pb_next", at(252)};
    Placed<pb_cm_lastpage> pb_last{this, "pb_last", at(372)};
    Placed<StaticText> st_1{this, "st_1", at(512, 64, 0, 128), "页号"};
    Placed<StaticText> em_page{this, "em_page", at(512, 64, 128, 272), "", Alignment::Right};
    // Starts checked to match the rulers that open() switches on.
    Placed<CheckBox> cbx_rule{this, "cbx_rule", at(596, 72), "显示标尺", true};
    Placed<StaticText> st_font{this, "st_font", at(700, 64), "字体缩放："};
    Placed<CommandButton> cb_1{this, "cb_1", at(768, 92, 0, 100), "<"};
    Placed<EditMask> em_1{this, "em_1", at(768, 92, 110, 180), "###"};
    Placed<CommandButton> cb_2{this, "cb_2", at(768, 92, 300, 100), ">"};
    Placed<StaticText> st_scale{this, "st_scale", at(888, 64), "显示比例："};
    Placed<DropDownListBox> ddlb_pre{
        this, "ddlb_pre", at(956, 92),
        QStringList{"500%", "200%", "150%", "125%", "100%", "75%", "50%", "25%", "10%"}};
    Placed<pb_cm_print> pb_print{this, "pb_print", at(1112)};
    Placed<pb_cm_core> pb_select_print{this, "pb_select_print", at(1232), "打印机", "res\\printer.bmp"};
    Placed<pb_cm_core> pb_pirnt_setup{this, "pb_pirnt_setup", at(1352), "参数 ", "res\\printset.bmp"};
    Placed<pb_cm_exit> pb_exit{this, "pb_exit", at(2068)};
};
RIRI_WINDOW(w_cm_dw_print_preview);

} // namespace riri
