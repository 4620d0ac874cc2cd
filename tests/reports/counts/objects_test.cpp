/*
 * Retrieves the report objects directly, with no sheet around them, and compares their rows and
 * headings with figures worked out from the same tables. The fixture connects sqlca to the sample
 * database, which the expected figures are read from too. Each test builds its expected figures
 * once, then retrieves for several units and depths.
 */
#include "company/company.h"
#include "reports/counts/attendance_fixture.h"
#include "reports/counts/expected_counts.h"

namespace riri {
namespace {

/// The count objects retrieved by themselves on the sample company, against counts made from the tables.
class CountObjects : public testing::Test {
protected:
    CountObjects() { db.connect(sqlca); }

    QString unit_id(const QString& code) {
        return db.value("SELECT row_id FROM cd_org_unit WHERE org_unit_cd = :code", {{"code", code}}).text();
    }

    TestDatabase db{sample_company()};
};

TEST_F(CountObjects, EachUnitWithinTheDepthCountsItsWholeSubtreeByEducationAndByRetireeStatus) {
    DataStore education("d_hr_emp_education_report");
    DataStore retirees("d_hr_emp_retire_report");
    const ExpectedCounts by_education(db, education_facts());
    const ExpectedCounts by_status(db, retiree_facts());
    // Units of three levels below the group: depth 0 is the group alone, 2 reaches the workshops.
    for (const auto& [code, depth] : {std::pair{"01", 0}, {"01", 2}, {"0102", 1}, {"010201", 9}}) {
        SCOPED_TRACE(QString("%1 to %2").arg(code).arg(depth).toStdString());
        // Depth is counted from the unit asked for, so 9 levels below the workshop 010201 simply
        // reach the end of its subtree.
        education.Retrieve(unit_id(code), depth);
        EXPECT_EQ(crosstab_rows(education), by_education.rows(code, depth, 4));
        EXPECT_EQ(crosstab_headings(education, 2), by_education.headings(code, depth));
        EXPECT_EQ(education.GetItem(1, "rowcount_t"), Value(education.RowCount()));
        // Counted are the built columns and the two row keys, unit code and name; the total is not
        // among them.
        EXPECT_EQ(education.GetItem(1, "colcount_t"), Value(by_education.headings(code, depth).size() + 2));

        // This object takes the depth first and the unit second, the other way round from the
        // education object, and indents names by 2 blanks a level instead of 4.
        retirees.Retrieve(depth, unit_id(code));
        EXPECT_EQ(crosstab_rows(retirees), by_status.rows(code, depth, 2));
        EXPECT_EQ(crosstab_headings(retirees, 2), by_status.headings(code, depth));
    }
    // 销售公司 has no retirees; its in-service employees are not counted as such.
    EXPECT_EQ(retirees.Retrieve(9, unit_id("0104")), 0);
    // The computed field still answers for row 1 when nothing was retrieved.
    EXPECT_EQ(retirees.GetItem(1, "rowcount_t"), Value(0));
}

TEST_F(CountObjects, EmployeesAreCountedByTypeAndWithinItByStationForAllTypesOrOne) {
    DataStore all("d_hr_emp_unit_station_report");
    DataStore one("d_hr_emp_unit_station_report_select");
    const QString workers =
        db.value("SELECT row_id FROM cd_emp_lov WHERE type_cd = 'STATION_TYPE' AND item_cd = '03'").text();
    // The two objects part code and name in a heading differently, with CR LF here and CR alone
    // below, and headings are compared character for character.
    const ExpectedCounts by_station(db, classification_facts("chr(13) || chr(10)"), 2);
    const ExpectedCounts by_station_of_one(
        db, classification_facts("chr(13)", "t.row_id = '" + workers + "'"), 2);
    for (const auto& [code, depth] : {std::pair{"01", 1}, {"01", 2}, {"0103", 0}}) {
        SCOPED_TRACE(QString("%1 to %2").arg(code).arg(depth).toStdString());
        all.Retrieve(unit_id(code), depth);
        EXPECT_EQ(crosstab_rows(all), by_station.rows(code, depth, 4));
        EXPECT_EQ(crosstab_headings(all, 2, 2), by_station.headings(code, depth));
        EXPECT_EQ(all.GetItem(1, "colcount_t"), Value(by_station.headings(code, depth).size() + 2));

        one.Retrieve(unit_id(code), workers, depth);
        EXPECT_EQ(crosstab_rows(one), by_station_of_one.rows(code, depth, 4));
        EXPECT_EQ(crosstab_headings(one, 2, 2), by_station_of_one.headings(code, depth));
    }
    for (const QString& heading : crosstab_headings(one, 2, 2))
        EXPECT_TRUE(heading.startsWith("03\r生产工人/")) << heading.toStdString();
}

TEST_F(CountObjects, AttendanceIsTotalledOverWholeMonthsForEachEmployeeOfTheUnitsWithinTheDepth) {
    // Added before the expected figures are built and the objects retrieved, so that both see the
    // records.
    add_records_at_month_ends(db);
    DataStore daily("d_aa_day_total");
    DataStore monthly("d_aa_day_total_month");
    const ExpectedAttendance by_day(db, ExpectedAttendance::Daily);
    const ExpectedAttendance by_assessment(db, ExpectedAttendance::Monthly);
    const QDate march(2025, 3, 1), april(2025, 4, 1);
    // The last case runs through April, so the overtime at midnight on 1 April belongs to it,
    // while the March windows must leave it out.
    for (const auto& [code, depth, last] :
         {std::tuple{"0102", 0, march}, {"01", 2, march}, {"0102", 1, april}}) {
        SCOPED_TRACE(QString("%1 to %2 until %3").arg(code).arg(depth).arg(last.month()).toStdString());
        daily.Retrieve(unit_id(code), DateTime{march}, DateTime{last}, depth);
        // The empty list replaces the default c_sum, as these rows are compared without a total.
        // Four keys come before the built columns: unit code, unit name, number and name.
        EXPECT_EQ(crosstab_rows(daily, {}), by_day.rows(code, depth, march, last));
        EXPECT_EQ(crosstab_headings(daily, 4, 2), by_day.headings(code, depth, march, last));
        EXPECT_EQ(daily.GetItem(1, "colcount_t"),
                  Value(by_day.headings(code, depth, march, last).size() + 4));

        monthly.Retrieve(unit_id(code), DateTime{march}, DateTime{last}, depth);
        EXPECT_EQ(crosstab_rows(monthly, {}), by_assessment.rows(code, depth, march, last));
        EXPECT_EQ(crosstab_headings(monthly, 4, 2), by_assessment.headings(code, depth, march, last));
    }
    // 梁东's overtime of 8 hours and of 3 at 15:00 on 31 March; his score of 89 in both March assessments.
    daily.Retrieve(unit_id("010201"), DateTime{march}, DateTime{march}, 0);
    monthly.Retrieve(unit_id("010201"), DateTime{march}, DateTime{march}, 0);
    // First and last month are both given as 1 March, yet the whole month is summed: 8 + 3 = 11.
    // The overtime at midnight on 1 April stays out.
    EXPECT_EQ(crosstab_rows(daily, {}).filter("|梁东|"), QStringList{"010201|机加工车间|100025|梁东|1|11|"});
    // Both scores are added although they are equal, 89 + 89 = 178; taking equal records as one
    // would give 89.
    EXPECT_EQ(crosstab_rows(monthly, {}).filter("|梁东|"),
              QStringList{"010201|机加工车间|100025|梁东|1|178|8|"});
}

} // namespace
} // namespace riri
