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

    /// Makes the progress bar transparent and keeps its designed width in `st_width`, as text, for the
    /// shares that later change the bar's own width.
    void prepare_progress();
    void show_user(const SessionUser& user, QDate today);
    void show_text(const QString& text);
    /// 0 makes the bar transparent and keeps its width. The share is not limited: above 100 the bar reaches
    /// past its panel, and below 0 it has a negative width, which shows nothing. If `st_width` holds no
    /// number the bar is 0 wide.
    void show_progress(std::int16_t percent);
    /// Lets the top and bottom lines, the line of text and the size grip reach the right end of a work space
    /// of that width; one of 10 or less leaves them.
    void stretch_to(int width);
};

} // namespace riri
