/*
 * Turns the table of modules into menu items by recursion, so groups nest as deep as the table
 * does.
 */
#include "shell/m_zkhm_mainframe.h"

#include "menu/module_menu.h"

namespace riri {

m_zkhm_mainframe::m_zkhm_mainframe() {
    find_item("m_cm_window")->SetText("窗口(&W)");
    add_lines(*this, module_groups());
}

void m_zkhm_mainframe::add_lines(MenuItem& parent, const std::vector<ModuleEntry>& lines) {
    for (const ModuleEntry& line : lines) {
        const MenuEntry entry{
            .name = line.name, .Text = line.text, .MicroHelp = line.help, .Visible = line.visible};
        // A line without an event becomes a parent, and its own lines go under it.
        if (line.event.isEmpty())
            add_lines(parent.add(entry), line.lines);
        else
            add_command(parent, entry, line.event);
    }
}

} // namespace riri
