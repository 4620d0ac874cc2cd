#pragma once

#include "runtime/ui/menu.h"

namespace riri {

/// What every main menu has: the system group, the sheets' shortcut keys and the window group.
class m_cm_mainframe : public Menu {
public:
    m_cm_mainframe();

protected:
    /// Posts the event to the frame. It runs with the entry as the module whose rights a sheet gets.
    void mf_sendmessage(const QString& event, const MenuItem& module);
    /// Posts the event to the active sheet, if there is one. A dialog that opens meanwhile drops it.
    void mf_postshortcut(const QString& event);
    /// Adds an entry that calls `mf_sendmessage`.
    void add_command(MenuItem& group, MenuEntry entry, const QString& event);

private:
    void add_system_group();
    void add_shortcut_group();
    void add_window_group();
    void lock();
};

} // namespace riri
