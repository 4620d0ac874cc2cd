#pragma once

#include "runtime/ui/dwview/view.h"

#include <QImage>

namespace riri {

/// Where the list draws anything above that object of its header, in the part of the report in view:
/// across the viewport, an empty range if nothing is drawn there.
inline std::pair<int, int> ink_above(DataWindow& list, const QString& object) {
    const QRect below = *list.view().reveal(0, object);
    const QImage seen = list.view().viewport()->grab().toImage();
    int left = seen.width(), right = -1;
    for (int y = 0; y < below.top(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (qGray(seen.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

/// A title that stands in the middle of the view, whatever the width of the report below it.
#define EXPECT_TITLE_IN_VIEW(list, object)                                                                   \
    do {                                                                                                     \
        const auto [left, right] = ink_above(list, object);                                                  \
        const int width = (list).view().viewport()->width();                                                 \
        EXPECT_GT(right - left, 40) << "nothing is drawn above " << object;                                  \
        EXPECT_NEAR(left + right, width, width / 10) << "not in the middle: " << left << " to " << right;    \
    } while (false)

} // namespace riri
