#include "common/external_function/u_cm_external_function_new.h"
#include "runtime/ui/printers.h"

namespace riri {

bool u_cm_external_function_new::uf_printer_setpapersize(std::uint16_t ai_width, std::uint16_t ai_height,
                                                         std::uint16_t ai_orient) const {
    constexpr int least = 100;
    constexpr int most = 50'000;
    const auto fits = [](int tenths) { return tenths >= least && tenths <= most; };
    if (!fits(ai_width) || !fits(ai_height) || !PaperChoice::is_orientation(ai_orient))
        return false;
    // The paper serves the rest of the session also where it cannot be kept for the next start.
    static_cast<void>(
        store_printer_defaults(current_printer(), {Paper{Paper::custom, ai_width, ai_height}, ai_orient}));
    return true;
}

} // namespace riri
