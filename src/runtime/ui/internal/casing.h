#pragma once

#include "runtime/ui/internal/watcher.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <memory>

class QMdiArea;

namespace riri {

/// What surrounds a window's contents on the screen: the system's frame, or a sub-window of the work space.
/// Positions and sizes are in pixels.
class Casing {
public:
    struct Style {
        bool title_bar = true;
        bool control_menu = true;
        bool resizable = false;
        bool minimize_box = false;
        bool maximize_box = false;
        bool modal = false;
        /// Stays in front of the window that was there before it.
        bool owned = false;
    };

    /// Without a work space, the contents become a window of their own.
    Casing(QWidget& contents, QMdiArea* work_space, Style style, std::function<void()> close_requested);
    ~Casing();

    QWidget& outer() const;
    /// Gives the contents that size, or as much of it as there is room for.
    void resize(QSize size);
    /// As near as it can go while wholly in view; without a position, to the middle.
    void move(std::optional<QPoint> position);
    void show();
    void activate();
    /// Takes it off the screen for good.
    void withdraw();

private:
    QRect room() const;
    QSize decoration() const;

    QWidget& contents_;
    Style style_;
    QPointer<QMdiSubWindow> sub_window_;
    std::unique_ptr<Watcher> closing_;
};

} // namespace riri
