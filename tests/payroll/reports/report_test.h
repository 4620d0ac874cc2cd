#pragma once

#include "app/app_test.h"

namespace riri {

/// Works the four report sheets.
class ReportTest : public AppTest {
protected:
    using AppTest::AppTest;

    /// The sheet of that menu entry, on the unit and the month's first run.
    Screen open_report(const QString& entry, const QString& unit_path, const QString& month);
    /// Picks from the sheet's drop-down, which offers account types or structures, and queries.
    static void query(Screen& sheet, const QString& choice);

    QByteArray exported_file(Screen& sheet, Answer with_headings);
    /// Without headings, and with "|" for each TAB.
    QStringList exported_lines(Screen& sheet);
};

/// A works with two shops, and what they paid in March 2011.
///
///     run         employee  P01 岗位工资  P02 实发工资  P03 单位缴费, which is not printed
///     总厂        003 王𠮷  50
///     一车间      001 张三  1000.25       900.05        160
///                 002 李四  2000          1800.44
///     二车间      001 张三  0.10          100.20
///                 004 赵六  300           270
///
/// 张三 now belongs to 二车间. 一车间 also paid 李四 a bonus, and wages in a second run and in February. 外厂
/// paid 张三 as well. 赵六 has no current 工资卡.
class TwoShops : public ReportTest {
protected:
    TwoShops();

    Screen open_march(const QString& entry, const QString& unit_path = "总厂") {
        return open_report(entry, unit_path, "2011年03月");
    }
};

} // namespace riri
