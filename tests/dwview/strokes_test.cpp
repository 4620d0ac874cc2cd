#include "driver/clerk.h"
#include "runtime/ui/dwview/band_painter_text.h"
#include "runtime/ui/dwview/scale.h"

#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringDecoder>

#include <set>

namespace riri {
namespace {

constexpr int smallest_text = 12;
constexpr int largest_text = 20;

/// Every Chinese character of the program's own texts: its menu, its objects' headings and texts, its
/// messages.
QStringList program_characters() {
    std::set<char32_t> found;
    QDirIterator files(RIRI_SOURCE_DIR "/src", {"*.cpp", "*.h", "*.toml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        for (const char32_t character : QString::fromUtf8(file.readAll()).toUcs4())
            if (QChar::script(character) == QChar::Script_Han)
                found.insert(character);
    }
    QStringList characters;
    for (const char32_t character : found)
        characters << QString::fromUcs4(&character, 1);
    return characters;
}

/// The 3,755 commonest characters, as the national standard's first level has them.
QStringList commonest_characters() {
    QStringList characters;
    QStringDecoder decoder("GB18030");
    for (int code = 0xb0a1; code <= 0xd7f9; ++code) {
        const char bytes[] = {char(code >> 8), char(code & 0xff)};
        const QString character = decoder.decode(QByteArrayView(bytes, 2));
        if ((code & 0xff) >= 0xa1 && (code & 0xff) <= 0xfe && character != QChar::ReplacementCharacter)
            characters << character;
    }
    return characters;
}

/// How dark each pixel of a cell of black text on white is, from 0 to 1, read along rows or, turned, along
/// columns.
class Ink {
public:
    Ink(const QImage& sheet, const QRect& cell) : sheet_(&sheet), cell_(cell) {}

    Ink turned() const {
        Ink turned = *this;
        turned.turned_ = !turned_;
        return turned;
    }
    int lines() const { return turned_ ? cell_.width() : cell_.height(); }
    int length() const { return turned_ ? cell_.height() : cell_.width(); }
    double at(int along, int line) const {
        const int x = turned_ ? line : along, y = turned_ ? along : line;
        return 1 - sheet_->constScanLine(cell_.y() + y)[cell_.x() + x] / 255.0;
    }
    /// The most by which two cells' ink differs anywhere.
    double difference(const Ink& other) const {
        int most = 0;
        for (int y = 0; y < cell_.height(); ++y) {
            const uchar* line = sheet_->constScanLine(cell_.y() + y) + cell_.x();
            const uchar* other_line = other.sheet_->constScanLine(other.cell_.y() + y) + other.cell_.x();
            for (int x = 0; x < cell_.width(); ++x)
                most = std::max(most, std::abs(line[x] - other_line[x]));
        }
        return most / 255.0;
    }

private:
    const QImage* sheet_;
    QRect cell_;
    bool turned_ = false;
};

/// Ink of at least this shows a stroke; a drawing that has less than a quarter of it there has none.
constexpr double stroke = 0.6;
/// A gap that parts two strokes is at least this much lighter than the lighter of them.
constexpr double parting = 0.3;
/// A drawing that fills a parting gap by this much has merged the strokes. An unhinted drawing differs from
/// the outline's fill by up to 0.16, where the two rasterisers round apart.
constexpr double merging = 0.25;

/// Whether a drawing of a character loses a stroke of its outline along lines (rows, or columns when
/// turned): a stretch the outline inks as a stroke is not inked in that line of the drawing nor the lines
/// beside it, or the gap that parts two such stretches is filled.
bool loses_a_stroke(const Ink& drawn, const Ink& outline) {
    if (drawn.difference(outline) < merging)
        return false;
    for (int line = 0; line < outline.lines(); ++line) {
        int gap_start = -1;
        double before = 0;
        for (int along = 0; along < outline.length();) {
            if (outline.at(along, line) < stroke) {
                ++along;
                continue;
            }
            const int start = along;
            double peak = 0, seen = 0;
            for (; along < outline.length() && outline.at(along, line) >= stroke; ++along) {
                peak = std::max(peak, outline.at(along, line));
                for (int beside = std::max(line - 1, 0); beside <= std::min(line + 1, outline.lines() - 1);
                     ++beside)
                    seen = std::max(seen, drawn.at(along, beside));
            }
            if (seen < stroke / 4)
                return true;
            if (gap_start >= 0) {
                double lightest = 1, lightest_drawn = 1;
                for (int at = gap_start; at < start; ++at) {
                    lightest = std::min(lightest, outline.at(at, line));
                    lightest_drawn = std::min(lightest_drawn, drawn.at(at, line));
                }
                if (std::min(before, peak) - lightest >= parting && lightest_drawn - lightest >= merging)
                    return true;
            }
            gap_start = along;
            before = peak;
        }
    }
    return false;
}

/// The characters that lose a stroke when the program draws them in a font, each on its own in a cell of a
/// sheet, against their outlines filled in the same cells. The sheet is moved by a fraction of a pixel so
/// that the line's baseline falls on a whole pixel, where the drawn glyphs are put.
QString losing_strokes(const QFont& font, const QStringList& characters) {
    const int size = font.pixelSize();
    const int cell = 2 * size, across = 64;
    const int lines = int((characters.size() + across - 1) / across);
    const auto blank = [&] {
        QImage sheet(across * cell, lines * cell, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        return sheet;
    };
    const QFontMetricsF metrics(font);
    const double ascent = std::ceil(metrics.ascent());
    const auto corner = [&](qsizetype index) {
        return QPoint(int(index % across) * cell + size / 2, int(index / across) * cell + size / 2);
    };

    QImage drawn = blank(), filled = blank();
    {
        QPainter painter(&drawn);
        painter.translate(0, ascent - metrics.ascent());
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (qsizetype index = 0; index < characters.size(); ++index)
            dwview::draw_line(painter, QRect(corner(index), QSize(cell, cell)), Qt::AlignLeft | Qt::AlignTop,
                              characters[index]);
        QPainter outline(&filled);
        outline.setRenderHint(QPainter::Antialiasing);
        for (qsizetype index = 0; index < characters.size(); ++index) {
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            path.addText(corner(index) + QPointF(0, ascent), font, characters[index]);
            outline.fillPath(path, Qt::black);
        }
    }

    drawn.convertTo(QImage::Format_Grayscale8);
    filled.convertTo(QImage::Format_Grayscale8);
    QString losing;
    for (qsizetype index = 0; index < characters.size(); ++index) {
        const QRect area(corner(index) - QPoint(size / 2, size / 2), QSize(cell, cell));
        const Ink ink(drawn, area), outline(filled, area);
        if (loses_a_stroke(ink, outline) || loses_a_stroke(ink.turned(), outline.turned()))
            losing += characters[index];
    }
    return losing;
}

class Strokes : public testing::Test {
protected:
    Clerk clerk;

    /// The fonts of the widgets (menus, buttons, titles) and of the objects' texts on screen and on paper.
    static std::vector<QFont> fonts(int pixels, int weight) {
        QFont widgets = QApplication::font();
        widgets.setPixelSize(pixels);
        widgets.setWeight(QFont::Weight(weight));
        dw::Font object;
        object.weight = weight;
        return {widgets, dwview::Scale(pixels / double(smallest_text)).font(object)};
    }
};

/// The sizes of ordinary text from the smallest screen to the largest, in the program's fonts: a character
/// reads as another when the hinting of its glyph merges its short strokes into their neighbours.
TEST_F(Strokes, TheProgramsOwnCharactersKeepEveryStrokeAtEverySize) {
    const QStringList characters = program_characters();
    ASSERT_GT(characters.size(), 500);
    ASSERT_TRUE(characters.contains("薪") && characters.contains("壹"));
    for (int pixels = smallest_text; pixels <= largest_text; ++pixels)
        for (const int weight : {400, 700})
            for (const QFont& font : fonts(pixels, weight)) {
                const QString losing = losing_strokes(font, characters);
                EXPECT_EQ(losing, "") << losing.size() << " characters at " << pixels << " px, weight "
                                      << weight << ", " << font.family().toStdString();
            }
}

TEST_F(Strokes, TheCommonestCharactersKeepEveryStrokeAtEverySize) {
    const QStringList characters = commonest_characters();
    ASSERT_EQ(characters.size(), 3755);
    for (int pixels = smallest_text; pixels <= largest_text; ++pixels) {
        const QString losing = losing_strokes(fonts(pixels, 400).back(), characters);
        EXPECT_EQ(losing, "") << losing.size() << " characters at " << pixels << " px";
    }
}

/// The light hinting that a system's font settings commonly ask for merges the short strokes of 艹 into
/// the bar under them.
TEST_F(Strokes, TheComparisonSeesStrokesThatHintingMerges) {
    for (const QFont& unhinted : fonts(14, 400)) {
        QFont hinted = unhinted;
        hinted.setHintingPreference(QFont::PreferVerticalHinting);
        EXPECT_EQ(losing_strokes(hinted, {"薪", "新", "一"}), "薪") << unhinted.family().toStdString();
    }
}

} // namespace
} // namespace riri
