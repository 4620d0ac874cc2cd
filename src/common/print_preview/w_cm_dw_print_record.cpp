#include "runtime/ui/controls.h"
#include "runtime/ui/window.h"

namespace riri {
namespace {

constexpr dw::Color navy = 0x800000;
constexpr dw::Color silver = 0xc0c0c0;
constexpr QChar separator = u'\a';
/// Each half of the answer has as many digits, so the fields take no more.
constexpr int digits = 8;

QString eight_digits(const QString& pages) {
    return QString("%1").arg(Value(pages).integer(), digits, 10, QChar('0'));
}

} // namespace

/// Asks how many pages of a print came out. It is opened with the document, the printer and the planned
/// pages, parted by the character 7, and closes with the pages printed and the planned ones, eight digits
/// each: "0000001200000015".
class w_cm_dw_print_record : public Window {
public:
    w_cm_dw_print_record() : Window(WindowKind::Response) {
        SetTitle("打印结果确认");
        Resize(1650, 580);
        for (SingleLineEdit* shown : {&sle_doc_name, &sle_printer}) {
            shown->SetDisplayOnly(true);
            shown->SetBorder(Border::None);
            shown->SetTextColor(navy);
            shown->SetBackColor(silver);
        }
        em_pnum.SetDisplayOnly(true);
        em_pnum.SetBackColor(silver);
        for (StaticText* label : {&st_2, &st_6, &st_1, &st_4})
            label->SetEnabled(false);
        em_snum.SetTabOrder(10);
        cb_ok.SetTabOrder(20);
        for (Control* other : std::initializer_list<Control*>{&sle_doc_name, &sle_printer, &em_pnum})
            other->SetTabOrder(0);
        cb_ok.SetDefault(true);
        cb_ok.on_clicked.extend([this] { Close(); });
    }

    void wf_set_value(const QString& /*doc_name*/, const QString& /*printer*/, int /*plan_page*/) {}

protected:
    void open() override {
        const QString parameter = message.text.trimmed();
        const qsizetype first = parameter.indexOf(separator);
        const qsizetype second = first < 0 ? -1 : parameter.indexOf(separator, first + 1);
        if (second < 0)
            return;
        sle_doc_name.SetText(parameter.left(first));
        sle_printer.SetText(parameter.mid(first + 1, second - first - 1));
        em_pnum.SetText(parameter.mid(second + 1));
        em_snum.SetText(em_pnum.Text());
    }

    /// Also against the close box: no more pages can have come out than were planned.
    int closequery() override {
        if (Value(em_pnum.Text()).integer() < Value(em_snum.Text()).integer()) {
            em_pnum.SetFocus();
            return 1;
        }
        message.put(eight_digits(em_snum.Text()) + eight_digits(em_pnum.Text()));
        return 0;
    }

private:
    Placed<SingleLineEdit> sle_doc_name{this, "sle_doc_name", {500, 40, 700, 76}};
    Placed<StaticText> st_2{this, "st_2", {40, 46, 440, 64}, "打印内容："};
    Placed<SingleLineEdit> sle_printer{this, "sle_printer", {500, 140, 700, 76}};
    Placed<StaticText> st_6{this, "st_6", {40, 146, 440, 64}, "打印机："};
    Placed<EditMask> em_pnum{this, "em_pnum", {500, 236, 320, 84}, "#######0"};
    Placed<StaticText> st_1{this, "st_1", {40, 246, 440, 64}, "本次计划打印页："};
    Placed<EditMask> em_snum{this, "em_snum", {500, 340, 320, 84}, "#######0"};
    Placed<StaticText> st_4{this, "st_4", {40, 350, 440, 64}, "成功打印页："};
    Placed<CommandButton> cb_ok{this, "cb_ok", {1260, 36, 320, 104}, "确定"};
};
RIRI_WINDOW(w_cm_dw_print_record);

} // namespace riri
