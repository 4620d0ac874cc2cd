#pragma once

#include "runtime/ui/controls/mask.h"

#include <QLineEdit>

#include <functional>

namespace riri {

/// The widget in which one types under a mask, for the edit mask control and for a DataWindow's cells.
/// Every change by the user emits `textEdited`; a change from code does not.
class MaskedEdit : public QLineEdit {
public:
    explicit MaskedEdit(QWidget* parent = nullptr);

    /// Empties the field.
    void set_mask(Mask mask);
    const Mask& edit_mask() const { return mask_; }
    /// Arrows at the right edge that step the value, as Up and Down then do. `range` is like "1~9".
    void set_spin(bool spin, const QString& range = {}, int increment = 1);

    /// Text is read as a date or a number where the mask is one's.
    void set_value(const Value& value);
    /// Until the user changes the text, exactly what was set, with whatever the mask does not show.
    /// Null when blank; nothing when the text is no value. A typed value beyond the range gives its bound.
    std::optional<Value> value() const;

    /// Called when typing has filled the last place.
    std::function<void()> on_filled;
    /// Called after a step up or down.
    std::function<void()> on_spun;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Mask::Entry entry() const;
    void apply(const Mask::Entry& edited);
    void type(const QString& characters);
    void spin(int steps);
    bool edit_by_key(const QKeyEvent& event);
    bool spin_by_click(const QMouseEvent& event);
    QRect arrows() const;

    Mask mask_;
    Value given_;
    QString given_text_;
    bool spins_ = false;
    Mask::Range range_;
    int increment_ = 1;
};

} // namespace riri
