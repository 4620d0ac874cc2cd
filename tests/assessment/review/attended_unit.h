#pragma once

#include "app/app_test.h"

namespace riri {

/// One unit with three paid employees in service, 张三 (001), 李四 (002) and 王五 (003), beside one whose pay
/// is stopped and a retiree; four assessment items; and the daily records of February 2024 and the days
/// around it:
///
///     item       unit   payroll item        rate   records in February
///     01 加班    小时   P0104 加班工资      37.5   张三 3.5 on the 5th and 2 at 18:00 on the 29th; 李四 1.5
///     02 事假    天     P0106 事假扣款      -180   张三 1 on the 10th
///     03 出差    天     none                none   王五 2 on the 12th
///     04 绩效    分     P0105 绩效工资      12.5   none: it is assessed by hand
///
/// 张三 also has 4 hours of 加班 at 00:00 on March 1st and 5 on January 31st, and 李四 a record without an
/// item. A wage structure of P0104, P0105 and P0106 is current for the unit.
class AttendedUnit : public AppTest {
protected:
    AttendedUnit();

    /// The assessment sheet, on the unit and the month.
    Screen open_month(const QString& month = "2024年03月");
    /// An assessment of that month, stored as another clerk's sheet would have: each employee with a row
    /// without an item, and 李四 with 2 hours of 加班 besides.
    void store_assessment(int year, int month);

    void save(Screen& sheet, const std::optional<std::string>& refusal = {});
    void restore(Screen& sheet);
    static void search(Screen& sheet, const QString& text);

    /// "number item sum payroll_item value" for every stored result, by employee and item.
    QStringList stored_results();
};

} // namespace riri
