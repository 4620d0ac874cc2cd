/*
 * Takes over part of what Qt's widgets ask a style for, namely painting, part rectangles, metrics,
 * hints, sizes and icons. A call without an override here is answered by Fusion. Measurements and
 * painting have to agree, because widgets are laid out by the one and drawn by the other.
 */
#pragma once

#include <QProxyStyle>

namespace riri {

/// Qt's Fusion style with flat surfaces and thin borders in the theme's colours.
class FlatStyle : public QProxyStyle {
public:
    // Given a key, QProxyStyle creates the base style itself and owns it.
    FlatStyle() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    // Widgets also test mouse positions against these rectangles, so a part has to be painted
    // where this puts it.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;
};

} // namespace riri
