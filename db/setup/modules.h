#pragma once

#include <span>

namespace riri {

/// An entry of the main menu, on which rights can be granted. An entry that is none is open to everybody.
struct Module {
    /// Two digits for the menu and two for the entry. Stored rights refer to it, so it never changes.
    const char* code;
    const char* menu_entry;
    const char* name;
};

std::span<const Module> modules();

} // namespace riri
