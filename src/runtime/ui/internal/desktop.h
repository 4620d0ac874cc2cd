#pragma once

#include "runtime/ui/window.h"

namespace riri {

/// The file name of the loaded library that holds the code at that address, or "".
QString library_file(const void* code);

/// Owns the open windows, and knows in which order they were last active.
class Desktop {
public:
    static Desktop& instance();

    Ref<Window> open(const QString& name, const WindowFactory& make);
    /// Hands a window that has closed to the scheduler, and activates the one that was active before it.
    void remove(Window& window);
    /// Takes every window off the screen, without raising an event.
    void discard_all();

    /// Oldest first.
    std::vector<Window*> windows() const;
    Window* active_window() const;
    Window* last_active(WindowKind kind) const;
    /// The window that a new dialog, popup or box stays in front of; null if there is none.
    QWidget* owner_widget() const;

    void note_active(Window& window);
    /// Raises `losefocus` and `getfocus` if the widget belongs to another control than the last one did.
    void focus_moved(const QWidget* widget);
    /// Set while Qt moves the focus for reasons of its own.
    bool ignores_focus = false;

private:
    std::vector<std::unique_ptr<Window>> windows_;
    /// The active one last.
    std::vector<Window*> activation_;
};

} // namespace riri
