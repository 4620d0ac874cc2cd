/*
 * Places a window midway across an area but above the middle in height; sheets fall back to the
 * screen when there is no main frame.
 */
#include "base/windows/centring.h"

#include "runtime/ui/frame.h"

namespace riri {
namespace {

void center(Window& window, Size area, int fifths_above) {
    // An area 1000 high, a window of 500 and 2 fifths give 500 * 2 / 5 = 200 above.
    window.Move((area.width - window.Width()) / 2, (area.height - window.Height()) * fifths_above / 5);
}

} // namespace

void gf_cm_center_window(Window& window) {
    center(window, screen_size(), 2);
}

void gf_cm_center_window_inmdi(Window& window) {
    const Ref<Frame> frame = main_frame();
    center(window, frame ? Size{frame->WorkSpaceWidth(), frame->WorkSpaceHeight()} : screen_size(), 1);
}

} // namespace riri
