#pragma once

#include "driver/clerk.h"
#include "runtime/ui/controls.h"

namespace riri {

/// A test with one open window of class `W`, which notes its controls' events in `events`.
template <class W>
class Desk : public testing::Test {
protected:
    /// The events since it was last asked.
    QString heard() { return std::exchange(window.events, {}).join(", "); }

    Clerk clerk;
    Screen screen = clerk.open_window<W>();
    W& window = screen.template window<W>();
};

class NotingWindow : public Window {
public:
    NotingWindow() : Window(WindowKind::Sheet) { Resize(2400, 1500); }

    QStringList events;

protected:
    template <class Result, class... Args>
    void note(Event<Result(Args...)>& event, QString name) {
        event.extend([this, name](Args... numbers) {
            events << QStringList{name, QString::number(numbers)...}.join(' ');
        });
    }
};

} // namespace riri
