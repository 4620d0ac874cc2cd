#pragma once

#include <QString>

#include <vector>

namespace riri {

/// A line of the main menu's module groups: an entry that opens a sheet, a separator, or a group of lines.
struct ModuleEntry {
    /// The rights tables know a module by this name (`sg_module.smodule_object`).
    QString name;
    QString text;
    /// The frame's event that the entry posts, and the window which that event opens.
    QString event;
    QString window;
    /// For the status bar.
    QString help;
    bool visible = true;
    std::vector<ModuleEntry> lines;
};

/// In the order of the menu bar.
const std::vector<ModuleEntry>& module_groups();

} // namespace riri
