#pragma once

#include "app/app_test.h"

namespace riri {

/// One unit with three employees, a wage structure of four items, and an assessment for March 2011.
///
///     P0101 岗位工资  a standard: 1500.25 for 张三, 2000 for 李四, none for 王五
///     P0105 绩效工资  a standard of 100 for 张三, which his assessment replaces by 200
///     P0134 基本工资  P0101 + P0105
///     P0170 实发工资  P0134 * 0.9
///
/// 张三 has a station wage of his own, 1500.25; 李四 has her station's, 2000; 王五 has neither.
class SmallFirm : public AppTest {
protected:
    SmallFirm();

    /// The wage sheet, on the unit and March 2011.
    Screen open_march(const QString& entry = "职工月工资");
    /// The same, with a first run created, calculated and saved.
    Screen open_saved_run();

    /// Presses the button, confirms, and expects this box at the end.
    void save(Screen& sheet, testing::Matcher<std::string> outcome = "保存成功");
    void remove(Screen& sheet, testing::Matcher<std::string> outcome = "保存成功");
    void restore(Screen& sheet);
    /// Answers the audit's two questions; a box that follows them is announced by `outcome`.
    void audit(Screen& sheet, Answer passes, std::optional<testing::Matcher<std::string>> outcome = {});
    static void search(Screen& sheet, const QString& name);

    /// The stored amounts of an item, by employee number and run, "" for an empty one.
    QStringList stored(const QString& item_code);
    /// Every row of the three run tables, with its version.
    QStringList all_rows();
};

} // namespace riri
