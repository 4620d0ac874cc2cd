#include "bare_driver.h"
#include "base/payroll/payroll_figures.h"
#include "payroll_firm.h"
#include "runtime/db/sql_text.h"

#include <QFile>

namespace riri {
namespace {

/// Every round starts on empty run tables. The items with a standard are income, so that a save sums them
/// too.
class Saving : public PayrollFirm {
protected:
    Saving() { db.execute("UPDATE cd_payroll_item SET flg_4 = 'Y' WHERE flg_1 = 'Y'"); }

    Milliseconds pay_anew(const Unit& paid) {
        remove_runs();
        const Milliseconds time = pay(paid);
        expect_stored_income(paid);
        return time;
    }

    /// The database storing the rows of the last save in the least time that it takes: a floor that sent
    /// them one by one, as the program may, would hide the cost of that.
    Milliseconds load_saved_rows(const Unit& paid, BareDriver& bare) {
        bare.copy_for_loading(saved_tables, BareDriver::Into::LeastChecked);
        if (db.dbms() == Dbms::SQLite)
            empty_saved_tables();
        std::int64_t rows = 0;
        const Milliseconds time = time_of([&] { rows = bare.load_copy(); });
        expect_stored_run(paid);
        expect_stored_income(paid);
        std::int64_t saved_rows = 0;
        for (const std::string& table : saved_tables)
            saved_rows += db.count(QString::fromStdString(table));
        EXPECT_EQ(rows, saved_rows);
        return time;
    }

    void compare_with_loading(const Unit& paid, double limit, int rounds) {
        const auto bare = BareDriver::connect(db.settings());
        compare({.work = [&] { return pay_anew(paid); },
                 .floor = [&] { return load_saved_rows(paid, *bare); },
                 .limit = limit,
                 .rounds = rounds});
    }

    /// The figures summed from the run: the income of each of its employees, and their head count.
    void expect_stored_income(const Unit& paid) {
        const SqlArguments of_unit{{"unit", id_of(paid)}};
        EXPECT_EQ(
            db.value("SELECT sum(sum_value) FROM hr_emp_payroll_month WHERE org_unit_id = :unit", of_unit),
            Value(total_standards(paid)));
        EXPECT_EQ(
            db.value("SELECT sum(emp_count) FROM hr_payroll_month_stat WHERE org_unit_id = :unit", of_unit),
            Value(paid.employees));
    }

private:
    /// What a save writes: the run, and the income summed from it.
    static inline const std::vector<std::string> saved_tables = {
        "hr_org_payroll",       "hr_emp_payroll",        "hr_emp_payroll_item", "hr_payroll_stat_year",
        "hr_emp_payroll_month", "hr_payroll_month_stat", "hr_emp_payroll_year"};

    void empty_saved_tables() {
        remove_runs();
        db.execute("DELETE FROM hr_emp_payroll_year; DELETE FROM hr_payroll_month_stat; "
                   "DELETE FROM hr_emp_payroll_month; DELETE FROM hr_payroll_stat_year");
    }
};

class NewRun : public Saving {
protected:
    const Unit unit = add_paid_unit("一厂", 2'000);
};

TEST_F(NewRun, save) {
    compare_with_loading(unit, 3, 7);
    report_peak_memory(400);
}

/// How many floors the save of a large run may take.
double large_run_limit() {
    return TestDatabase::dbms() == Dbms::PostgreSQL ? 2.5 : 2.0;
}

/// A unit of so many employees, whose run is to be saved within so much memory at the peak.
template <int employees, int megabytes>
class LargeNewRun : public NewRun {
protected:
    void save_large_run() {
        compare_with_loading(large_unit, large_run_limit(), 3);
        report_peak_memory(megabytes);
    }

    const Unit large_unit = add_paid_unit("二厂", employees);
};

using RunOf20000 = LargeNewRun<20'000, 400>;
using RunOf50000 = LargeNewRun<50'000, 800>;

TEST_F(RunOf20000, save_20000) {
    save_large_run();
}

TEST_F(RunOf50000, save_50000) {
    save_large_run();
}

/// The first save of a year, of a unit of so many employees on a company made for it, whose year table was
/// analyzed while empty, as a new company's is. Every round is a process of its own on a fresh database:
/// in one process the rounds after the first would find the year's rows in place, and what the program and
/// the database worked out for the first.
template <int employees, int megabytes>
class FirstSaveOfYear : public Saving {
protected:
    void save_first() {
        if (is_round()) {
            const auto bare = BareDriver::connect(db.settings());
            hand_back_round(medians_of({.work = [&] { return pay_anew(unit); },
                                        .floor = [&] { return load_saved_rows(unit, *bare); },
                                        .rounds = 1}));
            return;
        }
        const ProcessMedians medians = medians_of_processes(3);
        print_line("", medians, large_run_limit());
        report_memory(medians.megabytes, megabytes);
    }

    /// Only a round makes the unit. Adding it has PostgreSQL count what the tables hold, the year's while it
    /// is still empty.
    const Unit unit = is_round() ? add_paid_unit("一厂", employees) : Unit{};
};

using FirstRunOf20000 = FirstSaveOfYear<20'000, 400>;
using FirstRunOf50000 = FirstSaveOfYear<50'000, 800>;

TEST_F(FirstRunOf20000, save_20000_first) {
    save_first();
}

TEST_F(FirstRunOf50000, save_50000_first) {
    save_first();
}

/// 添加 alone, against reading what it makes the run from.
TEST_F(RunOf20000, add_20000) {
    const auto add = [&] {
        Screen sheet = clerk.open("工资保险", "职工月工资");
        sheet.click_item("tv_1", large_unit.name).enter("em_month", month);
        const Milliseconds time = time_of([&] { sheet.click("pb_add"); });
        const DataStore& grid = sheet.grid("dw_edit").control();
        EXPECT_EQ(grid.RowCount(), large_unit.employees);
        Decimal::Result standards = 0;
        for (Row row = 1; row <= grid.RowCount(); ++row)
            for (int item = 1; item <= items / 2; ++item)
                standards = standards + grid.GetItem(row, QString("p0%1").arg(100 + item)).decimal();
        EXPECT_EQ(standards.value(), total_standards(large_unit));
        clerk.expect_box("窗口将被关闭，关闭前是否保存数据？", No);
        sheet.close();
        return time;
    };
    const auto bare = BareDriver::connect(db.settings());
    const Value unit_id = id_of(large_unit);
    const std::string sources[] = {
        select_of("d_cd_payroll_cfg_item_current",
                  {{"as_org_unit_id", unit_id}, {"as_payroll_cfg_type", "A1"}}),
        select_of("d_pr_emp_list_unit_a", {{"as_org_unit_id", unit_id}}),
        select_of("d_pr_wages_grade_amounts_a", {{"as_org_unit_id", unit_id}}),
        select_of("d_aa_org_assess_for_payroll",
                  {{"as_org_unit", unit_id}, {"ai_year", 2025}, {"ai_month", 3}}),
        select_of("d_aa_review_item_for_payroll",
                  {{"as_org_unit", unit_id}, {"ai_year", 2025}, {"ai_month", 3}}),
    };
    const auto read_sources = [&] {
        return time_of([&] {
            std::int64_t rows = 0;
            for (const std::string& source : sources)
                rows += bare->read(source);
            EXPECT_EQ(rows, items + large_unit.employees * (1 + items / 2) + 1);
        });
    };
    compare({.work = add, .floor = read_sources, .limit = 2.5, .rounds = 3});
}

/// Every round opens its sheet anew, so that nothing is left from the round before.
class SavedRun : public NewRun {
protected:
    void SetUp() override {
        NewRun::SetUp();
        pay(unit);
        let_database_settle();
    }

    QString run_of(const Unit& paid) {
        return db
            .value("SELECT row_id FROM hr_org_payroll WHERE org_unit_id = :unit", {{"unit", id_of(paid)}})
            .text();
    }

    /// Whether a floor reads each employee's bank account too, as the bank list shows it.
    enum class Lines { Names, NamesAndAccounts };

    /// Against reading what the sheet shows of the unit's run and the ids that it keeps: each amount's
    /// employee, item and value, and each employee's id, number and name. Not each amount's own id, version
    /// and run, which the run's grid reads as well to update it by: an amount is known by its run, employee
    /// and item.
    void compare_with_reading(std::function<Milliseconds()> work, double limit, const Unit& paid,
                              Lines lines = Lines::Names) {
        const auto bare = BareDriver::connect(db.settings());
        const std::string run = sql_literal(run_of(paid)).toStdString();
        const std::string amounts =
            "SELECT emp_id, payroll_item_id, item_value FROM hr_emp_payroll_item WHERE org_payroll_id = " +
            run;
        const std::string employees =
            lines == Lines::Names
                ? "SELECT hr_emp.row_id, emp_num, name FROM hr_emp_payroll "
                  "JOIN hr_emp ON hr_emp.row_id = hr_emp_payroll.emp_id WHERE org_payroll_id = " +
                      run
                : "SELECT hr_emp.row_id, emp_num, name, accounts_num FROM hr_emp_payroll "
                  "JOIN hr_emp ON hr_emp.row_id = hr_emp_payroll.emp_id "
                  "JOIN hr_emp_accounts account ON account.emp_id = hr_emp.row_id AND current_flag = 'Y' "
                  "WHERE org_payroll_id = " +
                      run;
        const auto read = [&] {
            return time_of([&] {
                EXPECT_EQ(bare->read(amounts), paid.employees * items);
                EXPECT_EQ(bare->read(employees), paid.employees);
            });
        };
        compare({.work = std::move(work), .floor = read, .limit = limit});
    }
    void compare_with_reading(std::function<Milliseconds()> work, double limit, Lines lines = Lines::Names) {
        compare_with_reading(std::move(work), limit, unit, lines);
    }

    /// The time of choosing the unit, on whose saved run the sheet opens.
    Milliseconds open_run(const Unit& paid, int employees, const Decimal& net_pay_total) {
        Screen sheet = clerk.open("工资保险", "职工月工资").enter("em_month", month);
        const Milliseconds time = time_of([&] { sheet.click_item("tv_1", paid.name); });
        expect_whole_run(sheet.grid("dw_edit").control(), employees, net_pay_total);
        sheet.close();
        return time;
    }

    Screen open_report(const QString& entry) {
        return clerk.open("工资保险", entry)
            .click_item("tv_1", unit.name)
            .enter("em_1", month)
            .enter("em_2", "1");
    }

    /// A file with headings, parted by tabs.
    void expect_whole_run_in_file(const QString& path) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const qsizetype column = file.readLine().split('\t').indexOf(net_pay.toLatin1());
        int lines = 0;
        Decimal::Result total = 0;
        for (; !file.atEnd(); ++lines)
            total = total + Value(QString(file.readLine().split('\t').value(column))).decimal();
        EXPECT_EQ(lines, unit.employees);
        EXPECT_EQ(total.value(), total_net_pay(unit));
    }
};

TEST_F(SavedRun, open) {
    compare_with_reading([&] { return open_run(unit, unit.employees, total_net_pay(unit)); }, 10);
}

/// The run of 20,000 is ten copies of the amounts of the run of 2,000.
class LargeSavedRun : public SavedRun {
protected:
    static constexpr int copies = 10;

    void SetUp() override {
        SavedRun::SetUp();
        const QString run = run_of(unit);
        copy_run(run, 1, large_unit, 3);
        for (int copy = 0; copy < copies; ++copy)
            copy_run_rows(run, 1, copy + 1, large_unit.first - unit.first + copy * unit.employees);
        let_database_settle();
    }

    const Unit large_unit = add_paid_unit("二厂", unit.employees* copies);
};

TEST_F(LargeSavedRun, open_20000) {
    const Decimal large_net_pay = *(total_net_pay(unit) * Decimal(copies));
    const auto open_large = [&] { return open_run(large_unit, large_unit.employees, large_net_pay); };
    compare_with_reading(open_large, 8, large_unit);
    compare({.work = open_large,
             .floor = [&] { return open_run(unit, unit.employees, total_net_pay(unit)); },
             .limit = 12,
             .rounds = 3,
             .suffix = "_linear"});
    report_peak_memory(400);
}

TEST_F(SavedRun, bank_list) {
    const QString path = db.folder() + "/bank.txt";
    const auto query_and_export = [&] {
        Screen sheet = open_report("银行报盘");
        sheet.form("dw_accounts_type").pick("accounts_type_id", account_type);
        clerk.expect_box(testing::HasSubstr("需要导出标题"), Yes).expect_file_dialog(path);
        const Milliseconds time = time_of([&] { sheet.click("pb_query").click("pb_1"); });
        expect_whole_run_in_file(path);
        QFile::remove(path);
        sheet.close();
        return time;
    };
    compare_with_reading(query_and_export, 10, Lines::NamesAndAccounts);
}

TEST_F(SavedRun, slips) {
    const auto query_and_preview = [&] {
        Screen sheet = open_report("工资条打印");
        sheet.form("dw_select").pick("payroll_cfg_id", structure);
        const Milliseconds time = time_of([&] { sheet.click("pb_query").click("pb_print"); });
        Screen preview = clerk.dialog();
        EXPECT_THAT(preview.text("em_page").toStdString(), testing::MatchesRegex("1/[0-9]{3,}"));
        expect_whole_run(preview.grid("dw_print").control(), unit);
        preview.close();
        sheet.close();
        return time;
    };
    compare_with_reading(query_and_preview, 12);
}

/// Twelve months of the saved run, whose items with a standard are income.
class YearOfRuns : public SavedRun {
protected:
    void SetUp() override {
        SavedRun::SetUp();
        const QString run = run_of(unit);
        for (int copy = 1; copy <= 12; ++copy)
            if (copy != 3) {
                copy_run(run, copy, unit, copy);
                copy_run_rows(run, copy, copy, 0);
            }
        EXPECT_TRUE(refresh_all_payroll_months(db.connection()));
        let_database_settle();
    }

    /// Every tab: each employee's year, the unit's, and the unit's by month and by unit.
    void expect_year(const Screen& sheet) {
        const Decimal income = *(total_standards(unit) * Decimal(12));
        const auto expect_sum = [&](const DataStore& rows, const char* column) {
            Decimal::Result total = 0;
            for (Row row = 1; row <= rows.RowCount(); ++row)
                total = total + rows.GetItem(row, column).decimal();
            EXPECT_EQ(total.value(), income) << column;
        };
        const DataStore& employees = *sheet.grid("dw_1").control().nested_report("dw_emp", 1);
        EXPECT_EQ(employees.RowCount(), unit.employees);
        expect_sum(employees, "sum_value");

        const DataStore& units = sheet.grid("dw_2").control();
        ASSERT_EQ(units.RowCount(), 1);
        expect_sum(units, "payroll");
        EXPECT_EQ(units.GetItem(1, "emp_count").decimal(), Decimal(unit.employees));

        for (const auto& [report, rows] : {std::pair{"dw_3", 12}, std::pair{"dw_4", 1}}) {
            const DataStore& crosstab = *sheet.grid(report).control().nested_report("rep", 1);
            ASSERT_EQ(crosstab.RowCount(), rows) << report;
            expect_sum(crosstab, "val_1_g1");
            for (Row row = 1; row <= rows; ++row)
                EXPECT_EQ(crosstab.GetItem(row, "val_g1").decimal(), Decimal(unit.employees)) << report;
        }
    }
};

TEST_F(YearOfRuns, income_year) {
    const auto all_tabs = [&] {
        Screen sheet =
            clerk.open("查询统计", "工资年报表").enter("em_1", "2025年").click_item("tv_1", unit.name);
        const Milliseconds time = time_of([&] {
            for (const QString page : {"职工工资年汇总台帐", "部门工资收入汇总表", "部门工资收入分类月统计表",
                                       "部门工资收入分类统计表"})
                sheet.select_page("tab_1", page).click("pb_1");
        });
        expect_year(sheet);
        sheet.close();
        return time;
    };
    const auto bare = BareDriver::connect(db.settings());
    // A month of each employee's, and of the unit's one type and station.
    const auto read = [&] {
        return time_of([&] { EXPECT_EQ(read_kept_income(*bare, 2025), unit.employees + 12); });
    };
    compare({.work = all_tabs, .floor = read, .limit = 10, .rounds = 3});
}

/// Each item with a standard is posted to an expense account of its own against the wages payable, and the
/// net pay to an account against another.
class PostedRun : public SavedRun {
protected:
    static constexpr int standards = 20;
    static constexpr std::int64_t payable = 2000;
    static constexpr std::int64_t bank = 3000;
    static constexpr std::int64_t cards = 3001;

    PostedRun() {
        db.execute(R"(
            INSERT INTO ei_gl_sets_of_books (set_of_books_id, name) VALUES (7, '帐套');
            INSERT INTO ei_fnd_currencies (currency_code, name) VALUES ('CNY', '人民币');
            INSERT INTO ei_gl_je_source (user_je_source_name) VALUES ('工资');
            INSERT INTO ei_gl_je_categories (user_je_category_name) VALUES ('工资分配'))");
        db.execute(R"(
            INSERT INTO ei_gl_code_combinations (code_combination_id, segment1, segment2, segment3, segment4, segment5)
            SELECT 1000 + seq_num, '01', '100', CAST(5100 + seq_num AS VARCHAR(25)), '00', '0'
            FROM cd_payroll_cfg_item WHERE calc_formula IS NULL)");
        db.execute(QString(R"(
            INSERT INTO ei_gl_code_combinations (code_combination_id, segment1, segment2, segment3, segment4, segment5)
            VALUES (%1, '01', '100', '2211', '00', '0'), (%2, '01', '100', '1002', '00', '0'),
                   (%3, '01', '100', '2241', '00', '0'))")
                       .arg(payable)
                       .arg(bank)
                       .arg(cards));
        db.execute(QString(R"(
            INSERT INTO ei_payroll_glflex (row_id, org_unit_id, emp_type_id, payroll_item_id, dr_code_id, cr_code_id)
            SELECT payroll_item_id, :unit, 'worker', payroll_item_id,
                   CASE WHEN calc_formula IS NULL THEN 1000 + rule.seq_num ELSE %1 END,
                   CASE WHEN calc_formula IS NULL THEN %2 ELSE %3 END
            FROM cd_payroll_cfg_item rule JOIN cd_payroll_item item ON item.row_id = rule.payroll_item_id
            WHERE calc_formula IS NULL OR item_cd = :net_pay)")
                       .arg(bank)
                       .arg(payable)
                       .arg(cards),
                   {{"unit", id_of(unit)}, {"net_pay", net_pay}});
    }

    /// A line for each account on each side, to the cent.
    void expect_journal() {
        const Decimal wages = total_standards(unit);
        const Decimal paid = total_net_pay(unit);
        const Decimal both = *(wages + paid);
        EXPECT_EQ(db.count("ei_gl_interface"), standards + 3);
        EXPECT_EQ(db.value("SELECT sum(entered_dr) FROM ei_gl_interface"), Value(both));
        EXPECT_EQ(db.value("SELECT sum(entered_cr) FROM ei_gl_interface"), Value(both));
        const auto credit = [&](std::int64_t account) {
            return db.value(
                "SELECT entered_cr FROM ei_gl_interface WHERE segment3 = "
                "(SELECT segment3 FROM ei_gl_code_combinations WHERE code_combination_id = :account)",
                {{"account", account}});
        };
        EXPECT_EQ(credit(payable), Value(wages));
        EXPECT_EQ(credit(cards), Value(paid));
    }
};

TEST_F(PostedRun, posting) {
    const auto query_and_export = [&] {
        db.execute("DELETE FROM ei_gl_interface");
        Screen sheet = open_hidden("ue_ei_payroll_to_erp")
                           .click_item("tv_1", unit.name)
                           .enter("em_1", month)
                           .enter("em_2", "1");
        Milliseconds time = time_of([&] { sheet.click("pb_query"); });
        EXPECT_EQ(sheet.grid("dw_data").row_count(), standards + 3);
        sheet.form("dw_mform")
            .pick("set_of_books_id", "帐套")
            .pick("user_je_category_name", "工资分配")
            .pick("user_je_source_name", "工资");
        clerk.expect_box("确定要导出数据到ERP总帐接口表中吗？", Yes)
            .expect_box("数据已成功导至ERP总帐接口表中！");
        time += time_of([&] { sheet.click("pb_1"); });
        sheet.close();
        expect_journal();
        return time;
    };
    const auto bare = BareDriver::connect(db.settings());
    const std::string summary = select_of("d_ei_payrollstat_glflex", {{"as_parent_unit_id", id_of(unit)},
                                                                      {"ai_year", 2025},
                                                                      {"ai_month", 3},
                                                                      {"ai_quarter", 1},
                                                                      {"as_payroll_type", "A1"}});
    const auto read_and_insert = [&] {
        bare->copy_for_loading({"ei_gl_interface"}, BareDriver::Into::Tables);
        db.execute("DELETE FROM ei_gl_interface");
        const Milliseconds time = time_of([&] {
            EXPECT_EQ(bare->read(summary), standards + 3);
            EXPECT_EQ(bare->load_copy(), standards + 3);
        });
        expect_journal();
        return time;
    };
    compare({.work = query_and_export, .floor = read_and_insert, .limit = 3});
}

} // namespace
} // namespace riri
