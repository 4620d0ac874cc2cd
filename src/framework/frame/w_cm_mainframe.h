#pragma once

#include "framework/frame/m_cm_mainframe.h"
#include "framework/frame/status_bar.h"
#include "runtime/ui/frame.h"

#include <map>

namespace riri {

/// The ancestor of the main window. It runs the login, shows who works and what goes on in its status bar,
/// and asks before the application ends.
class w_cm_mainframe : public Frame {
public:
    explicit w_cm_mainframe(std::unique_ptr<m_cm_mainframe> menu = std::make_unique<m_cm_mainframe>());

    void setmicrohelp(const QString& text) { dw_frame_status_bar.show_text(text); }

protected:
    void open() override;
    int closequery() override;
    void resize(int newwidth, int /*newheight*/) override { dw_frame_status_bar.stretch_to(newwidth); }
    void menu_selected(MenuItem* item) override { ue_cm_menu_selected(item); }
    void control_menu_selected(std::uint16_t itemid) override { ue_cm_menu_selected(itemid); }

    /// The first login; without one the application ends.
    virtual void ue_cm_postopen();
    virtual void ue_cm_refresh_share_data();
    virtual void ue_cm_show_username();
    /// Shows the help that `ue_cm_get_menuid` kept for the highlighted entry; without one, the welcome.
    virtual void ue_cm_menu_selected(const MenuItem* item);
    /// The same for a command of a sheet's control menu, named by its `SystemCommand` number; any other
    /// number shows the welcome.
    virtual void ue_cm_menu_selected(std::uint16_t itemid);
    /// The text is in `message`.
    virtual void ue_cm_setmicrohelp() { setmicrohelp(message.text); }
    /// The percentage is in `message`, and is taken as a 16-bit number.
    virtual void ue_cm_setprocess() {
        dw_frame_status_bar.show_progress(static_cast<std::int16_t>(message.number));
    }
    virtual void ue_cm_relogin();
    virtual void ue_cm_relogin_success() {}
    /// Keeps the help of the menu's entries, and the welcome with the title that `ue_cm_postopen` has set.
    /// Until then the status bar shows nothing for the menu.
    virtual void ue_cm_get_menuid();

    /// Closes the sheets from the front. 1 as soon as one stays open, else 0.
    [[nodiscard]] int wf_cm_closesheet();

    RIRI_EVENT(w_cm_mainframe, ue_cm_postopen);
    RIRI_EVENT(w_cm_mainframe, ue_cm_refresh_share_data);
    RIRI_EVENT(w_cm_mainframe, ue_cm_show_username);
    RIRI_EVENT(w_cm_mainframe, ue_cm_setmicrohelp);
    RIRI_EVENT(w_cm_mainframe, ue_cm_setprocess);
    RIRI_EVENT(w_cm_mainframe, ue_cm_relogin);
    RIRI_EVENT(w_cm_mainframe, ue_cm_relogin_success);
    RIRI_EVENT(w_cm_mainframe, ue_cm_get_menuid);

    Placed<StatusBar> dw_frame_status_bar{this, "dw_frame_status_bar"};

private:
    QString microhelp_of(const MenuItem* item) const;

    /// By entry; under null, the welcome.
    std::map<const MenuItem*, QString> is_microhelp;
};

/// Fills that share of the progress bar in the frame's status bar; 0 hides it.
void gf_cm_setprocess(int percent);

} // namespace riri
