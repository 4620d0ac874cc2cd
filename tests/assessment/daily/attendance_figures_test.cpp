#include "app/app_test.h"
#include "company/attendance_recount.h"
#include "setup/upgrade.h"

#include <random>

namespace riri {
namespace {

using testing::_;

/// Three paid employees of one unit, and two attendance items, whose records a clerk keeps around the end
/// of a month.
class AttendanceFigures : public AppTest {
protected:
    AttendanceFigures() : AppTest(empty_company()) {
        db.execute(R"(
            INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, lov_flg) VALUES ('serving', 'EMP_STATUS', '01', 'A');
            INSERT INTO hr_emp (row_id, emp_num, name, emp_status_id, work_flg) VALUES
                ('zhao', '001', '赵一', 'serving', 'Y'), ('qian', '002', '钱二', 'serving', 'Y'),
                ('sun', '003', '孙三', 'serving', 'Y');
            UPDATE hr_emp SET org_unit_id = (SELECT row_id FROM cd_org_unit);
            INSERT INTO cd_assess_item (row_id, item_cd, name, measure_unit, assess_flag) VALUES
                ('overtime', '01', '加班', '小时', '0'), ('leave', '02', '事假', '天', '0'))");
    }

    void expect_recounted(const std::string& step) {
        EXPECT_EQ(summed_attendance(db), attendance_recount(db)) << "after " << step;
    }

    /// One of the things that a clerk does to a day's records around the end of March, and its name.
    std::string step(Screen& sheet) {
        const QDate day = QDate(2024, 3, 30).addDays(std::uniform_int_distribution(0, 2)(dice));
        sheet.enter("sle_date", day.toString(Qt::ISODate));
        Grid records = sheet.grid("dw_grid");
        const std::string name = records.row_count() > 0 ? "a changed day" : "a new day";
        if (records.row_count() > 0) {
            sheet.click("pb_modify");
            change_some(sheet, records);
        } else {
            sheet.click("pb_add");
            for (Row row = 1; row <= records.row_count(); ++row)
                change(records, row, std::bernoulli_distribution(0.8)(dice));
        }
        if (std::bernoulli_distribution(0.3)(dice))
            return failed_save(sheet, name);
        save(sheet);
        return name;
    }

    /// The figures cannot be written: the records stay as they were, and the same save succeeds later, or
    /// is given up.
    std::string failed_save(Screen& sheet, const std::string& name) {
        const QStringList before = db.lines("SELECT * FROM aa_day_assess ORDER BY row_id");
        db.execute("ALTER TABLE aa_day_assess_month RENAME COLUMN assess_sum TO quantity");
        clerk.expect_box("是否保存数据？", Yes).expect_box(_);
        sheet.click("pb_save");
        db.execute("ALTER TABLE aa_day_assess_month RENAME COLUMN quantity TO assess_sum");
        EXPECT_EQ(db.lines("SELECT * FROM aa_day_assess ORDER BY row_id"), before) << name;
        expect_recounted(name + " that fails");
        if (std::bernoulli_distribution()(dice)) {
            save(sheet);
            return name + " that fails, and is saved again";
        }
        clerk.expect_box("确定要放弃所作的修改吗?", Yes);
        sheet.click("pb_restore");
        return name + " that fails, and is given up";
    }

    void save(Screen& sheet) {
        clerk.expect_box("是否保存数据？", Yes);
        sheet.click("pb_save");
    }

    /// The quantities of a row or two, perhaps with their items, or a further record of an employee.
    void change_some(Screen& sheet, Grid& records) {
        const auto some_row = [&] {
            return std::uniform_int_distribution<Row>(1, records.row_count())(dice);
        };
        if (std::bernoulli_distribution(0.3)(dice)) {
            records.click_row(some_row());
            sheet.click("pb_adddetail");
            change(records, records.current_row(), true);
        }
        for (int changed = std::uniform_int_distribution(1, 2)(dice); changed > 0; --changed)
            change(records, some_row(), true);
    }

    /// Gives the row a quantity, if asked, and perhaps an item that the employee has in no other record of
    /// the day.
    void change(Grid& records, Row row, bool quantity) {
        if (quantity) {
            const int cents = std::uniform_int_distribution(0, 99999)(dice);
            records.type(row, "assess_sum",
                         QString("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar('0')));
        }
        QStringList free{"[01] 《加班》 {小时}", "[02] 《事假》 {天}"};
        for (Row other = 1; other <= records.row_count(); ++other)
            if (other != row && records.text(other, "hr_emp_name") == records.text(row, "hr_emp_name"))
                free.removeAll(records.text(other, "assess_item_id"));
        if (!free.isEmpty() && std::bernoulli_distribution(0.8)(dice))
            records.pick(row, "assess_item_id",
                         free[std::uniform_int_distribution<qsizetype>(0, free.size() - 1)(dice)]);
    }

    std::mt19937 dice;
};

TEST_F(AttendanceFigures, AfterEveryStepOfAClerkTheMonthsEqualARecountOfTheRecords) {
    const auto seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    dice.seed(seed);
    Screen sheet = clerk.open("考勤考核", "职工日考勤").click_item("tv_unit", "总部");
    for (int done = 0; done < 16 && !HasFailure(); ++done)
        expect_recounted(step(sheet));
    EXPECT_GT(db.count("aa_day_assess_month"), 0);
}

/// The sample company's database as the program left it before the attendance statistics read summed
/// records.
class DatabaseBeforeSummedAttendance : public AppTest {
protected:
    DatabaseBeforeSummedAttendance() : AppTest(sample_company(), nobody) {
        // The summed attendance came with the second upgrade.
        db.execute("DROP TABLE aa_day_assess_month; DROP TABLE aa_day_assess_stat_month;"
                   "UPDATE sys_schema_version SET version = 1");
    }
};

TEST_F(DatabaseBeforeSummedAttendance, GetsItsSumsWhenTheProgramFirstConnects) {
    const std::int64_t records = db.count("aa_day_assess");
    ASSERT_GT(records, 10);

    clerk.start();
    log_in("admin");
    EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), current_schema_version());
    EXPECT_EQ(db.count("aa_day_assess"), records);
    const QStringList sums = summed_attendance(db);
    EXPECT_EQ(sums, attendance_recount(db));
    EXPECT_GT(sums.size(), 10);
}

} // namespace
} // namespace riri
