#include "base/payroll/payroll_years.h"

#include <functional>

namespace riri::payroll_years {
namespace {

/// What `value` gives for each of the year's columns of a month's wages ("a1") and bonus ("a2"), in the order
/// of the table, each followed by ", ".
QString for_month_columns(const std::function<QString(int month, const QString& kind)>& value) {
    QString list;
    for (int month = 1; month <= 12; ++month)
        for (const char* kind : {"a1", "a2"})
            list += value(month, kind) + ", ";
    return list;
}

QString month_columns() {
    return for_month_columns(
        [](int month, const QString& kind) { return QString("m%1_%2").arg(month).arg(kind); });
}

/// An update's setting of each column to the sum of its terms, of which each column has as many. The terms
/// are summed as the rows of one subquery: sum() is exact on every database, where SQLite adds and subtracts
/// in floating point.
QString set_to_sums(const std::vector<std::pair<QString, QStringList>>& sums) {
    QStringList columns, totals, rows;
    for (const auto& [column, its_terms] : sums)
        columns << column;
    for (qsizetype index = 0; index < std::ssize(sums); ++index)
        totals << QString("sum(term.value%1)").arg(index);
    for (qsizetype row = 0; row < std::ssize(sums.front().second); ++row) {
        QStringList values;
        for (qsizetype index = 0; index < std::ssize(sums); ++index)
            values << QString("%1 AS value%2").arg(sums[index].second[row]).arg(index);
        rows << "SELECT " + values.join(", ");
    }
    return QString("(%1) = (SELECT %2 FROM (%3) term)")
        .arg(columns.join(", "), totals.join(", "), rows.join(" UNION ALL "));
}

/// The employees' years changed by the difference between the month's rows before and now. A year's columns
/// are sums of its employee's rows, so they change by just those rows, and the sums of the other months are
/// not read again; a year that does not change is not written. Those of the month's employees who have no
/// year yet get one of the month alone: had they other rows of the year, they would have it.
///
/// The differences are worked out from the month's rows alone, and each year is found by its key as its
/// difference goes in. A join to the year's rows instead is planned by what was last counted of them, which
/// in a new year or a new company is that there are none: it then reads all of them for each employee, or the
/// statement reads the rows that it has added itself once for each of them.
QString years_changed(const PayrollMonth& month) {
    const bool of_a_month = month.month >= 1 && month.month <= 12;
    std::vector<std::pair<QString, QStringList>> columns;
    const auto changed = [&](const QString& column) {
        columns.emplace_back(column, QStringList{"year." + column, "excluded." + column});
    };
    changed("sum_value");
    if (of_a_month) {
        changed(QString("m%1_a1").arg(month.month));
        changed(QString("m%1_a2").arg(month.month));
    }
    const QString months = for_month_columns([&](int other, const QString& kind) {
        return other == month.month ? "change." + kind : QString("0");
    });
    return QString(R"(
    INSERT INTO hr_emp_payroll_year AS year (emp_id, year, %1sum_value)
    SELECT change.emp_id, :year, %2change.total
    FROM (SELECT part.emp_id, sum(part.a1) AS a1, sum(part.a2) AS a2, sum(part.total) AS total,
                 max(part.was_there) AS was_there
          FROM (SELECT paid.emp_id, coalesce(paid.a1_value, 0) AS a1, coalesce(paid.a2_value, 0) AS a2,
                       coalesce(paid.sum_value, 0) AS total, 0 AS was_there
                FROM hr_emp_payroll_month paid WHERE %3
                UNION ALL
                SELECT was.emp_id, -coalesce(was.a1_value, 0), -coalesce(was.a2_value, 0),
                       -coalesce(was.sum_value, 0), 1
                FROM %4 was) part
          GROUP BY part.emp_id) change
    WHERE change.a1 <> 0 OR change.a2 <> 0 OR change.total <> 0 OR change.was_there = 0
    ON CONFLICT (emp_id, year) DO UPDATE SET %5)")
        .arg(month_columns(), months, QString(of_month).arg("paid"), rows_before, set_to_sums(columns));
}

/// Of the employees whose rows of the month were there before, those that still have a row of the year go,
/// each found by his key, which leaves those whose years have ended.
const QString years_still_paid =
    "DELETE FROM " + rows_before + " WHERE (SELECT 1 FROM hr_emp_payroll_month paid " +
    "WHERE paid.emp_id = " + rows_before + ".emp_id AND paid.year = :year LIMIT 1) IS NOT NULL";

/// The years of those left above, who are mostly none. They are found before the year's rows are looked at:
/// sought among all of those, which a count that is out of date takes for few, the rows before were read once
/// for each of the year's rows.
const QString years_ended = "DELETE FROM hr_emp_payroll_year WHERE year = :year AND emp_id IN "
                            "(SELECT ended.emp_id FROM " +
                            rows_before + " ended)";

} // namespace

bool change_years(const PayrollMonth& month, const SqlArguments& arguments, Transaction& transaction) {
    return transaction.execute(years_changed(month), arguments) &&
           transaction.execute(years_still_paid, arguments) && transaction.execute(years_ended, arguments) &&
           transaction.execute("DROP TABLE " + rows_before);
}

QString paid_years(const QString& condition) {
    const QString months = for_month_columns([](int month, const QString& kind) {
        return QString("coalesce(sum(paid.%2_value) FILTER (WHERE paid.month = %1), 0)").arg(month).arg(kind);
    });
    return QString(R"(
        INSERT INTO hr_emp_payroll_year (emp_id, year, %1sum_value)
        SELECT paid.emp_id, paid.year, %2coalesce(sum(paid.sum_value), 0)
        FROM hr_emp_payroll_month paid
        WHERE %3
        GROUP BY paid.emp_id, paid.year)")
        .arg(month_columns(), months, condition);
}

} // namespace riri::payroll_years
