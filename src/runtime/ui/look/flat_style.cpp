/*
 * Paints the application's buttons, frames, check marks, tabs, headings, scroll bars and title
 * bars in the theme's flat colours, and hands whatever the overrides don't take to `QProxyStyle`.
 * Qt calls the overrides with an option that holds the state, rectangle and palette; the free
 * functions choose colours from it and paint. Boxes go through `draw_box` or `draw_frame`, which
 * fill strips where the painter works on whole pixels at scale 1 and fall back on `smooth_box`
 * elsewhere. Pictures of scroll bars outlast a call, in the application-wide `QPixmapCache`.
 */
#include "runtime/ui/look/flat_style.h"

#include "runtime/ui/look/pictures.h"
#include "runtime/ui/look/theme.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

#include <span>

namespace riri {
namespace {

// The radius must fit the corner squares in `draw_box`: with the half-pixel inset of `smooth_box`
// the arc ends 3.5 pixels in, within the 5 that are smoothed there.
constexpr double corner = 3;

// True if at least one of the flags in `state` is set, so `State_Sunken | State_On` asks for
// either, not for both.
bool is(const QStyleOption& option, QStyle::State state) {
    return option.state.testAnyFlags(state);
}

void smooth_box(QPainter& painter, const QRectF& area, const QBrush& fill, const QColor& edge,
                double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge);
    painter.setBrush(fill);
    // The pen is one pixel wide and centred on the outline. Moving the outline in by half a pixel
    // puts it over whole pixels: for an area that starts at 0, the line at 0.5 covers exactly the
    // pixel from 0 to 1.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

/// Smoothing a box's outline costs far more than filling it. On whole pixels at scale 1, the smoothed
/// outline covers the straight part of each edge wholly, and the fill within it too, so only the corners
/// need smoothing: strips of whole pixels leave the same pixels.
bool fills_whole_pixels(const QPainter& painter, const QRectF& area, int least_side) {
    // Comparing the area with its rounded self rules out fractional coordinates. `least_side`
    // keeps the strips between the corners from getting a negative length.
    return pictures::draws_on_whole_pixels(painter) && painter.device()->devicePixelRatio() == 1 &&
           area == QRectF(area.toRect()) && area.width() >= least_side && area.height() >= least_side;
}

/// The edges and the fill of a box but its corners, each `side` pixels square.
void fill_strips(QPainter& painter, const QRect& area, const QBrush& fill, const QColor& edge, int side) {
    // A box of 20 by 12 with `side` 5 leaves 10 pixels across and 2 down between its corners.
    // `right()` and `bottom()` are the last pixels inside the rectangle, here 19 and 11 from a
    // corner at 0, so the edges need no further offset.
    const int across = area.width() - 2 * side;
    const int down = area.height() - 2 * side;
    painter.fillRect(area.x() + side, area.y(), across, 1, edge);
    painter.fillRect(area.x() + side, area.bottom(), across, 1, edge);
    painter.fillRect(area.x(), area.y() + side, 1, down, edge);
    painter.fillRect(area.right(), area.y() + side, 1, down, edge);
    if (fill.style() == Qt::NoBrush)
        return;
    // The fill is a cross that leaves out the edges and the corner squares. In the box of 20 by
    // 12, the middle takes columns 5 to 14 over rows 1 to 10, and the sides take columns 1 to 4
    // and 15 to 18 over rows 5 and 6.
    painter.fillRect(area.x() + side, area.y() + 1, across, area.height() - 2, fill);
    painter.fillRect(area.x() + 1, area.y() + side, side - 1, down, fill);
    painter.fillRect(area.right() - side + 1, area.y() + side, side - 1, down, fill);
}

/// A box with rounded corners.
void draw_box(QPainter& painter, const QRectF& area, const QBrush& fill, const QColor& edge) {
    // Where the smoothed fill shows under the edge, only the edge must cover it.
    constexpr int rounding = 5;
    const bool plain = fill.style() == Qt::NoBrush ||
                       (fill.style() == Qt::SolidPattern && fill.isOpaque() && edge.alpha() == 255);
    // At 10 pixels or more each way, the four corner squares don't overlap and the larger boxes
    // drawn for them below stay inside the area.
    if (!plain || !fills_whole_pixels(painter, area, 2 * rounding))
        return smooth_box(painter, area, fill, edge, corner);
    const QRect whole = area.toRect();
    fill_strips(painter, whole, fill, edge, rounding);
    // Each corner is smoothed as the corner of a box twice its side, which leaves the same pixels in it and
    // spares smoothing the whole outline four times over.
    const int side = 2 * rounding;
    for (const QPoint& at : {whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()}) {
        // For the bottom right corner of a box of 20 by 12 at 0, `at` is (19, 11). The clip then
        // starts at (15, 7) and is 5 pixels square, while the box drawn through it starts at (10,
        // 2) and is 10 square, so both end on the same pixel.
        const int left = at.x() == whole.x() ? at.x() : at.x() - rounding + 1;
        const int top = at.y() == whole.y() ? at.y() : at.y() - rounding + 1;
        painter.save();
        // Intersecting keeps the clip the caller has set, such as the part of a widget being
        // repainted. The surrounding save and restore lift this one again before the next corner.
        painter.setClipRect(QRect(left, top, rounding, rounding), Qt::IntersectClip);
        smooth_box(painter,
                   QRect(at.x() == whole.x() ? at.x() : at.x() - side + 1,
                         at.y() == whole.y() ? at.y() : at.y() - side + 1, side, side),
                   fill, edge, corner);
        painter.restore();
    }
}

/// A square-cornered outline: it covers three quarters of each corner pixel.
void draw_frame(QPainter& painter, const QRect& area, const QColor& edge) {
    // Three pixels is the least size at which a strip of at least one pixel remains between two
    // corner pixels.
    if (!fills_whole_pixels(painter, area, 3))
        return smooth_box(painter, area, Qt::NoBrush, edge, 0);
    fill_strips(painter, area, Qt::NoBrush, edge, 1);
    for (const QPoint& at : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        // A box of two by two pixels, each of which is a corner, drawn on this one only.
        const QPoint box(at.x() == area.x() ? at.x() : at.x() - 1, at.y() == area.y() ? at.y() : at.y() - 1);
        painter.save();
        painter.setClipRect(QRect(at, QSize(1, 1)), Qt::IntersectClip);
        smooth_box(painter, QRect(box, QSize(2, 2)), Qt::NoBrush, edge, 0);
        painter.restore();
    }
}

/// The base style's frame of a sub-window: the same pixels as its lines, filled as strips, which costs a
/// small part of drawing those lines around a large window. False where the base style must draw it.
bool draw_window_frame(QPainter& painter, const QStyleOption& option) {
    constexpr int least_side = 4;
    const QRect area = option.rect;
    const QBrush& ground = option.palette.window();
    // `darker(140)` divides the brightness by 1.4 and `darker(150)` by 1.5, so a brightness of 210
    // goes to about 150 and then to about 100.
    const QColor outline = ground.color().darker(140).darker(150);
    const QColor light = option.palette.light().color();
    const QColor shade = ground.color().darker(120);
    // All the checks come before the first fill: when this returns false nothing has been painted
    // yet, and `drawPrimitive` can let the base style draw the whole frame.
    if (!pictures::draws_on_whole_pixels(painter) || painter.device()->devicePixelRatio() != 1 ||
        area.width() < least_side || area.height() < least_side || ground.style() != Qt::SolidPattern ||
        option.palette.light().style() != Qt::SolidPattern || outline.alpha() != 255 ||
        light.alpha() != 255 || shade.alpha() != 255)
        return false;
    const int inner = area.height() - 2;
    painter.fillRect(area.x(), area.y(), area.width(), 1, outline);
    painter.fillRect(area.x(), area.bottom(), area.width(), 1, outline);
    painter.fillRect(area.x(), area.y() + 1, 1, inner, outline);
    painter.fillRect(area.right(), area.y() + 1, 1, inner, outline);
    // The light line goes first because the shade below crosses its lower end. In a frame of 10 by
    // 10 at 0, light fills rows 1 to 8 of column 1, and the shade then takes over the pixel in row
    // 8.
    painter.fillRect(area.x() + 1, area.y() + 1, 1, inner, light);
    painter.fillRect(area.x() + 1, area.bottom() - 1, area.width() - 2, 1, shade);
    painter.fillRect(area.right() - 1, area.y() + 1, 1, inner, shade);
    return true;
}

/// Joins points given as fractions of the largest square in the middle of `area`.
void draw_stroke(QPainter& painter, const QRectF& area, const QColor& colour, QPolygonF points) {
    const double side = std::min(area.width(), area.height());
    // Measuring from the middle keeps the mark square and centred in an oblong area. In one of 20
    // by 10 the side is 10 and the centre (10, 5), so the point (0.3, 0.42) lands on (8, 4.2).
    for (QPointF& point : points)
        point = area.center() + (point - QPointF(0.5, 0.5)) * side;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
    painter.restore();
}

QColor edge_of(const QStyleOption& option) {
    // Being disabled comes before focus, so a disabled field never gets the accent edge.
    if (!is(option, QStyle::State_Enabled))
        return theme::workspace;
    return is(option, QStyle::State_HasFocus) ? theme::accent : theme::border;
}

void draw_button(QPainter& painter, const QStyleOption& option) {
    // The cast gives null for an option of another type, and the button is then drawn as one that
    // is not the default.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool is_default = button && button->features.testFlag(QStyleOptionButton::DefaultButton);
    // The order of the tests is the order of precedence: a disabled button ignores the mouse, and
    // a pressed or checked one keeps its look under the mouse. Being the default shows only when
    // none of these states applies.
    if (!is(option, QStyle::State_Enabled))
        draw_box(painter, option.rect, theme::face, theme::workspace);
    else if (is(option, QStyle::State_Sunken | QStyle::State_On))
        draw_box(painter, option.rect, theme::selected_row, theme::accent);
    else if (is(option, QStyle::State_MouseOver | QStyle::State_HasFocus))
        draw_box(painter, option.rect, theme::hover, theme::accent);
    else
        draw_box(painter, option.rect, theme::field, is_default ? theme::accent : theme::border);
}

void draw_check(QPainter& painter, const QStyleOption& option, bool round) {
    const double side = std::min(option.rect.width(), option.rect.height());
    // The mark is a square as large as the shorter side allows, centred in the option's rectangle.
    // Half its side as the radius turns the same box into the circle of a radio button.
    QRectF area(0, 0, side, side);
    area.moveCenter(QRectF(option.rect).center());
    const bool enabled = is(option, QStyle::State_Enabled);
    const double radius = round ? side / 2 : 2;
    if (!is(option, QStyle::State_On)) {
        const QColor edge = is(option, QStyle::State_MouseOver) ? theme::accent : theme::disabled_text;
        smooth_box(painter, area, enabled ? theme::field : theme::face, enabled ? edge : theme::border,
                   radius);
        return;
    }
    const QColor fill = enabled ? theme::accent : theme::disabled_text;
    smooth_box(painter, area, fill, fill, radius);
    // An inset of 0.3 on each side leaves a dot of 0.4 of the mark: 4.8 pixels for a side of 12.
    // The radius is more than half of that, and Qt limits it to half, so the dot is round.
    if (const double inset = side * 0.3; round)
        smooth_box(painter, area.adjusted(inset, inset, -inset, -inset), theme::field, theme::field, radius);
    else
        draw_stroke(painter, area, theme::field, {{{0.25, 0.52}, {0.43, 0.7}, {0.76, 0.32}}});
}

void draw_branch(QPainter& painter, const QStyleOption& option) {
    // An item without children gets nothing, not even the connecting lines of the base style, as
    // `drawPrimitive` returns after this call.
    if (!is(option, QStyle::State_Children))
        return;
    const QPolygonF open{{{0.3, 0.42}, {0.5, 0.62}, {0.7, 0.42}}};
    const QPolygonF closed{{{0.42, 0.3}, {0.62, 0.5}, {0.42, 0.7}}};
    draw_stroke(painter, option.rect, theme::quiet_text, is(option, QStyle::State_Open) ? open : closed);
}

void draw_tab(QPainter& painter, const QStyleOption& option) {
    const QRect area = option.rect;
    // A tab that is neither selected nor under the mouse is not painted at all, so what lies
    // behind it shows.
    if (is(option, QStyle::State_Selected)) {
        smooth_box(painter, area, theme::field, theme::border, 0);
        painter.fillRect(area.x(), area.y(), area.width(), 2, theme::accent);
    } else if (is(option, QStyle::State_MouseOver) && is(option, QStyle::State_Enabled)) {
        // The last row of pixels is left out, so that the hover colour does not cover a line
        // already drawn along the bottom of the tabs.
        painter.fillRect(area.adjusted(0, 0, 0, -1), theme::hover);
    }
}

void draw_heading(QPainter& painter, const QRect& area) {
    painter.fillRect(area, theme::header);
    painter.fillRect(area.right(), area.y(), 1, area.height(), theme::workspace);
    // Drawn last, so that the border runs unbroken under the separator at the right.
    painter.fillRect(area.x(), area.bottom(), area.width(), 1, theme::border);
}

void draw_scroll_groove(QPainter& painter, const QRect& area, const QRect& slider, const QColor& colour) {
    painter.fillRect(area, theme::face);
    // An invalid colour is the sign from `handle_colour` that there is no handle to draw. The
    // handle is 3 pixels narrower on each side than the slider, so a slider 16 pixels wide shows
    // one of 10.
    if (colour.isValid())
        draw_box(painter, slider.adjusted(3, 3, -3, -3), colour, colour);
}

/// None while there is nothing to scroll.
QColor handle_colour(const QStyleOptionSlider& option) {
    if (option.minimum == option.maximum)
        return {};
    return is(option, QStyle::State_MouseOver | QStyle::State_Sunken) ? theme::disabled_text : theme::border;
}

/// A bar is repainted with each repaint of its window, mostly as it was, and smoothing its handle's round
/// ends costs more than the rest: the bar's ground with its handle is kept as a picture.
void draw_scroll_bar(QPainter& painter, const QStyleOptionSlider& option, const QRect& slider) {
    const QColor colour = handle_colour(option);
    // Under a transformation that doesn't keep whole pixels, a stored picture would be resampled,
    // so the bar is drawn directly.
    if (!pictures::draws_on_whole_pixels(painter))
        return draw_scroll_groove(painter, option.rect, slider, colour);
    // Both rectangles are moved to the picture's own origin. The bar's position is thus no part of
    // the key, and equal bars in different places share one picture.
    const QRect area(QPoint(), option.rect.size());
    const QRect handle = slider.translated(-option.rect.topLeft());
    const double ratio = painter.device()->devicePixelRatio();
    // The key names the size, the handle, its colour and the scale. Anything else that comes to
    // vary in the drawing must be added, or a stale picture would be found. A colour of 0 stands
    // for no handle.
    const QString key = QString("riri-scroll-bar %1 %2 %3 %4 %5 %6 %7 %8")
                            .arg(area.width())
                            .arg(area.height())
                            .arg(handle.x())
                            .arg(handle.y())
                            .arg(handle.width())
                            .arg(handle.height())
                            .arg(colour.isValid() ? colour.rgba() : 0)
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // The pixmap is sized in device pixels but painted in logical ones: a bar of 16 by 200 at
        // a ratio of 1.5 gets 24 by 300. The ratio must therefore be set before the painter
        // starts.
        picture = QPixmap(area.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        QPainter on_picture(&picture);
        draw_scroll_groove(on_picture, area, handle, colour);
        // Painting has to end before the cache takes its copy, since a pixmap's data should not be
        // shared while a painter is still at work on it.
        on_picture.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(option.rect.topLeft(), picture);
}

void draw_title_button(QPainter& painter, const QRect& area, QStyle::SubControl button) {
    const int side = theme::scaled(8);
    const QRect mark(area.center() - QPoint(side / 2, side / 2), QSize(side, side));
    if (button == QStyle::SC_TitleBarCloseButton) {
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.bottomLeft(), mark.topRight());
    } else if (button == QStyle::SC_TitleBarMinButton) {
        painter.drawLine(mark.left(), area.center().y(), mark.right(), area.center().y());
    } else {
        // With a one-pixel pen, `drawRect` reaches one pixel beyond the width and height it is
        // given. Taking one off each keeps the square within the same `side` pixels as the cross.
        // The maximize and restore buttons both end up here.
        painter.drawRect(mark.adjusted(0, 0, -1, -1));
    }
}

void draw_title_bar(QPainter& painter, const QStyleOptionTitleBar& bar, const QStyle& style,
                    const QWidget* widget) {
    const auto area_of = [&](QStyle::SubControl part) {
        // Asking the style rather than working out the places here brings in the label's shift
        // from `subControlRect`, so the title is painted where that method reports it.
        return style.subControlRect(QStyle::CC_TitleBar, &bar, part, widget);
    };
    const bool active = bar.state & QStyle::State_Active;
    const QColor ground = active ? theme::accent : theme::border;
    painter.save();
    painter.fillRect(bar.rect, ground);
    // `draw_title_button` sets no pen of its own and draws its lines with this one, so marks and
    // title share a colour.
    painter.setPen(active ? theme::field : theme::text);
    bar.icon.paint(&painter, area_of(QStyle::SC_TitleBarSysMenu));
    painter.drawText(area_of(QStyle::SC_TitleBarLabel), Qt::AlignVCenter, bar.text);
    for (const QStyle::SubControl button :
         {QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarMaxButton, QStyle::SC_TitleBarNormalButton,
          QStyle::SC_TitleBarCloseButton}) {
        const QRect area = area_of(button);
        // A title bar lists the buttons it has in `subControls`; the others must be skipped even
        // where the style could name a place for them.
        if (!(bar.subControls & button) || !area.isValid())
            continue;
        if (bar.activeSubControls & button)
            painter.fillRect(area, ground.darker(120));
        draw_title_button(painter, area, button);
    }
    painter.restore();
}

} // namespace

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    // A case that returns has drawn the element completely, while one that breaks leaves it to the
    // base style after the switch.
    switch (element) {
    case PE_PanelButtonCommand:
        return draw_button(*painter, *option);
    case PE_PanelButtonTool:
        // A tool button at rest or disabled gets no panel, so only its contents show on the
        // toolbar.
        if (is(*option, State_Enabled) && is(*option, State_MouseOver | State_Sunken | State_On))
            draw_box(*painter, option->rect, theme::selected_row, theme::selected_row);
        return;
    case PE_FrameLineEdit:
        return draw_box(*painter, option->rect, Qt::NoBrush, edge_of(*option));
    case PE_Frame:
    case PE_FrameTabWidget:
        return draw_frame(*painter, option->rect, theme::border);
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        return draw_check(*painter, *option, element == PE_IndicatorRadioButton);
    case PE_IndicatorBranch:
        return draw_branch(*painter, *option);
    case PE_FrameWindow:
        if (draw_window_frame(*painter, *option))
            return;
        break;
    case PE_FrameFocusRect:
        // Buttons and lists show the focus by their own colours.
        if (widget && (widget->inherits("QPushButton") || widget->inherits("QAbstractItemView")))
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    switch (element) {
    case CE_TabBarTabShape:
        return draw_tab(*painter, *option);
    case CE_HeaderSection:
    case CE_HeaderEmptyArea:
        return draw_heading(*painter, option->rect);
    case CE_ToolBar:
        painter->fillRect(option->rect, theme::face);
        painter->fillRect(0, option->rect.bottom(), option->rect.width(), 1, theme::border);
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    // Sliders and dials use the same option type as scroll bars, so the cast alone doesn't tell
    // them apart and `control` has to be tested too.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        bar && control == CC_ScrollBar) {
        draw_scroll_bar(*painter, *bar, subControlRect(control, bar, SC_ScrollBarSlider, widget));
        const bool across = bar->orientation == Qt::Horizontal;
        // A copy, because the option is const and each arrow needs its own rectangle.
        // `drawPrimitive` has no case for arrows and passes them to the base style, so their
        // colour goes in through the palette. They come after the bar, whose ground covers the
        // whole rectangle.
        QStyleOption arrow = *bar;
        arrow.palette.setColor(QPalette::WindowText, theme::quiet_text);
        arrow.rect = subControlRect(control, bar, SC_ScrollBarSubLine, widget);
        drawPrimitive(across ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp, &arrow, painter, widget);
        arrow.rect = subControlRect(control, bar, SC_ScrollBarAddLine, widget);
        drawPrimitive(across ? PE_IndicatorArrowRight : PE_IndicatorArrowDown, &arrow, painter, widget);
    } else if (const auto* title = qstyleoption_cast<const QStyleOptionTitleBar*>(option)) {
        draw_title_bar(*painter, *title, *this, widget);
    } else if (control == CC_ComboBox) {
        draw_box(*painter, option->rect, option->palette.base(), edge_of(*option));
        draw_stroke(*painter, subControlRect(control, option, SC_ComboBoxArrow, widget),
                    is(*option, State_Enabled) ? theme::quiet_text : theme::disabled_text,
                    {{{0.3, 0.42}, {0.5, 0.62}, {0.7, 0.42}}});
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

QRect FlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const {
    QRect area = QProxyStyle::subControlRect(control, option, part, widget);
    // A title keeps a little distance from the icon before it; the sub-window elides it to this width too.
    if (control == CC_TitleBar && part == SC_TitleBarLabel)
        area.setLeft(area.left() + theme::scaled(4));
    return area;
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_SmallIconSize:
    case PM_ButtonIconSize:
    case PM_TabBarIconSize:
    case PM_ListViewIconSize:
    // Each level of a tree is indented by the width of one icon.
    case PM_TreeViewIndentation:
        return pictures::icon_side();
    case PM_ToolBarIconSize:
        return theme::scaled(18);
    case PM_MessageBoxIconSize:
        return theme::scaled(32);
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return theme::scaled(12);
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 4;
    // Unselected tabs stay level with the selected one, which `draw_tab` marks by colour alone.
    case PM_TabBarTabShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* answer) const {
    switch (hint) {
    // These hints are yes or no, and false goes back as 0. A combo box's list then drops down
    // below its field, dialog buttons carry no icons, disabled text has no embossed shadow, and a
    // single click on an item doesn't activate it.
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_ItemView_ActivateItemOnSingleClick:
        return false;
    case SH_DialogButtonLayout:
        return QDialogButtonBox::WinLayout;
    default:
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The base style elides a menu entry against the width of its text with the access key's "&", which is
    // never drawn: an entry as wide as its drawn text, the widest of its group, lost its middle to "…".
    if (const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        entry && type == CT_MenuItem && entry->text.contains('&'))
        size.rwidth() += entry->fontMetrics.horizontalAdvance('&');
    // This is only a lower limit: a row whose contents need more height keeps the base style's
    // size.
    if (type == CT_ItemViewItem)
        size.setHeight(std::max(size.height(), theme::scaled(20)));
    return size;
}

QIcon FlatStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    switch (which) {
    case SP_MessageBoxInformation:
        return pictures::icon("information");
    case SP_MessageBoxWarning:
        return pictures::icon("warning");
    case SP_MessageBoxCritical:
        return pictures::icon("error");
    case SP_MessageBoxQuestion:
        return pictures::icon("question");
    default:
        return QProxyStyle::standardIcon(which, option, widget);
    }
}

QPixmap FlatStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption*) const {
    // Only the disabled look is made here; the active and selected modes use the icon as it is.
    if (mode != QIcon::Disabled)
        return pixmap;
    // In this format a pixel is a 32-bit `QRgb` whose colours are not multiplied by its alpha, so
    // the loop can lower the alpha without having to adjust the grey.
    QImage faded = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < faded.height(); ++y) {
        // Each row is fetched by `scanLine`, because rows are found by the image's own stride and
        // not by its width.
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(faded.scanLine(y)), faded.width())) {
            // `qGray` weighs red, green and blue by 11, 16 and 5 out of 32, so pure red at 255
            // becomes a grey of 87. Fully transparent pixels stay so, as their alpha of 0 is only
            // multiplied.
            const int grey = qGray(pixel);
            pixel = qRgba(grey, grey, grey, qRound(qAlpha(pixel) * theme::disabled_opacity));
        }
    }
    return QPixmap::fromImage(faded);
}

} // namespace riri
