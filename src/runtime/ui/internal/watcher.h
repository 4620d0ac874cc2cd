#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

namespace riri {

/// Sees one type of a Qt object's events for as long as it lives. The handler returns true to swallow one.
class Watcher : public QObject {
public:
    Watcher(QObject& target, QEvent::Type type, std::function<bool(QEvent&)> handler)
        : type_(type), handler_(std::move(handler)) {
        target.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == type_ && handler_(*event); }

    QEvent::Type type_;
    std::function<bool(QEvent&)> handler_;
};

} // namespace riri
