/*
 * Interprets an edit mask: sorts it into date, number or text, turns values into text and back,
 * and works out what a key, a deletion or a spin step does to an entry. An entry is a text with a
 * caret and an anchor, passed in and returned changed, so the mask itself holds no editing state.
 * The constructor prepares the date fields or the digit counts that the other methods depend on.
 * In a date entry the text is either empty or exactly as long as the pattern, so that field
 * positions found in the pattern hold for the text too.
 */
#include "runtime/ui/controls/mask.h"

#include "runtime/value/format.h"

#include <QRegularExpression>

namespace riri {
namespace {

constexpr QChar blank = u'_';
constexpr qsizetype free_whole_digits = 15;
constexpr qsizetype free_places = 10;
constexpr qsizetype money_places = 2;

bool is_digit(QChar character) {
    return character >= u'0' && character <= u'9';
}

bool is_text_slot(QChar slot) {
    return QStringView(u"#aAxX!^").contains(slot);
}

// The order of the tests matters: "[date]" contains an "a" and would pass for text if it were not
// caught as a date first, and other bracketed names are likewise taken as numbers before their
// letters count. "AA-##" is text, while "###" alone is a number.
Mask::Kind kind_of(const QString& pattern) {
    static const QRegularExpression date("yy|mm|dd|hh|\\[\\w*(date|time)\\]",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression text("[aAxX!^]");
    if (pattern.contains(date))
        return Mask::Kind::Date;
    if (pattern.startsWith('['))
        return Mask::Kind::Number;
    return pattern.isEmpty() || pattern.contains(text) ? Mask::Kind::Text : Mask::Kind::Number;
}

} // namespace

Mask::Mask(const QString& pattern) : Mask(pattern, kind_of(pattern)) {}

Mask::Mask(QString pattern, Kind kind) : pattern_(std::move(pattern)), kind_(kind) {
    if (kind_ == Kind::Date)
        find_fields();
    else if (kind_ == Kind::Number)
        count_digits();
}

void Mask::find_fields() {
    static const QRegularExpression run("y{2,4}|mm|dd|hh|ss", QRegularExpression::CaseInsensitiveOption);
    // A named format such as "[date]" has no fields to type into, so a plain pattern takes its
    // place.
    if (!pattern_.contains(run))
        pattern_ = pattern_.contains("time", Qt::CaseInsensitive) ? "hh:mm:ss" : "yyyy-mm-dd";
    for (const auto& match : run.globalMatch(pattern_)) {
        char unit = match.captured().front().toLower().toLatin1();
        // "mm" is the month until an hour field has come: in "yyyy-mm-dd hh:mm" the first is 'M'
        // and the second 'm'.
        if (unit == 'm' && !has('h'))
            unit = 'M';
        fields_.push_back({unit, match.capturedStart(), match.capturedLength()});
    }
}

void Mask::count_digits() {
    // Only the first of the sections parted by ";" counts. "###,##0.00" gives 6 whole digits and 2
    // places; ".00" still gets 1 whole digit. A bracketed name, or a mask without digits, gets the
    // free limits.
    const QString positive = pattern_.section(';', 0, 0);
    const auto digits = [](const QString& part) { return part.count('#') + part.count('0'); };
    if (positive.startsWith('[') || digits(positive) == 0) {
        whole_digits_ = free_whole_digits;
        places_ = positive.contains("currency", Qt::CaseInsensitive) ? money_places : free_places;
    } else {
        whole_digits_ = std::max<qsizetype>(1, digits(positive.section('.', 0, 0)));
        places_ = digits(positive.section('.', 1));
    }
}

bool Mask::has(char unit) const {
    return std::ranges::find(fields_, unit, &Field::unit) != fields_.end();
}

// A caret right behind a field still belongs to it: in "yyyy-mm-dd" place 4 is the year and 5 the
// month. Behind the last field the last one is taken, so fields_ must not be empty.
const Mask::Field& Mask::field_at(qsizetype position) const {
    const auto found = std::ranges::find_if(fields_, [&](const Field& f) { return position <= f.end(); });
    return found == fields_.end() ? fields_.back() : *found;
}

QString Mask::blank_date() const {
    QString text = pattern_;
    for (const Field& field : fields_)
        text.replace(field.start, field.width, QString(field.width, blank));
    return text;
}

QString Mask::date_text(const Value& value) const {
    const QDate date = value.date();
    const QTime time = value.time();
    const std::map<char, int> parts{{'y', date.year()}, {'M', date.month()},  {'d', date.day()},
                                    {'h', time.hour()}, {'m', time.minute()}, {'s', time.second()}};
    QString text = pattern_;
    for (const Field& field : fields_) {
        // Padding and then cutting from the left keeps the width of the field, so the starts of
        // later fields stay right. The year 2024 under "yy" becomes "24".
        const QString digits = QString::number(parts.at(field.unit)).rightJustified(field.width, '0');
        text.replace(field.start, field.width, digits.right(field.width));
    }
    return text;
}

// The formatted look of a number; editable gives the plain digits for typing. Empty values and the
// other kinds look the same in both.
QString Mask::shown(const Value& value) const {
    if (value.is_empty() || kind_ != Kind::Number)
        return editable(value);
    // A mask of optional digits alone would show a zero as if nothing had been entered.
    QString text = format_value(value.is_number() ? value : Value(value.decimal()), pattern_);
    if (text.endsWith('.'))
        text.chop(1);
    return std::ranges::any_of(text, is_digit) ? text : "0";
}

QString Mask::editable(const Value& value) const {
    if (value.is_empty())
        return {};
    if (kind_ == Kind::Date)
        return date_text(value);
    if (kind_ == Kind::Text)
        return value.text();
    return value.decimal().normalized().to_string();
}

// Three results must be kept apart: no result for text that cannot be read, a null value for an
// empty entry, and otherwise the value.
std::optional<Value> Mask::read(const QString& text) const {
    if (kind_ == Kind::Date)
        return read_date(text);
    if (text.trimmed().isEmpty())
        return Value();
    if (kind_ == Kind::Text)
        return Value(text);
    // Grouping commas, spaces, currency signs and a closing point are dropped before parsing:
    // "¥1,234." is read as 1234.
    static const QRegularExpression decoration("[,\\s¥￥$]|\\.$");
    if (const auto number = Decimal::parse(QString(text).remove(decoration)))
        return Value(*number);
    return std::nullopt;
}

std::optional<Value> Mask::read_date(const QString& text) const {
    const bool has_date = has('y') || has('M') || has('d');
    // Zeros alone say nothing where there is a date, so "0000-00-00" is empty; under a mask for
    // time alone "00:00:00" is midnight, a value.
    const auto says_something = [&](QChar c) { return is_digit(c) && (c != u'0' || !has_date); };
    if (std::ranges::none_of(text, says_something))
        return Value();

    // Parts that the mask lacks keep these defaults, and hour, minute and second start at 0. Under
    // "yyyy年mm月" the day is thus 1.
    std::map<char, int> parts{{'y', no_date().year()}, {'M', 1}, {'d', 1}};
    for (const Field& field : fields_) {
        // Blanks are ignored, so a day "5_" is 5, but a year must be complete. A month left blank
        // becomes 0, which makes the date invalid below.
        const QString digits = text.mid(field.start, field.width).remove(blank);
        if (!std::ranges::all_of(digits, is_digit) || (field.unit == 'y' && digits.size() < field.width))
            return std::nullopt;
        parts[field.unit] = digits.toInt();
        // 49 becomes 2049 and 50 becomes 1950.
        if (field.unit == 'y' && field.width == 2)
            parts['y'] += parts['y'] < 50 ? 2000 : 1900;
    }
    const QDate date(parts['y'], parts['M'], parts['d']);
    const QTime time(parts['h'], parts['m'], parts['s']);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (!has('h'))
        return Value(date);
    return has_date ? Value(DateTime{date, time}) : Value(time);
}

// In a date the range is overwritten with the blank pattern, so literals survive and nothing
// shifts. An empty entry receives the whole blank pattern even for an empty range; typed relies on
// this before the first digit.
void Mask::remove(Entry& entry, qsizetype from, qsizetype to) const {
    if (kind_ == Kind::Date) {
        const QString empty = blank_date();
        if (entry.text.size() != empty.size() || to - from >= empty.size()) {
            entry = {empty};
            return;
        }
        entry.text.replace(from, to - from, empty.mid(from, to - from));
    } else {
        entry.text.remove(from, to - from);
    }
    entry.caret = entry.anchor = from;
}

Mask::Entry Mask::typed(Entry entry, const QString& characters) const {
    // An input method gives full-width digits and its own full stop.
    const QString plain = characters.normalized(QString::NormalizationForm_KC).replace(u'。', u'.');
    // Kept so that input refused as a whole also leaves the selected text in place.
    const Entry before = entry;
    remove(entry, std::min(entry.caret, entry.anchor), std::max(entry.caret, entry.anchor));
    const Entry cleared = entry;
    // Text keeps the characters as they came, full-width ones included; dates and numbers take the
    // normalized ones. Pasted text passes through one character at a time, as if typed.
    for (const QChar character : kind_ == Kind::Text ? characters : plain) {
        if (kind_ == Kind::Date)
            type_in_date(entry, character);
        else if (kind_ == Kind::Number)
            type_in_number(entry, character);
        else
            type_in_text(entry, character);
    }
    entry.anchor = entry.caret;
    return entry.text == cleared.text && entry.caret == cleared.caret ? before : entry;
}

void Mask::type_in_date(Entry& entry, QChar character) const {
    // A caret at the end of a field belongs to the next one here, unlike in field_at, and moves
    // over the literals to its start.
    auto field = std::ranges::find_if(fields_, [&](const Field& f) { return entry.caret < f.end(); });
    if (field == fields_.end())
        return;
    entry.caret = std::max(entry.caret, field->start);
    const qsizetype filled = entry.caret - field->start;
    if (is_digit(character)) {
        // Typing 3 over December must not leave 32, nor 1 leave 12.
        if (filled == 0 && field->width == 2)
            entry.text[field->start + 1] = blank;
        entry.text[entry.caret++] = character;
        if (entry.caret < field->end())
            return;
    } else if (filled > 0 && field->unit != 'y' && (!character.isLetter() || character.unicode() > 0xff)) {
        const QString digits = entry.text.mid(field->start, filled).remove(blank);
        entry.text.replace(field->start, field->width, digits.rightJustified(field->width, '0'));
    } else {
        return;
    }
    entry.caret = ++field == fields_.end() ? entry.text.size() : field->start;
}

// Unfinished numbers such as "", "-" and "12." fit as well, since typing has to pass through them.
bool Mask::fits_number(const QString& text) const {
    static const QRegularExpression shape("^-?([0-9]*)(\\.([0-9]*))?$");
    const auto match = shape.match(text);
    return match.hasMatch() && match.capturedLength(1) <= whole_digits_ && match.capturedLength(3) <= places_;
}

void Mask::type_in_number(Entry& entry, QChar character) const {
    const QString inserted = QString(entry.text).insert(entry.caret, character);
    const bool at_end = entry.caret == entry.text.size();
    // The point is taken even where no decimals are, or typing 12.5 would give 125.
    if (fits_number(inserted)) {
        entry.text = inserted;
        ++entry.caret;
    } else if (character == u'.' && !at_end && entry.text[entry.caret] == u'.') {
        ++entry.caret;
    } else if (is_digit(character) && whole_digits_ == 1 && places_ == 0 && !entry.text.contains('.')) {
        entry = {character, 1};
    } else if (is_digit(character) && !at_end && is_digit(entry.text[entry.caret])) {
        entry.text[entry.caret++] = character;
    }
}

void Mask::type_in_text(Entry& entry, QChar character) const {
    // Works on a copy, so a refused character does not leave the added literals behind. Under
    // "AA-##", typing 1 after "ab" gives "ab-1"; a typed "-" is refused there, but the next digit
    // brings it anyway.
    Entry next = entry;
    while (next.caret == next.text.size() && next.caret < pattern_.size() &&
           !is_text_slot(pattern_[next.caret]))
        next.text += pattern_[next.caret++];
    if (!pattern_.isEmpty() && next.text.size() >= pattern_.size())
        return;
    // Without a mask any character is taken, to any length.
    const QChar slot = pattern_.isEmpty() ? u'x' : pattern_[next.caret].toLower();
    if ((slot == u'#' && !is_digit(character)) || (slot == u'a' && !character.isLetterOrNumber()))
        return;
    next.text.insert(next.caret++, slot == u'!'   ? character.toUpper()
                                   : slot == u'^' ? character.toLower()
                                                  : character);
    entry = next;
}

Mask::Entry Mask::erased(Entry entry, bool forwards) const {
    qsizetype from = std::min(entry.caret, entry.anchor);
    qsizetype to = std::max(entry.caret, entry.anchor);
    if (from == to) {
        const QString empty = blank_date();
        const auto is_literal = [&](qsizetype at) { return kind_ == Kind::Date && empty[at] != blank; };
        // Passes the literals and then takes one more character. In "2024-03-05" Delete at place 4
        // blanks the 0 of the month, and Backspace at place 5 blanks the 4 of the year. Outside
        // dates exactly one character goes.
        if (forwards)
            while (to < entry.text.size() && is_literal(to++)) {
            }
        else
            while (from > 0 && is_literal(--from)) {
            }
    }
    remove(entry, from, to);
    // A date without any digits left becomes an empty entry instead of a row of blanks.
    return kind_ == Kind::Date && entry.text == blank_date() ? Entry() : entry;
}

Value Mask::spun_date(const Entry& entry, int steps) const {
    const auto value = read(entry.text);
    // From an empty or unreadable entry the first step goes to the present moment, whatever its
    // direction, read back through the mask so that only the parts it shows remain.
    if (!value || value->is_null())
        return read(date_text(DateTime::now())).value_or(Value());
    DateTime moment{value->date(), value->time()};
    // With everything selected the last field is stepped, the day in "yyyy-mm-dd".
    const bool all_selected = std::abs(entry.caret - entry.anchor) == entry.text.size();
    switch ((all_selected ? fields_.back() : field_at(entry.caret)).unit) {
    case 'y':
        // Qt keeps the day within the month: January 31 and one month give the last day of
        // February.
        return DateTime{moment.date.addYears(steps), moment.time};
    case 'M':
        return DateTime{moment.date.addMonths(steps), moment.time};
    case 'd':
        return DateTime{moment.date.addDays(steps), moment.time};
    case 'h':
        // Times go round at midnight without changing the date: 23:30 and one hour give 00:30 of
        // the same day.
        return DateTime{moment.date, moment.time.addSecs(steps * 3600)};
    case 'm':
        return DateTime{moment.date, moment.time.addSecs(steps * 60)};
    default:
        return DateTime{moment.date, moment.time.addSecs(steps)};
    }
}

Mask::Entry Mask::spun(Entry entry, int steps, const Range& range) const {
    if (kind_ == Kind::Text)
        return entry;
    const Value next =
        range.kept(kind_ == Kind::Date ? spun_date(entry, steps)
                                       : Value(read(entry.text).value_or(Value()).decimal() + steps));
    const QString text = editable(next);
    // The step is refused when its result outgrows the mask, as 999 and 1 do under "###".
    if (kind_ == Kind::Number && !fits_number(text))
        return entry;
    // The caret stays in its date field so that repeated steps go on changing the same part. After
    // a selection it goes to the end, which field_at again takes as the last field.
    const bool keeps_place = kind_ == Kind::Date && !entry.text.isEmpty() && entry.caret == entry.anchor;
    return {text, keeps_place ? entry.caret : text.size()};
}

Mask::Range Mask::range(const QString& limits) const {
    const auto limit = [&](int side) {
        const QString text = limits.section('~', side, side);
        return kind_ == Kind::Date ? Value(parse_date(text)) : Value(Decimal::parse(text));
    };
    return {limit(0), limit(1)};
}

bool Mask::is_full(const Entry& entry) const {
    if (entry.caret < entry.text.size() || entry.text.isEmpty())
        return false;
    // Without decimals a number is full once another digit no longer fits, as "123" under "###";
    // with decimals, once all places are typed, as "1.25" under "0.00".
    if (kind_ == Kind::Number)
        return places_ == 0 ? !fits_number(entry.text + '0') : entry.text.section('.', 1).size() == places_;
    // Without a mask a text is never full, as its length is not 0 here.
    return entry.text.size() == pattern_.size() && (kind_ == Kind::Text || !entry.text.contains(blank));
}

} // namespace riri
