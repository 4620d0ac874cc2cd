#pragma once

#include <QString>

#include <vector>

namespace riri {

/// A line of the main menu's module groups: an entry that opens a sheet, a separator, or a group of lines.
/// Each entry is also a module, on which rights are granted, so the menu and the databases that `riri-db`
/// sets up read this one table.
struct ModuleEntry {
    /// An entry's module: two digits for the group and two for the entry. Stored rights refer to the code,
    /// so it never changes.
    QString code;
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
    /// Shown in the rights sheet; empty where it is the entry's text.
    QString module_name;
};

/// In the order of the menu bar.
const std::vector<ModuleEntry>& module_groups();
/// The entries of the groups at any depth, without separators and groups, in the order of the menu.
std::vector<const ModuleEntry*> module_entries();

/// A module as `sg_module` holds it.
struct Module {
    QString code;
    QString name;
    /// The name of its menu entry.
    QString object;
};

/// One for each entry of the module groups, in the order of the menu.
std::vector<Module> modules();

} // namespace riri
