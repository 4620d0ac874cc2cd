#pragma once

#include "runtime/ui/datawindow.h"

#include <cstdint>

namespace riri {

struct SessionUser;

/// The strip along the bottom of the frame: unit, user, date, a progress bar and a line of text.
/// The last two are painted at once, since they tell of scripts that are still running.
class StatusBar : public DataWindow {
public:
    StatusBar();

    void show_user(const SessionUser& user, QDate today);
    void show_text(const QString& text);
    /// 0 hides the bar and keeps its width. The share is not limited: above 100 the bar reaches past its
    /// panel, and below 0 it has a negative width, which shows nothing.
    void show_progress(std::int16_t percent);
    /// Lets the line of text reach the right end of a bar of that width.
    void stretch_to(int width);

private:
    const int full_progress_width_;
};

} // namespace riri
