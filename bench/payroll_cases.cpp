#include "bare_driver.h"
#include "payroll_firm.h"
#include "runtime/db/sql_text.h"

#include <QFile>

namespace riri {
namespace {

/// Every round starts on empty run tables.
class NewRun : public PayrollFirm {
protected:
    Milliseconds pay_anew(const Unit& paid) {
        remove_runs();
        return pay(paid);
    }

    const Unit unit = add_paid_unit("一厂", 2'000);
};

TEST_F(NewRun, save) {
    const auto bare = BareDriver::connect(db.settings());
    const auto insert_same_rows = [&] {
        bare->copy({"hr_org_payroll", "hr_emp_payroll", "hr_emp_payroll_item"});
        remove_runs();
        const Milliseconds time = time_of([&] { bare->insert_copy(); });
        expect_stored_run(unit);
        return time;
    };
    compare({.work = [&] { return pay_anew(unit); }, .floor = insert_same_rows, .limit = 3});
}

class NewLargeRun : public NewRun {
protected:
    const Unit large_unit = add_paid_unit("二厂", 20'000);
};

TEST_F(NewLargeRun, save_20000) {
    compare({.work = [&] { return pay_anew(large_unit); },
             .floor = [&] { return pay_anew(unit); },
             .limit = 12,
             .rounds = 3});
    report_peak_memory(400);
}

/// Every round opens its sheet anew, so that nothing is left from the round before.
class SavedRun : public NewRun {
protected:
    void SetUp() override {
        NewRun::SetUp();
        pay(unit);
        let_database_settle();
    }

    void compare_with_reading(std::function<Milliseconds()> work, double limit) {
        const auto bare = BareDriver::connect(db.settings());
        const std::string query = "SELECT * FROM hr_emp_payroll_item WHERE org_payroll_id = " +
                                  sql_literal(db.value("SELECT row_id FROM hr_org_payroll")).toStdString();
        const auto read = [&] {
            return time_of([&] { EXPECT_EQ(bare->read(query), unit.employees * items); });
        };
        compare({.work = std::move(work), .floor = read, .limit = limit});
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
    const auto open = [&] {
        Screen sheet = clerk.open("工资保险", "职工月工资").enter("em_month", month);
        const Milliseconds time = time_of([&] { sheet.click_item("tv_1", unit.name); });
        expect_whole_run(sheet.grid("dw_edit").control(), unit);
        sheet.close();
        return time;
    };
    compare_with_reading(open, 4);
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
    compare_with_reading(query_and_export, 5);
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
    compare_with_reading(query_and_preview, 8);
}

} // namespace
} // namespace riri
