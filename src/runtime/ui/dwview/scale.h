#pragma once

#include "runtime/datawindow/definition.h"

#include <QFont>
#include <QRect>

#include <vector>

namespace riri::dwview {

/// Turns a definition's layout units and fonts into a device's pixels. Some stretches of the width may be
/// drawn wider than designed; whatever lies to their right, or spans them, follows.
class Scale {
public:
    /// `extra` pixels for the units from `left` to `right`.
    struct Stretch {
        int left;
        int right;
        int extra;
    };

    Scale() = default;
    /// `magnification` is 1 at 96 pixels to the inch.
    explicit Scale(double magnification);
    /// The application's scale, at a zoom in per cent.
    static Scale of_screen(int zoom = 100);

    /// Narrows everything, but not the text.
    void squeeze(double factor) { per_x_ *= factor; }
    /// Pixels left free before the first unit.
    void set_margin(int pixels) { margin_ = pixels; }
    /// From left to right, without overlaps.
    void set_stretches(std::vector<Stretch> stretches) { stretches_ = std::move(stretches); }

    int x(int units) const;
    int y(int units) const;
    /// A length across, as designed, and back.
    int width(int units) const;
    int units_of_width(int pixels) const;
    QRect rect(const dw::Object& object) const;
    QFont font(const dw::Font& wanted) const;
    /// A length given in pixels at magnification 1; never less than a pixel.
    int dots(double count) const;
    /// Whether objects and texts come out as large in both, whatever their margins and stretches.
    bool sizes_as(const Scale& other) const {
        return magnification_ == other.magnification_ && per_x_ == other.per_x_ && per_y_ == other.per_y_ &&
               per_point_ == other.per_point_;
    }

private:
    double magnification_ = 1;
    double per_x_ = 1;
    double per_y_ = 1;
    double per_point_ = 1;
    int margin_ = 0;
    std::vector<Stretch> stretches_;
    mutable std::vector<std::pair<dw::Font, QFont>> fonts_;
};

} // namespace riri::dwview
