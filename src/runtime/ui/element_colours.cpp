#include "runtime/ui/element_colours.h"

#include "runtime/ui/look/theme.h"

#include <array>

namespace riri {

std::optional<std::uint32_t> element_colour(int element) {
    using namespace theme;
    // 25 has never named a part.
    static const std::array<std::optional<QColor>, 31> elements{
        face,          // 0 scroll bar
        workspace,     // 1 desktop
        accent,        // 2 active title bar
        border,        // 3 inactive title bar
        face,          // 4 menu
        field,         // 5 window
        border,        // 6 window frame
        text,          // 7 menu text
        text,          // 8 window text
        field,         // 9 active title text
        accent,        // 10 active border
        border,        // 11 inactive border
        workspace,     // 12 workspace behind the sheets
        accent,        // 13 selection
        field,         // 14 selected text
        face,          // 15 button face
        border,        // 16 button shadow
        disabled_text, // 17 disabled text
        text,          // 18 button text
        text,          // 19 inactive title text
        field,         // 20 button highlight
        quiet_text,    // 21 dark shadow
        field,         // 22 light edge
        text,          // 23 tip text
        field,         // 24 tip background
        std::nullopt,  // 25
        accent,        // 26 hot-tracked item
        accent,        // 27 active title gradient
        border,        // 28 inactive title gradient
        accent,        // 29 menu selection
        face,          // 30 menu bar
    };
    if (element < 0 || element >= static_cast<int>(elements.size()) || !elements[element])
        return std::nullopt;
    const QColor& colour = *elements[element];
    return static_cast<std::uint32_t>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

} // namespace riri
