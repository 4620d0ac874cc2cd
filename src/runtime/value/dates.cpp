/*
 * Reads dates and times from text, and orders and shifts the moments they form. A scanner holds
 * the unread rest of the text and each step takes a piece off its front, so steps must run in the
 * order the text is written. A part that does not fit yields an invalid date or time rather than
 * stopping the scan; the parsing functions test validity afterwards, and that nothing is left
 * over.
 */
#include "runtime/value/dates.h"

#include <QDateTime>

namespace riri {

namespace {

/// Takes the numbers and separators of a date or a time from the front of a text.
class Scanner {
public:
    explicit Scanner(QStringView text) : rest_(text.trimmed()) {}

    bool at_end() const { return rest_.isEmpty(); }

    QStringView digits() {
        qsizetype count = 0;
        while (count < rest_.size() && rest_[count] >= u'0' && rest_[count] <= u'9')
            ++count;
        const QStringView taken = rest_.first(count);
        rest_ = rest_.sliced(count);
        return taken;
    }

    /// A number of one or two digits; -1, which no date or time accepts, if there is none.
    int small_number() {
        const QStringView taken = digits();
        return taken.size() == 1 || taken.size() == 2 ? number(taken) : -1;
    }

    bool skip(QStringView any_of) {
        if (at_end() || !any_of.contains(rest_.front()))
            return false;
        rest_ = rest_.sliced(1);
        return true;
    }

    QDate date() {
        const QStringView year = digits();
        // A run of digits is taken whole, so "20240105" arrives in one piece and splits into 2024,
        // 1 and 5.
        if (year.size() == 8)
            return {number(year.first(4)), number(year.sliced(4, 2)), number(year.last(2))};
        if (year.size() != 4 || !skip(u"-/.年"))
            return {};
        const int month = small_number();
        const int day = skip(u"-/.月") ? small_number() : -1;
        skip(u"日");
        return {number(year), month, day};
    }

    QTime time() {
        const int hour = small_number();
        const int minute = skip(u":") ? small_number() : -1;
        const int second = skip(u":") ? small_number() : 0;
        // Padded or cut to three digits: ".5" gives 500, ".1239" gives 123.
        const int millisecond = skip(u".") ? number(digits().toString().leftJustified(3, u'0', true)) : 0;
        return {hour, minute, second, millisecond};
    }

private:
    // Has no overflow check; callers pass at most four digits.
    static int number(QStringView digits) {
        int number = 0;
        for (const QChar digit : digits)
            number = number * 10 + (digit.unicode() - u'0');
        return number;
    }

    QStringView rest_;
};

} // namespace

DateTime DateTime::now() {
    // One clock reading, so date and time cannot fall on different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), now.time()};
}

std::strong_ordering operator<=>(const DateTime& left, const DateTime& right) {
    const auto key = [](const DateTime& moment) {
        return std::pair(moment.date.toJulianDay(), moment.time.msecsSinceStartOfDay());
    };
    return key(left) <=> key(right);
}

DateTime add_months(const DateTime& moment, int months) {
    const QDate moved = moment.date.addMonths(months);
    const bool is_last_day = moment.date.day() == moment.date.daysInMonth();
    // `addMonths` only shortens a day: 28 February 2023 plus one month gives 28 March, which is
    // lifted here to the 31st.
    return {is_last_day ? QDate(moved.year(), moved.month(), moved.daysInMonth()) : moved, moment.time};
}

std::optional<QDate> parse_date(QStringView text) {
    // A time must still be valid though it is dropped: "2024-01-05 25:00" gives no date.
    const auto moment = parse_date_time(text);
    return moment ? std::optional(moment->date) : std::nullopt;
}

std::optional<QTime> parse_time(QStringView text) {
    Scanner scanner(text);
    const QTime time = scanner.time();
    return time.isValid() && scanner.at_end() ? std::optional(time) : std::nullopt;
}

std::optional<DateTime> parse_date_time(QStringView text) {
    Scanner scanner(text);
    DateTime moment{scanner.date()};
    if (scanner.skip(u" T")) {
        while (scanner.skip(u" ")) {
        }
        moment.time = scanner.time();
    }
    // A date alone passes with the default midnight; a trailing "T" fails, as its hour reads as
    // -1.
    if (!moment.date.isValid() || !moment.time.isValid() || !scanner.at_end())
        return std::nullopt;
    return moment;
}

} // namespace riri
