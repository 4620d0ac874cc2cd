#pragma once

#include <QDate>
#include <QTime>

#include <compare>
#include <optional>

namespace riri {

/// A date and a time of day as a clock on the wall shows them: no zone, so no hour is ever skipped.
struct DateTime {
    QDate date;
    QTime time{0, 0};

    static DateTime now();

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend std::strong_ordering operator<=>(const DateTime& left, const DateTime& right);
};

/// 1900-01-01, which stands for a date that was not entered.
inline QDate no_date() {
    return {1900, 1, 1};
}

/// Whole months later, or earlier for a negative count, at the same time of day. The last day of a month,
/// and a day that the target month lacks, become the last day of the target month.
DateTime add_months(const DateTime& moment, int months);

/// Year, month and day parted by "-", "/", "." or 年月日, or eight digits. A time after them is dropped.
std::optional<QDate> parse_date(QStringView text);
/// "h:m", "h:m:s" or "h:m:s.fraction".
std::optional<QTime> parse_time(QStringView text);
/// A date and, after a blank or a "T", perhaps a time.
std::optional<DateTime> parse_date_time(QStringView text);

} // namespace riri
