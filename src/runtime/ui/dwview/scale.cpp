/*
 * Turns a report's design units into pixels at one magnification and makes fonts to match.
 * Positions across include the margin and the stretches of widened cells, while plain widths leave
 * out both; rect combines the two.
 */
#include "runtime/ui/dwview/scale.h"

#include "runtime/ui/look/theme.h"
#include "runtime/ui/units.h"

namespace riri::dwview {
namespace {

constexpr double pixels_per_unit_across = 7.0 / 32;
constexpr double pixels_per_unit_down = 1.0 / 4;
constexpr double pixels_per_point = 96.0 / 72;
constexpr double ordinary_points = 9;

} // namespace

Scale::Scale(double magnification)
    : magnification_(magnification), per_x_(magnification * pixels_per_unit_across),
      per_y_(magnification * pixels_per_unit_down), per_point_(magnification * pixels_per_point) {}

Scale Scale::of_screen(int zoom) {
    // A zoom below 1 counts as 1 percent, which keeps the factor above zero for the division in
    // units_of_width.
    const double factor = std::max(zoom, 1) / 100.0;
    Scale scale(ui_scale() * factor);
    scale.per_point_ = text_pixels() / ordinary_points * factor;
    return scale;
}

// Stretches must run from left to right, as the loop stops at the first that begins at or beyond
// the position. At magnification 1 without a margin, a stretch of 10 over 320 to 640 puts 480 at
// 105 + 5 = 110 and 640 at 150.
int Scale::x(int units) const {
    double pixels = margin_ + units * per_x_;
    for (const Stretch& stretch : stretches_) {
        if (units <= stretch.left)
            break;
        pixels += units >= stretch.right
                      ? stretch.extra
                      : double(stretch.extra) * (units - stretch.left) / (stretch.right - stretch.left);
    }
    return qRound(pixels);
}

int Scale::y(int units) const {
    return qRound(units * per_y_);
}

int Scale::width(int units) const {
    return qRound(units * per_x_);
}

int Scale::units_of_width(int pixels) const {
    return qRound(pixels / per_x_);
}

QRect Scale::rect(const dw::Object& object) const {
    QPoint corner(x(object.x), y(object.y));
    if (object.kind == dw::Object::Kind::Picture) {
        // A picture keeps its size, and its distance from the right edge of a widened cell.
        for (const Stretch& stretch : stretches_)
            if (object.x > stretch.left && object.x < stretch.right)
                corner.setX(x(stretch.right) - width(stretch.right - object.x));
        return {corner, QSize(width(object.width), y(object.height))};
    }
    // Edges are rounded, not sizes, so neighbours meet without a gap: at a quarter pixel per unit,
    // heights of 6 stacked from 0 become 2 and 1.
    return {corner, QSize(x(object.x + object.width) - corner.x(), y(object.y + object.height) - corner.y())};
}

QFont Scale::font(const dw::Font& wanted) const {
    // Fonts are kept by the wanted font alone, so the scale's sizes must be settled before the
    // first call.
    for (const auto& [known, font] : fonts_)
        if (known == wanted)
            return font;
    QFont font = theme::font(wanted.face, ordinary_points, wanted.weight);
    // A negative height is in points, a positive one in design units: at magnification 1, both -9
    // and 48 give 12 pixels.
    const double pixels = wanted.height < 0 ? -wanted.height * per_point_ : wanted.height * per_y_;
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return fonts_.emplace_back(wanted, font).second;
}

int Scale::dots(double count) const {
    return std::max(1, qRound(count * magnification_));
}

} // namespace riri::dwview
