#pragma once

#include "app/app_test.h"

namespace riri {

/// The sample company, with a few movements of January 2025 at the edges of what the reports count:
///
///     岗位调整 (flag 0)  机加工车间 → 装配车间    2025-01-31 15:00   both units of 一厂, so counted at each
///     岗位调整 (flag 0)  一厂 → 一厂              2025-01-10         once
///     招聘录用 (flag 1)  → 装配车间               2025-02-01 00:00   February, not January
///     辞职 (flag 2)      一厂 →                   2024-12-31 23:59   last year
///
/// The counts that the tests expect are worked out here from the tables, without the engine.
class MovedCompany : public AppTest {
protected:
    MovedCompany();

    /// A movement between the units of those names, null for outside the company.
    struct Added {
        const char* id;
        const char* type;
        const char* from;
        const char* to;
        DateTime moved;
    };
    void add_movements(const Value& employee, std::initializer_list<Added> movements);

    /// `row_id` of the unit of that name.
    QString unit(const QString& name);

    /// Each type's month and year count, as "flag|type|month|year", in the reports' order, for the month
    /// of `month`. `all` takes types of flag "0" too.
    QStringList counts(const QString& unit_name, int depth, QDate month, bool all);
    /// Each listed movement, as the list's eight values joined by "|", the date as yyyy.mm.dd.
    QStringList listed(const QString& unit_name, int depth, QDate first, QDate last, bool all);

private:
    struct Unit {
        QString level_num;
        int level_seq;
    };
    struct Movement {
        QString flag, flag_name, type_id, type_name, emp_num, emp_name, sex, from_id, to_id, from_name,
            to_name;
        DateTime moved;
    };
    /// The units of the subtree of `unit_name` that lie at most `depth` levels below it (any with -1).
    QStringList subtree(const QString& unit_name, int depth);
    std::vector<Movement> movements();

    QHash<QString, Unit> units_;
};

} // namespace riri
