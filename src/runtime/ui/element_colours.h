#pragma once

#include <cstdint>
#include <optional>

namespace riri {

/// The theme's colour of a part of the screen, named by the numbers that programs have long used for them
/// (5 a window, 8 its text, 13 a selection, 15 a button's face, ... up to 30), as a colour number: red + 256
/// green + 65536 blue, which any colour property takes. Nothing for a number that names no part.
std::optional<std::uint32_t> element_colour(int element);

} // namespace riri
