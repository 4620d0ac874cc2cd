#include "app/app_test.h"

namespace riri {
namespace {

class SampleAssessments : public AppTest {};

/// What the sheet would have made of the sample's records: a row for every employee it assesses, and results
/// that a new summation and conversion of the period leave as they are.
TEST_F(SampleAssessments, AreWhatTheSheetMakesOfTheDailyRecords) {
    EXPECT_EQ(
        db.count("aa_review WHERE NOT EXISTS (SELECT 1 FROM aa_review_item result WHERE "
                 "result.org_assess_id = aa_review.org_assess_id AND result.emp_id = aa_review.emp_id)"),
        0);
    EXPECT_EQ(
        db.count(
            "aa_org_assess WHERE NOT EXISTS (SELECT 1 FROM aa_review WHERE org_assess_id = aa_org_assess.row_id)"),
        0);

    Screen sheet = clerk.open("考勤考核", "职工月考核");
    sheet.click_item("tv_unit", "青禾集团 > 一厂 > 装配车间").enter("em_month", "2025年03月");
    const DataWindow& items = sheet.grid("dw_dgrid1").control();
    const Row rows = items.RowCount();
    ASSERT_GT(rows, 0);
    sheet.click("pb_modify");
    clerk.expect_box(testing::HasSubstr("是否继续？"), Yes);
    sheet.click("pb_calc").click("pb_calc_payroll");
    ASSERT_EQ(items.RowCount(), rows);
    for (Row row = 1; row <= rows; ++row)
        for (const char* column : {"assess_sum", "payroll_item_id", "payroll_value"})
            EXPECT_EQ(items.GetItem(row, column), items.original_item(row, column)) << row << " " << column;
}

} // namespace
} // namespace riri
