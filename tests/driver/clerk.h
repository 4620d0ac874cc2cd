#pragma once

#include "driver/screen.h"
#include "runtime/ui/dialogs.h"

#include <gmock/gmock.h>

namespace riri {

class Application;

using enum Answer;

/// A test's user, who works the real windows with real key and mouse events. The test goes on in a straight
/// line while a dialog is open:
///
///     sheet.click("pb_query");
///     clerk.dialog().click("pb_ok");
///
/// Boxes and file dialogs are announced before the action that brings them. One that was not announced, one
/// that never comes, and a dialog that the test never looks at, each fail the test.
class Clerk {
public:
    /// Make it before any window or control. When it goes, it halts whatever is still open.
    Clerk();
    Clerk(const Clerk&) = delete;
    ~Clerk();

    /// Starts the registered application object, or the given one.
    Clerk& start();
    Clerk& start(std::unique_ptr<Application> application);
    /// The frame has closed, or a script has halted the application.
    bool has_ended() const;

    /// Chooses an entry of the frame's menu by its texts, without access key or dots, and returns the
    /// window that is then in front. An entry of a sub-menu is "sub-menu > entry".
    Screen open(const QString& group, const QString& entry);
    Clerk& choose(const QString& group, const QString& entry);
    /// Whether the entry is shown and enabled.
    bool can_choose(const QString& group, const QString& entry) const;
    Clerk& click_toolbar(const QString& text);
    /// The caption of the menu bar's group that has dropped down, without access key, or "".
    QString dropped_group() const;
    /// Posts an event to the frame, as a hidden menu entry would.
    Clerk& post(const QString& frame_event);

    /// The shown and enabled entries of the open pop-up menu.
    QStringList popup_entries() const;
    Clerk& choose_popup(const QString& entry);
    Clerk& dismiss_popup();

    /// Runs code as a script of the application. It may open dialogs, and is then left waiting in them, so
    /// whatever it refers to must outlive them.
    Clerk& run(std::function<void()> script);
    /// Opens a window without the menu.
    Screen open_window(const QString& name);
    template <class W>
    Screen open_window() {
        run([] { Open<W>(); });
        return window(class_name(typeid(W)));
    }

    Screen window(const QString& name);
    Screen frame();
    Screen active_sheet();
    /// The dialog that is in front.
    Screen dialog();
    bool is_open(const QString& name) const { return static_cast<bool>(find_window(name)); }

    /// The next message box has this text, and is given this answer.
    Clerk& expect_box(testing::Matcher<std::string> text, Answer answer = Ok);
    Clerk& expect_box(const QString& text, Answer answer = Ok);
    Clerk& expect_box(const char* text, Answer answer = Ok) { return expect_box(QString(text), answer); }
    struct Box {
        QString title;
        QString text;
    };
    /// Every message box so far.
    const std::vector<Box>& boxes() const;
    /// The next file dialog is given this path, and the file type whose label holds `type`.
    Clerk& expect_file_dialog(const QString& path, const QString& type = {});
    /// The next file dialog offers this name once the file type whose label holds `type` is chosen, and the
    /// clerk takes it, in `folder`.
    Clerk& expect_offered_file(const QString& name, const QString& folder, const QString& type = {});
    /// The next of Qt's other dialogs, such as the printer's, is confirmed.
    Clerk& expect_system_dialog();
    /// The next file dialog or other dialog of Qt's is cancelled.
    Clerk& expect_cancelled_dialog();

    /// Lets time pass, for timers. Fails if the condition does not come true within ten seconds.
    Clerk& wait_until(const std::function<bool()>& condition);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace riri
