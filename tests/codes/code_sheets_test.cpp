/*
 * Works the code sheets under 公用资料 as a clerk would, by clicks and typing, and checks with SQL
 * what their saves leave in the tables. Codes has the steps that the tests share: open a sheet,
 * add a row, then save, remove or restore, with the answers to the message boxes queued before the
 * button is clicked. EachCodeSheet takes one set of steps through every entry of code_sheets,
 * while the other tests look at rules of particular sheets. Two of them change which payroll items
 * count as income and compare the stored figures with income_recount.
 */
#include "app/app_test.h"
#include "company/income_recount.h"
#include "runtime/value/gbk.h"

#include <QFile>

namespace riri {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Takes over the constructors of AppTest, so that FirstCodes can start from empty_company()
// instead of the usual sample.
class Codes : public AppTest {
protected:
    using AppTest::AppTest;

    // Without a tree item nothing is clicked in the tree. That suits the sheets that need no
    // category, and the tests of what happens before one is chosen.
    Screen open(const QString& entry, const QString& tree_item = {}) {
        Screen sheet = clerk.open("公用资料", entry);
        return tree_item.isEmpty() ? sheet : sheet.click_item("tv_1", tree_item);
    }

    // Leaves the new row unsaved, so the test decides whether to save it, to provoke a complaint
    // or to restore.
    static void add(Screen& sheet, const QString& code, const QString& name) {
        sheet.click("pb_add").grid("dw_grid").type("item_cd", code).type("name", name);
    }

    void save(Screen& sheet, const std::string& complaint = {}) {
        confirm(sheet, "pb_save", "是否保存数据？", complaint);
    }

    // The row is found by its name and clicked first, because the button is not told which record
    // is meant.
    void remove(Screen& sheet, const QString& name, const std::string& complaint = {}) {
        Grid list = sheet.grid("dw_grid");
        list.click_row(list.row_of("name", name));
        confirm(sheet, "pb_delete", "确认删除本记录吗?", complaint);
    }

    void restore(Screen& sheet) { confirm(sheet, "pb_restore", "确定要放弃所作的修改吗?", {}); }

private:
    // Queues the answers in the order in which the boxes come up, and clicks last, since the boxes
    // appear during the click. Without a complaint only the question is expected. With one, the
    // question is still answered Yes and the refusal follows it.
    void confirm(Screen& sheet, const QString& button, const QString& question,
                 const std::string& complaint) {
        clerk.expect_box(question, Yes);
        if (!complaint.empty())
            clerk.expect_box(HasSubstr(complaint));
        sheet.click(button);
    }
};

struct CodeSheet {
    const char* window;
    const char* entry;
    const char* tree_item;
    /// The table, and the condition that its listed rows meet.
    const char* rows;
    /// A code that other records refer to.
    const char* in_use;
};

// GoogleTest finds this function by the parameter's type, and PrintToStringParamName makes the
// test's name from what it writes. The window names must therefore be unique and hold only
// letters, digits and underscores.
void PrintTo(const CodeSheet& sheet, std::ostream* out) {
    *out << sheet.window;
}

// The rows text always has a WHERE, if only WHERE TRUE, because stored() goes on with AND. The
// record in in_use must be among the rows listed for its tree item, or remove() would not find it.
constexpr CodeSheet code_sheets[] = {
    {"w_cd_payroll_item", "职工薪资项目", "[A1]", "cd_payroll_item WHERE type_cd = 'A1'", "实发工资"},
    {"w_cd_duty", "职称代码", "工程技术",
     "cd_emp_lov WHERE type_cd = 'DUTY' AND lov_type_id = (SELECT row_id FROM cd_emp_lov WHERE name = '工程技术')",
     "工程师"},
    {"w_cd_station", "岗位代码", "生产工人",
     "cd_emp_lov WHERE type_cd = 'STATION' AND lov_type_id = (SELECT row_id FROM cd_emp_lov WHERE name = '生产工人')",
     "车工"},
    {"w_cd_emp_property", "职工属性代码", "民族", "cd_emp_lov WHERE type_cd = 'NATION'", "汉族"},
    {"w_cd_emp_status", "职工状态", "", "cd_emp_lov WHERE type_cd = 'EMP_STATUS'", "在岗"},
    {"w_cd_assess_item", "考勤考核项目", "", "cd_assess_item WHERE TRUE", "事假"},
    {"w_cd_contract_type", "合同类型", "", "cd_contract_type WHERE TRUE", "固定期限"},
    {"w_cd_swap_type", "职工流动类型", "", "cd_swap_type WHERE TRUE", "招聘录用"},
    {"w_cd_accounts_type", "职工帐号类别", "", "cd_accounts_type WHERE TRUE", "工资卡"},
};

class EachCodeSheet : public Codes, public testing::WithParamInterface<CodeSheet> {
protected:
    // For 职工状态 and the condition item_cd LIKE 'X%' the query ends in FROM cd_emp_lov WHERE type_cd
    // = 'EMP_STATUS' AND item_cd LIKE 'X%' ORDER BY row_id. Each line joins code, name and
    // comments with bars, so a row without comments ends in a bar.
    QStringList stored(const QString& condition = "TRUE") {
        return db.lines(QString("SELECT item_cd, name, comments FROM %1 AND %2 ORDER BY row_id")
                            .arg(GetParam().rows, condition));
    }
};

TEST_P(EachCodeSheet, AddsChangesAndDeletesButKeepsACodeInUse) {
    const QString window = GetParam().window;
    // The stored rows must be the same again after the refused deletion and at the end of the
    // test.
    const QStringList at_first = stored();
    auto sheet = open(GetParam().entry, GetParam().tree_item).inspect(window + "_browsing");
    Grid list = sheet.grid("dw_grid");
    Grid form = sheet.form("dw_form");
    EXPECT_EQ(list.row_count(), at_first.size());
    EXPECT_FALSE(sheet.is_visible("pb_query"));

    remove(sheet, GetParam().in_use, "正在被其它数据使用");
    EXPECT_THAT(list.texts("name"), Contains(GetParam().in_use));
    EXPECT_EQ(stored(), at_first);

    // The first code is typed in the grid. A refused save keeps the new row, so the missing code
    // can be filled in and the same row saved.
    sheet.click("pb_add");
    list.type("name", "甲");
    save(sheet, "不能为空");
    list.type("item_cd", "X1");
    save(sheet);
    // The second code goes through the form on the other page, and this time it is the name that
    // is missing at first.
    sheet.click("pb_add").select_page("tab_single", "编辑");
    form.type("item_cd", "X2");
    save(sheet, "名称}不能为空");
    form.type("name", "乙");
    save(sheet);
    EXPECT_EQ(stored("item_cd LIKE 'X%'"), (QStringList{"X1|甲|", "X2|乙|"}));

    sheet.click("pb_modify");
    // Changes two rows before one save, 甲 in the grid and 乙 in the form, which follows the row
    // clicked last. The save must write both.
    list.type(list.row_of("name", "甲"), "item_cd", "X3").click_row(list.row_of("name", "乙"));
    sheet.select_page("tab_single", "编辑");
    form.type("comments", "试行");
    sheet.inspect(window + "_editing");
    save(sheet);
    // The order is that of row_id, not of the code, so X3 stays ahead of X2.
    EXPECT_EQ(stored("item_cd LIKE 'X%'"), (QStringList{"X3|甲|", "X2|乙|试行"}));

    remove(sheet, "甲");
    remove(sheet, "乙");
    EXPECT_EQ(stored(), at_first);
}

INSTANTIATE_TEST_SUITE_P(Codes, EachCodeSheet, testing::ValuesIn(code_sheets),
                         testing::PrintToStringParamName());

TEST_F(Codes, ACodeNeedsItsCategoryWhichStaysSelectedWhileItIsTyped) {
    const struct {
        const char *entry, *hint, *first, *second;
    } cases[] = {{"职称代码", "请选择职称分类!", "工程技术", "会计"},
                 {"岗位代码", "请选择岗位分类!", "管理人员", "生产工人"},
                 {"职工属性代码", "请选择好相应的职员属性!", "民族", "学历"}};
    for (const auto& [entry, hint, first, second] : cases) {
        auto sheet = open(entry);
        // Nothing is selected in the tree yet, so pb_add gives the hint and adds no row.
        clerk.expect_box(hint);
        EXPECT_EQ(sheet.click("pb_add").grid("dw_grid").row_count(), 0) << entry;

        add(sheet.click_item("tv_1", first), "X1", "甲");
        // The unsaved row holds the tree at the first category: a click on the second one changes
        // neither the selection nor the list.
        EXPECT_TRUE(sheet.click_item("tv_1", second).text("tv_1").startsWith(first)) << entry;
        EXPECT_EQ(sheet.grid("dw_grid").text("name"), "甲") << entry;
        restore(sheet);
        // Once restore() has dropped the row the tree can be left again. Its first item lists no
        // codes.
        EXPECT_EQ(sheet.click_item("tv_1", sheet.items("tv_1").first()).grid("dw_grid").row_count(), 0)
            << entry;
        sheet.close();
    }
}

TEST_F(Codes, ACodeThatIdentifiesItsRowCannotBeUsedTwice) {
    // 车工 is a code of 生产工人, yet the first case tries it under 管理人员 and the second through another
    // sheet. A station's code must be unique over all categories, not just its own.
    const QString turner = db.value("SELECT item_cd FROM cd_emp_lov WHERE name = '车工'").text();
    const struct {
        QString entry, tree_item, taken;
    } cases[] = {{"岗位代码", "管理人员", turner},
                 {"职工属性代码", "[STATION]", turner},
                 {"职工流动类型", "", db.value("SELECT min(item_cd) FROM cd_swap_type").text()},
                 {"职工薪资项目", "[A2]", "p0101"}};
    for (const auto& [entry, tree_item, taken] : cases) {
        auto sheet = open(entry, tree_item);
        add(sheet, taken, "甲");
        save(sheet, "重复");
        // Spaces around it would make a code that looks the same but is stored as another.
        sheet.grid("dw_grid").type("item_cd", " " + taken + " ");
        save(sheet, "重复");
        // The first two cases add to the same family, where a fixed code would be a duplicate the
        // second time. The number of boxes so far sets them apart.
        sheet.grid("dw_grid").type("item_cd", "X" + QString::number(clerk.boxes().size()));
        save(sheet);
        sheet.close();
    }
}

TEST_F(Codes, APayrollItemsCodeBeginsWithALetter) {
    auto sheet = open("职工薪资项目", "[B1]");
    Grid list = sheet.grid("dw_grid");
    add(sheet, "", "甲");
    for (const char* code : {"1P", "薪1", "_P"}) {
        // 薪1 shows that only an English letter will do. The click on row 1 leaves the faulty row
        // before the save, and the check below it shows that the refusal has made that row current
        // again.
        list.type(list.row_count(), "item_cd", code).click_row(1);
        save(sheet, "第一位必须为英文字母");
        EXPECT_EQ(list.text("name"), "甲");
    }
    // Wage items have this code too, but they are another family.
    list.type("item_cd", "p0101").click("flg_3");
    save(sheet);
    // The flags are joined in the order of the query. The fourth character is flg_3, which the
    // click has turned from Y to N, and the code keeps the small letter that was typed.
    EXPECT_EQ(
        db.lines("SELECT item_cd, type_cd, active_flg || flg_1 || flg_2 || flg_3 || flg_4 || flg_5 || flg_6 "
                 "FROM cd_payroll_item WHERE name = '甲'"),
        QStringList{"p0101|B1|YYYNYYY"});

    // Puts a bad code straight into the table, past the check of the sheet. Going to another tree
    // item and back makes the list read it.
    db.execute("UPDATE cd_payroll_item SET item_cd = '9' WHERE name = '甲'");
    sheet.click_item("tv_1", "[A1]").click_item("tv_1", "[B1]");
    // The complaint comes although a different row is being deleted, so the check covers the rows
    // that stay. Deleting 甲 itself goes through, because the bad code leaves with it.
    remove(sheet, list.text(1, "name"), "第一位必须为英文字母");
    remove(sheet, "甲");
    EXPECT_EQ(db.count("cd_payroll_item WHERE name = '甲'"), 0);
}

TEST_F(Codes, WhetherAPayrollItemCountsAsIncomeChangesTheIncomeFiguresInTheSameSave) {
    // Picks an item that counts as income and has amounts other than zero. With an item that
    // nobody is paid, switching flg_4 would leave the figures as they were and the comparison with
    // before would fail.
    const QString counted = db.value("SELECT min(item_cd) FROM cd_payroll_item item WHERE type_cd = 'A1' AND "
                                     "flg_4 = 'Y' AND EXISTS (SELECT 1 FROM hr_emp_payroll_item cell "
                                     "WHERE cell.payroll_item_id = item.row_id AND item_value <> 0)")
                                .text();
    const std::vector<SqlRow> before = income_view_rows(db);
    auto sheet = open("职工薪资项目", "[A1]");
    Grid list = sheet.grid("dw_grid");
    sheet.click("pb_modify");
    list.click(list.row_of("item_cd", counted), "flg_4");
    save(sheet);
    EXPECT_EQ(db.value("SELECT flg_4 FROM cd_payroll_item WHERE item_cd = :code", {{"code", counted}}), "N");
    EXPECT_NE(income_view_rows(db), before);
    // Checks the figures that the save has updated against a count made afresh, not just that they
    // have changed.
    EXPECT_EQ(income_view_rows(db), income_recount(db));

    sheet.click("pb_modify");
    list.click(list.row_of("item_cd", counted), "flg_4");
    save(sheet);
    // Switching the flag back must give exactly the first figures, so nothing may be left over
    // from the first change.
    EXPECT_EQ(income_view_rows(db), before);
}

TEST_F(Codes, AnItemThatComesToCountAsIncomeRecountsOnlyTheMonthsThatPayIt) {
    const auto an_item = [this](const QString& type) {
        return db
            .value("SELECT min(item_cd) FROM cd_payroll_item item WHERE type_cd = :type AND flg_4 = 'N' "
                   "AND EXISTS (SELECT 1 FROM hr_emp_payroll_item cell "
                   "WHERE cell.payroll_item_id = item.row_id AND item_value <> 0)",
                   {{"type", type}})
            .text();
    };
    // A month's figures that only a recount of that month would put right.
    const QString unpaid_month =
        "(org_unit_id, year, month) NOT IN (SELECT run.org_unit_id, run.year, run.month "
        "FROM hr_org_payroll run CROSS JOIN hr_emp_payroll_item cell "
        "CROSS JOIN cd_payroll_item item WHERE cell.org_payroll_id = run.row_id "
        "AND item.row_id = cell.payroll_item_id AND item.item_cd = :bonus)";
    const QString bonus = an_item("A2");
    const SqlArguments of_bonus{{"bonus", bonus}};
    // Both kinds of month must be in the sample, those that pay the bonus and those that do not,
    // or the test would prove nothing.
    ASSERT_GT(db.count("hr_payroll_month_stat WHERE " + unpaid_month, of_bonus), 0);
    ASSERT_GT(db.count("hr_payroll_month_stat WHERE NOT " + unpaid_month, of_bonus), 0);
    // To be called in pairs with opposite amounts. The condition looks at payroll cells, which
    // switching an item's flag does not alter, so both calls reach the same months.
    const auto mark = [&](int amount) {
        db.execute("UPDATE hr_payroll_month_stat SET payroll_sum = payroll_sum + :amount WHERE " +
                       unpaid_month,
                   {{"amount", amount}, {"bonus", bonus}});
    };
    const std::vector<SqlRow> before = income_view_rows(db);
    // Makes the figures of the months without the bonus wrong on purpose. A sum of 5000 becomes
    // 1005000. If the saves leave it alone, taking the million off again gives 5000, but if they
    // recount it to 5000, the result is -995000 and the last check fails.
    mark(1'000'000);

    struct Case {
        QString tree_item, code;
    };
    // The B1 item goes first, and its save must leave the marked months alone as well.
    for (const auto& [tree_item, code] : {Case{"[B1]", an_item("B1")}, Case{"[A2]", bonus}}) {
        auto sheet = open("职工薪资项目", tree_item);
        Grid list = sheet.grid("dw_grid");
        sheet.click("pb_modify");
        list.click(list.row_of("item_cd", code), "flg_4");
        save(sheet);
        sheet.close();
    }
    mark(-1'000'000);
    EXPECT_NE(income_view_rows(db), before);
    EXPECT_EQ(income_view_rows(db), income_recount(db));
}

TEST_F(Codes, APayrollItemWithoutATypeIsListedAtTheRoot) {
    auto sheet = open("职工薪资项目");
    // No tree item has been clicked, and unlike the sheets that ask for a category this one takes
    // the row. It is then listed at the root and not under [A1].
    add(sheet, "X1", "甲");
    save(sheet);
    EXPECT_THAT(sheet.click_item("tv_1", "[A1]").grid("dw_grid").texts("name"), Not(Contains("甲")));
    EXPECT_EQ(sheet.click_item("tv_1", "薪资项目分类").grid("dw_grid").texts("name"), QStringList{"甲"});
}

TEST_F(Codes, ListsAndAmountsStoreWhatTheOtherModulesRead) {
    // Types the code and name in the grid, then hands the form of the same row to fill for the
    // remaining fields. Each call saves and closes its sheet, so the next starts afresh.
    const auto add_in_form = [this](const QString& entry, const QString& tree_item, const QString& name,
                                    const std::function<void(Grid)>& fill) {
        auto sheet = open(entry, tree_item);
        add(sheet, "X1", name);
        fill(sheet.select_page("tab_single", "编辑").form("dw_form"));
        save(sheet);
        sheet.close();
    };
    add_in_form("职工状态", "", "内退", [](Grid form) { form.pick("lov_flg", "离退休"); });
    add_in_form("职称代码", "经济", "统计师", [](Grid form) { form.pick("level_id", "中级"); });
    add_in_form("岗位代码", "生产工人", "铣工",
                [](Grid form) { form.type("station_month_wage", "1500.25"); });
    // All three records have the code X1, which is allowed because they are of different types.
    // 离退休 is stored as B, while the level is stored as the row_id of another record, which the
    // join turns back into 中级.
    EXPECT_EQ(
        db.lines("SELECT c.name, c.lov_flg, l.name, c.station_month_wage FROM cd_emp_lov c "
                 "LEFT JOIN cd_emp_lov l ON l.row_id = c.level_id WHERE c.item_cd = 'X1' ORDER BY c.row_id"),
        (QStringList{"内退|B||", "统计师||中级|", "铣工|||1500.25"}));

    add_in_form("职工流动类型", "", "辞退",
                [](Grid form) { form.pick("flag", "减员").pick("emp_status_id", "离职"); });
    EXPECT_EQ(db.lines("SELECT t.flag, t.flag1, s.name FROM cd_swap_type t "
                       "JOIN cd_emp_lov s ON s.row_id = t.emp_status_id WHERE t.item_cd = 'X1'"),
              QStringList{"2|N|离职"});

    add_in_form("考勤考核项目", "", "夜班", [](Grid form) {
        form.pick("payroll_item_id", "P0101").type("rate", "12.5").pick("assess_flag", "考勤");
    });
    // The choice 考勤 is stored as 0, and the rate 12.5 comes back with seven decimals.
    EXPECT_EQ(db.lines("SELECT a.assess_flag, a.rate, i.item_cd FROM cd_assess_item a "
                       "JOIN cd_payroll_item i ON i.row_id = a.payroll_item_id WHERE a.item_cd = 'X1'"),
              QStringList{"0|12.5000000|P0101"});
}

TEST_F(Codes, MovementTypesAreExportedAsTheyStandOnTheScreen) {
    auto sheet = open("职工流动类型");
    // This comment is never saved, so finding it in the file shows that the export takes the rows
    // from the screen and not from the table.
    sheet.click("pb_modify").grid("dw_grid").type(1, "comments", "未保存");
    QFile file(db.folder() + "/types.TXT");
    clerk.expect_box(testing::_, Yes).expect_file_dialog(file.fileName());
    sheet.click("pb_1");
    restore(sheet);

    ASSERT_TRUE(file.open(QFile::ReadOnly));
    // The file is in GBK, with a tab after every field, the last one included. value() gives an
    // empty string for a missing line, so a short file fails the comparison instead of going out
    // of range.
    const QStringList lines = gbk::decode(file.readAll()).split("\r\n");
    EXPECT_EQ(lines.value(0),
              "流动类型编号\t流动类型名称\t增减员标志\t是否集团内流动\t流动后职工状态\t备注\t");
    EXPECT_EQ(lines.value(1), "01\t招聘录用\t增员\tN\t在岗\t未保存\t");
}

class FirstCodes : public Codes {
protected:
    FirstCodes() : Codes(empty_company()) {}
};

TEST_F(FirstCodes, ANewCategoryTakesStationsAfterTheSharedListsAreReadAgain) {
    auto kinds = open("职工属性代码", "岗位分类");
    add(kinds, "01", "工人");
    save(kinds);
    // The category is already stored, but the tree of the stations sheet comes from the shared
    // lists, which have to be read again before 工人[01] can be clicked there.
    refresh_shared_lists();

    auto stations = open("岗位代码", "工人[01]");
    add(stations, "01", "车工");
    save(stations);
    EXPECT_EQ(
        db.lines("SELECT s.name, c.name FROM cd_emp_lov s JOIN cd_emp_lov c ON c.row_id = s.lov_type_id"),
        QStringList{"车工|工人"});
}

} // namespace
} // namespace riri
