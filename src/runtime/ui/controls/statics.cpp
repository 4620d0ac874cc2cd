/*
 * Draws captions, frames, rules and pictures with small widgets of its own behind the public
 * controls. A control's setters write into its widget, which repaints from what it holds. Clicks
 * go the other way, from the widget to the control's events, so a constructor has to connect the
 * two before the first press.
 */
#include "runtime/ui/controls/statics.h"

#include "runtime/ui/controls/styling.h"
#include "runtime/ui/look/pictures.h"
#include "runtime/ui/look/theme.h"

#include <QBuffer>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace riri {
namespace {

class Label : public QLabel {
public:
    Border border = Border::None;
    // Called without a test, so it must be set before the label can be pressed.
    std::function<void()> on_click;

protected:
    // Wrapping starts at two full lines: with a font 16 pixels high, a label of 32 pixels wraps
    // and one of 31 does not.
    void resizeEvent(QResizeEvent*) override { setWordWrap(height() >= 2 * fontMetrics().height()); }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            on_click();
    }
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        draw_border(painter, rect(), border);
    }
};

/// Keeps its caption in the top line, so that the controls placed just below it stay clear.
class Framing : public QGroupBox {
protected:
    // The base class is not called; the caption and frame are drawn entirely here.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QString caption = title().trimmed();
        const int line = fontMetrics().height();
        if (!caption.isEmpty()) {
            const int gap = theme::scaled(3);
            const int width = fontMetrics().size(Qt::TextShowMnemonic, caption).width();
            const QRect room(2 * gap, 0, width + 2 * gap, line);
            painter.drawText(room, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
            // Cuts the caption's room out of the clip, so that the frame's top line does not run
            // through the text.
            painter.setClipRegion(QRegion(rect()) - room);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(theme::border);
        // The top edge runs through the middle of the caption's line. The half pixels put a thin
        // antialiased line on pixel centres, where it stays sharp.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, line / 2 + 0.5, -0.5, -0.5), 3, 3);
    }
};

class Canvas : public QWidget {
public:
    QString name;
    QImage photograph;
    bool original_size = false;
    Border border = Border::None;
    // Set by the constructor of `Picture`; the mouse handlers use it unchecked.
    Picture* owner = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            owner->on_clicked.guarded();
        else if (event->button() == Qt::RightButton)
            owner->on_rbuttondown.guarded();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            owner->on_doubleclicked.guarded();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!photograph.isNull())
            draw_photograph(painter);
        else if (!name.isEmpty())
            pictures::draw(painter, rect(), name);
        draw_border(painter, rect(), border);
    }

private:
    void draw_photograph(QPainter& painter) const {
        // In a control of 200 by 100, a photograph of 100 by 50 keeps its size here, while without
        // the flag it fills the room. A larger one is reduced either way.
        const QSize room = original_size ? size().boundedTo(photograph.size()) : size();
        // Scaled in device pixels and drawn in logical ones: at a ratio of 2, a room of 100 by 50
        // gets an image of 200 by 100, which stays sharp.
        const QImage fitted =
            photograph.scaled(room * devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QRectF area({}, QSizeF(fitted.size()) / devicePixelRatio());
        area.moveCenter(QRectF(rect()).center());
        painter.drawImage(area, fitted);
    }
};

} // namespace

StaticText::StaticText(const QString& text, Alignment alignment) : StyledControl(new Label, {400, 64}) {
    auto* label = widget_as<Label>(*this);
    // Otherwise the label could take a text with tags in it for rich text.
    label->setTextFormat(Qt::PlainText);
    label->on_click = [this] { on_clicked.guarded(); };
    SetText(text);
    SetAlignment(alignment);
}

void StaticText::SetText(const QString& text) {
    // Matches an ampersand only between an opening bracket and a single word character with its
    // closing bracket: "Save(&S)" becomes "Save(S)", while "R&D" stays.
    static const QRegularExpression access_mark(R"((?<=\()&(?=\w\)))");
    // The text is kept as given, so `Text` also returns the marks that the label does not show.
    text_ = text;
    // A count that changes with every row is written often, and seldom has either mark.
    if (!text.contains('&') && !text.contains('\r'))
        widget_as<Label>(*this)->setText(text);
    else
        widget_as<Label>(*this)->setText(QString(text).remove(access_mark).remove('\r'));
}

void StaticText::SetAlignment(Alignment alignment) {
    widget_as<Label>(*this)->setAlignment(to_qt_alignment(alignment));
}

void StaticText::SetBorder(Border border) {
    auto* label = widget_as<Label>(*this);
    label->border = border;
    label->setIndent(border == Border::None ? 0 : 3);
    label->update();
}

GroupBox::GroupBox(const QString& text) : StyledControl(new Framing, {480, 360}) {
    // It may be declared after the siblings that it frames, and so lie on top of them.
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetText(text);
}

QString GroupBox::Text() const {
    return widget_as<Framing>(*this)->title();
}

void GroupBox::SetText(const QString& text) {
    widget_as<Framing>(*this)->setTitle(text);
}

void GroupBox::hold(Control& child) {
    // The attribute covers child widgets too, so a frame that holds controls must take the mouse
    // again or they would get no clicks.
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Control::hold(child);
}

Line::Line() : StyledControl(new QWidget, {400, 4}) {
    // A thickness that comes to less than one pixel still shows as one.
    widget()->setMinimumSize(1, 1);
    widget()->setAutoFillBackground(true);
    // The rule has no painting of its own: it is the background filled with this role, which
    // `SetLineColor` recolours.
    widget()->setBackgroundRole(QPalette::Mid);
}

void Line::SetLineColor(qint64 colour) {
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Mid, theme::colour(colour));
    widget()->setPalette(palette);
}

Picture::Picture(const QString& picture_name) : StyledControl(new Canvas, {146, 128}) {
    widget_as<Canvas>(*this)->owner = this;
    SetPictureName(picture_name);
}

QString Picture::PictureName() const {
    return widget_as<Canvas>(*this)->name;
}

void Picture::SetPictureName(const QString& name) {
    auto* canvas = widget_as<Canvas>(*this);
    canvas->name = name;
    // A photograph takes precedence when painting, so it has to go for the name to show.
    canvas->photograph = {};
    canvas->update();
}

bool Picture::SetPicture(const QByteArray& bytes) {
    // Must come before the photograph is stored, since it clears it. The repaint it asks for
    // happens later and finds the new image.
    SetPictureName({});
    QBuffer file;
    file.setData(bytes);
    QImageReader reader(&file);
    // Turns a photograph upright by the orientation stored in its file.
    reader.setAutoTransform(true);
    widget_as<Canvas>(*this)->photograph = reader.read();
    return has_picture();
}

bool Picture::has_picture() const {
    const auto* canvas = widget_as<Canvas>(*this);
    return !canvas->photograph.isNull() || pictures::exists(canvas->name);
}

void Picture::SetOriginalSize(bool original) {
    widget_as<Canvas>(*this)->original_size = original;
    widget()->update();
}

void Picture::SetBorder(Border border) {
    widget_as<Canvas>(*this)->border = border;
    widget()->update();
}

} // namespace riri
