/*
 * Checks the sheet of staffing needs, where a unit picked in the tree decides which needs are
 * listed and which unit a new need belongs to. Adding depends on the unit's head count, which is
 * read from the database at that moment and not taken from the tree. The rule for the end of the
 * one-year term is tested by itself, without a window.
 */
#include "app/app_test.h"
#include "recruitment/application_dates.h"
#include "recruitment/staffing_needs/need_units.h"

namespace riri {
namespace {

using testing::HasSubstr;

/// 一车间 has needs under its row id, under its row id with a blank after it, and under its code.
class HireDepartment : public AppTest {
protected:
    HireDepartment() : AppTest(empty_company()) {
        insert_need_units(db);
        db.execute(R"(
            INSERT INTO er_rec_department (row_id, dept_id, dept_per, dept_station, dept_per_num, sex_flag,
                                           education_id, station_text, modification_num) VALUES
                ('1', 'one', '王明', 'S01', 2, 'A', 'E01', '装配', 0),
                ('2', 'one ', '李华', 'S01', 1, 'M', 'E01', '车削', 0),
                ('3', '0201', '赵强', 'S01', 3, 'F', NULL, '钳工', 0))");
    }

    Screen open_needs() { return clerk.open("人才超市", "部门需求"); }

    static QString midnight(QDate day) { return day.toString("yyyy-MM-dd") + " 00:00:00"; }
};

// Just 29 February needs a rule of its own. 28 February stays the 28th even when the next year is
// a leap year: 2027-02-28 gives 2028-02-28.
TEST(OneYearAfter, EndsOnTheSameDayAYearOnAndOnThe28thForThe29thOfFebruary) {
    const std::pair<QDate, QDate> cases[] = {
        {{2025, 5, 20}, {2026, 5, 20}}, {{2024, 2, 29}, {2025, 2, 28}},   {{2024, 2, 28}, {2025, 2, 28}},
        {{2027, 2, 28}, {2028, 2, 28}}, {{2024, 12, 31}, {2025, 12, 31}},
    };
    for (const auto& [day, end] : cases)
        EXPECT_EQ(one_year_after(day), end) << day.toString(Qt::ISODate).toStdString();
}

TEST_F(HireDepartment, AUnitListsExactlyTheNeedsUnderItsRowId) {
    Screen sheet = open_needs();
    EXPECT_FALSE(sheet.is_visible("pb_1"));
    Grid list = sheet.grid("dw_grid");
    // Nothing is listed until a unit is chosen.
    EXPECT_EQ(list.row_count(), 0);
    sheet.click_item("tv_1", "总厂 > 一车间");
    // Of the three needs stored, "one" alone matches: neither "one " with its blank nor the unit
    // code "0201" counts as the row id.
    EXPECT_EQ(list.texts("dept_per"), QStringList{"王明"});
    EXPECT_EQ(list.texts("dept_id"), QStringList{"一车间"});
    sheet.click_item("tv_1", "总厂 > 二车间");
    EXPECT_EQ(list.row_count(), 0);
}

// A unit removed by another desk after the tree was read has no head count; a failed read refuses too.
TEST_F(HireDepartment, ANeedIsRefusedWhenTheHeadCountCannotBeRead) {
    Screen sheet = open_needs().click_item("tv_1", "总厂 > 二车间");
    // The unit is deleted after it was chosen, so the tree still shows it while its row is gone.
    db.execute("DELETE FROM cd_org_unit WHERE row_id = 'two'");
    clerk.expect_box("没有设置本部门定岗定编人数，请设定后再添加");
    sheet.click("pb_add");

    sheet.click_item("tv_1", "总厂 > 一车间");
    // Renaming the column makes the read itself fail, which is reported as a database error and
    // not as a missing head count.
    db.execute("ALTER TABLE cd_org_unit RENAME COLUMN org_limited TO org_limit");
    clerk.expect_box(HasSubstr("数据库操作失败"));
    sheet.click("pb_add");
    // The refusal adds no row, and the button stays usable for another try.
    EXPECT_EQ(sheet.grid("dw_grid").row_count(), 1);
    EXPECT_TRUE(sheet.is_enabled("pb_add"));
}

TEST_F(HireDepartment, AnApplicantStampsTheUnitsRowIdAndAYearFromToday) {
    Screen sheet = open_needs().click_item("tv_1", "总厂 > 一车间").click("pb_add");
    Grid list = sheet.grid("dw_grid");
    ASSERT_EQ(list.row_count(), 2);
    list.type(2, "dept_per", "陈新").pick(2, "dept_station", "钳工");
    list.pick(2, "education_id", "大专").type(2, "station_text", "钳工");
    clerk.expect_box("是否保存数据？", Yes);
    sheet.click("pb_save");

    const QDate today = QDate::currentDate();
    // Neither the unit nor the dates were typed: the unit comes from the tree as its row id "one",
    // the dates from today.
    EXPECT_EQ(
        db.lines("SELECT dept_id, dept_date_q, dept_date_s FROM er_rec_department WHERE dept_per = '陈新'"),
        QStringList{QStringList({"one", midnight(today), midnight(one_year_after(today))}).join('|')});
}

} // namespace
} // namespace riri
