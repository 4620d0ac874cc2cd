/*
 * Runs poppler's command-line tools on the printed PDF file and parses what they write into lines,
 * word boxes and strokes. The text of all pages is read once and kept, so the file has to be
 * complete before `lines` or `page_count` is first called; words and strokes are read anew at each
 * call. The expectations compare boxes from `box_of`, where a null box means that the word is not
 * on the page.
 */
#include "driver/printout.h"

#include "driver/stage.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>

namespace riri {

QString output_of(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit. The wait also fails if the program could not be started, so a
    // missing tool gives up here too.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        give_up(program + " failed: " + QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

void expect_heading_over(const Printout& paper, int page, const QString& heading, const QStringList& words) {
    SCOPED_TRACE(QString("page %1, %2").arg(page).arg(heading).toStdString());
    // Uniting a null rectangle with a box gives that box, so the first word found starts the span.
    // Words at x 100 to 140 and 180 to 220 make it 100 to 220, and a heading centred at 160
    // passes.
    QRectF below;
    for (const QString& word : words)
        if (const QRectF box = paper.box_of(page, word); !box.isNull())
            below |= box;
    if (below.isNull())
        return;
    const QRectF over = paper.box_of(page, heading);
    // A missing heading has a null box with its bottom at 0, which would pass the height check
    // below.
    ASSERT_FALSE(over.isNull());
    EXPECT_LT(over.bottom(), below.top());
    EXPECT_GT(over.center().x(), below.left());
    EXPECT_LT(over.center().x(), below.right());
}

void expect_where_on_first_page(const Printout& paper, int page, const QString& word, QString on_first_page,
                                Qt::AlignmentFlag side) {
    SCOPED_TRACE(QString("page %1, %2").arg(page).arg(word).toStdString());
    const QRectF first = paper.box_of(1, on_first_page.isEmpty() ? word : on_first_page);
    const QRectF here = paper.box_of(page, word);
    // Without this, a word missing from both pages would compare equal to itself at 0.
    ASSERT_FALSE(first.isNull() || here.isNull());
    // Half a point of play: 72.0 and 72.3 agree, 72.0 and 72.6 do not.
    EXPECT_NEAR(here.top(), first.top(), 0.5);
    if (side == Qt::AlignRight)
        EXPECT_NEAR(here.right(), first.right(), 0.5);
    else
        EXPECT_NEAR(here.left(), first.left(), 0.5);
}

void expect_printer_setup(const QStringList& choices) {
    // This only queues the answer, so it has to come before the step that brings up the dialog.
    Stage::current().expected_dialogs.push_back({.confirm = true, .choices = choices});
}

Printout Printout::from_preview(Clerk& clerk) {
    Printout printout;
    Screen preview = clerk.dialog();
    // The answer must be in place before the click, which brings up the file dialog.
    clerk.expect_file_dialog(printout.path());
    preview.click("pb_print");
    return printout;
}

QStringList Printout::lines(int page) const {
    QStringList lines;
    // Pages count from 1. A page past the end yields an empty string and so no lines.
    for (const QString& line : (page == 0 ? pages().join('\n') : pages().value(page - 1)).split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
}

std::vector<Printout::Word> Printout::words(int page) const {
    const QString number = QString::number(page);
    QXmlStreamReader xml(output_of("pdftotext", {"-bbox", "-f", number, "-l", number, path(), "-"}));
    std::vector<Word> words;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"word") {
            const auto at = [&](const char* name) { return xml.attributes().value(name).toDouble(); };
            // The box has to be read first: `readElementText` moves on to the end tag, which has
            // no attributes.
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            words.push_back({xml.readElementText(), box});
        }
    }
    return words;
}

QRectF Printout::box_of(int page, const QString& word) const {
    const std::vector<Word> all = words(page);
    // The whole word must match: "1500" does not find "1500.3".
    const auto found = std::ranges::find(all, word, &Word::text);
    return found == all.end() ? QRectF() : found->box;
}

std::vector<QLineF> Printout::strokes(int page) const {
    // Matches a path of exactly one move and one line, such as "M 10 20 L 30 40"; curves and
    // longer outlines are passed over.
    static const QRegularExpression stroke(R"(^M ([-\d.]+) ([-\d.]+) L ([-\d.]+) ([-\d.]+) ?$)");
    static const QRegularExpression matrix(R"(^matrix\(([^)]*)\)$)");
    const QString number = QString::number(page);
    QXmlStreamReader svg(output_of("pdftocairo", {"-svg", "-f", number, "-l", number, path(), "-"}));
    std::vector<QLineF> strokes;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement || svg.name() != u"path")
            continue;
        const QRegularExpressionMatch line = stroke.match(svg.attributes().value("d"));
        if (!line.hasMatch())
            continue;
        // Stays the identity if the path has no matrix.
        QTransform transform;
        if (const QRegularExpressionMatch placed = matrix.match(svg.attributes().value("transform"));
            placed.hasMatch()) {
            const QStringList m = placed.captured(1).split(',');
            // SVG lists the six numbers in the order that QTransform takes them. With
            // matrix(1,0,0,-1,0,842) a y of 100 becomes 742.
            transform = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(),
                                   m[4].toDouble(), m[5].toDouble());
        }
        const auto at = [&](int x) {
            // Takes a capture and the next one as x and y, so 1 gives the start and 3 the end.
            return QPointF(line.captured(x).toDouble(), line.captured(x + 1).toDouble());
        };
        strokes.push_back(transform.map(QLineF(at(1), at(3))));
    }
    return strokes;
}

void Printout::save_pictures(const QString& name, int most) const {
    const QDir folder(RIRI_SCREENSHOT_DIR);
    // The name may contain a folder. pdftoppm takes the name as a prefix and adds the page number
    // and ending itself.
    folder.mkpath(QFileInfo(name).path());
    output_of("pdftoppm", {"-png", "-r", "96", "-l", QString::number(most), path(), folder.filePath(name)});
}

const QStringList& Printout::pages() const {
    // A form feed ends every page.
    if (pages_.isEmpty())
        pages_ = output_of("pdftotext", {"-layout", "-enc", "UTF-8", path(), "-"}).chopped(1).split('\f');
    return pages_;
}

} // namespace riri
