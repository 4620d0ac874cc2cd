/*
 * Reads back what clients have stored in a form that tests can compare as a whole, and counts the
 * server's other client connections.
 */
#include "faults/saving/office.h"

namespace riri {

// Leaving out the ids of other months, rather than picking those of March, keeps rows whose header
// is missing. A line "7|e1|x|5" is filed under "7" as "e1|x|5", so the result holds no run ids.
QList<QStringList> Office::runs() {
    QMap<QString, QStringList> runs;
    for (const QString& line : lines(R"(
             SELECT * FROM (
                 SELECT row_id AS run, closed_flg FROM hr_org_payroll
                 UNION ALL SELECT org_payroll_id, emp_id FROM hr_emp_payroll) heads
             WHERE run NOT IN (SELECT row_id FROM hr_org_payroll WHERE month <> 3) ORDER BY 1, 2)") +
                                   lines(R"(
             SELECT org_payroll_id, emp_id, payroll_item_id, item_value FROM hr_emp_payroll_item
             WHERE org_payroll_id NOT IN (SELECT row_id FROM hr_org_payroll WHERE month <> 3) ORDER BY 1, 2, 3)"))
        runs[line.section(u'|', 0, 0)] << line.section(u'|', 1);
    return runs.values();
}

std::int64_t Office::connections(const QString& condition) {
    return count("pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid() "
                 "AND backend_type = 'client backend' AND " +
                 condition);
}

} // namespace riri
