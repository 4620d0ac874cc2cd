/*
 * Defines the four payroll structures of the sample data, with the items of each and the way to
 * get their amounts. An amount is derived from the person, drawn as if typed in, or calculated
 * from earlier amounts of the same run. Calculated items carry their rule twice, as formula text
 * and as C++ code, and the two must be changed together. structures() builds the lists once and
 * hands out the same ones from then on.
 */
#include "setup/sample/structures.h"

namespace riri::sample {
namespace {

// Takes the rate of the whole amount and subtracts a constant that makes the steps meet: at 3000
// both sides give 90, at 12000 both give 990, at 25000 both give 3590. A taxable 8000 gives 800 -
// 210 = 590. The limits and constants also stand in the formula of P0161.
Decimal income_tax(Decimal taxable) {
    if (taxable <= 3000)
        return (taxable * 0.03_dec).value();
    if (taxable <= 12000)
        return (taxable * 0.1_dec - 210).value();
    if (taxable <= 25000)
        return (taxable * 0.2_dec - 1410).value();
    return (taxable * 0.25_dec - 2660).value();
}

// Shared by P0160 and P0170, whose formulas spell the same subtraction out. at() throws for a code
// that has no amount yet.
Decimal after_insurance(const Amounts& of) {
    return (of.at("P0140") - of.at("P0151") - of.at("P0152") - of.at("P0153")).value();
}

// Saving a run checks P0101 against the employee's station wage and P0134 against the unit's budget.
std::vector<Item> wage_items() {
    // An item stands after those it reads, so amounts can be worked out from top to bottom. With
    // P0134 at 8000, P0105 at 1000 and neither overtime nor absence, P0140 is 9000, the three
    // insurances take 640 + 160 + 560 = 1360, P0160 is 2640, P0161 79.2 and P0170 7560.8. P0180 is
    // not taken off the person's pay. The lambdas must not capture, as they become plain function
    // pointers, and the named fields must keep the order in which Item declares them.
    return {
        {.code = "P0101",
         .name = "岗位工资",
         .standard = [](const Person& person) { return person.station_wage; }},
        {.code = "P0102",
         .name = "级别工资",
         .standard = [](const Person& person) { return person.grade_wage(); }},
        {.code = "P0103",
         .name = "工龄工资",
         .standard = [](const Person& person) { return Decimal(45 * person.wage_grade); }},
        {.code = "P0104",
         .name = "加班工资",
         .keyed =
             [](Dice& dice) {
                 // One person in three gets an amount, from 75 to 600; the others get zero.
                 return dice.one_in(3) ? (37.5_dec * dice.between(2, 16)).value() : Decimal();
             }},
        {.code = "P0105",
         .name = "绩效工资",
         .keyed = [](Dice& dice) { return (12.5_dec * dice.between(70, 100)).value(); }},
        {.code = "P0106",
         .name = "缺勤扣款",
         .keyed = [](Dice& dice) { return Decimal(dice.one_in(10) ? 180 * dice.between(1, 3) : 0); }},
        {.code = "P0134",
         .name = "基本工资",
         .formula = "P0101 + P0102 + P0103",
         .calculate =
             [](const Amounts& of) { return (of.at("P0101") + of.at("P0102") + of.at("P0103")).value(); }},
        {.code = "P0140",
         .name = "应发工资",
         .formula = "P0134 + P0104 + P0105 - P0106",
         .calculate =
             [](const Amounts& of) {
                 // P0106 is drawn as a positive number, so it is subtracted here.
                 return (of.at("P0134") + of.at("P0104") + of.at("P0105") - of.at("P0106")).value();
             },
         .is_income = true},
        {.code = "P0151",
         .name = "养老保险",
         .formula = "P0134 * 0.08",
         .calculate = [](const Amounts& of) { return (of.at("P0134") * 0.08_dec).value(); }},
        {.code = "P0152",
         .name = "医疗保险",
         .formula = "P0134 * 0.02",
         .calculate = [](const Amounts& of) { return (of.at("P0134") * 0.02_dec).value(); }},
        {.code = "P0153",
         .name = "住房公积金",
         .formula = "P0134 * 0.07",
         .calculate = [](const Amounts& of) { return (of.at("P0134") * 0.07_dec).value(); }},
        {.code = "P0160",
         .name = "计税工资",
         .formula = "if(P0140 - P0151 - P0152 - P0153 > 5000, P0140 - P0151 - P0152 - P0153 - 5000, 0)",
         .calculate =
             [](const Amounts& of) { return std::max((after_insurance(of) - 5000).value(), Decimal()); }},
        {.code = "P0161",
         .name = "个人所得税",
         .formula = "case(P0160 when is <= 3000 then P0160 * 0.03 when is <= 12000 then P0160 * 0.1 - 210 "
                    "when is <= 25000 then P0160 * 0.2 - 1410 else P0160 * 0.25 - 2660)",
         .calculate = [](const Amounts& of) { return income_tax(of.at("P0160")); }},
        {.code = "P0170",
         .name = "实发工资",
         .formula = "P0140 - P0151 - P0152 - P0153 - P0161",
         .calculate = [](const Amounts& of) { return (after_insurance(of) - of.at("P0161")).value(); }},
        {.code = "P0180",
         .name = "单位养老缴费",
         .formula = "P0134 * 0.16",
         .calculate = [](const Amounts& of) { return (of.at("P0134") * 0.16_dec).value(); },
         .paid_by_unit = true},
    };
}

// A station wage of 5000 gives a base of 2000; with a factor of 1.2, P0210 is 2400, P0211 72 and
// P0220 2328. The formula of P0211 has only the first two steps of income_tax, so the two agree up
// to a bonus of 12000. The factor is at most 1.5, which keeps the bonus near 0.6 of the station
// wage and within that limit for wages up to about 20000.
std::vector<Item> bonus_items() {
    return {
        {.code = "P0201",
         .name = "奖金基数",
         .standard = [](const Person& person) { return (person.station_wage * 0.4_dec).value().rounded(0); }},
        {.code = "P0202",
         .name = "奖金系数",
         .keyed = [](Dice& dice) { return (0.1_dec * dice.between(8, 15)).value(); }},
        {.code = "P0210",
         .name = "应发奖金",
         .formula = "P0201 * P0202",
         .calculate = [](const Amounts& of) { return (of.at("P0201") * of.at("P0202")).value(); },
         .is_income = true},
        {.code = "P0211",
         .name = "奖金税",
         .formula = "if(P0210 <= 3000, P0210 * 0.03, P0210 * 0.1 - 210)",
         .calculate = [](const Amounts& of) { return income_tax(of.at("P0210")); }},
        {.code = "P0220",
         .name = "实发奖金",
         .formula = "P0210 - P0211",
         .calculate = [](const Amounts& of) { return (of.at("P0210") - of.at("P0211")).value(); }},
    };
}

// Builds on the station wage and grade that new_person gave the retiree. A wage of 5000 and grade
// 10 give 3250 + 300 = 3550, less 16.25 for R0111, which leaves 3533.75. R0111 is taken from R0101
// alone, not from the total.
std::vector<Item> pension_items() {
    return {
        {.code = "R0101",
         .name = "基本养老金",
         .standard =
             [](const Person& person) { return (person.station_wage * 0.65_dec).value().rounded(1); }},
        {.code = "R0102",
         .name = "生活补贴",
         .standard = [](const Person& person) { return Decimal(30 * person.wage_grade); }},
        {.code = "R0110",
         .name = "应发养老金",
         .formula = "R0101 + R0102",
         .calculate = [](const Amounts& of) { return (of.at("R0101") + of.at("R0102")).value(); }},
        {.code = "R0111",
         .name = "医疗互助金",
         .formula = "R0101 * 0.005",
         .calculate = [](const Amounts& of) { return (of.at("R0101") * 0.005_dec).value(); }},
        {.code = "R0120",
         .name = "实发养老金",
         .formula = "R0110 - R0111",
         .calculate = [](const Amounts& of) { return (of.at("R0110") - of.at("R0111")).value(); }},
    };
}

// Nothing is deducted here: four people in five get 500, the fifth 700 to 1300.
std::vector<Item> subsidy_items() {
    return {
        {.code = "R0201", .name = "节日慰问金", .standard = [](const Person&) { return Decimal(500); }},
        {.code = "R0202",
         .name = "困难补助",
         .keyed = [](Dice& dice) { return Decimal(dice.one_in(5) ? 100 * dice.between(2, 8) : 0); }},
        {.code = "R0210",
         .name = "实发补助",
         .formula = "R0201 + R0202",
         .calculate = [](const Amounts& of) { return (of.at("R0201") + of.at("R0202")).value(); }},
    };
}

} // namespace

// The list lives until the program ends, so callers may keep references to its structures and
// items.
const std::vector<Structure>& structures() {
    static const std::vector<Structure> all = {
        {"A1", "职工月工资", false, {}, wage_items()},
        {"A2", "季度奖金", false, {3, 6, 9, 12}, bonus_items()},
        {"B1", "月养老金", true, {}, pension_items()},
        {"B2", "节日补助", true, {1, 10}, subsidy_items()},
    };
    return all;
}

} // namespace riri::sample
