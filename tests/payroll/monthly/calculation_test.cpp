/*
 * Replaces the formulas of a small firm's wage items, runs the calculation on a new March run and
 * compares the stored amounts, one per employee. The formulas have to be set before the run is
 * added, because the run takes them in then. Besides plain results, the tests cover filtered rows,
 * an entry still open in its cell, and formulas that cannot be used.
 */
#include "payroll/monthly/small_firm.h"

namespace riri {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Calculating : public SmallFirm {
protected:
    void set_formula(const QString& item, const QString& formula) {
        db.execute("UPDATE cd_payroll_cfg_item SET calc_formula = :formula WHERE payroll_item_id = :item",
                   {{"formula", formula}, {"item", item}});
    }
};

TEST_F(Calculating, FormulasRunOnceInListOrderOnRoundedAmounts) {
    set_formula("P0105", "P0170 + 1");
    set_formula("P0134", "if(P0101 > 1600, 2.345, if(P0101 > 0, -2.345, 1 / P0101))");
    set_formula("P0170", "P0134 * 100 + sum(P0170 for all)");
    Screen sheet = open_march().click("pb_add");
    sheet.grid("dw_edit").enter(1, "p0170", "7");
    save(sheet.click("pb_calc"));

    // P0105 runs first and still sees the old P0170: 7 + 1 = 8 for the first employee and 0 + 1
    // for the others.
    EXPECT_THAT(stored("P0105"), ElementsAre("8", "1", "1"));
    // 2.345 is rounded away from zero in both directions, and the division by a P0101 of 0 ends up
    // as 0.
    EXPECT_THAT(stored("P0134"), ElementsAre("-2.35", "2.35", "0"));
    // The rounded P0134 is used, and the sum stays at the 7 from before this formula wrote
    // anything: -235 + 7 = -228, 235 + 7 = 242, 0 + 7 = 7.
    EXPECT_THAT(stored("P0170"), ElementsAre("-228", "242", "7"));
}

TEST_F(Calculating, ItTakesInHiddenEmployeesAndTheEntryBeingTyped) {
    Screen sheet = open_march().click("pb_add");
    Grid edit = sheet.grid("dw_edit");
    search(sheet, "王五");
    edit.type(1, "p0105", "99999999999999999999");
    clerk.expect_box("金额有误，请重新输入。");
    sheet.click("pb_calc");
    // The refused entry stops the calculation as well.
    EXPECT_EQ(edit.text(1, "p0134"), "0.0");

    edit.type(1, "p0105", "10.05");
    sheet.click("pb_calc");
    EXPECT_EQ(sheet.form("uo_1.dw_editfilter").text("srm"), "");
    save(sheet);
    // The two employees hidden by the search are calculated too. The third amount comes from the
    // 10.05 that was still being typed.
    EXPECT_THAT(stored("P0170"), ElementsAre("1530.23", "1800", "9.05"));
}

TEST_F(Calculating, UnsoundFormulasAreNamedAndLeaveTheirCellsAlone) {
    // P0180 is not an item of this structure, and the formula for P0170 gives a truth value
    // instead of an amount. P0134 between them is still calculated.
    set_formula("P0105", "P0180 * 2");
    set_formula("P0170", "P0134 > 1");
    Screen sheet = open_march().click("pb_add");
    clerk.expect_box(EndsWith("绩效工资、实发工资"));
    save(sheet.click("pb_calc"));

    EXPECT_THAT(stored("P0105"), ElementsAre("200", "0", "0"));
    EXPECT_THAT(stored("P0134"), ElementsAre("1700.25", "2000", "0"));
    EXPECT_THAT(stored("P0170"), ElementsAre("0", "0", "0"));
}

TEST_F(Calculating, AnItemWhoseFormulaOverflowsIsNamedAndLeftAlone) {
    // Six factors of 10^33 make P0105 about 1.5 * 10^201 for the first employee. Its 31st power,
    // near 10^6236, is what overflows in P0134.
    set_formula("P0105", "P0101" + QString(" * 1" + QString(33, u'0')).repeated(6));
    set_formula("P0134", QStringList(31, "P0105").join(" * "));
    Screen sheet = open_march().click("pb_add");
    Grid edit = sheet.grid("dw_edit");
    const auto column = [&](const char* item) {
        const DataWindow& cells = edit.control();
        return std::vector<Value>{cells.GetItem(1, item), cells.GetItem(2, item), cells.GetItem(3, item)};
    };
    edit.enter(1, "p0134", "12.25");
    const std::vector<Value> before = column("p0134");

    clerk.expect_box(EndsWith("未能计算：基本工资"));
    sheet.click("pb_calc");
    EXPECT_EQ(column("p0134"), before);
    EXPECT_EQ(edit.control().GetItem(1, "p0170"), 11.03_dec) << "the items after it are calculated";
}

} // namespace
} // namespace riri
