/*
 * Drives the count sheets and the list of moved employees through their buttons and fields, and
 * compares the rows shown and the pages printed with the lines that `counts` and `listed` give for
 * the same unit, depth and months. Reports are turned into lines of fields parted by "|", so a
 * whole report is compared at once and single fields are picked out again with `section`. A
 * message box is announced with `expect_box` before the click that raises it. A report keeps its
 * header when another unit is chosen, so the order of choosing and querying matters.
 */
#include "driver/printout.h"
#include "moved_company.h"

namespace riri {
namespace {

class MovementSheets : public MovedCompany {
protected:
    /// The values of the report's rows, parted by "|", dates as yyyy.mm.dd.
    static QStringList lines(const Grid& report, const QStringList& columns) {
        QStringList shown;
        // Rows count from 1, so the last one is row_count() itself; an empty report gives an empty
        // list.
        for (Row row = 1; row <= report.row_count(); ++row) {
            QStringList cells;
            for (const QString& column : columns) {
                const Value value = report.control().GetItem(row, column);
                // Only the day of a date is kept: a movement at 15:00 on 31 January reads
                // 2025.01.31.
                cells << (value.is_date() ? value.date_time().date.toString("yyyy.MM.dd") : value.text());
            }
            shown << cells.join('|');
        }
        return shown;
    }

    /// "统计" is refused while no unit is chosen; then the unit is.
    void refuses_without_unit(Screen& sheet, const QString& unit_path) {
        // Nothing may be chosen yet, so this has to come first on a newly opened sheet. The unit
        // clicked at the end stays chosen, which lets the caller's next query get as far as the
        // question about the time.
        EXPECT_FALSE(sheet.is_visible("pb_1"));
        clerk.expect_box("请选择统计部门!");
        sheet.click("pb_query");
        sheet.click_item("tv_1", unit_path);
    }

    /// The columns of a count sheet's report that `counts` gives.
    static inline const QStringList counted = {"sys_lov_name", "cd_swap_type_name", "compute_0003",
                                               "year_sum"};

    /// Two units, two depths and two months, each counted as `counts` says, with the sums of all on the
    /// last row.
    void expect_each_choice_counted(Screen& sheet, const Grid& report, bool all) {
        // Only the first pair spells out its type; the list's element type is deduced from it and
        // the braced second pair converted to it. The loops make 2 × 2 × 2 = 8 queries on one
        // sheet, so a value left over from the query before would show as well.
        for (const auto& [unit_path, unit_name] :
             {std::pair("青禾集团 > 一厂", "一厂"), {"青禾集团", "青禾集团"}})
            for (const int depth : {0, 2})
                for (const QString month : {"2025年01月", "2024年11月"}) {
                    SCOPED_TRACE(QString("%1 %2 %3").arg(unit_name).arg(depth).arg(month).toStdString());
                    sheet.click_item("tv_1", unit_path)
                        .enter("em_1", month)
                        .enter("em_2", QString::number(depth));
                    sheet.click("pb_query");
                    // The text of the month has no day, for which QDate takes 1: "2024年11月" asks
                    // `counts` for 1 November 2024.
                    const QStringList expected =
                        counts(unit_name, depth, QDate::fromString(month, "yyyy年MM月"), all);
                    ASSERT_EQ(lines(report, counted), expected);
                    EXPECT_EQ(report.text("st_unit"), unit_name);
                    EXPECT_EQ(report.text("st_date"), month);

                    // The totals are added up from the expected lines, not from the report. Field
                    // 2 is the month's count and field 3 the year's, so "不增不减|岗位调整|3|3" adds 3 to
                    // each.
                    int month_total = 0, year_total = 0;
                    for (const QString& line : expected) {
                        month_total += line.section('|', 2, 2).toInt();
                        year_total += line.section('|', 3, 3).toInt();
                    }
                    // Without movements there is no last row to read sums from; rows and header
                    // have been compared by then.
                    if (expected.isEmpty())
                        continue;
                    EXPECT_EQ(report.text(report.row_count(), "c_month"), QString::number(month_total));
                    EXPECT_EQ(report.text(report.row_count(), "c_year"), QString::number(year_total));
                }
    }

    /// January of 一厂 to depth 1: a change of post between its two workshops at 15:00 on the 31st counts at
    /// each, one within 一厂 itself once. Each flag is one block with its subtotal. Answers the report's
    /// lines.
    QStringList expect_january_by_flag(Screen& sheet, const Grid& report, bool all) {
        sheet.click_item("tv_1", "青禾集团 > 一厂")
            .enter("em_1", "2025年01月")
            .enter("em_2", "1")
            .click("pb_query");
        const QStringList january = lines(report, counted);
        // The line is matched whole. The change between the workshops counts at both and the one
        // within 一厂 once, which makes 2 + 1 = 3. Where `all` is false the line must be missing.
        EXPECT_EQ(january.contains("不增不减|岗位调整|3|3"), all);
        // Each row carries the subtotal of its whole flag: rows of 3 and 2 under one flag must
        // both show 5.
        for (Row row = 1; row <= report.row_count(); ++row) {
            const QString flag = report.control().GetItem(row, "sys_lov_name").text();
            int sum = 0;
            for (const QString& line : january)
                if (line.section('|', 0, 0) == flag)
                    sum += line.section('|', 2, 2).toInt();
            EXPECT_EQ(report.text(row, "c_flag_month"), QString::number(sum)) << flag.toStdString();
        }
        return january;
    }
};

/// The lines of the counts on paper: each flag on a line of its own, then its types, then its sums, and at
/// the end the sums of all.
QStringList printed_counts(const QStringList& counts) {
    // For example, "A|x|1|2", "A|y|3|4" and "B|z|5|6" become "A", "x 1 2", "y 3 4", "4 6", "B", "z
    // 5 6", "5 6" and "合计人数 9 12".
    QStringList printed;
    QString flag;
    int month = 0, year = 0, all_months = 0, all_years = 0;
    const auto end_flag = [&] {
        // Before the first flag there is no block to close, so no counts at all give just "合计人数 0
        // 0".
        if (!flag.isEmpty())
            printed << QString("%1 %2").arg(month).arg(year);
    };
    for (const QString& line : counts) {
        // A flag is compared only with that of the line before, so the lines of one flag must
        // stand together; parted, they would come out as two blocks with a sum each.
        if (line.section('|', 0, 0) != flag) {
            end_flag();
            flag = line.section('|', 0, 0);
            printed << flag;
            month = year = 0;
        }
        // Section 1 onwards drops the flag, which has its own line: "不增不减|岗位调整|3|3" is printed as
        // "岗位调整 3 3".
        printed << line.section('|', 1).replace('|', ' ');
        month += line.section('|', 2, 2).toInt();
        year += line.section('|', 3, 3).toInt();
        all_months += line.section('|', 2, 2).toInt();
        all_years += line.section('|', 3, 3).toInt();
    }
    // No change of flag follows the last block, so its sums are added here.
    end_flag();
    return printed << QString("合计人数 %1 %2").arg(all_months).arg(all_years);
}

// One sheet to test: its path in the menu, the title it must show, and which movements it counts.
struct CountSheet {
    const char* entry;
    const char* title;
    // Passed on to `counts`; true also means that 岗位调整 under 不增不减 must appear.
    bool all;
};

TEST_F(MovementSheets, TheCountSheetsShowTheMonthsAndTheYearsMovementsOfTheSubtreeByType) {
    for (const auto& [entry, title, all] :
         {CountSheet{"职工人数变动情况统计 > 全部统计", "职工人数变动情况──全部统计", true},
          {"职工人数变动情况统计 > 部分统计", "职工人数变动情况──部分统计", false}}) {
        Screen sheet = clerk.open("查询统计", entry);
        const Grid report = sheet.grid("dw_report");
        EXPECT_EQ(sheet.title(), title);
        refuses_without_unit(sheet, "青禾集团 > 一厂");
        // With a unit chosen, the same button now asks for the month and puts the cursor in its
        // field.
        clerk.expect_box("请确定统计时间!");
        sheet.click("pb_query");
        EXPECT_EQ(sheet.focused(), "em_1");
        // A failed ASSERT leaves only the helper it stands in; this wrapper ends the test too,
        // before the January checks run on a sheet already known to be wrong.
        ASSERT_NO_FATAL_FAILURE(expect_each_choice_counted(sheet, report, all));
        const QStringList january = expect_january_by_flag(sheet, report, all);

        // Another unit changes only the name on the sheet.
        sheet.click_item("tv_1", "青禾集团 > 二厂");
        // `st_2` follows the tree at once, while `st_unit` belongs to the report and goes on
        // naming the unit whose rows it holds.
        EXPECT_EQ(sheet.text("st_2"), "二厂");
        EXPECT_EQ(lines(report, counted), january);
        EXPECT_EQ(report.text("st_unit"), "一厂");
        sheet.close();
    }
}

TEST_F(MovementSheets, OnPaperEachFlagStandsOnALineOverItsTypesAndTheirSums) {
    Screen sheet = clerk.open("查询统计", "职工人数变动情况统计 > 全部统计");
    sheet.click_item("tv_1", "青禾集团").enter("em_1", "2025年01月").enter("em_2", "2");
    sheet.click("pb_query");
    const QStringList expected = counts("青禾集团", 2, QDate(2025, 1, 1), true);
    QStringList flags;
    for (const QString& line : expected)
        if (!flags.contains(line.section('|', 0, 0)))
            flags << line.section('|', 0, 0);
    // With a single flag no second block would start, and the break between two blocks would go
    // untested.
    ASSERT_GT(flags.size(), 1);

    sheet.click("pb_print");
    EXPECT_EQ(clerk.dialog().title(), "职工人数变动情况月报表  预览");
    const Printout paper = Printout::from_preview(clerk);
    paper.save_pictures("w_emp_swap_report_paper", 1);
    const QStringList printed = paper.lines(1);
    EXPECT_THAT(printed.mid(0, 3),
                testing::ElementsAre("职工人数变动情况月报表", "统计单位： 青禾集团 统计时间： 2025年01月",
                                     "名称 流动类型名称 本月累计 当年累计"));
    // Three heading lines and the page's last line are left out: of 20 printed lines, the 16 from
    // index 3 to 18 are compared. Only page 1 is read, so all counts have to fit on it.
    EXPECT_EQ(printed.mid(3, printed.size() - 4), printed_counts(expected));
}

TEST_F(MovementSheets, TheListShowsEachMovementUnderItsFlagAndTypeForTheChosenMonths) {
    const QStringList listed_columns = {
        "sys_lov_name",   "cd_swap_type_name",          "hr_emp_emp_num",           "hr_emp_name",
        "hr_emp_sex_flg", "hr_emp_swap_from_unit_name", "hr_emp_swap_to_unit_name", "hr_emp_swap_swap_dt"};
    Screen sheet = clerk.open("查询统计", "流动人员统计");
    const Grid report = sheet.grid("dw_report");
    EXPECT_EQ(sheet.title(), "职工流动人员清单");
    EXPECT_EQ(sheet.text("em_1"), "0");
    EXPECT_TRUE(sheet.is_checked("rb_all"));
    refuses_without_unit(sheet, "青禾集团");
    clerk.expect_box("请确定统计起始时间!");
    sheet.click("pb_query");
    EXPECT_EQ(sheet.focused(), "em_start");
    clerk.expect_box("请确定统计结束时间!");
    // With the start filled in, the same click gets as far as asking for the end.
    sheet.enter("em_start", "2024年12月").click("pb_query");
    EXPECT_EQ(sheet.focused(), "em_end");

    for (const auto& [unit_path, unit_name] :
         {std::pair("青禾集团 > 一厂", "一厂"), {"青禾集团", "青禾集团"}})
        for (const int depth : {0, 2})
            for (const bool all : {true, false}) {
                SCOPED_TRACE(QString("%1 %2 %3").arg(unit_name).arg(depth).arg(all).toStdString());
                sheet.click_item("tv_1", unit_path)
                    .enter("em_start", "2024年06月")
                    .enter("em_end", "2025年01月");
                sheet.enter("em_1", QString::number(depth))
                    .click(all ? "rb_all" : "rb_self")
                    .click("pb_query");
                // Both months are given by their first day, yet the end month counts as a whole:
                // the range reaches to the end of January 2025.
                const QStringList expected =
                    listed(unit_name, depth, QDate(2024, 6, 1), QDate(2025, 1, 1), all);
                // Two empty lists would be equal too, so each choice must have at least two
                // movements to compare.
                ASSERT_GT(expected.size(), 1);
                EXPECT_EQ(lines(report, listed_columns), expected);
                EXPECT_EQ(report.text("st_unit"), "统计单位: " + QString(unit_name));
                EXPECT_EQ(report.text("st_date"), "统计时间: 2024年06月—2025年01月");
            }

    // The change of post at 15:00 on 31 January, in January only, with the names of both workshops.
    sheet.click_item("tv_1", "青禾集团 > 一厂")
        .click("rb_all")
        .enter("em_start", "2025年01月")
        .enter("em_end", "2025年01月");
    // The loop ended on `rb_self`, hence the click on `rb_all` before this query. A range that
    // stopped at 00:00 on the 31st would lose the movement at 15:00.
    sheet.click("pb_query");
    const Row moved = report.row_of("hr_emp_swap_to_unit_name", "装配车间");
    ASSERT_GT(moved, 0);
    EXPECT_EQ(report.text(moved, "hr_emp_swap_swap_dt"), "2025.01.31");
    EXPECT_EQ(report.text(moved, "hr_emp_swap_from_unit_name"), "机加工车间");
    EXPECT_THAT(QStringList({"男", "女"}), testing::Contains(report.text(moved, "hr_emp_sex_flg")));
    // The other side of the same limit: the movement must not slip into February.
    sheet.enter("em_start", "2025年02月").enter("em_end", "2025年02月").click("pb_query");
    EXPECT_THAT(report.texts("hr_emp_swap_swap_dt"), testing::Not(testing::Contains("2025.01.31")));

    // Another unit empties the list, and keeps its header until the next statistics.
    sheet.click_item("tv_1", "青禾集团 > 二厂");
    EXPECT_EQ(report.row_count(), 0);
    EXPECT_EQ(report.text("st_unit"), "统计单位: 一厂");
}

TEST_F(MovementSheets, OnPaperEachPageOfTheListNamesItsFlagAndTypeAgain) {
    const Value someone = db.value("SELECT min(row_id) FROM hr_emp");
    const Value type = db.value("SELECT row_id FROM cd_swap_type WHERE name = '辞职'");
    const Value unit_id = unit("装配车间");
    // One resignation a day from 1 January 2023: day 89 is 31 March, as 31 + 28 + 31 = 90, so the
    // three months queried below hold them all. The ids run from p0 to p89.
    for (int day = 0; day < 90; ++day)
        db.execute(
            "INSERT INTO hr_emp_swap (row_id, emp_id, swap_type_id, swap_dt, from_unit_id, from_unit_name, "
            "to_unit_name) VALUES (:id, :emp, :type, :moved, :unit, '装配车间', '外单位')",
            {{"id", QString("p%1").arg(day)},
             {"emp", someone},
             {"type", type},
             {"moved", DateTime{QDate(2023, 1, 1).addDays(day)}},
             {"unit", unit_id}});

    Screen sheet = clerk.open("查询统计", "流动人员统计");
    sheet.click_item("tv_1", "青禾集团 > 一厂 > 装配车间")
        .enter("em_start", "2023年01月")
        .enter("em_end", "2023年03月");
    sheet.click("pb_query");
    // Exactly 90 also shows that no other movement of the workshop falls in these months and mixes
    // its type into the pages.
    ASSERT_EQ(sheet.grid("dw_report").row_count(), 90);
    sheet.click("pb_print");
    const Printout paper = Printout::from_preview(clerk);
    paper.save_pictures("w_emp_swap_detail_report_paper", 2);
    // On a single page nothing would have to be repeated.
    ASSERT_GT(paper.page_count(), 1);
    for (int page = 1; page <= paper.page_count(); ++page) {
        const QStringList lines = paper.lines(page);
        // The first line with "2023." is the page's first movement, since the months in the header
        // are written "2023年". The iterator points into `lines`, which therefore has to be a named
        // list.
        const auto first_row =
            std::ranges::find_if(lines, [](const QString& line) { return line.contains("2023."); });
        ASSERT_NE(first_row, lines.end()) << page;
        EXPECT_TRUE(first_row->startsWith("减员 辞职 ")) << first_row->toStdString();
        // The first row names the type and the rows below it leave it out, so it stands once on
        // each page.
        EXPECT_EQ(std::ranges::count_if(lines, [](const QString& line) { return line.contains("辞职"); }), 1)
            << page;
    }
}

} // namespace
} // namespace riri
