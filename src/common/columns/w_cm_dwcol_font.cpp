/*
 * Edits the text, font and alignment of one object in a DataWindow's definition, with each change
 * applied at once. Opening loads the object into text_, font_ and alignment_ and from there into
 * the controls. Each control's event then updates its own member and writes all three back through
 * wf_set_fontattrib. The object is looked up by name for every read and write, and if it or its
 * DataWindow is gone, the call does nothing.
 */
#include "base/datawindow/dialog_parameters.h"
#include "framework/dialogs/w_cm_response.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/datawindow.h"

namespace riri {
namespace {

constexpr int normal = 400;
constexpr int bold = 700;

const QStringList faces{"宋体", "黑体", "楷体", "隶书", "幼圆", "仿宋"};
const QStringList sizes = QString("8 9 10 11 12 14 16 18 20 22 24 26 28 36 48 72").split(' ');

} // namespace

/// Opened with an `st_cm_dwcol_object`: restyles that text, such as a heading, as the clerk watches. It
/// floats beside the sheet, which may close before it does. Cancel closes it and undoes nothing.
class w_cm_dwcol_font : public w_cm_response {
public:
    w_cm_dwcol_font() : w_cm_response("字体设置", {1669, 788}) {
        SetKind(WindowKind::Popup);
        SetMinimizeBox(true);
        pb_ok.Move(919, 544);
        pb_cancel.Move(1275, 544);
        sle_1.SetLimit(255);
        write_after(sle_1.on_enchange, [this] { text_ = sle_1.Text(); });
        write_after(ddlb_1.on_selectionchanged, [this] { font_.face = ddlb_1.Text(); });
        // A negative font height counts points in a DataWindow, so a choice of "12" is stored as
        // -12. wf_get_fontattrib drops the sign again for display.
        write_after(ddlb_2.on_selectionchanged, [this] { font_.height = -ddlb_2.Text().toInt(); });
        write_after(cbx_1.on_clicked, [this] { font_.weight = cbx_1.Checked() ? bold : normal; });
        write_after(cbx_2.on_clicked, [this] { font_.italic = cbx_2.Checked(); });
        write_after(cbx_3.on_clicked, [this] { font_.underline = cbx_3.Checked(); });
        write_after(rb_1.on_clicked, [this] { alignment_ = Alignment::Left; });
        write_after(rb_2.on_clicked, [this] { alignment_ = Alignment::Center; });
        write_after(rb_3.on_clicked, [this] { alignment_ = Alignment::Right; });
    }

    // Writes the held values once more and does not itself close the window.
    void ue_ok() override { wf_set_fontattrib(); }
    void ue_cancel() override { Close(); }

protected:
    void open() override {
        w_cm_response::open();
        // Opened without a parameter, the window has no object to edit, and its controls then
        // write nothing.
        if (const auto* given = message.get<st_cm_dwcol_object>())
            wf_init_dwcol(given->datawindow, given->column);
    }

private:
    template <class Event>
    void write_after(Event& event, std::function<void()> change) {
        // The change is captured by value because the handler outlives the constructor's lambda.
        // It runs before the write, which would otherwise store the old value.
        event.extend([this, change] {
            change();
            wf_set_fontattrib();
        });
    }

    void wf_init_dwcol(DataWindow* data, const QString& object) {
        // Both parts of the target must be set before the attributes are read, since
        // edited_object() needs the control and the name.
        idw_data = data;
        is_column = object;
        wf_get_fontattrib();
    }

    const dw::Object* edited_object() const {
        // Null if the control is gone or its definition has no object of that name, so callers
        // test the result.
        return idw_data ? idw_data->definition().object(is_column) : nullptr;
    }

    void wf_get_fontattrib() {
        const dw::Object* object = edited_object();
        if (!object)
            return;
        // The members are filled before the controls, so that if setting a control raises its
        // event, the write puts back the values just loaded.
        text_ = object->text;
        font_ = object->font;
        alignment_ = object->alignment;
        sle_1.SetText(text_);
        ddlb_1.SetText(font_.face);
        ddlb_2.SetText(QString::number(std::abs(font_.height)));
        // Only a weight of exactly 700 ticks the box. A weight of 600 shows as not bold and is
        // kept until the clerk clicks the box.
        cbx_1.SetChecked(font_.weight == bold);
        cbx_2.SetChecked(font_.italic);
        cbx_3.SetChecked(font_.underline);
        rb_1.SetChecked(alignment_ == Alignment::Left);
        rb_2.SetChecked(alignment_ == Alignment::Center);
        rb_3.SetChecked(alignment_ == Alignment::Right);
    }
    RIRI_EVENT(w_cm_dwcol_font, wf_get_fontattrib);

    void wf_set_fontattrib() {
        if (!edited_object())
            return;
        idw_data->modify([this](Definition& definition) {
            // The lookup is repeated because modify hands over a definition that can be changed;
            // the test above makes sure that the name is found.
            dw::Object& object = *definition.object(is_column);
            object.text = text_;
            object.font = font_;
            object.alignment = alignment_;
        });
    }

    Ref<DataWindow> idw_data;
    QString is_column;
    QString text_;
    dw::Font font_;
    Alignment alignment_ = Alignment::Left;

    Placed<SingleLineEdit> sle_1{this, "sle_1", {46, 24, 1563, 96}};
    Placed<DropDownListBox> ddlb_1{this, "ddlb_1", {50, 184, 302, 92}, faces};
    Placed<DropDownListBox> ddlb_2{this, "ddlb_2", {443, 184, 187, 92}, sizes};
    Placed<CheckBox> cbx_1{this, "cbx_1", {731, 192, 247, 76}, "加粗"};
    Placed<CheckBox> cbx_2{this, "cbx_2", {1024, 192, 247, 76}, "斜体"};
    Placed<CheckBox> cbx_3{this, "cbx_3", {1303, 192, 247, 76}, "下划线"};
    Placed<GroupBox> gb_1{this, "gb_1", {699, 296, 901, 164}, "对齐方式："};
    Placed<RadioButton> rb_1{this, "rb_1", {727, 364, 247, 76}, "左对齐"};
    Placed<RadioButton> rb_2{this, "rb_2", {1019, 364, 247, 76}, "居中"};
    Placed<RadioButton> rb_3{this, "rb_3", {1307, 364, 247, 76}, "右对齐"};
};

RIRI_WINDOW(w_cm_dwcol_font);

} // namespace riri
