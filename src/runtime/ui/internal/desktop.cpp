/*
 * Keeps the open windows in two lists: one owns them in the order of opening, the other holds
 * plain pointers with the active one last. Opening adds to both, except that a popup stays out of
 * the second; focus changes reorder the second, and removal takes a window out of both before the
 * focus passes on. Windows can also be opened by name, through a table of factories under
 * lower-case keys.
 */
#include "runtime/ui/internal/desktop.h"

#include "runtime/ui/dialogs.h"
#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/scheduler.h"

#include <QApplication>
#include <QFileInfo>

#include <dlfcn.h>

namespace riri {
namespace {

// A local static, so that the table exists at the first registration, even one that runs while a
// library is being loaded.
std::map<QString, WindowFactory>& registry() {
    static std::map<QString, WindowFactory> factories;
    return factories;
}

std::map<QString, QString>& libraries() {
    static std::map<QString, QString> files;
    return files;
}

} // namespace

QString library_file(const void* code) {
    Dl_info found{};
    return dladdr(code, &found) != 0 && found.dli_fname
               ? QFileInfo(QString::fromLocal8Bit(found.dli_fname)).fileName()
               : QString();
}

Desktop& Desktop::instance() {
    static Desktop desktop;
    return desktop;
}

Ref<Window> Desktop::open(const QString& name, const WindowFactory& make) {
    if (Scheduler::instance().is_halted())
        throw Halting{};
    if (const Ref<Window> existing = find_window(name)) {
        existing->SetFocus();
        return existing;
    }
    Window& window = *windows_.emplace_back(make());
    // Taken before `start`, because a window may already be closed again by the time that returns.
    const Ref<Window> opened(&window);
    window.set_name(name);
    if (window.kind() != WindowKind::Popup)
        note_active(window);
    window.start();
    return opened;
}

void Desktop::remove(Window& window) {
    // Asked first, because the next line changes what `active_window` answers.
    const bool was_active = active_window() == &window || QApplication::activeWindow() == window.widget();
    std::erase(activation_, &window);
    const auto owned = std::ranges::find(windows_, &window, &std::unique_ptr<Window>::get);
    // The scheduler takes over the object but destroys it later, so `window` can still be used
    // below. The window must be in the list, as the search result is not tested.
    Scheduler::instance().destroy_later(std::move(*owned));
    windows_.erase(owned);

    // Chosen before the window goes, because Qt then passes the focus to a window of its own choice.
    const Ref<Window> next = active_window();
    window.discard();
    if (was_active && next && !Scheduler::instance().is_halted())
        next->SetFocus();
}

void Desktop::discard_all() {
    // Halting comes first, so that `remove` does not hand the focus to a window that is about to
    // go as well.
    Scheduler::instance().halt();
    while (!windows_.empty())
        remove(*windows_.back());
}

std::vector<Window*> Desktop::windows() const {
    std::vector<Window*> all;
    for (const auto& window : windows_)
        all.push_back(window.get());
    return all;
}

Window* Desktop::active_window() const {
    return activation_.empty() ? nullptr : activation_.back();
}

Window* Desktop::last_active(WindowKind kind) const {
    const auto found = std::ranges::find(activation_.rbegin(), activation_.rend(), kind, &Window::kind);
    return found == activation_.rend() ? nullptr : *found;
}

// The kind outranks age: a visible response window wins over the frame, even if the frame is
// newer. Within a kind the newest is taken, and popups are never chosen.
QWidget* Desktop::owner_widget() const {
    for (const WindowKind kind : {WindowKind::Response, WindowKind::Frame, WindowKind::Sheet})
        for (const auto& window : windows_ | std::views::reverse) {
            QWidget* top = window->widget()->window();
            // What a minimised window owns is hidden with it.
            if (window->kind() == kind && top->isVisible() && !top->isMinimized())
                return top;
        }
    return nullptr;
}

void Desktop::note_active(Window& window) {
    if (!window.is_alive())
        return;
    // Erasing first keeps each window in the list once: A, B, C becomes B, C, A when A is noted.
    std::erase(activation_, &window);
    activation_.push_back(&window);
}

void Desktop::focus_moved(const QWidget* widget) {
    Control* control = control_of(widget);
    Window* window = control ? control->window() : nullptr;
    if (ignores_focus || !window || !window->is_alive() || window->kind() == WindowKind::Frame)
        return;
    if (control == window)
        return;
    if (widget->hasFocus())
        note_active(*window);
    window->focus_moved(*control);
}

// Asks the active window which of its widgets last had the focus, so there is an answer even while
// another window has the keyboard. Focus on the window itself counts as none.
Control* GetFocus() {
    const Window* window = Desktop::instance().active_window();
    Control* control = window ? control_of(window->widget()->focusWidget()) : nullptr;
    return control == window ? nullptr : control;
}

Ref<Window> Open(const QString& name, const WindowFactory& make) {
    return Desktop::instance().open(name, make);
}

Ref<Window> Open(const QString& name) {
    const auto found = registry().find(name.toLower());
    if (found != registry().end())
        return Open(found->first, found->second);
    MessageBox("系统提示", QString("此功能所在的模块尚未安装，请与系统管理员联系。\n(%1)").arg(name),
               Icon::StopSign);
    return {};
}

Ref<Window> find_window(const QString& name) {
    for (Window* window : open_windows())
        if (window->ClassName().compare(name, Qt::CaseInsensitive) == 0)
            return window;
    return {};
}

std::vector<Window*> open_windows() {
    return Desktop::instance().windows();
}

// The first registration of a name stays; a second one returns false and changes nothing. It has
// to be called directly from the library concerned, because the return address decides which file
// is recorded.
bool register_window(const QString& name, WindowFactory make) {
    const QString key = name.toLower();
    if (!registry().emplace(key, std::move(make)).second)
        return false;
    // The caller is the registration that runs when the window's library is loaded.
    libraries()[key] = library_file(__builtin_return_address(0));
    return true;
}

QString window_library(const QString& name) {
    const auto found = libraries().find(name.toLower());
    return found == libraries().end() ? QString() : found->second;
}

QStringList registered_windows() {
    const auto names = registry() | std::views::keys;
    return {names.begin(), names.end()};
}

} // namespace riri
