/*
 * Follows the monthly assessment from the daily records through summation and conversion into
 * payroll amounts to the save and the wage run that takes them up. Separate cases cover the month
 * arithmetic and the name lookups. The order of store_assessment and open_month decides what a
 * case tests: stored first, the assessment is shown and can be modified; stored afterwards, the
 * sheet still takes the month as free. Sums are entered or calculated first and converted second,
 * since the amounts derive from them.
 */
#include "assessment/review/attended_unit.h"
#include "common/dates/date_functions.h"
#include "common/search_bar/u_cm_fastsite.h"
#include "lookups/names/names.h"

namespace riri {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Texts of the item list as a clerk picks them. The column itself holds the row id, so the raw
// value after picking one of these is "overtime", "leave" or "trip".
const QString overtime = "[01] {加班} {小时}";
const QString leave = "[02] {事假} {天}";
const QString trip = "[03] {出差} {天}";

class MonthlyAssessment : public AttendedUnit {
protected:
    /// "number item sum" of each row of the item grid, hidden ones too, in row order.
    static QStringList shown_results(Screen& sheet) {
        // Reads the control's buffers instead of the visible grid, so rows that a search has moved
        // to the filter buffer are included, after the visible ones. Empty values give empty
        // texts: a fresh row of 李四 reads "002" followed by two spaces.
        const DataWindow& grid = sheet.grid("dw_dgrid1").control();
        QStringList results;
        for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
            for (Row row = 1; row <= grid.row_count(buffer); ++row)
                results << grid.GetItem(row, "hr_emp_emp_num", buffer).text() + " " +
                               grid.GetItem(row, "assess_item_id", buffer).text() + " " +
                               grid.GetItem(row, "assess_sum", buffer).text();
        return results;
    }

    /// What a new run of the unit for that month takes for the item, by employee number.
    QStringList run_takes(const QString& item_code) {
        // Opens the wage sheet beside the assessment and adds a run that is not saved. It reads
        // the database, so the assessment must have been saved before.
        Screen run = clerk.open("工资保险", "职工月工资");
        run.click_item("tv_1", "总部").enter("em_month", "2024年03月").click("pb_add");
        const DataWindow& amounts = run.grid("dw_edit").control();
        QStringList taken;
        // Null amounts are left out, but zeros are kept, so "003 0" means that the run did set a
        // zero. Normalizing drops trailing zeros, turning 206.2500000 into 206.25.
        for (Row row = 1; row <= amounts.RowCount(); ++row)
            if (const Value amount = amounts.GetItem(row, item_code); !amount.is_null())
                taken << amounts.GetItem(row, "emp_cd").text() + " " +
                             amount.decimal().normalized().to_string();
        return taken;
    }
};

// The last day of a month goes to the last day of the target month: February 29th plus one month
// is March 31st, not the 29th, and January 31st falls back to February 28th in 2011. Any other day
// keeps its number, the time of day stays, and null gives null.
TEST(AddingMonths, KeepsTheTimeAndEndsOnTheLastDayWhereTheDayIsMissingOrWasTheLast) {
    const auto at = [](int year, int month, int day, int hour = 0, int minute = 0) {
        return Value(DateTime{{year, month, day}, {hour, minute}});
    };
    const struct {
        Value from;
        int months;
        Value expected;
    } cases[] = {
        {at(2011, 3, 1), -1, at(2011, 2, 1)},
        {at(2011, 1, 31, 10, 30), 1, at(2011, 2, 28, 10, 30)},
        {at(2024, 2, 29, 18), 1, at(2024, 3, 31, 18)},
        {at(2024, 4, 30), -2, at(2024, 2, 29)},
        {at(2024, 1, 15), -13, at(2022, 12, 15)},
        {at(2024, 5, 31, 7), 0, at(2024, 5, 31, 7)},
        {Value(), 1, Value()},
    };
    for (const auto& [from, months, expected] : cases)
        EXPECT_EQ(gf_cm_add_months(from, months), expected) << from << " and " << months;
}

TEST_F(MonthlyAssessment, NamesAreLookedUpByRowIdAndTheUnitByItsFullName) {
    // Name and alias are set apart so that the lookup shows which of the two it reads.
    db.execute("UPDATE cd_org_unit SET name = '总部', alias_name = '青禾机械集团'");
    db.execute("INSERT INTO hr_emp (row_id, emp_num) VALUES ('nameless', '009')");
    const Value unit = db.value("SELECT row_id FROM cd_org_unit");
    // Empty and null mean different things here: an unknown or null id gives an empty text, while
    // an employee who exists without a name gives null.
    EXPECT_EQ(f_cm_get_empname("zhang"), "张三");
    EXPECT_EQ(f_cm_get_empname("nobody"), "");
    EXPECT_EQ(f_cm_get_empname(Value()), "");
    EXPECT_TRUE(f_cm_get_empname("nameless").is_null());
    EXPECT_EQ(f_cm_get_unit_name(unit), "青禾机械集团");
    // Without an alias the result is null; the short name does not step in. The unit was looked up
    // a moment ago, so this also shows that the former answer is not given again.
    db.execute("UPDATE cd_org_unit SET alias_name = NULL");
    EXPECT_TRUE(f_cm_get_unit_name(unit).is_null());
}

TEST_F(MonthlyAssessment, ThePeriodIsTheStoredOneOrElseTheWholeMonthBefore) {
    // The stored period is moved to run from February 26th to March 25th, because the one
    // store_assessment writes equals the default and could not be told from it.
    store_assessment(2011, 3);
    db.execute("UPDATE aa_org_assess SET start_dt = :start, end_dt = :end",
               {{"start", QDate(2011, 2, 26)}, {"end", QDate(2011, 3, 25)}});
    const struct {
        const char* month;
        const char* start;
        const char* end;
    } cases[] = {
        {"2024年03月", "2024-02-01", "2024-02-29"},
        {"2024年01月", "2023-12-01", "2023-12-31"},
        {"2011年03月", "2011-02-26", "2011-03-25"},
        {"2023年03月", "2023-02-01", "2023-02-28"},
        {"", "", ""},
    };
    Screen sheet = open_month();
    // All months go through one open sheet, so the stored period of 2011 must not linger when 2023
    // follows. The empty month comes last on purpose: the add below needs the sheet without a
    // month.
    for (const auto& [month, start, end] : cases) {
        sheet.enter("em_month", month);
        EXPECT_EQ(sheet.text("uo_start.sle_date"), start) << month;
        EXPECT_EQ(sheet.text("uo_end.sle_date"), end) << month;
    }
    clerk.expect_box("请选择考核月份 .");
    sheet.click("pb_add");
    EXPECT_FALSE(sheet.is_enabled("pb_save"));
}

TEST_F(MonthlyAssessment, AnEmptiedDateShowsItsLastDateAgainAndTheSumStaysWithinThePeriod) {
    Screen sheet = open_month();
    for (const QString bound : {"uo_start.sle_date", "uo_end.sle_date"})
        sheet.enter(bound, "");
    EXPECT_EQ(sheet.text("uo_start.sle_date"), "2024-02-01");
    EXPECT_EQ(sheet.text("uo_end.sle_date"), "2024-02-29");
    // Summing fills the three empty rows and appends a fourth, as 张三 has two items. His 5.5 hours
    // are 3.5 and 2; the 5 of January 31st and the 4 of March 1st stay out, and so does 李四's 9
    // without an item.
    sheet.click("pb_add").click("pb_calc");
    EXPECT_THAT(shown_results(sheet), UnorderedElementsAre("001 overtime 5.5000000", "001 leave 1.0000000",
                                                           "002 overtime 1.5000000", "003 trip 2.0000000"));
}

TEST_F(MonthlyAssessment, TheMonthIsSummedAndConvertedForEveryEmployeeAndTheWageRunTakesIt) {
    Screen sheet = open_month();
    sheet.click("pb_add");
    Grid items = sheet.grid("dw_dgrid1");
    EXPECT_EQ(items.texts("hr_emp_name").size(), 3);
    EXPECT_THAT(items.texts("assess_item_id"), ElementsAre("", "", ""));

    // 王五's empty row stands above his row for 出差, which holds a sum typed earlier.
    const Row wang = items.row_of("hr_emp_name", "王五");
    items.click_row(wang);
    sheet.click("pb_adddetail");
    EXPECT_EQ(items.current_row(), wang + 1);
    EXPECT_EQ(items.text(wang + 1, "hr_emp_name"), "王五");
    // The typed 10 must give way to the 2 days of the daily records, in this row and not in the
    // empty one above it.
    items.pick(wang + 1, "assess_item_id", trip).enter(wang + 1, "assess_sum", "10");

    // Hides the other employees' rows before the summation, and again before the conversion, since
    // both must work on the whole unit and not on the visible rows alone.
    search(sheet, "李四");
    clerk.expect_box(testing::HasSubstr("您已经汇总过或输入了数据"), Yes);
    sheet.click("pb_calc");
    search(sheet, "李四");
    sheet.click("pb_calc_payroll");
    save(sheet);

    // The amounts are sum times rate: 5.5 × 37.5 = 206.25, 1 × -180 = -180 and 1.5 × 37.5 = 56.25.
    // 王五's trip has no payroll item and so no amount, and his unused empty row is stored as well.
    EXPECT_THAT(stored_results(),
                ElementsAre("001|01|5.5000000|P0104|206.2500000", "001|02|1.0000000|P0106|-180.0000000",
                            "002|01|1.5000000|P0104|56.2500000", "003|-||-|", "003|03|2.0000000|-|"));
    EXPECT_EQ(db.lines("SELECT emp_id FROM aa_review WHERE org_assess_id = "
                       "(SELECT row_id FROM aa_org_assess) ORDER BY emp_id"),
              (QStringList{"li", "wang", "zhang"}));
    EXPECT_EQ(db.lines("SELECT year, month, start_dt, end_dt FROM aa_org_assess"),
              QStringList{"2024|3|2024-02-01 00:00:00|2024-02-29 00:00:00"});
    EXPECT_EQ(db.count("aa_review_item WHERE org_assess_id IS NULL OR org_assess_id <> "
                       "(SELECT row_id FROM aa_org_assess)"),
              0);

    // An employee without a result for the item gets zero in the run, not null, or he would be
    // missing from these lists.
    EXPECT_THAT(run_takes("P0104"), ElementsAre("001 206.25", "002 56.25", "003 0"));
    EXPECT_THAT(run_takes("P0106"), ElementsAre("001 -180", "002 0", "003 0"));
}

TEST_F(MonthlyAssessment, TheSummationFillsTheEmployeesRowForTheItemElseHisFirstEmptyRowElseANewOne) {
    store_assessment(2024, 3);
    // 王五 has no row at all.
    db.execute("DELETE FROM aa_review_item WHERE emp_id = 'wang'");
    Screen sheet = open_month();
    EXPECT_THAT(shown_results(sheet), ElementsAre("002  ", "002 overtime 2.0000000", "001  "));
    sheet.click("pb_modify");
    clerk.expect_box(testing::HasSubstr("是否继续？"), Yes);
    sheet.click("pb_calc");
    // All three ways occur. 李四's row for 加班 goes from 2 to 1.5 although an empty row stands above
    // it; 张三's empty row takes his leave; his 加班 and 王五's trip find no row left and are appended.
    EXPECT_THAT(shown_results(sheet), ElementsAre("002  ", "002 overtime 1.5000000", "001 leave 1.0000000",
                                                  "003 trip 2.0000000", "001 overtime 5.5000000"));

    // Nothing new is appended the second time.
    clerk.expect_box(testing::HasSubstr("是否继续？"), Yes);
    sheet.click("pb_calc");
    EXPECT_EQ(sheet.grid("dw_dgrid1").row_count(), 5);
}

TEST_F(MonthlyAssessment, AnItemIsChosenOnceForAnEmployeeAlsoWhileTheSearchHidesHisRow) {
    Screen sheet = open_month();
    sheet.click("pb_add");
    Grid items = sheet.grid("dw_dgrid1");
    const Row zhang = items.row_of("hr_emp_name", "张三");
    items.pick(zhang, "assess_item_id", overtime);
    items.click_row(zhang);
    sheet.click("pb_adddetail");
    items.pick(zhang + 1, "assess_item_id", leave);

    // The bar searches the item column, and hides his row for 加班.
    ASSERT_EQ(sheet.control<u_cm_fastsite>("uo_1").uf_setcolname("assess_item_id"), 1);
    // Only 张三's leave row remains, as row 1. His 加班 row is out of sight, but choosing 加班 again
    // must still be refused.
    search(sheet, "事假");
    ASSERT_EQ(items.row_count(), 1);
    clerk.expect_box("同一职工考核项目不可重复。");
    items.pick(1, "assess_item_id", overtime);
    EXPECT_EQ(items.control().GetItem(1, "assess_item_id"), "leave");

    search(sheet, "");
    // With the search cleared the row numbers hold again. 李四 may take 加班 although 张三 has it, and
    // 张三 may change his second row to an item he does not have yet; neither raises a box.
    items.pick(items.row_of("hr_emp_name", "李四"), "assess_item_id", overtime);
    items.pick(zhang + 1, "assess_item_id", trip);
    EXPECT_EQ(items.control().GetItem(zhang + 1, "assess_item_id"), "trip");
}

TEST_F(MonthlyAssessment, AMonthThatAnotherClerkStoredMeanwhileIsRefusedAtTheSaveAndNothingIsStored) {
    Screen sheet = open_month();
    // Stored after the sheet has opened, so the sheet does not know of it and lets the add begin.
    store_assessment(2024, 3);
    const QStringList before = stored_results();
    sheet.click("pb_add");
    save(sheet, "本月已考核。");
    // The counts are those store_assessment left behind: one assessment and three reviews. A save
    // that failed halfway would have left more.
    EXPECT_EQ(stored_results(), before);
    EXPECT_EQ(db.count("aa_org_assess"), 1);
    EXPECT_EQ(db.count("aa_review"), 3);
    EXPECT_TRUE(sheet.is_enabled("pb_save"));

    // Once the sheet has read the month, it refuses the add at once.
    restore(sheet);
    // Entering the month again makes the sheet read it anew; from then on the refusal comes at the
    // add, before any work is done.
    sheet.enter("em_month", "2024年03月");
    clerk.expect_box("本月已考核。");
    sheet.click("pb_add");
    EXPECT_FALSE(sheet.is_enabled("pb_save"));
}

TEST_F(MonthlyAssessment, CancellingLeavesNothingOfTheEditsForALaterSave) {
    store_assessment(2024, 3);
    const QStringList before = stored_results();
    const QStringList assessed = db.lines("SELECT row_id, modification_num FROM aa_review ORDER BY 1");
    Screen sheet = open_month();
    Grid items = sheet.grid("dw_dgrid1");
    sheet.click("pb_modify");
    // Leaves two kinds of edits to be dropped: a changed sum in row 1 and a new row 3 below 李四's
    // second.
    items.enter(1, "assess_sum", "7");
    items.click_row(2);
    sheet.click("pb_adddetail");
    items.pick(3, "assess_item_id", trip);
    restore(sheet);

    // This second edit only converts, so a 7 or a trip in the table afterwards could only come
    // from the cancelled one.
    sheet.click("pb_modify").click("pb_calc_payroll");
    save(sheet);
    // Only the number of results is compared, since the conversion may rightly change their
    // amounts. The unchanged modification_num shows that the save did not touch the employees'
    // review rows.
    EXPECT_EQ(stored_results().size(), before.size());
    EXPECT_EQ(db.lines("SELECT row_id, modification_num FROM aa_review ORDER BY 1"), assessed);
    EXPECT_EQ(db.count("aa_review_item WHERE assess_sum = 7 OR assess_item_id = 'trip'"), 0);
}

} // namespace
} // namespace riri
