/*
 * Turns a value into display text in two stages: sections_of parses the format into sections of
 * symbols, then a function for the value's class walks those symbols and fills them in. Quotes,
 * backslashes and bracketed words are resolved while parsing, so the later stage sees only
 * characters, their literal flag and the place of "[general]". Numbers choose among the first
 * three sections, null follows a rule of its own, and other kinds use the first section. A number
 * is rounded before its digits are split, then its whole part is filled from the right and its
 * fraction from the left.
 */
#include "runtime/value/format.h"

namespace riri {

namespace {

/// A character of a format, and whether quotes or a backslash took its meaning away.
struct Symbol {
    QChar character;
    bool literal;

    // Only the format's character is folded, so `meaning` must be passed in lower case; "YYYY"
    // then reads as "yyyy".
    bool is(char16_t meaning) const { return !literal && character.toLower() == meaning; }
    bool is_digit() const { return is(u'0') || is(u'#'); }
};

/// What a format says for one class of values.
struct Section {
    std::vector<Symbol> symbols;
    /// "[general]" stands before this symbol.
    std::optional<size_t> general_at;

    // Empty quotes or "[red]" alone leave a section blank too, because neither adds a symbol.
    bool is_blank() const { return symbols.empty() && !general_at; }
};

/// Other words in brackets, colours for example, show nothing.
QStringView pattern_of_keyword(QStringView keyword) {
    static constexpr std::pair<QStringView, QStringView> patterns[] = {
        {u"currency", u"￥#,##0.00"},   {u"shortdate", u"yyyy-mm-dd"}, {u"date", u"yyyy-mm-dd"},
        {u"longdate", u"yyyy年m月d日"}, {u"time", u"hh:mm:ss"},
    };
    for (const auto& [name, pattern] : patterns)
        if (keyword.startsWith(name, Qt::CaseInsensitive))
            return pattern;
    return {};
}

std::vector<Section> sections_of(QStringView format) {
    std::vector<Section> sections(1);
    const auto append = [&](QStringView text, bool literal) {
        for (const QChar character : text)
            sections.back().symbols.push_back({character, literal});
    };

    for (qsizetype index = 0; index < format.size(); ++index) {
        const QChar character = format[index];
        // Leaves `index` on the closer, which the loop's own step then passes. Without a closer
        // the rest of the format counts as enclosed and the loop ends.
        const auto enclosed = [&](QChar closer) {
            const qsizetype start = index + 1;
            const qsizetype end = format.indexOf(closer, start);
            index = end < 0 ? format.size() : end;
            return format.sliced(start, index - start);
        };

        if (character == u';') {
            sections.emplace_back();
        } else if (character == u'\'' || character == u'"') {
            append(enclosed(character), true);
        } else if (character == u'\\' && index + 1 < format.size()) {
            append(format.sliced(++index, 1), true);
        } else if (character != u'[') {
            // A backslash that ends the format has nothing to protect and lands here, so it shows
            // as itself.
            append(format.sliced(index, 1), false);
        } else if (const QStringView keyword = enclosed(u']');
                   keyword.compare(u"general", Qt::CaseInsensitive) == 0) {
            // Counted in symbols, not in characters of the format, whose quotes and brackets are
            // gone by now. A second "[general]" in the section replaces the first.
            sections.back().general_at = sections.back().symbols.size();
        } else {
            // Added as unquoted symbols, so "[time]" acts just as "hh:mm:ss" written out would.
            append(pattern_of_keyword(keyword), false);
        }
    }
    return sections;
}

QString as_written(std::span<const Symbol> symbols) {
    QString text;
    for (const Symbol& symbol : symbols)
        text += symbol.character;
    return text;
}

QString general(const Value& value) {
    return value.is_number() ? value.decimal().normalized().to_string() : value.text();
}

// Each symbol is one QChar, so the symbol index is also the position in the written text. A blank
// section has no symbols, which leaves the value alone.
QString with_general(const Section& section, const Value& value) {
    return as_written(section.symbols)
        .insert(static_cast<qsizetype>(section.general_at.value_or(0)), general(value));
}

// Takes bare digits without sign or point: "1234567" gets commas at 4 and then at 1, giving
// "1,234,567". The test `at > 0` keeps "123" from starting with a comma.
QString grouped(QString digits) {
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

/// Fills the places from the right. The leftmost takes all remaining digits, so that none is ever lost.
QString whole_part(std::span<const Symbol> symbols, QString digits) {
    const auto first = std::ranges::find_if(symbols, &Symbol::is_digit);
    const auto first_zero = std::ranges::find_if(symbols, [](Symbol symbol) { return symbol.is(u'0'); });
    // Every place from the first 0 on demands a digit, a # after it included: 5 in "0#" becomes
    // "05", while in "#0" it stays "5".
    digits =
        digits.rightJustified(std::count_if(first_zero, symbols.end(), std::mem_fn(&Symbol::is_digit)), u'0');
    const bool groups = std::any_of(first, symbols.end(), [](Symbol symbol) { return symbol.is(u','); });
    if (groups)
        digits = grouped(digits);

    QString text;
    // Without grouping each place takes one digit, so 12345678 in "000-0000" builds "234-5678" and
    // leaves "1" to go in front. With grouping the digits stay in one piece, and other characters
    // found after the first place follow them.
    for (auto symbol = symbols.end(); symbol != first;) {
        --symbol;
        if (symbol->is_digit() && !groups) {
            text.prepend(digits.right(1));
            digits.chop(1);
        } else if (!symbol->is_digit() && !symbol->is(u',')) {
            text.prepend(symbol->character);
        }
    }
    return as_written({symbols.begin(), first}) + digits + text;
}

/// `symbols` begin with the point, which is shown only when a digit follows it.
QString fraction_part(std::span<const Symbol> symbols, QString digits) {
    // Drops trailing zeros that only a # asked for: 1.5 in "0.0##" arrives as "500" and shrinks to
    // "5", where the 0 place stops the walk. A digit other than zero stops it too, so inner zeros
    // stay.
    for (auto symbol = symbols.rbegin(); symbol != symbols.rend() && !symbol->is(u'0'); ++symbol)
        if (symbol->is(u'#') && digits.endsWith(u'0'))
            digits.chop(1);
        else if (symbol->is(u'#'))
            break;

    QString text = digits.isEmpty() ? "" : ".";
    qsizetype next = 0;
    // Places whose digits were dropped get an empty string from `mid`, while the other characters
    // still appear.
    for (const Symbol& symbol : symbols.subspan(1))
        text += symbol.is_digit() ? digits.mid(next++, 1) : QString(symbol.character);
    return text;
}

QString number_in(const Section& section, Decimal number) {
    const std::span<const Symbol> symbols = section.symbols;
    if (section.general_at || section.is_blank())
        return with_general(section, number);
    if (std::ranges::none_of(symbols, &Symbol::is_digit))
        return as_written(symbols);

    if (std::ranges::any_of(symbols, [](Symbol symbol) { return symbol.is(u'%'); })) {
        // Must come before rounding, since the places count digits of the percentage: 0.125 in
        // "0.0%" becomes 12.5 and shows "12.5%". If the product fails, nothing is shown.
        const Decimal::Result hundredfold = number * 100;
        if (!hundredfold)
            return {};
        number = *hundredfold;
    }
    const auto point = std::ranges::find_if(symbols, [](Symbol symbol) { return symbol.is(u'.'); });
    // Counts # as well as 0; fraction_part later removes the zeros that # does not want.
    const auto places = std::count_if(point, symbols.end(), std::mem_fn(&Symbol::is_digit));
    number = number.rounded(static_cast<int>(places));

    const QString digits = number.abs().to_string();
    const QString whole = digits.section(u'.', 0, 0);
    // A whole part of 0 is passed as no digits, so that only a 0 place brings it back: 0.5 gives
    // ".50" in "#.00" but "0.50" in "0.00".
    QString text = whole_part({symbols.begin(), point}, whole == u"0" ? QString() : whole);
    if (point != symbols.end())
        text += fraction_part({point, symbols.end()}, digits.section(u'.', 1).leftJustified(places, u'0'));
    // The sign is read after rounding and stands before any leading text: -5 in "$0" gives "-$5".
    return number.is_negative() ? u'-' + text : text;
}

QString format_number(const std::vector<Section>& sections, Decimal number) {
    const auto has = [&](size_t index) { return index < sections.size() && !sections[index].is_blank(); };
    // The negative section gets the absolute value and has to write its own sign or brackets. If
    // it is blank, the first section is used and number_in adds the minus.
    if (number.is_negative() && has(1))
        return number_in(sections[1], number.abs());
    // Zero is judged before rounding, so 0.001 in "0.00;;none" uses the first section and shows
    // "0.00".
    return number_in(sections[number.is_zero() && has(2) ? 2 : 0], number);
}

QString format_moment(const Section& section, QDate date, QTime time) {
    const std::span<const Symbol> symbols = section.symbols;
    const auto is_field = [](Symbol symbol) {
        return !symbol.literal && QStringView(u"ymdhsf").contains(symbol.character.toLower());
    };

    QString text;
    bool after_hour = false;
    for (auto symbol = symbols.begin(); symbol != symbols.end();) {
        if (!is_field(*symbol)) {
            text += symbol++->character;
            continue;
        }
        const char16_t field = symbol->character.toLower().unicode();
        // A field is a run of one letter in either case, and its length sets the width.
        const auto end = std::find_if_not(symbol, symbols.end(), [&](Symbol next) { return next.is(field); });
        const auto width = end - symbol;
        // The width only pads and never cuts, so "d" shows 15 in full and "dddd" pads no further
        // than two digits.
        const auto padded = [&](int number, qsizetype most = 2) {
            return QString::number(number).rightJustified(std::min<qsizetype>(width, most), u'0');
        };

        if (field == u'y') {
            text += width > 2 ? padded(date.year(), 4) : padded(date.year() % 100);
        } else if (field == u'm') {
            const auto next = std::find_if(end, symbols.end(), is_field);
            // In "hh:mm" the hour before decides, in "mm:ss" the seconds after; in "yyyy-mm-dd"
            // neither applies and the month is shown. Separators are skipped on both sides.
            const bool minutes = after_hour || (next != symbols.end() && next->is(u's'));
            text += padded(minutes ? time.minute() : date.month());
        } else if (field == u'f') {
            // Pads to three digits first so that cutting keeps the leading ones: 7 ms is "007",
            // which "f" shows as "0" and "fffff" as "00700".
            text += QString::number(time.msec()).rightJustified(3, u'0').leftJustified(width, u'0', true);
        } else {
            text += padded(field == u'd' ? date.day() : field == u'h' ? time.hour() : time.second());
        }
        after_hour = field == u'h';
        symbol = end;
    }
    return text;
}

/// A format with nothing but quoted text hides the value; any other without "@" is not meant for text.
QString format_text(const Section& section, const QString& value) {
    if (std::ranges::all_of(section.symbols, &Symbol::literal))
        return as_written(section.symbols);

    QString text;
    qsizetype next = 0;
    for (const Symbol& symbol : section.symbols)
        text += symbol.is(u'@') ? value.mid(next++, 1) : QString(symbol.character);
    // Text left over after the last @ is appended, so "abcd" in "@@-@" gives "ab-cd".
    return next == 0 ? value : text + value.mid(next);
}

QString format_null(const std::vector<Section>& sections) {
    constexpr size_t of_numbers = 3;
    if (sections.size() > of_numbers)
        return as_written(sections[of_numbers].symbols);
    // With two sections the second is for null only if the first has no digit places; in "0;(0)"
    // it is for negative numbers, and null shows nothing.
    const bool for_numbers = std::ranges::any_of(sections[0].symbols, &Symbol::is_digit);
    return sections.size() == 2 && !for_numbers ? as_written(sections[1].symbols) : QString();
}

} // namespace

QString format_value(const Value& value, QStringView format) {
    if (format.isEmpty())
        return general(value);

    const std::vector<Section> sections = sections_of(format);
    // Null has to leave first, because the conversions below would turn it into 1900-01-01 or "".
    if (value.is_null())
        return format_null(sections);
    if (value.is_number())
        return format_number(sections, value.decimal());

    // Text that looks like a number is still text here: "12" under "0.00" stays "12".
    const Section& section = sections.front();
    if (section.general_at || section.is_blank())
        return with_general(section, value);
    if (value.is_date() || value.kind() == Value::Kind::Time)
        return format_moment(section, value.date(), value.time());
    return format_text(section, value.text());
}

} // namespace riri
