#pragma once

#include <QColor>
#include <QFont>

/// The colours and fonts of everything on the screen. Private to the run time's user interface.
namespace riri::theme {

inline constexpr QColor face{0xf3, 0xf5, 0xf8};      ///< Windows, dialogs and forms.
inline constexpr QColor workspace{0xdc, 0xe2, 0xea}; ///< Behind the sheets, and around a previewed page.
inline constexpr QColor field{0xff, 0xff, 0xff};     ///< What can be typed into; lists and grids.
inline constexpr QColor read_only_field{0xec, 0xef, 0xf3};
inline constexpr QColor text{0x1f, 0x29, 0x37};
inline constexpr QColor quiet_text{0x5b, 0x66, 0x76}; ///< Row numbers and hints.
inline constexpr QColor disabled_text{0x9a, 0xa3, 0xb0};
inline constexpr QColor border{0xc0, 0xc8, 0xd3};
inline constexpr QColor grid_line{0xe1, 0xe6, 0xec};
inline constexpr QColor header{0xe9, 0xee, 0xf5};
inline constexpr QColor alternate_row{0xf9, 0xfa, 0xfc};
inline constexpr QColor accent{0x25, 0x6b, 0xc4};       ///< The focus, and selected text under white.
inline constexpr QColor hover{0xea, 0xf2, 0xfc};        ///< Under the pointer, and a grid's current row.
inline constexpr QColor selected_row{0xd3, 0xe4, 0xfa}; ///< Light enough to keep the text's own colour.

inline constexpr double disabled_opacity = 0.4;

/// Gives the application its style, palette, font and Qt's own texts in Chinese. `text_pixels` is the
/// height of ordinary (9 point) text. Call it once the QApplication exists, before any widget does.
void install(int text_pixels);

/// A length that suits 12-pixel text, at the application's scale.
int scaled(int pixels);

/// What a colour number (red + 256 green + 65536 blue, or a system colour) is on the screen.
/// The traditional greys, cream and navy become the theme's; "transparent" has no alpha.
QColor colour(qint64 number);

/// The installed family that stands for a face such as "宋体".
QString font_family(const QString& face);
/// A font for the screen, at the application's scale, drawn unhinted. Weight 400 is normal and 700 bold.
QFont font(const QString& face = {}, double points = 9, int weight = 400);

} // namespace riri::theme
