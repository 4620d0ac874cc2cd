#pragma once

#include "framework/frame/w_cm_mainframe.h"

namespace riri {

struct ModuleEntry;

/// The main window. It has an event for each module of its menu, which opens that module's sheet.
class w_zkhm_mainframe : public w_cm_mainframe {
public:
    w_zkhm_mainframe();

protected:
    void ue_cm_relogin_success() override { on_ue_cm_refresh_share_data(); }

private:
    void declare_module_events(const std::vector<ModuleEntry>& lines);
    /// A sheet that is open already comes to the front.
    static void wf_open_sheet(const QString& window);
};

} // namespace riri
