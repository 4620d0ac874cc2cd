#pragma once

#include "runtime/ui/dwview/choices.h"

#include <QFrame>

class QLineEdit;
class QTreeView;

namespace riri::dwview {

/// The open list of a drop-down. Typing narrows it; a click, Enter or Tab picks. It deletes itself.
class DropDown : public QFrame {
public:
    /// Called once the list has closed; `go_on` when the clerk picked with Tab.
    using Picked = std::function<void(const QString& data, bool go_on)>;

    DropDown(QWidget& view, Choices choices, const dw::Edit& edit, Picked picked);

    /// Opens below `field` (on the screen), or above it where there is no room, with `current` marked.
    void open(const QRect& field, const QString& current, const QString& typed);

    QTreeView& list() const { return *list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    class Model;

    int fit_columns();
    void narrow(const QString& wanted);
    void mark(int line);
    void pick(int line, bool go_on);

    Model* model_;
    QLineEdit* search_;
    QTreeView* list_;
    int width_percent_;
    int lines_;
    Picked picked_;
    QRect field_;
};

} // namespace riri::dwview
