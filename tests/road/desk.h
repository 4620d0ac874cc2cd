#pragma once

#include "program/program.h"

struct xcb_connection_t;

namespace riri {

/// A screen of the test's own with a window manager, and a keyboard for the programs on it.
class Desk {
public:
    Desk();
    ~Desk();

    /// For a program that is to appear there.
    const QProcessEnvironment& environment() const { return environment_; }

    /// Waits until the window of that title has the keyboard.
    void await_window(const QString& title);
    /// Presses a key, such as "alt+c", once the program in front has nothing left to do.
    void press(const QString& key);
    /// ASCII only.
    void type(const QString& text);

private:
    QString xdotool(const QStringList& arguments) const;
    quint32 atom(const QByteArray& name) const;
    void await_idle();
    void ping(quint32 window);

    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    Program server_;
    Program window_manager_;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
    quint32 root_ = 0;
    quint32 pings_ = 0;
};

} // namespace riri
