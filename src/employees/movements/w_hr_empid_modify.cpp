#include "framework/dialogs/w_cm_response.h"
#include "runtime/ui/controls.h"

namespace riri {

/// Asks for the number that an employee has after a movement. It is opened with the present number, and
/// closes with what was typed or, when cancelled, with the present one.
class w_hr_empid_modify : public w_cm_response {
public:
    w_hr_empid_modify() : w_cm_response("请输入调动后的职工编号", {1300, 640}) {
        constexpr int longest_number = 30;
        sle_old_empnum.SetDisplayOnly(true);
        sle_old_empnum.SetTabOrder(0);
        sle_new_empnum.SetTabOrder(10);
        sle_new_empnum.SetLimit(longest_number);
        pb_ok.SetDefault(true);
    }

protected:
    void open() override {
        w_cm_response::open();
        sle_old_empnum.SetText(message.text);
    }

    void ue_ok() override { CloseWithReturn(sle_new_empnum.Text().trimmed()); }
    void ue_cancel() override { CloseWithReturn(sle_old_empnum.Text()); }

private:
    Placed<StaticText> st_1{this, "st_1", {46, 74, 380, 64}, "原职工编号：", Alignment::Right};
    Placed<SingleLineEdit> sle_old_empnum{this, "sle_old_empnum", {440, 60, 770, 92}};
    Placed<StaticText> st_2{this, "st_2", {46, 206, 380, 64}, "新职工编号：", Alignment::Right};
    Placed<SingleLineEdit> sle_new_empnum{this, "sle_new_empnum", {440, 192, 770, 92}};
};

RIRI_WINDOW(w_hr_empid_modify);

} // namespace riri
