/*
 * Supplies the attendance reports' tests with records at awkward dates and with an independent
 * count of what a report should show. The constructor reads units and quantities once, from daily
 * records or from unit reviews, into one common shape. Choosing by unit, depth and months, naming
 * the columns and adding up the rows are then done in memory, each step building on the one
 * before.
 */
#include "reports/counts/attendance_fixture.h"

#include "base/attendance/attendance_figures.h"

#include <QRegularExpression>
#include <QStringEncoder>

namespace riri {
namespace {

/// A quantity as a number column gives it: without the trailing zeros of the stored places.
QString plain(const Decimal& amount) {
    // Zeros are cut just from a text with a decimal point, since 100 would otherwise become 1.
    // With one, 2.50 gives 2.5 and 3.00 gives 3, the point going with its zeros.
    QString text = Value(amount).text();
    if (text.contains('.'))
        text.remove(QRegularExpression("\\.?0+$"));
    return text;
}

} // namespace

// The daily records lie on either side of a month's end: 31 March at 15:00 still belongs to March,
// 1 April at midnight does not. One unit assessment ends in the afternoon of 31 March, the other
// runs from February into March.
void add_records_at_month_ends(TestDatabase& db) {
    const QString employee = "(SELECT row_id FROM hr_emp WHERE emp_num = '100025')";
    const QString overtime = "(SELECT row_id FROM cd_assess_item WHERE name = '加班')";
    const QString score = "(SELECT row_id FROM cd_assess_item WHERE name = '绩效评分')";
    const QString workshop = "(SELECT row_id FROM cd_org_unit WHERE org_unit_cd = '010201')";
    db.execute(
        QString("INSERT INTO aa_day_assess (row_id, emp_id, assess_item_id, mark_dt, assess_sum) VALUES "
                "('900000000000001', %1, %2, '2025-03-31 15:00:00', 3), "
                "('900000000000002', %1, %2, '2025-04-01 00:00:00', 5)")
            .arg(employee, overtime));
    db.execute(QString("INSERT INTO aa_org_assess (row_id, org_unit_id, start_dt, end_dt) VALUES "
                       "('900000000000001', %1, '2025-03-16 00:00:00', '2025-03-31 15:00:00'), "
                       "('900000000000002', %1, '2025-02-20 00:00:00', '2025-03-10 00:00:00')")
                   .arg(workshop));
    for (const char* assessment : {"900000000000001", "900000000000002"}) {
        db.execute(QString("INSERT INTO aa_review (row_id, org_assess_id, emp_id) VALUES ('%1', '%1', %2)")
                       .arg(assessment, employee));
        // The score is copied from the employee's existing review items. The bound on
        // org_assess_id leaves out the items added here, so the second round does not copy the
        // first one's row again.
        db.execute(
            QString("INSERT INTO aa_review_item (row_id, org_assess_id, emp_id, assess_item_id, assess_sum) "
                    "SELECT '%1', '%1', emp_id, assess_item_id, assess_sum FROM aa_review_item "
                    "WHERE emp_id = %2 AND assess_item_id = %3 AND org_assess_id < '900000000000000'")
                .arg(assessment, employee, score));
    }
    // Comes last, so that the refresh sees all the records inserted above.
    EXPECT_TRUE(refresh_all_attendance_months(db.connection()));
}

// Both queries return the same eleven columns in the same order, so one loop reads either. A daily
// record gives its date twice, as start and end. Employees whose status lacks the flag 'A' drop
// out. A review counts if the assessment belongs to the employee's own unit and the employee has a
// review in it.
ExpectedAttendance::ExpectedAttendance(TestDatabase& db, Source source) {
    const QString employees = "JOIN hr_emp e ON e.row_id = q.emp_id "
                              "JOIN cd_emp_lov s ON s.row_id = e.emp_status_id AND s.lov_flg = 'A' "
                              "JOIN cd_org_unit u ON u.row_id = e.org_unit_id "
                              "JOIN cd_assess_item i ON i.row_id = q.assess_item_id ";
    const QString unit_and_employee = "u.org_unit_cd, u.name, u.level_num, u.level_seq, e.emp_num, e.name, "
                                      "i.name, i.measure_unit, ";
    const QString sql =
        source == Daily
            ? "SELECT " + unit_and_employee + "q.mark_dt, q.mark_dt, q.assess_sum FROM aa_day_assess q " +
                  employees
            : "SELECT " + unit_and_employee + "a.start_dt, a.end_dt, q.assess_sum FROM aa_review_item q " +
                  employees +
                  "JOIN aa_org_assess a ON a.row_id = q.org_assess_id AND a.org_unit_id = u.row_id "
                  "JOIN aa_review r ON r.org_assess_id = a.row_id AND r.emp_id = e.row_id";
    // For each unit code the path and the depth are kept, which is what choosing a subtree needs.
    for (const SqlRow& row : db.rows("SELECT org_unit_cd, level_num, level_seq FROM cd_org_unit"))
        units_[row[0].text()] = {row[1].text(), int(row[2].integer())};
    for (const SqlRow& row : db.rows(sql))
        quantities_.push_back({row[0].text(), row[1].text(), row[2].text(), int(row[3].integer()),
                               row[4].text(), row[5].text(), row[6].text() + '/' + row[7].text(),
                               row[8].date_time(), row[9].date_time(), row[10].decimal()});
}

// Returns pointers into the stored quantities, valid as long as that list is left unchanged. An
// unknown unit code throws.
std::vector<const ExpectedAttendance::Quantity*>
ExpectedAttendance::within(const QString& code, int depth, QDate first_month, QDate last_month) const {
    const auto& [top_path, top_depth] = units_.at(code);
    // Months become running numbers, so the time of day plays no part: March 2025 is 2025 * 12 + 3
    // = 24303. An assessment from February to March starts at 24302, so it is left out when March
    // alone is asked for and counted for February to March.
    const auto month = [](const DateTime& moment) { return moment.date.year() * 12 + moment.date.month(); };
    std::vector<const Quantity*> found;
    for (const Quantity& quantity : quantities_)
        if (quantity.path.startsWith(top_path) && quantity.depth - top_depth <= depth &&
            month(quantity.from) >= month({first_month}) && month(quantity.to) <= month({last_month}))
            found.push_back(&quantity);
    return found;
}

QStringList ExpectedAttendance::headings(const QString& code, int depth, QDate first_month,
                                         QDate last_month) const {
    QStringList columns;
    for (const Quantity* quantity : within(code, depth, first_month, last_month))
        if (!columns.contains(quantity->column))
            columns << quantity->column;
    // Columns are ordered by their GB18030 bytes, which differs from the order of QString for
    // Chinese text. The explicit conversion makes the lambda return the bytes themselves and not
    // the encoder's temporary result, which refers to an encoder that is gone by then.
    const auto gbk = [](const QString& text) {
        return QStringEncoder("GB18030")(text).operator QByteArray();
    };
    std::ranges::sort(columns,
                      [&](const QString& left, const QString& right) { return gbk(left) < gbk(right); });
    return columns;
}

QStringList ExpectedAttendance::rows(const QString& code, int depth, QDate first_month,
                                     QDate last_month) const {
    const QStringList columns = headings(code, depth, first_month, last_month);
    const int top_depth = units_.at(code).second;
    // The map sorts the rows by unit code first and, within a unit, by employee number.
    std::map<QStringList, std::map<QString, Decimal>> cells;
    for (const Quantity* quantity : within(code, depth, first_month, last_month)) {
        Decimal& cell = cells[{quantity->unit_code, quantity->unit_name, QString::number(quantity->depth),
                               quantity->emp_num, quantity->emp_name}][quantity->column];
        // Several records of one employee under the same column add up in one cell.
        cell = (cell + quantity->amount).value();
    }
    QStringList rows;
    for (const auto& [key, row] : cells) {
        // Unit names are indented by two blanks for each level below the top unit: depth 3 under a
        // top at depth 1 gets four.
        QStringList fields{key[0], QString(2 * (key[2].toInt() - top_depth), ' ') + key[1], key[3], key[4]};
        for (const QString& column : columns)
            fields << (row.contains(column) ? plain(row.at(column)) : QString());
        rows << fields.join('|');
    }
    return rows;
}

} // namespace riri
