#pragma once

#include "driver/clerk.h"

#include <QLineF>
#include <QRectF>
#include <QTemporaryDir>

#include <vector>

namespace riri {

/// What came out of the printer: a PDF file, read back with poppler's tools. A clerk's printer is always such
/// a file, for whose name `Print` asks.
///
///     sheet.click("pb_print");
///     const Printout slips = Printout::from_preview(clerk);
///     EXPECT_TRUE(slips.lines(1).contains("2011 3 王明 1500.3"));
class Printout {
public:
    /// Nothing is printed yet: give `path` to `Clerk::expect_file_dialog`.
    Printout() = default;
    /// Clicks the print button of the preview that is open.
    static Printout from_preview(Clerk& clerk);

    QString path() const { return folder_.filePath("printout.pdf"); }
    int page_count() const { return static_cast<int>(pages().size()); }
    /// The lines of text from top to bottom, with one blank between their words. Page 0 is all pages.
    QStringList lines(int page = 0) const;
    /// A word and the box that it is printed in, in points from the page's top left corner.
    struct Word {
        QString text;
        QRectF box;
    };
    /// The words of one page, as they come in the file.
    std::vector<Word> words(int page) const;
    /// The box of the first such word on the page; a null box if there is none.
    QRectF box_of(int page, const QString& word) const;
    /// The single straight strokes of a page, such as a corner's slanted line, in the words' points.
    std::vector<QLineF> strokes(int page) const;
    /// Saves the first pages as "screenshots/<name>-<page>.png" in the build folder.
    void save_pictures(const QString& name, int most = 4) const;

private:
    const QStringList& pages() const;

    QTemporaryDir folder_;
    mutable QStringList pages_;
};

/// If any of the words is printed on the page, the heading stands there above them, its middle within the
/// span of those printed.
void expect_heading_over(const Printout& paper, int page, const QString& heading, const QStringList& words);

/// The word is printed on the page where `on_first_page` is printed on the first: at the same height, and
/// with the same left edge, or with the same right edge for a text set to the right.
void expect_where_on_first_page(const Printout& paper, int page, const QString& word,
                                QString on_first_page = {}, Qt::AlignmentFlag side = Qt::AlignLeft);

/// The next printer dialog is confirmed with these entries, such as "A3" and "横向", and its picture is
/// saved.
void expect_printer_setup(const QStringList& choices);

/// What a program writes to its standard output; gives up if it fails.
QString output_of(const QString& program, const QStringList& arguments);

} // namespace riri
