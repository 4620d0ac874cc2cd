#pragma once

#include "database/test_database.h"

namespace riri {

/// Records around the sample company's March that a month window must take or leave, of 梁东 (100025) of
/// 机加工车间: overtime at 15:00 on the last day of March and at midnight on 1 April, and two more
/// assessments of his workshop, one ending at 15:00 on the last day of March with the same score as the
/// month's own, one begun in February. The records are summed as a save of them would leave them.
void add_records_at_month_ends(TestDatabase& db);

/// The attendance totals worked out from the tables: "unit code|indented unit|number|name|cell...", a row for
/// each in-service employee of the subtree down to `depth` who has a quantity in the months.
class ExpectedAttendance {
public:
    enum Source { Daily, Monthly };
    ExpectedAttendance(TestDatabase& db, Source source);

    QStringList rows(const QString& code, int depth, QDate first_month, QDate last_month) const;
    /// "item/unit of measure" of the columns, in order.
    QStringList headings(const QString& code, int depth, QDate first_month, QDate last_month) const;

private:
    struct Quantity {
        QString unit_code, unit_name, path;
        int depth;
        QString emp_num, emp_name, column;
        DateTime from, to;
        Decimal amount;
    };
    std::vector<const Quantity*> within(const QString& code, int depth, QDate first_month,
                                        QDate last_month) const;

    std::vector<Quantity> quantities_;
    /// Path and depth by unit code.
    std::map<QString, std::pair<QString, int>> units_;
};

} // namespace riri
