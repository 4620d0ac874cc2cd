/*
 * Reads the two income views as they stand and recounts them with the SELECTs that used to define
 * them, taken from a file of old statements. Both ways go through `rows_of`, so the results line
 * up row by row.
 */
#include "company/income_recount.h"

#include <QFile>
#include <QRegularExpression>

namespace riri {
namespace {

constexpr auto by_unit = "hr_payroll_year_stat_v";
constexpr auto by_employee = "hr_emp_payroll_year_stat_v";

/// The SELECT that once made the view.
QString old_select(const QString& view) {
    // The capture ends at the first semicolon, so the SELECT itself may not contain one.
    const QRegularExpression statement("CREATE VIEW " + view + R"( AS\n([^;]+);)");
    const QString select = statement.match(income_views_before()).captured(1);
    if (select.isEmpty())
        ADD_FAILURE() << "no view " << view.toStdString() << " among the old statements";
    return select;
}

std::vector<SqlRow> rows_of(TestDatabase& db, const QString& unit_rows, const QString& employee_rows) {
    // Sorting goes by column position, and the unit rows come before the employee rows.
    std::vector<SqlRow> rows = db.rows("SELECT * FROM (" + unit_rows + ") v ORDER BY 1, 2, 3, 4, 7");
    for (SqlRow& row : db.rows("SELECT * FROM (" + employee_rows + ") v ORDER BY 1, 4"))
        rows.push_back(std::move(row));
    return rows;
}

} // namespace

QString income_views_before() {
    QFile file(RIRI_INCOME_VIEWS_BEFORE);
    // Text mode turns line ends into "\n", which the pattern in `old_select` relies on.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

std::vector<SqlRow> income_view_rows(TestDatabase& db) {
    return rows_of(db, QString("SELECT * FROM ") + by_unit, QString("SELECT * FROM ") + by_employee);
}

std::vector<SqlRow> income_recount(TestDatabase& db) {
    return rows_of(db, old_select(by_unit), old_select(by_employee));
}

} // namespace riri
