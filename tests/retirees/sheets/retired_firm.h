#pragma once

#include "app/app_test.h"

namespace riri {

/// One unit that pays an employee in service and three retirees, with a structure of each type.
///
///     pension 月养老金 (B1)  R0101 基本养老金 and R0102 生活补贴, standards; R0120 实发养老金 = their sum
///     subsidy 节日补助 (B2)  R0201 节日慰问金, a standard; R0210 实发补助 = R0201
///     wages   月工资 (A1)    P0101 岗位工资, a standard
///
/// 老李 has the standards 800.10 and 60.05, and 500 of R0201. 老王 has no standard and no account yet. 老赵's
/// pension is stopped (work_flg "N"), but he keeps a standard and an account. 张三 is in service.
class RetiredFirm : public AppTest {
protected:
    RetiredFirm();

    /// The sheet of that entry of "离退休管理", on the unit.
    Screen open_sheet(const QString& entry);
    /// A run sheet, on the unit and March 2011.
    Screen open_march(const QString& entry = "离退休人员月养老金");

    /// The stored amounts of the item in every run, by employee number, to the cent.
    QStringList stored(const QString& item);

    void save(Screen& sheet, testing::Matcher<std::string> outcome = "保存成功");
    void audit(Screen& sheet);
};

} // namespace riri
