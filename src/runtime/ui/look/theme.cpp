#include "runtime/ui/look/theme.h"

#include "runtime/ui/look/flat_style.h"
#include "runtime/ui/look/pictures.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

namespace riri::theme {
namespace {

constexpr int smallest_text = 12;
constexpr double ordinary_points = 9;
int ordinary_text = smallest_text;

QPalette palette() {
    QPalette colours(face, face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colours.setColor(role, text);
        colours.setColor(QPalette::Disabled, role, disabled_text);
    }
    colours.setColor(QPalette::Base, field);
    colours.setColor(QPalette::Disabled, QPalette::Base, read_only_field);
    colours.setColor(QPalette::AlternateBase, alternate_row);
    colours.setColor(QPalette::Button, field);
    colours.setColor(QPalette::Light, field);
    colours.setColor(QPalette::Mid, border);
    colours.setColor(QPalette::Dark, workspace);
    colours.setColor(QPalette::Highlight, accent);
    colours.setColor(QPalette::HighlightedText, field);
    colours.setColor(QPalette::ToolTipBase, field);
    colours.setColor(QPalette::ToolTipText, text);
    return colours;
}

void speak_chinese() {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(qApp);
    if (translator->load(chinese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

void install(int text_pixels) {
    ordinary_text = std::max(text_pixels, smallest_text);
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(palette());
    QApplication::setFont(font());
    QApplication::setWindowIcon(pictures::icon("mark"));
    speak_chinese();
}

int scaled(int pixels) {
    return qRound(pixels * ordinary_text / double(smallest_text));
}

QColor colour(qint64 number) {
    // The top byte names a system colour; the bytes below it are then only a sample of that colour.
    enum System { WindowText = 0x02, ButtonFace = 0x04, Workspace = 0x10, Clear = 0x20, Window = 0x40 };
    enum Traditional { Silver = 12632256, Grey = 8421504, Cream = 15793151, Navy = 8388608, Sky = 15780518 };
    switch (number >> 24) {
    case WindowText:
        return text;
    case ButtonFace:
        return face;
    case Workspace:
        return workspace;
    case Clear:
        return Qt::transparent;
    case Window:
        return field;
    }
    switch (number) {
    case Silver:
        return read_only_field;
    case Grey:
        return disabled_text;
    case Cream:
        return field;
    case Navy:
        return {0x1b, 0x4a, 0x8f};
    case Sky:
        return selected_row;
    }
    return {int(number & 0xff), int(number >> 8 & 0xff), int(number >> 16 & 0xff)};
}

QString font_family(const QString& face) {
    static QHash<QString, QString> families;
    const QString wanted = face.isEmpty() ? "宋体" : face;
    QString& family = families[wanted];
    if (family.isEmpty())
        family = QFontDatabase::hasFamily(wanted) ? wanted : "WenQuanYi Micro Hei";
    return family;
}

QFont font(const QString& face, double points, int weight) {
    QFont result(font_family(face));
    result.setPixelSize(std::max(1, qRound(ordinary_text * points / ordinary_points)));
    result.setWeight(weight >= QFont::DemiBold ? QFont::Bold : QFont::Normal);
    // The hinting that a system's font settings usually ask for snaps strokes to whole pixels, and at the
    // sizes of ordinary text merges the short strokes of a dense character into their neighbours: 薪 reads
    // as 新. Unhinted, every glyph keeps the strokes of its outline, and text takes the room of its design
    // advances whatever the machine's settings, as it did under light hinting.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

} // namespace riri::theme
