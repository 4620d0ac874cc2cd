#pragma once

namespace riri {

// Windows and controls are measured in layout units. At scale 1, where text is 12 pixels high,
// a pixel is 4.571 units across and 4 units down. The scale is chosen at start-up from the screen.

struct Size {
    int width = 0;
    int height = 0;
};

/// How a control follows a parent that is larger than designed: the share of the extra room by which it
/// moves and grows. A parent that is smaller than designed takes the missing room back the same way, as long
/// as that leaves every control inside, whole and clear of the others; otherwise everything shrinks in
/// proportion.
struct Anchors {
    double move_x = 0;
    double move_y = 0;
    double grow_x = 0;
    double grow_y = 0;

    friend constexpr Anchors operator|(Anchors a, Anchors b) {
        return {a.move_x + b.move_x, a.move_y + b.move_y, a.grow_x + b.grow_x, a.grow_y + b.grow_y};
    }
};

namespace anchor {
inline constexpr Anchors fixed{};
inline constexpr Anchors right{.move_x = 1};
inline constexpr Anchors bottom{.move_y = 1};
inline constexpr Anchors wide{.grow_x = 1};
inline constexpr Anchors tall{.grow_y = 1};
inline constexpr Anchors fill = wide | tall;
} // namespace anchor

/// Where a control lies in its parent. Without a width and height it has the size of its class.
struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Anchors anchors;
};

double ui_scale();
/// The height of ordinary (9 point) text, in pixels.
int text_pixels();
int pixels_x(int units);
int pixels_y(int units);
int units_x(int pixels);
int units_y(int pixels);
Size screen_size();

} // namespace riri
