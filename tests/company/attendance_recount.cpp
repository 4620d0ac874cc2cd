/*
 * Offers two accounts of monthly attendance for a test to compare: the stored monthly sums, and
 * the same sums added up here from the daily records. Both pass through `month_line`, so equal
 * figures give equal text.
 */
#include "company/attendance_recount.h"

namespace riri {
namespace {

// The quantity is normalized so that 1.50 and 1.5 read alike, and null leaves the last part empty
// while zero does not.
QString month_line(const QString& employee, QDate month, const QString& item,
                   std::optional<Decimal> quantity) {
    return QStringList{employee, month.toString("yyyy-MM"), item,
                       quantity ? Value(quantity->normalized()).text() : QString()}
        .join('|');
}

std::optional<Decimal> quantity_of(const Value& stored) {
    return stored.is_null() ? std::nullopt : std::optional(stored.decimal());
}

} // namespace

QStringList summed_attendance(TestDatabase& db) {
    QStringList lines;
    for (const SqlRow& row :
         db.rows("SELECT emp_id, month_dt, assess_item_id, assess_sum FROM aa_day_assess_month"))
        lines << month_line(row[0].text(), row[1].date(), row[2].text(), quantity_of(row[3]));
    lines.sort();
    return lines;
}

QStringList attendance_recount(TestDatabase& db) {
    std::map<std::tuple<QString, QDate, QString>, std::optional<Decimal>> sums;
    for (const SqlRow& row : db.rows("SELECT emp_id, mark_dt, assess_item_id, assess_sum FROM aa_day_assess "
                                     "WHERE emp_id IS NOT NULL AND mark_dt IS NOT NULL")) {
        const QDate day = row[1].date();
        // The 14th of March counts under the 1st. A new entry starts as null and stays so if its
        // days hold only nulls.
        std::optional<Decimal>& sum = sums[{row[0].text(), {day.year(), day.month(), 1}, row[2].text()}];
        if (const auto quantity = quantity_of(row[3]))
            sum = (sum.value_or(Decimal()) + *quantity).value();
    }
    QStringList lines;
    for (const auto& [key, sum] : sums)
        lines << month_line(std::get<0>(key), std::get<1>(key), std::get<2>(key), sum);
    // The map's order is not the order of the text, so both lists are sorted as text.
    lines.sort();
    return lines;
}

} // namespace riri
