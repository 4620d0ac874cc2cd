#pragma once

namespace riri {

class Window;

/// Centres a dialog across the screen, with two fifths of the free height above it.
void gf_cm_center_window(Window& window);
/// Centres a sheet across the frame's work space, with one fifth of the free height above it.
void gf_cm_center_window_inmdi(Window& window);

} // namespace riri
