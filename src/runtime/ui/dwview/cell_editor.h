#pragma once

#include "runtime/ui/dwview/band_geometry.h"

class QLineEdit;
class QMouseEvent;
class QPlainTextEdit;
class QWidget;

namespace riri {
class MaskedEdit;
}

namespace riri::dwview {

/// The text being typed in the current cell. Its widgets take neither the focus nor the mouse: the view
/// keeps both and passes on what is meant for them, so moving between cells causes no focus events.
class CellEditor {
public:
    /// `edited` is called after every change by the clerk.
    CellEditor(QWidget& view, QWidget& viewport, std::function<void()> edited);

    /// Whether such an object is entered as text.
    static bool suits(const dw::Object& object);

    /// Takes up the store's current cell, unless it holds that very cell and entry already.
    void follow(const DataStore& store, const dw::Object& object);
    void close();
    /// Lies over `spot`, as far as that is within `clip`.
    void place(const BandGeometry& geometry, const Spot& spot, const QRect& clip);
    void hide();

    /// Null while it is closed.
    QWidget* widget() const { return active_; }
    bool is_open() const { return active_ != nullptr; }
    bool is_multi_line() const;
    /// Up and Down mean something in it.
    bool wants_arrows() const;
    /// The caret cannot go further that way.
    bool is_at_edge(bool right) const;
    QString text() const;
    void select_all();
    Qt::InputMethodHints hints() const;

    /// Makes what was typed the store's pending entry.
    void hand_over(DataStore& store);
    /// Whether the editor used the event.
    bool send(QEvent& event);
    /// For an event in the viewport's coordinates.
    void send_mouse(const QMouseEvent& event);

private:
    QWidget* widget_for(const dw::Edit& edit);
    void adopt(QWidget& widget);
    void load(const DataStore& store);
    QString entry(const DataStore& store) const;
    void conform(QString& text, int& caret) const;
    void lines_changed();

    QWidget& view_;
    QWidget& viewport_;
    std::function<void()> edited_;
    QLineEdit* line_ = nullptr;
    MaskedEdit* masked_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    QWidget* active_ = nullptr;

    RowId record_ = 0;
    dw::Object object_;
    dw::ColumnType type_;
    /// The store's text, and whether it was pending, when the two last agreed.
    QString known_text_;
    bool known_pending_ = false;
};

} // namespace riri::dwview
