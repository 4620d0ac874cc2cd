/*
 * Checks two statistics sheets on the sample company against counts worked out a second time in
 * C++. The tables are read with plain queries, people are filtered and sorted into units,
 * categories, trades and age bands here, and `Counts` gathers them into a cross-tab. Its lines
 * have the same form as the sheet's cells or the exported file, so whole reports are compared at
 * once. The two counts differ in one main rule: the totals take in a unit's entire subtree, the
 * skills only people directly in the listed units.
 */
#include "statistics_test.h"

#include <map>
#include <set>

namespace riri {
namespace {

/// A cross-tab worked out by hand: counts of rows and columns, each a list of labels, which sort as the
/// engine sorts texts, in GBK.
class Counts {
public:
    // Call it once for each person counted. A row or column exists only because somebody was added
    // to it, so none is wholly empty; a new pair starts at 0 before it is raised.
    void add(const QStringList& row, const QStringList& column) {
        rows_.emplace(key(row), row);
        columns_.insert(key(column));
        ++counts_[{key(row), key(column)}];
    }

    /// As `StatisticsTest::cells` shows a report, or as the export writes it.
    QStringList lines(bool as_exported = false) const {
        // Each row walks through all columns, so rows have equally many cells. A pair never added
        // adds 0 to the sum and is written as "-" on screen but as nothing in the export, where a
        // tab also follows the sum.
        QStringList lines;
        for (const auto& [row, labels] : rows_) {
            QStringList cells = labels;
            int sum = 0;
            for (const QByteArray& column : columns_) {
                const auto count = counts_.find({row, column});
                sum += count == counts_.end() ? 0 : count->second;
                cells << (count == counts_.end() ? (as_exported ? "" : "-") : QString::number(count->second));
            }
            lines << (as_exported ? cells.join('\t') + '\t' + QString::number(sum) + "\t\r\n"
                                  : cells.join('|') + " = " + QString::number(sum));
        }
        return lines;
    }

private:
    // The zero character keeps labels apart and sorts below any other, so the first label decides
    // before the second is looked at: "A" with its name comes before "A1" with its own.
    static QByteArray key(const QStringList& labels) { return gbk::encode(labels.join(QChar(0))); }

    std::map<QByteArray, QStringList> rows_;
    std::set<QByteArray> columns_;
    std::map<std::pair<QByteArray, QByteArray>, int> counts_;
};

/// Both counts on the sample company, against what its tables hold.
class SampleCounts : public StatisticsTest {
protected:
    // `level` counts from the chosen unit, which is 0, and `name` already carries the report's
    // indent of four spaces a level.
    struct Unit {
        QString code;
        QString name;
        int level;
        QString path;
    };

    /// Everybody, with what the counts look at; a code, name or flag that is not there is null.
    std::vector<SqlRow> people() {
        // Callers go by position: 0 number, 2 the unit's path, 3 status flag, 4 and 5 category, 6
        // and 7 trade, 8 and 9 grade, 10 age, 11 birthday. The left joins keep people who lack any
        // of these, so leaving them out is up to each count.
        return db.rows(R"(
            SELECT e.emp_num, u.level_seq, u.level_num, s.lov_flg, t.item_cd, t.name, st.item_cd, st.name,
                   sk.item_cd, sk.name, e.age, e.birth_dt
            FROM hr_emp e LEFT JOIN cd_org_unit u ON u.row_id = e.org_unit_id
            LEFT JOIN cd_emp_lov s ON s.row_id = e.emp_status_id LEFT JOIN cd_emp_lov t ON t.row_id = e.emp_type_id
            LEFT JOIN cd_emp_lov st ON st.row_id = e.station_id LEFT JOIN cd_emp_lov sk ON sk.row_id = e.skill_id)");
    }

    /// The unit and those below it down to the depth.
    std::vector<Unit> subtree(const QString& name, int depth) {
        // The name must exist, since `at` throws on an empty result.
        const SqlRow top =
            db.rows("SELECT level_seq, level_num FROM cd_org_unit WHERE name = :name", {{"name", name}})
                .at(0);
        std::vector<Unit> units;
        for (const SqlRow& unit :
             db.rows("SELECT org_unit_cd, name, level_seq, level_num FROM cd_org_unit")) {
            // A path that starts with the chosen unit's path lies in its subtree, the unit itself
            // included. With the top at level 1 and depth 2, a unit at level 3 gives 2 and is
            // kept, indented by eight spaces; one at level 4 is dropped.
            const int below = int(unit[2].integer() - top[0].integer());
            if (unit[3].text().startsWith(top[1].text()) && below <= depth)
                units.push_back(
                    {unit[0].text(), QString(4 * below, ' ') + unit[1].text(), below, unit[3].text()});
        }
        return units;
    }

    /// Each unit's subtree, whatever its depth, by category.
    Counts station_totals(const QString& name, int depth) {
        // The path is matched by its beginning, so one person counts in every listed unit above
        // them, and people below the depth still count in those units. Code and name form one
        // label parted by a carriage return, as in the two-line heading.
        Counts counts;
        for (const Unit& unit : subtree(name, depth))
            for (const SqlRow& person : people())
                if (person[3] == Value("A") && !person[0].is_null() && !person[4].is_null() &&
                    person[2].text().startsWith(unit.path) && !person[2].is_null())
                    counts.add({unit.code, unit.name}, {person[4].text() + '\r' + person[5].text()});
        return counts;
    }

    /// The people of the units down to the depth, by trade, age band and grade.
    Counts skills(const QString& name, int depth) {
        const std::vector<Unit> units = subtree(name, depth);
        const QDate today = QDate::currentDate();
        Counts counts;
        for (const SqlRow& person : people()) {
            // The path must match exactly, unlike in `station_totals`: nobody counts for a unit
            // above their own, and people below the depth stay out.
            const bool counted =
                std::ranges::any_of(units, [&](const Unit& unit) { return person[2].text() == unit.path; });
            // A missing employee number is no reason to leave somebody out here, though it is in
            // `station_totals`.
            if (!counted || person[3] != Value("A") || person[6].is_null() || person[8].is_null())
                continue;
            std::optional<int> age;
            if (!person[10].is_null())
                age = int(person[10].integer());
            else if (!person[11].is_null()) {
                // A year is taken off while this year's birthday is still to come: born on 5
                // October 1990, somebody is 35 on 1 March 2026, not 36.
                const QDate born = person[11].date();
                age = today.year() - born.year() -
                      (std::pair(today.month(), today.day()) < std::pair(born.month(), born.day()) ? 1 : 0);
            }
            // An unknown age is tested first, so `*age` is never read when empty, and falls into
            // the last band. 50 still belongs to the third band, 51 to the last. The labels'
            // leading digits also sort the bands by age.
            const QString band = !age || *age > 50 ? "50岁以上"
                                 : *age > 35       ? "36岁至50岁"
                                 : *age > 20       ? "21岁至35岁"
                                                   : "20岁及以下";
            counts.add({person[6].text(), person[7].text()}, {band, person[9].text()});
        }
        return counts;
    }
};

TEST_F(SampleCounts, EveryCellIsWhatTheTablesHold) {
    Screen totals = clerk.open("查询统计", "职工分布情况统计").click_item("tv_1", "青禾集团");
    Screen skill = clerk.open("查询统计", "技术工种素质状况统计").click_item("tv_1", "青禾集团");
    for (const int depth : {0, 2}) {
        SCOPED_TRACE(depth);
        totals.enter("em_1", QString::number(depth)).click("pb_query");
        EXPECT_EQ(cells(totals), station_totals("青禾集团", depth).lines());
        skill.enter("em_1", QString::number(depth)).click("pb_query");
        EXPECT_EQ(cells(skill), skills("青禾集团", depth).lines());
    }
    // Two empty reports would agree as well, so the sample must yield enough rows. Both sheets are
    // still at depth 2 from the last round, which the exports below rely on.
    ASSERT_GT(cells(totals).size(), 4);
    ASSERT_GT(cells(skill).size(), 2);
    EXPECT_EQ(exported(totals), station_totals("青禾集团", 2).lines(true).join(""));
    EXPECT_EQ(exported(skill), skills("青禾集团", 2).lines(true).join(""));
}

} // namespace
} // namespace riri
