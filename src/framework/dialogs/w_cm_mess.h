#pragma once

#include "framework/dialogs/w_cm_response.h"
#include "runtime/ui/controls.h"

namespace riri {

/// Shows the text that it is opened with, to be read and scrolled, until OK or Cancel; both only close it.
/// What the clerk types into the text reaches nobody.
class w_cm_mess : public w_cm_response {
public:
    w_cm_mess();

    void ue_ok() override { Close(); }
    void ue_cancel() override { Close(); }

protected:
    void open() override;

private:
    Placed<Tab> tab_1{this, "tab_1", {37, 24, 1914, 820}};
    Placed<TabPage> tabpage_1{&tab_1, "tabpage_1", {}, "信息显示"};
    Placed<MultiLineEdit> mle_1{&tabpage_1, "mle_1", {18, 16, 1840, 660}};
};

} // namespace riri
