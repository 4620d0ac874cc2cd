#pragma once

#include "runtime/ui/controls/styled_control.h"

namespace riri {

/// A caption, or with a border or a colour and no text, a rectangle. It wraps if it has room for more lines.
class StaticText : public StyledControl {
public:
    explicit StaticText(const QString& text = {}, Alignment alignment = Alignment::Left);

    QString Text() const { return text_; }
    void SetText(const QString& text);
    void SetAlignment(Alignment alignment);
    void SetBorder(Border border);

    virtual void clicked() {}
    RIRI_EVENT(StaticText, clicked);

private:
    QString text_;
};

/// A captioned frame around some of its siblings. The radio buttons that lie in it form a group.
class GroupBox : public StyledControl {
public:
    explicit GroupBox(const QString& text = {});

    QString Text() const;
    void SetText(const QString& text);

protected:
    void hold(Control& child) override;
};

/// A rule that fills its place: `{69, 888, 1545, 4}` is a thin one across.
class Line : public StyledControl {
public:
    Line();

    void SetLineColor(qint64 colour);
};

/// Shows a picture undistorted, as large as it has room for.
class Picture : public StyledControl {
public:
    /// A name such as "res\\logo.bmp" or "Custom026!", or the path of a file.
    explicit Picture(const QString& picture_name = {});

    QString PictureName() const;
    void SetPictureName(const QString& name);
    /// Shows the content of a picture file. If it is none, the control is left blank and the result is false.
    bool SetPicture(const QByteArray& bytes);
    bool has_picture() const;
    /// Keeps a photograph from being enlarged.
    void SetOriginalSize(bool original);
    void SetBorder(Border border);

    QStringList picture_names() const override { return {PictureName()}; }

    virtual void clicked() {}
    virtual void doubleclicked() {}
    virtual void rbuttondown() {}
    RIRI_EVENT(Picture, clicked);
    RIRI_EVENT(Picture, doubleclicked);
    RIRI_EVENT(Picture, rbuttondown);
};

} // namespace riri
