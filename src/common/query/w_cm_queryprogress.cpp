#include "framework/buttons/buttons.h"
#include "framework/datawindow/retrieve_progress.h"
#include "framework/dialogs/w_cm_popup.h"
#include "runtime/ui/controls.h"

namespace riri {

/// Counts the rows of a retrieve up to the number that it is opened with, and offers to stop it.
class w_cm_queryprogress : public w_cm_popup, public RetrieveProgress {
public:
    w_cm_queryprogress() : w_cm_popup("状态提示", {1888, 384}) {
        SetResizable(true);
        pb_cancel.on_clicked.extend([this] { ib_cancel = true; });
    }

    void wf_setstatus(const QString& status) override { st_status.SetText(status); }

protected:
    void open() override {
        st_count.SetText('/' + QString::number(message.number));
        w_cm_popup::open();
    }

private:
    Placed<StaticText> sle_1{this, "sle_1", {23, 44, 1312, 68}, "正在检索数据，请稍候......"};
    Placed<StaticText> st_1{this, "st_1", {14, 148, 398, 68}, "已检索记录数："};
    Placed<StaticText> st_status{this, "st_status", {416, 148, 411, 68}, "", Alignment::Center};
    Placed<StaticText> st_count{this, "st_count", {841, 148, 507, 68}};
    Placed<pb_cm_cancel> pb_cancel{this, "pb_cancel", {1463, 136}};
};

RIRI_WINDOW(w_cm_queryprogress);

} // namespace riri
