#pragma once

#include "runtime/ui/menu.h"
#include "runtime/ui/window.h"

#include <cstdint>

namespace riri {

enum class Arrangement { SideBySide = 0, Cascade = 2, Stacked = 4 };

/// The commands of a sheet's control menu, under the numbers that the system gives them.
enum class SystemCommand : std::uint16_t {
    Size = 0xF000,
    Move = 0xF010,
    Minimize = 0xF020,
    Maximize = 0xF030,
    NextWindow = 0xF040,
    Close = 0xF060,
    Restore = 0xF120,
};

/// The main window: menu bar, toolbar, the work space in which sheets open, and a status bar.
/// It opens maximised. Closing it closes its sheets, any of which can refuse, and ends the application.
class Frame : public Window {
public:
    Frame();
    ~Frame() override;

    /// The last group on the bar with `ShiftToRight` also lists the open sheets.
    void SetMenu(std::unique_ptr<Menu> menu);
    Menu* MenuID() const;
    /// Keeps one of its controls along the bottom edge, as wide as the frame.
    void SetStatusBar(Control& bar);

    Ref<Window> GetActiveSheet() const;
    /// Oldest first.
    std::vector<Window*> sheets() const;
    void ArrangeSheets(Arrangement arrangement);

    QStringList picture_names() const override;

protected:
    /// The highlighted menu entry changed; null when the menu is left.
    virtual void menu_selected(MenuItem* /*item*/) {}
    /// The highlight of a sheet's control menu moved to the command of that `SystemCommand` number; 0 when
    /// it rests on an entry without one, and when the menu closes.
    virtual void control_menu_selected(std::uint16_t /*itemid*/) {}

    void arrange(Control& child) override;

public:
    RIRI_EVENT(Frame, menu_selected);
    RIRI_EVENT(Frame, control_menu_selected);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The open frame, if there is one.
Ref<Frame> main_frame();

} // namespace riri
