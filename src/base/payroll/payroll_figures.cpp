#include "base/payroll/payroll_figures.h"

#include "base/payroll/payroll_years.h"

#include <ranges>

namespace riri {
namespace {

using namespace payroll_years;

/// The items that count as income, each bound by a name of its own: they are looked up once rather than
/// joined to every amount.
struct CountedItems {
    QString wages, bonus, either;
    SqlArguments arguments;
    bool any_wages = false, any_bonus = false;
};

/// Binds the value by a name of its own, the prefix and the count of arguments before, and gives its
/// placeholder.
QString bound(const QString& prefix, const Value& value, SqlArguments& arguments) {
    arguments.push_back({prefix + QString::number(arguments.size()), value});
    return ":" + arguments.back().name;
}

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
    for (const SqlRow& row : *rows)
        (row[1].text() == "A1" ? wages : bonus) << bound("counted", row[0], items.arguments);
    items.wages = among(wages);
    items.bonus = among(bonus);
    items.any_wages = !wages.isEmpty();
    items.any_bonus = !bonus.isEmpty();
    items.either = among(wages + bonus);
    return items;
}

const QString into_month_rows = R"(
    INSERT INTO hr_emp_payroll_month (org_unit_id, year, month, emp_id, org_payroll_id, emp_type_id, station_id,
                                      a1_value, a2_value, sum_value))";

/// The month's rows of the sums `paid`, by employee and by the unit, year and month that `month` gives, with
/// the type and station of each employee's latest line among those that `lines` reads, matched by the columns
/// `by`: of the runs that list him, the one of the highest id. The lines are read once and grouped, where a
/// search for a later run of each line read them all twice and sorted both.
QString month_rows(const QString& month, const QString& paid, const QString& total, const QString& lines,
                   const QStringList& by) {
    QStringList matched;
    for (const QString& column : by)
        matched << QString("last_run.%1 = paid.%1").arg(column.section('.', -1));
    return into_month_rows + QString(R"(
    SELECT %1, paid.emp_id, latest.org_payroll_id, latest.attrib_01, latest.attrib_02, paid.a1, paid.a2, %2
    FROM (%3) paid
    LEFT JOIN (SELECT %4, max(line.org_payroll_id) AS org_payroll_id FROM %5 GROUP BY %4) last_run ON %6
    LEFT JOIN hr_emp_payroll latest
      ON latest.org_payroll_id = last_run.org_payroll_id AND latest.emp_id = last_run.emp_id)")
                                 .arg(month, total, paid, by.join(", "), lines, matched.join(" AND "));
}

/// The month's runs, each bound by a name of its own: there are few, and knowing them spares the sums a join
/// to the runs.
struct MonthRuns {
    /// The month's unit, year and month, and then its runs.
    SqlArguments arguments;
    static constexpr int month_arguments = 3;
    QString names;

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
    for (const SqlRow& row : *rows)
        names << bound("run", row[0], runs.arguments);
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
    return into_month_rows + QString(R"(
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
                                 .arg(runs.chosen("cell"), items.wages, items.bonus, items.either,
                                      runs.chosen("payee"), of_latest("type_id"), of_latest("station_id"));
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
/// joined to the lines so summed. This suits a database that plans a join by the indexes that it has rather
/// than by counts of rows: it sorts nothing where the month has one run, which it mostly has. Each amount is
/// added once, to its kind, and the total of the two kinds is their sum; where only one kind counts, its sum
/// is the total.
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
    const QString paid =
        QString(R"(SELECT cell.emp_id, %3 AS a1, %4 AS a2
          FROM hr_emp_payroll_item cell
          CROSS JOIN %2 item
          WHERE %1 AND item.item_id = cell.payroll_item_id
          GROUP BY cell.emp_id)")
            .arg(runs.chosen("cell"), counted_table, of_kind(items.any_wages, items.any_bonus, 1),
                 of_kind(items.any_bonus, items.any_wages, 0));
    return month_rows(":unit, :year, :month", paid, total, "hr_emp_payroll line WHERE " + runs.chosen("line"),
                      {"line.emp_id"});
}

/// A database that plans by counts may still count none of the rows just stored, and a join that it plans on
/// that count can read the month once for each employee: it is given the form without a join, which picks
/// the latest line out of each employee's group. Elsewhere the latest line is found as `month_rows` finds it.
QString paid_in_month(const MonthRuns& runs, const CountedItems& items, bool by_counts) {
    return by_counts ? paid_in_month_apart(runs, items) : paid_in_month_joined(runs, items);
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
const QString all_paid_employees = month_rows(
    "paid.org_unit_id, paid.year, paid.month", R"(SELECT run.org_unit_id, run.year, run.month, part.emp_id,
                 sum(part.a1) AS a1, sum(part.a2) AS a2, sum(part.value) AS value
          FROM hr_payroll_amount_parts part
          CROSS JOIN hr_org_payroll run
          WHERE run.row_id = part.org_payroll_id
          GROUP BY run.org_unit_id, run.year, run.month, part.emp_id)",
    "paid.value", "hr_org_payroll run CROSS JOIN hr_emp_payroll line WHERE line.org_payroll_id = run.row_id",
    {"run.org_unit_id", "run.year", "run.month", "line.emp_id"});

/// Megabytes for the sums of a full recount.
constexpr int working_memory = 256;

/// Of the employees that `stat` chooses.
const QString month_stat = R"(
    INSERT INTO hr_payroll_month_stat (org_unit_id, year, month, emp_type_id, station_id, emp_count, payroll_sum)
    SELECT org_unit_id, year, month, emp_type_id, station_id, count(*), coalesce(sum(sum_value), 0)
    FROM hr_emp_payroll_month stat
    WHERE %1 AND org_payroll_id IS NOT NULL
    GROUP BY org_unit_id, year, month, emp_type_id, station_id)";

SqlArguments arguments_of(const PayrollMonth& paid) {
    return {{"unit", paid.unit_id}, {"year", paid.year}, {"month", paid.month}};
}

bool refresh_month(const PayrollMonth& paid, const CountedItems& items, bool by_counts,
                   Transaction& transaction) {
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
               transaction.execute(paid_in_month(*runs, items, by_counts), runs_and_items) &&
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
           transaction.count_anew(rows_before) && work_out_month() &&
           change_years(paid, runs->arguments, transaction);
}

bool hold_year(int year, Transaction& transaction) {
    const SqlArguments of_year{{"year", year}};
    return transaction.execute(
               "INSERT INTO hr_payroll_stat_year (year) VALUES (:year) ON CONFLICT DO NOTHING", of_year) &&
           transaction.hold_rows("hr_payroll_stat_year", "year = :year", of_year);
}

/// Each year is held while its months are worked out.
bool refresh_year(int year, const std::vector<PayrollMonth>& months, const CountedItems& items,
                  bool by_counts, Transaction& transaction) {
    const auto of_this_year = [year](const PayrollMonth& month) { return month.year == year; };
    return hold_year(year, transaction) &&
           std::ranges::all_of(months | std::views::filter(of_this_year), [&](const PayrollMonth& month) {
               return refresh_month(month, items, by_counts, transaction);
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
    for (const QString& id : item_ids)
        names << bound("item", id, items);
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
    // The form that joins looks the items up in a table of their own.
    const bool by_counts = transaction.plans_by_counts();
    const auto items = counted_items(transaction);
    if (!items || (!by_counts && !list_counted_items(transaction)))
        return false;
    for (auto month = months.begin(); month != months.end(); ++month)
        if ((month == months.begin() || month->year != std::prev(month)->year) &&
            !refresh_year(month->year, months, *items, by_counts, transaction))
            return false;
    return (by_counts || transaction.execute("DROP TABLE " + counted_table)) && work.commit();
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
           transaction.count_anew("hr_org_payroll, hr_emp_payroll") &&
           transaction.execute(all_paid_employees) &&
           transaction.execute("DROP TABLE hr_payroll_amount_parts") &&
           transaction.execute(month_stat.arg("1 = 1")) && transaction.execute(paid_years("1 = 1")) &&
           transaction.count_anew("hr_emp_payroll_month, hr_payroll_month_stat, hr_emp_payroll_year") &&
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
