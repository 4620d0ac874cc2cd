#include "runtime/ui/units.h"

#include <QGuiApplication>
#include <QScreen>

namespace riri {
namespace {

constexpr double units_across = 4.571;
constexpr double units_down = 4;
constexpr int smallest_text = 12;
constexpr int largest_text = 20;

/// The text height at which a standard sheet fills most of the maximised frame's height, and the widest sheet
/// still fits across. The scale follows from it, so that text and places keep their proportion exactly.
int fitting_text_pixels() {
    constexpr int standard_height = 1940;
    constexpr int widest_sheet = 5250;
    constexpr int frame_bars = 110;
    constexpr double share = 0.92;
    const QSize room = QGuiApplication::primaryScreen()->availableSize();
    const double fit = std::min(room.width() * units_across / widest_sheet,
                                (room.height() - frame_bars) * units_down / standard_height * share);
    return std::clamp(static_cast<int>(smallest_text * fit), smallest_text, largest_text);
}

} // namespace

int text_pixels() {
    static const int pixels = fitting_text_pixels();
    return pixels;
}

double ui_scale() {
    return static_cast<double>(text_pixels()) / smallest_text;
}

int pixels_x(int units) {
    return qRound(units * ui_scale() / units_across);
}

int pixels_y(int units) {
    return qRound(units * ui_scale() / units_down);
}

int units_x(int pixels) {
    return qRound(pixels * units_across / ui_scale());
}

int units_y(int pixels) {
    return qRound(pixels * units_down / ui_scale());
}

Size screen_size() {
    const QSize size = QGuiApplication::primaryScreen()->size();
    return {units_x(size.width()), units_y(size.height())};
}

} // namespace riri
