/*
 * Retrieves the movement reports' data objects directly, without the sheets, and compares their
 * rows with what MovedCompany works out from the tables. lines() turns a store into text, and
 * counted() joins a month object to its year object, both in the form that counts() and listed()
 * give, so whole lists can be compared, order included. Besides these comparisons some figures are
 * written out, so that both sides cannot agree on an empty or wrong result. MovementEdges adds
 * movements of its own at the borders of a month and changes the tree.
 */
#include "base/units/unit_levels.h"
#include "moved_company.h"

namespace riri {
namespace {

class MovementObjects : public MovedCompany {
protected:
    /// The rows of a store, their values parted by "|", dates as yyyy.mm.dd.
    static QStringList lines(const DataStore& store, std::initializer_list<const char*> columns) {
        QStringList shown;
        for (Row row = 1; row <= store.RowCount(); ++row) {
            QStringList cells;
            for (const char* column : columns) {
                // The time of day is dropped from dates, as it is in listed(); two movements on
                // one day are told apart only by their order.
                const Value value = store.GetItem(row, column);
                cells << (value.is_date() ? value.date_time().date.toString("yyyy.MM.dd") : value.text());
            }
            shown << cells.join('|');
        }
        return shown;
    }

    /// The month's and the year's counts of one object pair, joined by type as the sheet joins them.
    QStringList counted(const char* month_object, const char* year_object, const QString& unit_name,
                        int depth, QDate month) {
        DataStore months(month_object), years(year_object);
        const DateTime day{month, {0, 0}};
        // Both objects take the same day, unit and depth; the month object looks at that month and
        // the year object from January up to its end.
        months.Retrieve(day, unit(unit_name), depth);
        years.Retrieve(day, unit(unit_name), depth);
        QStringList shown;
        for (const QString& line :
             lines(months, {"sys_lov_name", "cd_swap_type_name", "compute_0003", "cd_swap_type_row_id"})) {
            // The type's id is fetched as the last column only to find the type in the year's
            // store, and is taken off before the line is shown. Splitting relies on names that
            // contain no "|".
            QStringList cells = line.split('|');
            const QString type = cells.takeLast();
            // Stands when the year's store has no row for the type, so that the line still has
            // four parts.
            QString year = "0";
            for (Row row = 1; row <= years.RowCount(); ++row)
                if (years.GetItem(row, "cd_swap_type_row_id").text() == type)
                    year = years.GetItem(row, "year_total").text();
            shown << (cells << year).join('|');
        }
        return shown;
    }
};

TEST_F(MovementObjects, TheCountsOfAMonthAndItsYearAreThoseOfTheTables) {
    // The plain objects are compared with `all` set, the ones ending in _self without it, which
    // leaves out the types of flag 0. November 2024 and March 2025 lie on either side of the added
    // movements.
    for (const QString top : {"青禾集团", "一厂"})
        for (const int depth : {0, 1, 2})
            for (const QDate month : {QDate(2025, 1, 1), QDate(2024, 11, 1), QDate(2025, 3, 1)}) {
                const std::string where = QString("%1 to depth %2 in %3")
                                              .arg(top)
                                              .arg(depth)
                                              .arg(month.toString("yyyy-MM"))
                                              .toStdString();
                EXPECT_EQ(counted("d_hr_emp_swap_report", "d_hr_emp_swap_report_year", top, depth, month),
                          counts(top, depth, month, true))
                    << where;
                EXPECT_EQ(
                    counted("d_hr_emp_swap_report_self", "d_hr_emp_swap_report_year_self", top, depth, month),
                    counts(top, depth, month, false))
                    << where;
            }
}

TEST_F(MovementObjects, AMovementBetweenTwoUnitsOfTheSubtreeCountsAtEachOnTheLastAfternoonOfTheMonth) {
    const QStringList january =
        counted("d_hr_emp_swap_report", "d_hr_emp_swap_report_year", "一厂", 1, QDate(2025, 1, 1));
    // The movement from 机加工车间 to 装配车间 counts at both and the one within 一厂 once, which makes 3. It
    // also shows that the afternoon of the 31st still belongs to January.
    EXPECT_THAT(january, testing::Contains("不增不减|岗位调整|3|3"));
    // With depth 0 only 一厂 itself is looked at for the month, so just the movement within it
    // counts. The year's figure ignores the depth for this type and stays 3.
    EXPECT_THAT(counted("d_hr_emp_swap_report", "d_hr_emp_swap_report_year", "一厂", 0, QDate(2025, 1, 1)),
                testing::Contains("不增不减|岗位调整|1|3"));
    for (const QString& line :
         counted("d_hr_emp_swap_report_self", "d_hr_emp_swap_report_year_self", "一厂", 1, QDate(2025, 1, 1)))
        EXPECT_FALSE(line.contains("岗位调整")) << line.toStdString();
}

TEST_F(MovementObjects, TheListsHoldTheMovementsOfTheTablesInGroups) {
    const std::initializer_list<const char*> shown = {
        "sys_lov_name",   "cd_swap_type_name",          "hr_emp_emp_num",           "hr_emp_name",
        "hr_emp_sex_flg", "hr_emp_swap_from_unit_name", "hr_emp_swap_to_unit_name", "hr_emp_swap_swap_dt"};
    for (const QString top : {"青禾集团", "一厂"})
        for (const int depth : {0, 2}) {
            const std::string where = QString("%1 to depth %2").arg(top).arg(depth).toStdString();
            DataStore full("d_hr_emp_swap_detial"), partial("d_hr_emp_swap_single");
            // Both dates are the first of a month, and the last month is taken whole: an end of 1
            // January 2025 includes all of January.
            full.Retrieve(unit(top), DateTime{QDate(2024, 12, 1)}, DateTime{QDate(2025, 1, 1)}, depth);
            // The longer period ends with February 2025, so the hiring at midnight on 1 February
            // falls inside it.
            partial.Retrieve(unit(top), DateTime{QDate(2024, 6, 1)}, DateTime{QDate(2025, 2, 1)}, depth);
            EXPECT_EQ(lines(full, shown), listed(top, depth, QDate(2024, 12, 1), QDate(2025, 1, 1), true))
                << where;
            EXPECT_EQ(lines(partial, shown), listed(top, depth, QDate(2024, 6, 1), QDate(2025, 2, 1), false))
                << where;
        }
}

TEST_F(MovementObjects, AFlagTheValueListLacksListsNoneOfItsMovementsAndANameGivenTwiceListsThemOnce) {
    // Makes a new store on each call, so the second call sees the value list as it has been
    // changed.
    const auto list = [&] {
        DataStore full("d_hr_emp_swap_detial");
        full.Retrieve(unit("青禾集团"), DateTime{QDate(2024, 6, 1)}, DateTime{QDate(2025, 3, 1)}, 2);
        return lines(full, {"sys_lov_name", "cd_swap_type_name", "hr_emp_emp_num", "hr_emp_swap_swap_dt"});
    };
    const QStringList before = list();
    // Both groups must have movements at the start, otherwise taking one away or doubling the
    // other would change nothing and the comparison below would prove nothing.
    ASSERT_FALSE(before.filter("不增不减|").isEmpty());
    ASSERT_FALSE(before.filter("增员|").isEmpty());

    // A second row for code 1 with the same name would show each entry twice if the object joined
    // the value list without removing duplicates.
    db.execute(
        "INSERT INTO sys_lov (row_id, type_cd, lov_cd, name) VALUES ('twice', 'CD_SWAP_TYPE.FLAG', '1', '增员')");
    db.execute("DELETE FROM sys_lov WHERE type_cd = 'CD_SWAP_TYPE.FLAG' AND lov_cd = '0'");
    QStringList expected = before;
    // Only the lines of flag 0 may vanish; the rest must stay as they were, in the same order and
    // number.
    expected.removeIf([](const QString& line) { return line.startsWith("不增不减|"); });
    EXPECT_EQ(list(), expected);
}

/// March 2023, a month without other movements, at the edges of what the counts and the list take: its first
/// and last minutes and those just outside, an employee who leaves 一厂 for 二厂 and comes back, two records
/// that show the same values, and 维修车间, whose movement was made under 二厂 and which now lies under 一厂.
class MovementEdges : public MovementObjects {
protected:
    MovementEdges() {
        // Ordered, so that the same two employees are taken on each run; the company must have at
        // least two.
        const std::vector<SqlRow> people = db.rows("SELECT row_id FROM hr_emp ORDER BY row_id");
        // m1 and m5 stand at the first minute of March and of April, m2 and m4 at the last minute
        // of March and of February. m3 repeats m2 in everything but its id.
        add_movements(people[0][0], {{"m1", "招聘录用", nullptr, "装配车间", {QDate(2023, 3, 1), {0, 0}}},
                                     {"m2", "辞职", "机加工车间", nullptr, {QDate(2023, 3, 31), {23, 59}}},
                                     {"m3", "辞职", "机加工车间", nullptr, {QDate(2023, 3, 31), {23, 59}}},
                                     {"m4", "辞职", "装配车间", nullptr, {QDate(2023, 2, 28), {23, 59}}},
                                     {"m5", "招聘录用", nullptr, "机加工车间", {QDate(2023, 4, 1), {0, 0}}}});
        // m6 and m7 cross between 一厂 and 二厂 and back, so each touches either factory once. m9
        // names the same unit on both sides and must count once.
        add_movements(people[1][0],
                      {{"m6", "岗位调整", "机加工车间", "铸造车间", {QDate(2023, 3, 10), {9, 0}}},
                       {"m7", "岗位调整", "铸造车间", "机加工车间", {QDate(2023, 3, 20), {9, 0}}},
                       {"m8", "集团内调出", "维修车间", "装配车间", {QDate(2023, 3, 15), {0, 0}}},
                       {"m9", "岗位调整", "维修车间", "维修车间", {QDate(2023, 3, 16), {0, 0}}}});
        // The parent alone does not move the unit for the reports: its level number has to be
        // rebuilt by the refresh that follows. Both happen before any count or list, because the
        // units are kept from the first one on.
        db.execute("UPDATE cd_org_unit SET par_org_unit_id = :parent WHERE row_id = :unit",
                   {{"parent", unit("一厂")}, {"unit", unit("维修车间")}});
        EXPECT_TRUE(CD_REFRESH_UNIT_LEVEL(db.connection()));
    }
};

TEST_F(MovementEdges, TheCountsAndTheListTakeThePeriodsEdgesAndTheTreeAsItIsNow) {
    const std::initializer_list<const char*> shown = {
        "sys_lov_name",   "cd_swap_type_name",          "hr_emp_emp_num",           "hr_emp_name",
        "hr_emp_sex_flg", "hr_emp_swap_from_unit_name", "hr_emp_swap_to_unit_name", "hr_emp_swap_swap_dt"};
    for (const QString top : {"青禾集团", "一厂", "二厂", "装配车间"})
        for (const int depth : {0, 1, 2}) {
            SCOPED_TRACE(QString("%1 to depth %2").arg(top).arg(depth).toStdString());
            // April begins with m5, which must not slip into March, and its year's count takes in
            // the movements of February and March too.
            for (const QDate month : {QDate(2023, 3, 1), QDate(2023, 4, 1)}) {
                EXPECT_EQ(counted("d_hr_emp_swap_report", "d_hr_emp_swap_report_year", top, depth, month),
                          counts(top, depth, month, true));
                EXPECT_EQ(
                    counted("d_hr_emp_swap_report_self", "d_hr_emp_swap_report_year_self", top, depth, month),
                    counts(top, depth, month, false));
            }
            // The first object lists all types, the second leaves out flag 0, and `all` tells
            // listed() the same. The same date for both ends asks for March alone.
            for (const auto& [object, all] :
                 {std::pair("d_hr_emp_swap_detial", true), {"d_hr_emp_swap_single", false}}) {
                DataStore list(object);
                list.Retrieve(unit(top), DateTime{QDate(2023, 3, 1)}, DateTime{QDate(2023, 3, 1)}, depth);
                EXPECT_EQ(lines(list, shown), listed(top, depth, QDate(2023, 3, 1), QDate(2023, 3, 1), all));
            }
        }

    // The figures that the edges give, so that the comparisons above cannot pass on a fixture that misses
    // them.
    EXPECT_THAT(counted("d_hr_emp_swap_report", "d_hr_emp_swap_report_year", "一厂", 2, QDate(2023, 3, 1)),
                testing::IsSupersetOf(
                    {"增员|招聘录用|1|1", "减员|辞职|2|3", "减员|集团内调出|1|1", "不增不减|岗位调整|3|3"}));
    // The match is exact: only the two crossings touch 铸造车间, and nothing of 维修车间 is left here
    // although its movements were made under 二厂.
    EXPECT_THAT(counted("d_hr_emp_swap_report", "d_hr_emp_swap_report_year", "二厂", 2, QDate(2023, 3, 1)),
                testing::ElementsAre("不增不减|岗位调整|2|2"));
    DataStore list("d_hr_emp_swap_detial");
    list.Retrieve(unit("一厂"), DateTime{QDate(2023, 3, 1)}, DateTime{QDate(2023, 3, 1)}, 2);
    // m2 and m3 are two departures in the counts (2 in the month, 3 in the year with m4) but one
    // line in the list.
    EXPECT_EQ(lines(list, {"hr_emp_swap_swap_dt"}).count("2023.03.31"), 1);
    // Seven records fall in March, m1 to m3 and m6 to m9, and the repeated one is shown once,
    // which leaves 6.
    EXPECT_EQ(list.RowCount(), 6);
}

} // namespace
} // namespace riri
