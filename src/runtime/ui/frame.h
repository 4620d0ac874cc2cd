#pragma once

#include "runtime/ui/menu.h"
#include "runtime/ui/window.h"

namespace riri {

enum class Arrangement { SideBySide = 0, Cascade = 2, Stacked = 4 };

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

    void arrange(Control& child) override;

public:
    RIRI_EVENT(Frame, menu_selected);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The open frame, if there is one.
Ref<Frame> main_frame();

} // namespace riri
