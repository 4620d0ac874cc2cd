#include "shell/w_zkhm_mainframe.h"

#include "menu/module_menu.h"
#include "runtime/ui/application.h"
#include "shell/m_zkhm_mainframe.h"

namespace riri {

w_zkhm_mainframe::w_zkhm_mainframe() : w_cm_mainframe(std::make_unique<m_zkhm_mainframe>()) {
    SetTitle("人力资源系统");
    declare_module_events(module_groups());
    // Modules that no entry offers: the penalty types and the outside applicants keep their events, which do
    // nothing.
    for (const char* idle : {"ue_cd_penalty_type", "ue_er_rec_exotic"})
        declare_event(idle, [] {});
}

void w_zkhm_mainframe::declare_module_events(const std::vector<ModuleEntry>& lines) {
    for (const ModuleEntry& line : lines) {
        if (line.event.isEmpty())
            declare_module_events(line.lines);
        else
            declare_event(line.event, [&line] { wf_open_sheet(line.window); });
    }
}

void w_zkhm_mainframe::wf_open_sheet(const QString& window) {
    show_hourglass();
    Open(window);
}

} // namespace riri
