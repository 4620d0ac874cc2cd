#pragma once

#include "app/app_test.h"

namespace riri {

/// A works with three shops and the pay of their saved runs:
///
///     unit     month    employee   type  wages (A1)  bonus (A2)
///     一车间   2011-01  001 张一   工人  1000.25              and 160 that is no income
///                       002 李二   干部  2000.10
///                       003 王三   工人  1500.00
///              2011-02  the same, and 004 赵四 干部 1234.56; 张一 also 88.88 in a bonus run
///              2010-03  张一 900.00, 李二 1800.00
///     二车间   2011-02  006 周六   none  3000.01
///     新车间   2011-03  007 吴七   工人  800.50
///                       008 郑八   干部  900.49
///
/// 一车间 paid 3 and 4 people in two months of 2011; 新车间 is new in 2011. 周六 has no type or station.
class IncomeFirm : public AppTest {
protected:
    IncomeFirm();

    /// What the runs paid the units below `unit_id` (itself included) in the months of a year, worked out
    /// from the payroll tables: the people paid, counted once a unit and month, the months in which anyone
    /// was paid, and the amounts that are income.
    struct Paid {
        Decimal heads;
        Decimal months;
        Decimal amount;
        /// As the database divides: to eight places.
        Decimal average_heads() const { return heads.divided_by(months)->rounded(8); }
    };
    Paid paid(const QString& unit_id, int year, int first_month = 1, int last_month = 12);

    /// The value of a report's cell, null as "~".
    static QString cell(const Grid& report, Row row, const QString& column);
};

} // namespace riri
