/*
 * Measures the education statistics of a group of 20,000 employees, from the query to the print
 * preview, against a bare read of the same select. The constructor builds the units and derives
 * every employee's education from his number, so that expect_counts can work out each figure again
 * in memory and compare it with the grid. The lists below and works_of carry the units from the
 * constructor to that check. On the screen's side only the two clicks are timed; opening the sheet
 * and checking the figures stay outside the clock.
 */
#include "bare_driver.h"
#include "firm.h"
#include "measure.h"

#include <numeric>

namespace riri {
namespace {

// Also the divisor that hands out the ids e0 to e4, so it has to match the EDUCATION rows inserted
// below, and stay at 10 or less for the remainder to fit VARCHAR(1).
constexpr int educations = 5;

/// A group of five works with eleven workshops each, whose 20,000 employees are shared out over those 60
/// units; an employee's education is the fifth of his number.
class Group : public Firm {
protected:
    static constexpr int employees = 20'000;
    static constexpr int works = 5;
    static constexpr int shops = 11;

    Group() {
        constexpr int units = works * (1 + shops);
        int placed = 0;
        const auto next_share = [&] {
            // The running total, rounded down, less what is already placed: the totals 333, 666
            // and 1000 give shares of 333, 333 and 334, and the 60th unit ends at exactly 20,000.
            // This relies on each unit joining below before the next call.
            const int share = employees * (int(below.size()) + 1) / units - placed;
            placed += share;
            return share;
        };
        for (int number = 1; number <= works; ++number) {
            const Unit parent = add_unit(QString("%1厂").arg(number), next_share(), &group);
            below.push_back(parent);
            works_of.push_back({parent});
            for (int shop = 1; shop <= shops; ++shop) {
                const Unit workshop =
                    add_unit(QString("%1厂%2车间").arg(number).arg(shop), next_share(), &parent);
                below.push_back(workshop);
                works_of.back().push_back(workshop);
            }
        }
        db.execute(R"(INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES
                          ('e0', 'EDUCATION', '1', '博士'), ('e1', 'EDUCATION', '2', '硕士'),
                          ('e2', 'EDUCATION', '3', '本科'), ('e3', 'EDUCATION', '4', '大专'),
                          ('e4', 'EDUCATION', '5', '中专'))");
        // Number 7 gets e2, the same remainder that counts_of uses as its index.
        db.execute(QString("UPDATE hr_emp SET education_id = 'e' || CAST(CAST(emp_num AS INTEGER) % %1 AS "
                           "VARCHAR(1))")
                       .arg(educations));
        let_database_settle();
    }

    /// The counts of a unit's employees by education, worked out here.
    static std::array<int, educations> counts_of(const std::vector<Unit>& units) {
        std::array<int, educations> counts{};
        for (const Unit& unit : units)
            for (int employee = unit.first; employee < unit.first + unit.employees; ++employee)
                ++counts[employee % educations];
        return counts;
    }

    /// A row for each unit, whose figures count its subtree, as worked out here.
    void expect_counts(const DataStore& rep) {
        // The group has no employees of its own, so the units below it make up its whole count.
        std::map<QString, std::array<int, educations>> expected{{id_of(group), counts_of(below)}};
        for (const std::vector<Unit>& subtree : works_of) {
            expected[id_of(subtree.front())] = counts_of(subtree);
            for (const Unit& shop : subtree | std::views::drop(1))
                expected[id_of(shop)] = counts_of({shop});
        }
        ASSERT_EQ(rep.RowCount(), int(expected.size()));
        int total = 0;
        int expected_total = 0;
        // An employee counts in his own unit and in each one above it: 20,000 in the group, 20,000
        // in the works with their shops, and 18,335 in the workshops alone, 58,335 in all.
        for (const auto& [unit, counts] : expected)
            expected_total += std::accumulate(counts.begin(), counts.end(), 0);
        for (Row row = 1; row <= rep.RowCount(); ++row) {
            const QString unit = rep.GetItem(row, "org_unit_cd").text();
            const auto counts = expected.find(unit);
            ASSERT_NE(counts, expected.end()) << unit.toStdString();
            for (int education = 0; education < educations; ++education)
                EXPECT_EQ(rep.GetItem(row, 3 + education).integer(), counts->second[education])
                    << unit.toStdString() << " " << education;
            total += int(rep.GetItem(row, "c_sum").integer());
        }
        EXPECT_EQ(total, expected_total);
    }

    const Unit group = add_unit("集团", 0);
    std::vector<Unit> below;
    /// Each works, and its shops after it.
    std::vector<std::vector<Unit>> works_of;
};

TEST_F(Group, statistics) {
    const auto query_and_preview = [&] {
        Screen sheet =
            clerk.open("查询统计", "职工学历分布统计").click_item("tv_1", group.name).enter("em_1", "2");
        const Milliseconds time = time_of([&] { sheet.click("pb_query").click("pb_print"); });
        Screen preview = clerk.dialog();
        EXPECT_EQ(preview.title(), "职工学历分布统计表  预览");
        EXPECT_THAT(preview.text("em_page").toStdString(), testing::MatchesRegex("1/[0-9]+"));
        preview.close();
        expect_counts(*sheet.grid("dw_report").control().GetChild("rep"));
        sheet.close();
        return time;
    };
    const auto bare = BareDriver::connect(db.settings());
    const std::string select =
        select_of("d_hr_emp_education_report", {{"as_unit_id", id_of(group)}, {"ai_level", 2}});
    const auto read = [&] {
        // The group, 5 works and 55 workshops are 61 units, with a row for each of 5 educations:
        // 305 rows.
        return time_of([&] { EXPECT_EQ(bare->read(select), (works * (1 + shops) + 1) * educations); });
    };
    compare({.work = query_and_preview, .floor = read, .limit = 3});
}

} // namespace
} // namespace riri
