#include "framework/dialogs/w_cm_response.h"
#include "runtime/ui/controls.h"

namespace riri {

/// Asks whether to print the training records or the trainees of the current record. Closes with "A" or
/// "B" for those, and with "C" however else it is closed.
class w_tr_course_prn_sel : public w_cm_response {
public:
    w_tr_course_prn_sel() : w_cm_response("选择打印窗口", {1280, 820}) { pb_ok.SetDefault(true); }

    void ue_ok() override {
        if (rb_1.Checked())
            answer_ = "A";
        else if (rb_2.Checked())
            answer_ = "B";
        Close();
    }

    void ue_cancel() override {
        answer_ = "C";
        Close();
    }

protected:
    void close() override { message.put(answer_); }

private:
    /// The close box and Escape cancel.
    QString answer_ = "C";

    Placed<GroupBox> gb_1{this, "gb_1", {55, 32, 1152, 400}};
    Placed<RadioButton> rb_1{this, "rb_1", {180, 120, 800, 88}, "打印培训记录", true};
    Placed<RadioButton> rb_2{this, "rb_2", {180, 256, 800, 88}, "打印培训职工"};
};

RIRI_WINDOW(w_tr_course_prn_sel);

} // namespace riri
