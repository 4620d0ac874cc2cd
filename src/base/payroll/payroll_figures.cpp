#include "base/payroll/payroll_figures.h"

#include <cstdio>
#include <ranges>

namespace riri {
namespace {

/// The items that count as income, each bound by a name of its own: they are looked up once rather than
/// joined to every amount.
struct CountedItems {
    QString wages, bonus, either;
    SqlArguments arguments;
    bool any_wages = false, any_bonus = false;
};

/// Whether the amount's item is among these, of which there may be none.
QString among(const QStringList& names) {
    return names.isEmpty() ? QString("1 = 0") : "cell.payroll_item_id IN (" + names.join(", ") + ")";
}

const QString counted_condition = "type_cd IN ('A1', 'A2') AND flg_4 = 'Y'";

std::optional<CountedItems> counted_items(Transaction& transaction) {
    const auto rows = transaction.select_all("SELECT row_id, type_cd FROM cd_payroll_item WHERE " +
                                             counted_condition + " ORDER BY row_id");
    if (!rows)
        return std::nullopt;
    CountedItems items;
    QStringList wages, bonus;
    for (const SqlRow& row : *rows) {
        items.arguments.push_back({"counted" + QString::number(items.arguments.size()), row[0]});
        (row[1].text() == "A1" ? wages : bonus) << ":" + items.arguments.back().name;
    }
    items.wages = among(wages);
    items.bonus = among(bonus);
    items.any_wages = !wages.isEmpty();
    items.any_bonus = !bonus.isEmpty();
    items.either = among(wages + bonus);
    return items;
}

/// Where the latest of the runs lists each employee of `paid`, by unit, month and employee: of the month's
/// runs that list him, the one of the highest id. Each line is read once and grouped, where a search for a
/// later run of each line read them all twice and sorted both.
const QString with_latest_payee = R"(
    LEFT JOIN (SELECT run.org_unit_id, run.year, run.month, payee.emp_id, max(payee.org_payroll_id) AS org_payroll_id
               FROM hr_org_payroll run
               CROSS JOIN hr_emp_payroll payee
               WHERE payee.org_payroll_id = run.row_id
               GROUP BY run.org_unit_id, run.year, run.month, payee.emp_id) last_run
      ON last_run.org_unit_id = paid.org_unit_id AND last_run.year = paid.year AND last_run.month = paid.month
     AND last_run.emp_id = paid.emp_id
    LEFT JOIN hr_emp_payroll latest
      ON latest.org_payroll_id = last_run.org_payroll_id AND latest.emp_id = last_run.emp_id)";

/// The sums of `paid`, with the type and station of the latest run.
const QString month_rows = R"(
    INSERT INTO hr_emp_payroll_month (org_unit_id, year, month, emp_id, org_payroll_id, emp_type_id, station_id,
                                      a1_value, a2_value, sum_value)
    SELECT paid.org_unit_id, paid.year, paid.month, paid.emp_id, latest.org_payroll_id, latest.attrib_01,
           latest.attrib_02, paid.a1_value, paid.a2_value, paid.sum_value
    FROM )";

const QString of_month = "%1.org_unit_id = :unit AND %1.year = :year AND %1.month = :month";

/// The month's runs, each bound by a name of its own: there are few, and knowing them spares the sums a join
/// to the runs.
struct MonthRuns {
    /// The month's unit, year and month, and then its runs.
    SqlArguments arguments;
    static constexpr int month_arguments = 3;
    QString names;

    qsizetype count() const { return std::ssize(arguments) - month_arguments; }
    /// Whether the row's run is among them, of which there may be none.
    QString chosen(const char* table) const {
        return names.isEmpty() ? QString("1 = 0") : QString("%1.org_payroll_id IN (%2)").arg(table, names);
    }
};

std::optional<MonthRuns> runs_of_month(const SqlArguments& month, Transaction& transaction) {
    const auto rows = transaction.select_all(
        "SELECT row_id FROM hr_org_payroll run WHERE " + QString(of_month).arg("run"), month);
    if (!rows)
        return std::nullopt;
    MonthRuns runs = {month, {}};
    QStringList names;
    for (const SqlRow& row : *rows) {
        runs.arguments.push_back({"run" + QString::number(names.size()), row[0]});
        names << ":" + runs.arguments.back().name;
    }
    runs.names = names.join(", ");
    return runs;
}

/// Of the month's runs, by employee, with the type and station of the latest run that lists them. Amounts and
/// lines are read in one pass and grouped once, and the latest line is picked out of each group run by run:
/// with no join, no part of the month is read again for each employee, however few rows the planner believes
/// it has.
QString paid_in_month_apart(const MonthRuns& runs, const CountedItems& items) {
    const auto of_latest = [&](const char* column) {
        QString cases;
        for (const SqlArgument& run : runs.arguments | std::views::drop(runs.month_arguments))
            cases += QString(" WHEN :%1 THEN max(CASE WHEN part.run_id = :%1 THEN part.%2 END)")
                         .arg(run.name, column);
        return cases.isEmpty() ? QString("NULL") : "CASE max(part.run_id)" + cases + " END";
    };
    return QString(R"(
    INSERT INTO hr_emp_payroll_month (org_unit_id, year, month, emp_id, org_payroll_id, emp_type_id, station_id,
                                      a1_value, a2_value, sum_value)
    SELECT :unit, :year, :month, part.emp_id, max(part.run_id), %6, %7, sum(part.a1), sum(part.a2),
           sum(part.value)
    FROM (SELECT cell.emp_id, NULL AS run_id, NULL AS type_id, NULL AS station_id, 1 AS counted,
                 CASE WHEN %2 THEN cell.item_value END AS a1, CASE WHEN %3 THEN cell.item_value END AS a2,
                 cell.item_value AS value
          FROM hr_emp_payroll_item cell
          WHERE %1 AND %4
          UNION ALL
          SELECT payee.emp_id, payee.org_payroll_id, payee.attrib_01, payee.attrib_02, 0, NULL, NULL, NULL
          FROM hr_emp_payroll payee
          WHERE %5) part
    GROUP BY part.emp_id
    HAVING max(part.counted) = 1)")
        .arg(runs.chosen("cell"), items.wages, items.bonus, items.either, runs.chosen("payee"),
             of_latest("type_id"), of_latest("station_id"));
}

/// The counted items with whether they are wages, as a table that SQLite looks each amount's item up in once,
/// where a list of names costs a search for each of the list's two kinds.
const QString counted_table = "hr_payroll_counted_items";

bool list_counted_items(Transaction& transaction) {
    return transaction.execute("CREATE TEMPORARY TABLE " + counted_table +
                               " (item_id VARCHAR(15), wages INTEGER, PRIMARY KEY (item_id, wages))") &&
           transaction.execute("INSERT INTO " + counted_table +
                               " (item_id, wages) SELECT row_id, CASE WHEN type_cd = 'A1' THEN 1 ELSE 0 END "
                               "FROM cd_payroll_item WHERE " +
                               counted_condition);
}

/// The same, with each employee's amounts summed as the runs' index gives them, employee after employee, and
/// his latest line looked up in the lines' index. This suits a database that plans a join by the indexes that
/// it has rather than by counts of rows: it sorts nothing where the month has one run, which it mostly has.
/// Each amount is added once, to its kind, and the total of the two kinds is their sum; where only one kind
/// counts, its sum is the total.
QString paid_in_month_joined(const MonthRuns& runs, const CountedItems& items) {
    const auto of_kind = [](bool counts, bool other_counts, int wages) {
        if (!counts)
            return QString("NULL");
        return other_counts ? QString("sum(CASE WHEN item.wages = %1 THEN cell.item_value END)").arg(wages)
                            : QString("sum(cell.item_value)");
    };
    const QString total =
        items.any_wages && items.any_bonus
            ? QString("(SELECT sum(part.value) FROM (SELECT paid.a1 AS value UNION ALL SELECT paid.a2) part)")
            : QString(items.any_wages ? "paid.a1" : "paid.a2");
    const QString latest_run = runs.count() == 1
                                   ? QString(":run0")
                                   : "(SELECT max(line.org_payroll_id) FROM hr_emp_payroll line "
                                     "WHERE " +
                                         runs.chosen("line") + " AND line.emp_id = paid.emp_id)";
    return QString(R"(
    INSERT INTO hr_emp_payroll_month (org_unit_id, year, month, emp_id, org_payroll_id, emp_type_id, station_id,
                                      a1_value, a2_value, sum_value)
    SELECT :unit, :year, :month, paid.emp_id, latest.org_payroll_id, latest.attrib_01, latest.attrib_02, paid.a1,
           paid.a2, %4
    FROM (SELECT cell.emp_id, %5 AS a1, %6 AS a2
          FROM hr_emp_payroll_item cell
          CROSS JOIN %2 item
          WHERE %1 AND item.item_id = cell.payroll_item_id
          GROUP BY cell.emp_id) paid
    LEFT JOIN hr_emp_payroll latest ON latest.org_payroll_id = %3 AND latest.emp_id = paid.emp_id)")
        .arg(runs.chosen("cell"), counted_table, latest_run, total,
             of_kind(items.any_wages, items.any_bonus, 1), of_kind(items.any_bonus, items.any_wages, 0));
}

/// PostgreSQL may still count none of the rows just stored, and a join that it plans on that count can read
/// the month once for each employee: it is given the form without a join.
QString paid_in_month(const MonthRuns& runs, const CountedItems& items, Transaction& transaction) {
    return transaction.dbms() == Dbms::SQLite ? paid_in_month_joined(runs, items)
                                              : paid_in_month_apart(runs, items);
}

/// The sums of all amounts by run and employee, wages and bonus apart: each amount is read straight through,
/// classed and added once, and not joined to its run. They are a table of their own, since a statement that
/// makes a table can share the reading among the database's workers, where an INSERT never does.
QString amount_parts(const CountedItems& items) {
    return QString(R"(
    CREATE TEMPORARY TABLE hr_payroll_amount_parts AS
    SELECT cell.org_payroll_id, cell.emp_id, sum(CASE WHEN %1 THEN cell.item_value END) AS a1,
           sum(CASE WHEN %2 THEN cell.item_value END) AS a2, sum(cell.item_value) AS value
    FROM hr_emp_payroll_item cell
    WHERE %3
    GROUP BY cell.org_payroll_id, cell.emp_id)")
        .arg(items.wages, items.bonus, items.either);
}

/// Of all runs, from the sums above, once the planner has counted them: it would otherwise take them for few
/// and look up the latest run of each employee one by one.
const QString all_paid_employees = month_rows + R"((SELECT run.org_unit_id, run.year, run.month, part.emp_id,
                 sum(part.a1) AS a1_value, sum(part.a2) AS a2_value, sum(part.value) AS sum_value
          FROM hr_payroll_amount_parts part
          CROSS JOIN hr_org_payroll run
          WHERE run.row_id = part.org_payroll_id
          GROUP BY run.org_unit_id, run.year, run.month, part.emp_id) paid)" +
                                   with_latest_payee;

/// Megabytes for the sums of a full recount.
constexpr int working_memory = 256;

/// Of the employees that `stat` chooses.
const QString month_stat = R"(
    INSERT INTO hr_payroll_month_stat (org_unit_id, year, month, emp_type_id, station_id, emp_count, payroll_sum)
    SELECT org_unit_id, year, month, emp_type_id, station_id, count(*), coalesce(sum(sum_value), 0)
    FROM hr_emp_payroll_month stat
    WHERE %1 AND org_payroll_id IS NOT NULL
    GROUP BY org_unit_id, year, month, emp_type_id, station_id)";

/// The columns of the months' wages and bonus, in the order of the table.
QString month_columns() {
    QString columns;
    for (int month = 1; month <= 12; ++month)
        columns += QString("m%1_a1, m%1_a2, ").arg(month);
    return columns;
}

/// Of the employees and years that `paid` chooses among the rows above.
QString paid_years(const QString& condition) {
    QString months;
    for (int month = 1; month <= 12; ++month)
        for (const char* type : {"a1", "a2"})
            months += QString("coalesce(sum(paid.%2_value) FILTER (WHERE paid.month = %1), 0), ")
                          .arg(month)
                          .arg(type);
    return QString(R"(
        INSERT INTO hr_emp_payroll_year (emp_id, year, %1sum_value)
        SELECT paid.emp_id, paid.year, %2coalesce(sum(paid.sum_value), 0)
        FROM hr_emp_payroll_month paid
        WHERE %3
        GROUP BY paid.emp_id, paid.year)")
        .arg(month_columns(), months, condition);
}

/// The month's rows as they stood before it was worked out anew.
const QString rows_before = "hr_payroll_month_before";

/// An update's setting of each column to the sum of its terms, of which each column has as many. SQLite adds
/// and subtracts in floating point, and only its sum() is exact: it sums them as the rows of one subquery.
QString set_to_sums(const std::vector<std::pair<QString, QStringList>>& sums, Transaction& transaction) {
    QStringList columns, terms;
    for (const auto& [column, its_terms] : sums) {
        columns << column;
        terms << its_terms.join(" + ");
    }
    if (transaction.dbms() != Dbms::SQLite) {
        for (qsizetype index = 0; index < columns.size(); ++index)
            columns[index] += " = " + terms[index];
        return columns.join(", ");
    }
    QStringList totals, rows;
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
QString years_changed(const PayrollMonth& month, Transaction& transaction) {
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
    QString months;
    for (int other = 1; other <= 12; ++other)
        months += other == month.month ? QString("change.a1, change.a2, ") : QString("0, 0, ");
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
        .arg(month_columns(), months, QString(of_month).arg("paid"), rows_before,
             set_to_sums(columns, transaction));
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

/// PostgreSQL plans a statement by what it last counted of each table, and has counted none of the rows that
/// were just filled in bulk: these tables are counted anew once filled. SQLite plans by the indexes alone.
bool count_filled(const QString& tables, Transaction& transaction) {
    return transaction.dbms() != Dbms::PostgreSQL || transaction.execute("ANALYZE " + tables);
}

SqlArguments arguments_of(const PayrollMonth& paid) {
    return {{"unit", paid.unit_id}, {"year", paid.year}, {"month", paid.month}};
}

bool refresh_month(const PayrollMonth& paid, const CountedItems& items, Transaction& transaction) {
    const auto runs = runs_of_month(arguments_of(paid), transaction);
    if (!runs)
        return false;
    SqlArguments runs_and_items = runs->arguments;
    runs_and_items.insert(runs_and_items.end(), items.arguments.begin(), items.arguments.end());
    const auto remove = [&](const char* table) {
        return transaction.execute(QString("DELETE FROM %1 WHERE ").arg(table) + QString(of_month).arg(table),
                                   runs->arguments);
    };
    const auto work_out_month = [&] {
        return remove("hr_payroll_month_stat") && remove("hr_emp_payroll_month") &&
               transaction.execute(paid_in_month(*runs, items, transaction), runs_and_items) &&
               transaction.execute(month_stat.arg(QString(of_month).arg("stat")), runs->arguments);
    };
    // The years change by the month's rows before and after, which is all that is read of them.
    return transaction.execute("CREATE TEMPORARY TABLE " + rows_before +
                               " (emp_id VARCHAR(15) PRIMARY KEY, a1_value NUMERIC(22,7), "
                               "a2_value NUMERIC(22,7), sum_value NUMERIC(22,7))") &&
           transaction.execute(
               "INSERT INTO " + rows_before +
                   " (emp_id, a1_value, a2_value, sum_value) "
                   "SELECT emp_id, a1_value, a2_value, sum_value FROM hr_emp_payroll_month WHERE " +
                   QString(of_month).arg("hr_emp_payroll_month"),
               runs->arguments) &&
           count_filled(rows_before, transaction) && work_out_month() &&
           transaction.execute(years_changed(paid, transaction), runs->arguments) &&
           transaction.execute(years_still_paid, runs->arguments) &&
           transaction.execute(years_ended, runs->arguments) &&
           transaction.execute("DROP TABLE " + rows_before);
}

bool hold_year(int year, Transaction& transaction) {
    const SqlArguments of_year{{"year", year}};
    return transaction.execute(
               "INSERT INTO hr_payroll_stat_year (year) VALUES (:year) ON CONFLICT DO NOTHING", of_year) &&
           transaction.hold_rows("hr_payroll_stat_year", "year = :year", of_year);
}

/// Each year is held while its months are worked out.
bool refresh_year(int year, const std::vector<PayrollMonth>& months, const CountedItems& items,
                  Transaction& transaction) {
    const auto of_this_year = [year](const PayrollMonth& month) { return month.year == year; };
    return hold_year(year, transaction) &&
           std::ranges::all_of(months | std::views::filter(of_this_year), [&](const PayrollMonth& month) {
               return refresh_month(month, items, transaction);
           });
}

/// The months that a SELECT of unit, year and month gives.
std::optional<std::vector<PayrollMonth>> select_months(const QString& sql, const SqlArguments& arguments,
                                                       Transaction& transaction) {
    const auto rows = transaction.select_all(sql, arguments);
    if (!rows)
        return std::nullopt;
    std::vector<PayrollMonth> months;
    for (const SqlRow& row : *rows)
        months.push_back({row[0].text(), int(row[1].integer()), int(row[2].integer())});
    return months;
}

/// The months whose runs have amounts of these items: one pass over the amounts, however many there are.
std::optional<std::vector<PayrollMonth>> months_with_items(const QStringList& item_ids,
                                                           Transaction& transaction) {
    SqlArguments items;
    QStringList names;
    for (const QString& id : item_ids) {
        items.push_back({"item" + QString::number(items.size()), id});
        names << ":" + items.back().name;
    }
    return select_months("SELECT DISTINCT run.org_unit_id, run.year, run.month "
                         "FROM hr_emp_payroll_item cell CROSS JOIN hr_org_payroll run "
                         "WHERE cell.payroll_item_id IN (" +
                             names.join(", ") + ") AND run.row_id = cell.org_payroll_id",
                         items, transaction);
}

} // namespace

std::optional<std::vector<PayrollMonth>> month_of_run(const Value& run_id, Transaction& transaction) {
    return select_months("SELECT org_unit_id, year, month FROM hr_org_payroll WHERE row_id = :run",
                         {{"run", run_id}}, transaction);
}

bool refresh_payroll_months(std::vector<PayrollMonth> months, Transaction& transaction) {
    std::sort(months.begin(), months.end());
    months.erase(std::unique(months.begin(), months.end()), months.end());
    TransactionGuard work(transaction);
    const bool sqlite = transaction.dbms() == Dbms::SQLite;
    const auto items = counted_items(transaction);
    if (!items || (sqlite && !list_counted_items(transaction)))
        return false;
    for (auto month = months.begin(); month != months.end(); ++month)
        if ((month == months.begin() || month->year != std::prev(month)->year) &&
            !refresh_year(month->year, months, *items, transaction))
            return false;
    return (!sqlite || transaction.execute("DROP TABLE " + counted_table)) && work.commit();
}

bool refresh_all_payroll_months(Transaction& transaction) {
    TransactionGuard work(transaction);
    // The saves that hold a year are waited for and all others wait, those of a year without runs too, so
    // that no save's amounts are summed twice or in part. Sums of every amount by employee and month are kept
    // in memory rather than sorted on disk.
    if (!transaction.hold_table("hr_payroll_stat_year") || !transaction.allow_working_memory(working_memory))
        return false;
    const auto items = counted_items(transaction);
    return items && transaction.allow_parallel_sums() &&
           transaction.execute("DELETE FROM hr_emp_payroll_year") &&
           transaction.execute("DELETE FROM hr_payroll_month_stat") &&
           transaction.execute("DELETE FROM hr_emp_payroll_month") &&
           transaction.execute(amount_parts(*items), items->arguments) &&
           transaction.execute("ANALYZE hr_payroll_amount_parts") &&
           // The runs and their lines may have been loaded by other means since they were last counted.
           count_filled("hr_org_payroll, hr_emp_payroll", transaction) &&
           transaction.execute(all_paid_employees) &&
           transaction.execute("DROP TABLE hr_payroll_amount_parts") &&
           transaction.execute(month_stat.arg("1 = 1")) && transaction.execute(paid_years("1 = 1")) &&
           count_filled("hr_emp_payroll_month, hr_payroll_month_stat, hr_emp_payroll_year", transaction) &&
           work.commit();
}

bool refresh_payroll_items(const QStringList& item_ids, Transaction& transaction) {
    if (item_ids.isEmpty())
        return true;
    TransactionGuard work(transaction);
    const auto months = months_with_items(item_ids, transaction);
    const Lookup all = transaction.look_up(
        "SELECT count(*) FROM (SELECT DISTINCT org_unit_id, year, month FROM hr_org_payroll) run");
    if (!months || all.failed())
        return false;
    // Month by month costs more than all at once where most months change.
    const bool most = 2 * std::ssize(*months) > all.value.integer();
    return (most ? refresh_all_payroll_months(transaction) : refresh_payroll_months(*months, transaction)) &&
           work.commit();
}

} // namespace riri
