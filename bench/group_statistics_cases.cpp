#include "bare_driver.h"
#include "group_records.h"

#include <set>

namespace riri {
namespace {

/// A sheet of 查询统计 as the clerk runs it for the group: its conditions, the check of its figures against
/// those worked out here, and the floor that reads the rows it counts.
struct Sheet {
    std::string key;
    QString entry;
    /// The report that the check reads, or its nested cross-tab `rep`.
    QString grid = "dw_report";
    std::function<void(Screen&)> conditions;
    /// What the clerk does to query, where the button alone does not.
    std::function<void(Clerk&, Screen&)> query = [](Clerk&, Screen& sheet) { sheet.click("pb_query"); };
    std::function<void(const DataStore&)> check;
    std::string floor;
    std::int64_t floor_rows = 0;
    /// Where the sheet shows counts or sums, the least SQL that yields its figures: the same counts grouped
    /// by the database. The floor is the faster of the two reads.
    std::string grouped;
    /// Checks the grouped read's rows against the figures that the sheet's check expects.
    std::function<void(const std::vector<SqlRow>&)> check_grouped;
    /// How many floors the sheet may take.
    double limit = 5;
};

class GroupStatistics : public GroupRecords {
protected:
    static bool serving(int employee) { return !is_retired(employee); }

    static std::int64_t count_of(const std::function<bool(int)>& counted) {
        std::int64_t count = 0;
        for (int employee = 1; employee <= employees; ++employee)
            count += counted(employee) ? 1 : 0;
        return count;
    }

    /// The counts of rows that have their unit first and their count last, each added to every unit above
    /// its own.
    std::map<QString, std::int64_t> subtree_counts(const std::vector<SqlRow>& rows) const {
        std::map<QString, int> index;
        for (std::size_t unit = 0; unit < units.size(); ++unit)
            index[id_of(units[unit])] = int(unit);
        std::map<QString, std::int64_t> counts;
        for (const SqlRow& row : rows)
            for (int unit = index.at(row.front().text()); unit >= 0; unit = units[std::size_t(unit)].parent)
                counts[id_of(units[std::size_t(unit)])] += row.back().integer();
        return counts;
    }

    /// A row for each unit, which counts its whole subtree. The grouped floor counts by unit and by what the
    /// sheet's columns count.
    Sheet unit_counts(std::string key, QString entry, std::function<bool(int)> counted, std::string floor,
                      std::string grouped) {
        std::map<QString, std::int64_t> expected;
        for (int employee = 1; employee <= employees; ++employee)
            for (int unit = unit_of(employee); unit >= 0 && counted(employee);
                 unit = units[std::size_t(unit)].parent)
                ++expected[id_of(units[std::size_t(unit)])];
        return {.key = std::move(key),
                .entry = std::move(entry),
                .conditions = [](Screen& sheet) { sheet.enter("em_1", "4"); },
                .check =
                    [expected](const DataStore& rep) {
                        ASSERT_EQ(rep.RowCount(), int(expected.size()));
                        for (Row row = 1; row <= rep.RowCount(); ++row)
                            EXPECT_EQ(rep.GetItem(row, "c_sum").integer(),
                                      expected.at(rep.GetItem(row, 1).text()))
                                << row;
                    },
                .floor = std::move(floor),
                .floor_rows = count_of(counted),
                .grouped = std::move(grouped),
                .check_grouped =
                    [this, expected](const std::vector<SqlRow>& rows) {
                        EXPECT_EQ(subtree_counts(rows), expected);
                    }};
    }

    /// Of all types, which the sheet's own check box chooses.
    Sheet classification() {
        Sheet sheet = unit_counts("classification", "职工分类统计", serving,
                                  serving_rows("org_unit_id, station_id, emp_type_id"),
                                  serving_counts("org_unit_id, station_id, emp_type_id"));
        sheet.conditions = [](Screen& screen) { screen.click("cbx_1").enter("em_1", "4"); };
        return sheet;
    }

    Sheet skills() {
        const std::int64_t expected = in_service();
        return {.key = "skill",
                .entry = "技术工种素质状况统计",
                .conditions = [](Screen& sheet) { sheet.enter("em_1", "4"); },
                .check =
                    [expected](const DataStore& rep) {
                        EXPECT_EQ(rep.RowCount(), 3);
                        std::int64_t total = 0;
                        for (Row row = 1; row <= rep.RowCount(); ++row)
                            total += rep.GetItem(row, "c_sum").integer();
                        EXPECT_EQ(total, expected);
                    },
                .floor = serving_rows("station_id, skill_id, age"),
                .floor_rows = expected,
                .grouped = serving_counts("station_id, skill_id, age"),
                .check_grouped =
                    [expected](const std::vector<SqlRow>& rows) {
                        std::set<QString> stations;
                        std::int64_t total = 0;
                        for (const SqlRow& row : rows) {
                            stations.insert(row[0].text());
                            total += row.back().integer();
                        }
                        EXPECT_EQ(stations.size(), 3U);
                        EXPECT_EQ(total, expected);
                    }};
    }

    /// The counts of the year's movements, and of December's, by kind, as the group's sheets give them.
    Sheet head_counts(bool all) {
        std::map<QString, std::pair<std::int64_t, std::int64_t>> expected;
        for (int employee = 1; employee <= employees; ++employee) {
            if (!moves(employee) || (!all && movement_of(employee) == Movement::Transfer))
                continue;
            const Movement kind = movement_of(employee);
            // A transfer counts at both ends, unless it stays in the group's own unit.
            const int times = kind == Movement::Transfer && unit_of(employee) != 0 ? 2 : 1;
            auto& [year_count, december_count] = expected[kind == Movement::Arrival     ? "调入"
                                                          : kind == Movement::Departure ? "调出"
                                                                                        : "内部调动"];
            year_count += times;
            december_count += month_moved(employee) == 12 ? times : 0;
        }
        return {
            .key = all ? "head_count_all" : "head_count_self",
            .entry = all ? "职工人数变动情况统计 > 全部统计" : "职工人数变动情况统计 > 部分统计",
            .conditions = [](Screen& sheet) { sheet.enter("em_1", "2025年12月").enter("em_2", "4"); },
            .check =
                [expected](const DataStore& report) {
                    ASSERT_EQ(report.RowCount(), int(expected.size()));
                    for (Row row = 1; row <= report.RowCount(); ++row) {
                        const auto& [year_count, december_count] =
                            expected.at(report.GetItem(row, "cd_swap_type_name").text());
                        EXPECT_EQ(report.GetItem(row, "year_sum").integer(), year_count) << row;
                        EXPECT_EQ(report.GetItem(row, "compute_0003").integer(), december_count) << row;
                    }
                },
            .floor = movements_floor,
            .floor_rows = count_of(moves),
            // A movement counts at its ends, so they are what it is grouped by besides its kind and day.
            .grouped =
                "SELECT swap_type_id, from_unit_id, to_unit_id, swap_dt, count(emp_id) FROM hr_emp_swap "
                "WHERE swap_dt >= '2025-01-01' AND swap_dt < '2026-01-01' GROUP BY 1, 2, 3, 4",
            .check_grouped =
                [all, expected](const std::vector<SqlRow>& rows) {
                    std::map<QString, std::pair<std::int64_t, std::int64_t>> counts;
                    for (const SqlRow& row : rows) {
                        const QString kind = row[0].text();
                        const bool from = !row[1].is_null(), to = !row[2].is_null();
                        const std::int64_t ends = kind == "arrival"     ? to
                                                  : kind == "departure" ? from
                                                  : !all                ? 0
                                                                        : from + (to && row[2] != row[1]);
                        if (ends == 0)
                            continue;
                        auto& [year_count, december_count] = counts[kind == "arrival"     ? "调入"
                                                                    : kind == "departure" ? "调出"
                                                                                          : "内部调动"];
                        year_count += ends * row[4].integer();
                        december_count += row[3].date().month() == 12 ? ends * row[4].integer() : 0;
                    }
                    EXPECT_EQ(counts, expected);
                },
            // Beyond the plain read of the movements, a sheet must find for each of them whether its ends lie
            // in the chosen subtree, and has the fixed cost of any sheet and its preview (bench/README.md).
            .limit = 8};
    }

    Sheet movement_list() {
        const std::int64_t expected = count_of(moves);
        return {
            .key = "movement_list",
            .entry = "流动人员统计",
            .conditions =
                [](Screen& sheet) {
                    sheet.enter("em_start", "2025年01月").enter("em_end", "2025年12月").enter("em_1", "4");
                },
            .check = [expected](const DataStore& report) { EXPECT_EQ(report.RowCount(), expected); },
            .floor = movement_list_floor,
            .floor_rows = expected};
    }

    Sheet attendance() {
        std::int64_t halves = 0, all_halves = 0;
        for (int employee = 1; employee <= employees; ++employee)
            for (int day = 0; day < days; ++day) {
                const int of_day = 3 * (overtime_halves(employee, day) + leave_halves(employee, day));
                all_halves += of_day;
                halves += is_retired(employee) ? 0 : of_day;
            }
        return {
            .key = "attendance",
            .entry = "职工考勤情况汇总",
            .conditions =
                [](Screen& sheet) {
                    sheet.enter("em_1", "4").enter("em_start", "2025年01月").enter("em_end", "2025年03月");
                },
            .check =
                [this, halves](const DataStore& rep) {
                    EXPECT_EQ(rep.RowCount(), in_service());
                    Decimal::Result total = Decimal();
                    for (Row row = 1; row <= rep.RowCount(); ++row)
                        total += rep.GetItem(row, 5).decimal() + rep.GetItem(row, 6).decimal();
                    EXPECT_EQ(*total, Decimal::scaled(halves * 5, 1));
                },
            // The records as the program keeps them summed by employee, month and item.
            .floor = "SELECT emp_id, assess_item_id, month_dt, assess_sum FROM aa_day_assess_month "
                     "WHERE month_dt >= '2025-01-01' AND month_dt < '2025-04-01'",
            .floor_rows = std::int64_t(employees) * 3 * 2,
            .grouped = "SELECT emp_id, assess_item_id, sum(assess_sum) FROM aa_day_assess_month "
                       "WHERE month_dt >= '2025-01-01' AND month_dt < '2025-04-01' GROUP BY 1, 2",
            .check_grouped =
                [all_halves](const std::vector<SqlRow>& rows) {
                    EXPECT_EQ(rows.size(), std::size_t(employees) * 2);
                    Decimal::Result total = Decimal();
                    for (const SqlRow& row : rows)
                        total += row[2].decimal();
                    EXPECT_EQ(*total, Decimal::scaled(all_halves * 5, 1));
                },
            // The report adds up each employee's months by his id and the item's, and then groups the sums by
            // the texts that it shows, as two employees or items that show the same are one row; that SELECT
            // takes some three fifths of the sheet's time, and the cross-tab sorts its rows by those texts.
            .limit = 25};
    }

    /// Every employee of the group, with his whole record.
    Sheet roster() {
        return {.key = "roster",
                .entry = "员工花名册",
                .grid = "dw_mgrid",
                .conditions = [](Screen&) {},
                .query =
                    [](Clerk& clerk, Screen& sheet) {
                        sheet.click("pb_query");
                        clerk.expect_box(testing::HasSubstr("尚未选择任何查询条件"), Yes);
                        clerk.expect_box(QString("共有%1条记录满足条件，是否继续查询？").arg(employees), Yes);
                        clerk.dialog().click("pb_ok");
                    },
                .check = [](const DataStore& rows) { EXPECT_EQ(rows.RowCount(), employees); },
                .floor = "SELECT * FROM hr_emp",
                .floor_rows = employees};
    }

    std::vector<Sheet> sheets() {
        return {
            unit_counts("retirees", "离退休人员统计", is_retired, retirees_floor,
                        "SELECT hr_emp.org_unit_id, emp_status_id, count(*) FROM hr_emp "
                        "JOIN cd_emp_lov s ON s.row_id = emp_status_id WHERE s.lov_flg = 'B' GROUP BY 1, 2"),
            movement_list(),
            head_counts(true),
            head_counts(false),
            unit_counts("station_total", "职工分布情况统计", serving,
                        serving_rows("org_unit_id, emp_type_id"), serving_counts("org_unit_id, emp_type_id")),
            skills(),
            classification(),
            unit_counts("education", "职工学历分布统计", serving, serving_rows("org_unit_id, education_id"),
                        serving_counts("org_unit_id, education_id")),
            attendance(),
            roster(),
        };
    }

    /// These columns of the employees in service, which are all that a sheet counts them by.
    static std::string serving_rows(const std::string& columns) {
        return "SELECT " + columns +
               " FROM hr_emp JOIN cd_emp_lov s ON s.row_id = emp_status_id "
               "WHERE s.lov_flg = 'A'";
    }
    /// The employees in service counted by these columns of theirs.
    static std::string serving_counts(const std::string& columns) {
        return serving_rows(columns + ", count(*)") + " GROUP BY " + columns;
    }
    const std::string retirees_floor = "SELECT hr_emp.org_unit_id, emp_status_id FROM hr_emp "
                                       "JOIN cd_emp_lov s ON s.row_id = emp_status_id WHERE s.lov_flg = 'B'";
    /// What the head counts count a movement by: its kind, its two ends and its day.
    const std::string movements_floor =
        "SELECT swap_type_id, from_unit_id, to_unit_id, swap_dt, emp_id "
        "FROM hr_emp_swap WHERE swap_dt >= '2025-01-01' AND swap_dt < '2026-01-01'";
    /// What the list shows of each movement: its kind, the mover's number, name and sex, which it reads
    /// through the view that takes them from one index, the two units' names and the date.
    const std::string movement_list_floor =
        "SELECT swap_type_id, hr_emp.emp_num, hr_emp.name, hr_emp.sex_flg, from_unit_name, to_unit_name, "
        "swap_dt FROM hr_emp_swap JOIN hr_emp_names_v hr_emp ON hr_emp.row_id = hr_emp_swap.emp_id "
        "WHERE swap_dt >= '2025-01-01' AND swap_dt < '2026-01-01'";
};

TEST_F(GroupStatistics, statistics_20000) {
    const auto bare = BareDriver::connect(db.settings());
    std::string worst;
    Medians worst_medians;
    double worst_limit = 0;
    for (const Sheet& each : sheets()) {
        const auto query_and_preview = [&] {
            Screen sheet = clerk.open("查询统计", each.entry).click_item("tv_1", root().name);
            each.conditions(sheet);
            const Milliseconds time = time_of([&] {
                each.query(clerk, sheet);
                sheet.click("pb_print");
            });
            Screen preview = clerk.dialog();
            EXPECT_THAT(preview.text("em_page").toStdString(), testing::MatchesRegex("1/[0-9]+"));
            preview.close();
            DataWindow& report = sheet.grid(each.grid).control();
            each.check(report.GetChild("rep") ? *report.GetChild("rep") : report);
            sheet.close();
            return time;
        };
        std::int64_t grouped_rows = 0;
        if (!each.grouped.empty()) {
            const std::vector<SqlRow> rows = db.rows(QString::fromStdString(each.grouped));
            each.check_grouped(rows);
            grouped_rows = std::int64_t(rows.size());
        }
        std::vector<Milliseconds> plain_reads, grouped_reads;
        const auto read = [&] {
            plain_reads.push_back(time_of([&] { EXPECT_EQ(bare->read(each.floor), each.floor_rows); }));
            if (!each.grouped.empty())
                grouped_reads.push_back(time_of([&] { EXPECT_EQ(bare->read(each.grouped), grouped_rows); }));
            return plain_reads.back();
        };
        Medians medians =
            medians_of({.work = query_and_preview, .floor = read, .limit = each.limit, .rounds = 3});
        const bool grouped_faster =
            !grouped_reads.empty() && median_of(grouped_reads) < median_of(plain_reads);
        if (grouped_faster)
            medians.floor = median_of(grouped_reads);
        print_line("_" + each.key, medians, each.limit, grouped_faster ? "grouped floor" : "");
        // The worst is the nearest to its limit, or the furthest over.
        if (worst.empty() || medians.ratio() / each.limit > worst_medians.ratio() / worst_limit) {
            worst = each.key;
            worst_medians = medians;
            worst_limit = each.limit;
        }
    }
    print_line("", worst_medians, worst_limit, worst);
}

} // namespace
} // namespace riri
