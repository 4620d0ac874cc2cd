#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/message.h"

#include <QStringList>

#include <typeinfo>

namespace riri {

enum class WindowKind {
    /// The main window; see `Frame`.
    Frame,
    /// Lies in the frame, or stands alone when there is none. Resizable.
    Sheet,
    /// Modal: `Open` returns when it has closed.
    Response,
    /// Floats above the others, and is painted before `Open` returns.
    Popup,
};

enum class WindowState { Normal, Minimized, Maximized };

/// A window. Its constructor only declares; `Open` then raises the controls' `constructor` events and `open`.
/// Its size includes the title bar and border. A sheet's position counts from the corner of the frame's
/// work space, any other's from that of the screen; a window that is never moved opens in the middle.
class Window : public Control {
public:
    explicit Window(WindowKind kind);
    ~Window() override;

    WindowKind kind() const;
    /// These six are for the constructor.
    void SetKind(WindowKind kind);
    void SetTitleBar(bool shown);
    /// Without it, the title bar has no close, minimise or maximise box.
    void SetControlMenu(bool shown);
    /// A sheet has both boxes and can be resized unless it says otherwise; other kinds have neither.
    void SetResizable(bool resizable);
    bool Resizable() const;
    void SetMinimizeBox(bool shown);
    void SetMaximizeBox(bool shown);

    QString Title() const;
    void SetTitle(const QString& title);
    WindowState State() const;
    void SetState(WindowState state);
    /// The room for its controls; in a frame, for its sheets.
    int WorkSpaceWidth() const;
    int WorkSpaceHeight() const;
    /// Once it is open, where it really is. Resizing it then makes its controls follow their anchors.
    Place place() const override;
    void SetPlace(Place place) override;
    void SetVisible(bool visible) override;
    /// Brings it forward and makes it the active window.
    void SetFocus() override;

    /// Asks `closequery`, raises `close`, and tells whether the window is gone. The object lives until the
    /// running script ends. Inside its own `closequery` it closes without asking again.
    bool Close();
    /// Closes with a text, number or object for the opener to find in `message`.
    template <class T>
    bool CloseWithReturn(T result) {
        message.put(std::move(result));
        return Close();
    }

    /// Raises `timer` at that interval; 0 stops it.
    void Timer(double seconds);

protected:
    virtual void open() {}
    /// 1 keeps the window open.
    virtual int closequery() { return 0; }
    virtual void close() {}
    /// The work space has this new size.
    virtual void resize(int /*newwidth*/, int /*newheight*/) {}
    virtual void timer() {}

    Size designed_client_size() const override;

public:
    RIRI_EVENT(Window, open);
    RIRI_EVENT(Window, closequery);
    RIRI_EVENT(Window, close);
    RIRI_EVENT(Window, resize);
    RIRI_EVENT(Window, timer);

private:
    friend class Desktop;
    void start();
    void appear();
    void discard();
    void focus_first_control(QWidget* chosen);
    void focus_moved(Control& to);

    struct Shell;
    std::unique_ptr<Shell> shell_;
};

using WindowFactory = std::function<std::unique_ptr<Window>()>;

/// Opens the registered window of that name, in any case; an unknown name gives an error box. One that is
/// open already is brought forward. The result is invalid if the window has closed again, as a dialog has.
Ref<Window> Open(const QString& name);
Ref<Window> Open(const QString& name, const WindowFactory& make);
/// The open window of that name, if there is one.
Ref<Window> find_window(const QString& name);
/// Oldest first.
std::vector<Window*> open_windows();

/// A class's name without its namespaces.
QString class_name(const std::type_info& type);

/// Opens a window by its class, registered or not. The arguments go to its constructor.
template <std::derived_from<Window> W, class... Args>
Ref<W> Open(Args&&... args) {
    const auto make = [&] { return std::make_unique<W>(std::forward<Args>(args)...); };
    return Open(class_name(typeid(W)), make).template as<W>();
}

template <std::derived_from<Window> W>
Ref<W> find_window() {
    return find_window(class_name(typeid(W))).template as<W>();
}

/// Opens it with a text, number or object that its `open` finds in `message`.
template <class T>
Ref<Window> OpenWithParm(const QString& name, T parameter) {
    message.put(std::move(parameter));
    return Open(name);
}

template <std::derived_from<Window> W, class T>
Ref<W> OpenWithParm(T parameter) {
    message.put(std::move(parameter));
    return Open<W>();
}

bool register_window(const QString& name, WindowFactory make);
QStringList registered_windows();
/// The file of the library whose code registered it, such as "libhr_hire.so"; "" for an unknown name.
QString window_library(const QString& name);

/// In a window's .cpp file: lets it be opened by name.
#define RIRI_WINDOW(Class)                                                                                   \
    static const bool Class##_is_registered =                                                                \
        ::riri::register_window(#Class, [] { return std::make_unique<Class>(); })

} // namespace riri
