// An Excel 5 workbook is a run of records: those about the whole book, then those of each sheet.

#include "runtime/datawindow/definition.h"
#include "runtime/datawindow/files/compound_file.h"
#include "runtime/datawindow/files/formats.h"
#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/value/gbk.h"

#include <bit>

namespace riri::dw {
namespace {

constexpr int rows_per_sheet = 16384;
constexpr int most_columns = 256;
// Compared with the encoded text, so this counts bytes and not characters.
constexpr int longest_text = 2048;
constexpr quint16 gbk_code_page = 936;

enum class Tag : quint16 {
    End = 0x0a,
    Font = 0x31,
    Window = 0x3d,
    CodePage = 0x42,
    ColumnWidth = 0x7d,
    Sheet = 0x85,
    Style = 0xe0,
    Dimensions = 0x200,
    Number = 0x203,
    Text = 0x204,
    SheetWindow = 0x23e,
    Format = 0x41e,
    Begin = 0x809,
};
enum class Section : quint16 { Book = 0x05, Sheet = 0x10 };

/// In the order of `formats`.
enum class Look : quint16 { General, Amount, Date, DateTime };
// The position decides both numbers: Date is entry 2, so its format is 164 + 2 = 166 and its cell
// style 15 + 2 = 17. A new look must be added at the same place in both lists.
constexpr std::array formats{"General", "0.00", "yyyy\\-mm\\-dd", "yyyy\\-mm\\-dd\\ hh:mm:ss"};
/// Formats and styles below these numbers are the spreadsheet's own.
constexpr quint16 first_format = 164;
constexpr quint16 first_cell_style = 15;

// Cuts each number to its low 16 bits without notice, so callers must keep within that range.
template <std::convertible_to<quint16>... Numbers>
QByteArray words(Numbers... numbers) {
    return packed(static_cast<quint16>(numbers)...);
}

// Each record is its tag, the length of its contents and the contents, so one without contents
// takes 4 bytes.
QByteArray record(Tag tag, const QByteArray& contents = {}) {
    return words(quint16(tag), contents.size()) + contents;
}

// The length is a single byte, so the text may have at most 255 bytes.
QByteArray short_text(const QByteArray& text) {
    return packed(quint8(text.size())) + text;
}

// Opens the book or a sheet; a record with Tag::End must close each.
QByteArray begin(Section section) {
    constexpr int version = 0x500;
    return record(Tag::Begin, words(version, quint16(section), 0, 0));
}

/// The book names one code page, and a reader may refuse all of it for a character from outside.
QByteArray in_code_page(const QString& text) {
    QString known;
    // Goes by whole code points, so a character stored as a surrogate pair is replaced once and
    // not twice.
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        // The code page has characters of one or two bytes; those that need four in the wider
        // encoding become a question mark.
        known += gbk::length(character) > 2 ? "？" : character;
    }
    return gbk::encode(known);
}

// Styles have no number of their own and are known by their position. The first 15 are plain
// fillers, so that the cell styles begin at first_cell_style, in the order of `formats`.
QByteArray fonts_and_styles() {
    constexpr int ten_points = 200, automatic_colour = 0x7fff, normal_weight = 400, font_count = 4;
    constexpr quint8 chinese_characters = 134;
    constexpr int parent_style = 0xfff5, locked_cell = 0x0001, own_format_at_bottom = 0x0420,
                  no_fill = 0x20c0;
    QByteArray bytes = record(Tag::Font, words(ten_points, 0, automatic_colour, normal_weight, 0, 0) +
                                             words(chinese_characters) + short_text(gbk::encode(u"宋体")))
                           .repeated(font_count);
    const auto style = [](int format, int kind) {
        return record(Tag::Style, words(0, format, kind, own_format_at_bottom, no_fill, 0, 0, 0));
    };
    // Collected apart from `bytes`, so that all the formats come before the first style.
    QByteArray styles = style(0, parent_style).repeated(first_cell_style);
    for (int number = first_format; const char* format : formats) {
        bytes += record(Tag::Format, words(number) + short_text(format));
        // The number moves on only here, after the format and its style have both used it.
        styles += style(number++, locked_cell);
    }
    return bytes + styles;
}

/// Writes the cells of one sheet, and keeps track of how wide its columns have to be.
class Sheet {
public:
    // The number of widths fixes the number of columns for good.
    explicit Sheet(int columns) : widths_(columns) {}

    // Asks `cell` for columns from 1, while the records count from 0. After a false result the
    // line is incomplete and the sheet must not be used.
    [[nodiscard]] bool add_line(const std::function<Value(int column)>& cell) {
        for (int index = 0; index < std::ssize(widths_); ++index)
            if (!add_cell(index, cell(index + 1)))
                return false;
        ++lines_;
        return true;
    }
    // add_line does not check this itself, so the caller has to ask before each line.
    bool is_full() const { return lines_ == rows_per_sheet; }

    // May be called only when all lines are in, because the column widths and line count stand
    // ahead of the cells.
    QByteArray bytes(bool in_front) const {
        constexpr int per_character = 256, narrowest = 8, widest = 60;
        constexpr int ordinary_view = 0x00b6, selected = 0x0600;
        QByteArray bytes = begin(Section::Sheet);
        for (int index = 0; const int width : widths_) {
            // A longest text of 10 bytes gives (10 + 2) * 256 = 3072. An empty column gets 8
            // characters and a very long text 60. Counting bytes gives a Chinese character the
            // width of two letters.
            const int shown = std::clamp(width + 2, narrowest, widest) * per_character;
            bytes += record(Tag::ColumnWidth, words(index, index, shown, first_cell_style, 0, 0));
            ++index;
        }
        // The ranges start at 0 and end one past the last line and column.
        return bytes + record(Tag::Dimensions, words(0, lines_, 0, widths_.size(), 0)) + cells_ +
               record(Tag::SheetWindow, words(ordinary_view | (in_front ? selected : 0), 0, 0, 0, 0)) +
               record(Tag::End);
    }

private:
    bool add_cell(int index, const Value& value) {
        // An empty value leaves no record, so the cell is blank in the sheet.
        if (value.is_empty())
            return true;
        const QByteArray text = in_code_page(entry_text(value));
        // Numbers and dates are measured by their text as well, since that is close to what the
        // cell will show.
        widths_[index] = std::max<int>(widths_[index], text.size());
        // Days are counted as if 1900 had had a 29 February, so earlier ones stay text.
        static const QDate day_zero(1899, 12, 30), first_counted(1900, 3, 1);
        if (value.is_number()) {
            // Exactly two places: in "12.50" the point is at 2 = 5 - 3. "12.5" keeps the general
            // look.
            const bool is_amount = text.indexOf('.') > 0 && text.indexOf('.') == text.size() - 3;
            add_number(index, is_amount ? Look::Amount : Look::General, value.decimal().to_double());
        } else if (value.is_date() && value.date() >= first_counted) {
            constexpr double day = 24 * 60 * 60 * 1000;
            const int time = value.time().msecsSinceStartOfDay();
            // The whole part counts days and the fraction is the time: 1 March 1900 is 61, and
            // noon of that day 61.5.
            add_number(index, time > 0 ? Look::DateTime : Look::Date,
                       day_zero.daysTo(value.date()) + time / day);
        } else {
            cells_ += record(Tag::Text, words(lines_, index, first_cell_style, text.size()) + text);
        }
        // The record is already added by now, so a text that is too long spoils the sheet, and
        // excel_workbook gives up the whole book.
        return text.size() <= longest_text;
    }

    void add_number(int index, Look look, double number) {
        // The eight bytes of the double go out with the low byte first, like the other numbers.
        cells_ += record(Tag::Number, words(lines_, index, first_cell_style + quint16(look)) +
                                          packed(std::bit_cast<quint64>(number)));
    }

    QByteArray cells_;
    std::vector<int> widths_;
    int lines_ = 0;
};

// The entry of a sheet holds the offset at which that sheet begins in the stream, and all entries
// stand before the first sheet. So the size of the head is worked out first, and the entries are
// made after that.
QByteArray book(const std::vector<Sheet>& sheets) {
    constexpr int window_width = 16000, window_height = 9000, bars_and_tabs = 0x38, tab_share = 600;
    QByteArray head =
        begin(Section::Book) + record(Tag::CodePage, words(gbk_code_page)) +
        record(Tag::Window, words(0, 0, window_width, window_height, bars_and_tabs, 0, 0, 1, tab_share)) +
        fonts_and_styles();
    const auto entry = [](size_t index, qsizetype start) {
        return record(Tag::Sheet, packed(quint32(start), quint16(0)) +
                                      short_text("Sheet" + QByteArray::number(qint64(index) + 1)));
    };
    qsizetype head_size = head.size() + record(Tag::End).size();
    // The offset has a fixed size, so 0 measures as well as the real one. The entries are summed
    // one by one because "Sheet10" is a byte longer than "Sheet9".
    for (size_t index = 0; index < sheets.size(); ++index)
        head_size += entry(index, 0).size();

    QByteArray body;
    for (size_t index = 0; index < sheets.size(); ++index) {
        // Taken before the sheet is added to `body`, so it points at the sheet's first record.
        head += entry(index, head_size + body.size());
        body += sheets[index].bytes(index == 0);
    }
    return head + record(Tag::End) + body;
}

} // namespace

std::optional<QByteArray> excel_workbook(const DataStore& store, bool headings) {
    std::vector<Sheet> sheets;
    // With headings, each new sheet starts with a line of them and has room for 16383 rows. So
    // 20000 rows make two sheets, with 16383 and 3617.
    const auto add_sheet = [&] {
        Sheet& sheet = sheets.emplace_back(store.column_count());
        return !headings || sheet.add_line([&](int column) { return heading_of(store, column); });
    };
    // The first sheet is made even without rows, so the book is never without one.
    if (store.column_count() > most_columns || !add_sheet())
        return std::nullopt;
    for (Row row = 1; row <= store.RowCount(); ++row) {
        // A sheet is added only when another row needs it, so a last sheet that is exactly full
        // brings no empty one after it.
        const bool has_room = !sheets.back().is_full() || add_sheet();
        if (!has_room || !sheets.back().add_line([&](int column) { return store.GetItem(row, column); }))
            return std::nullopt;
    }
    // Readers of this version of the format look for the stream by the name "Book".
    return compound_file("Book", book(sheets));
}

} // namespace riri::dw
