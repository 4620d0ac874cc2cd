/*
 * Works through the sheets that keep the history records of employees and checks in the database
 * which saves also change the employee's own row in hr_emp. A typical test opens a sheet at a row
 * of the employee list with open_at, keeps the number it returns, then adds, modifies or removes a
 * record and saves. It reads hr_emp back through stored, so that a stale list on the screen cannot
 * hide a wrong result. Several tests alter tables or rows behind the open sheet to make a copy
 * fail or to prove where a value comes from.
 */
#include "employees/record_sheet_test.h"

namespace riri {
namespace {

using testing::HasSubstr;

class History : public RecordSheetTest {};

TEST_F(History, EverySheetAddsModifiesAndDeletesARecordOfTheChosenEmployee) {
    const struct {
        const char* entry;
        QString table;
        // True where saving a record may also write to hr_emp, so the employee's row is not
        // expected to stay the same.
        bool copies;
    } sheets[] = {
        {"职工履历档案", "hr_emp_resume", false},    {"职工出国档案", "hr_emp_abroad", false},
        {"其它变更档案", "hr_emp_variation", false}, {"社会关系档案", "hr_emp_relation", false},
        {"职工奖惩档案", "hr_emp_ep", false},        {"职工合同档案", "hr_emp_contract", true},
        {"职工职称档案", "hr_emp_duty", true},       {"职工职务档案", "hr_emp_postn", true},
        {"职工学历档案", "hr_emp_education", true},  {"职工工资档案", "hr_emp_payroll_variation", true},
    };
    for (const auto& [entry, table, copies] : sheets) {
        SCOPED_TRACE(entry);
        const QString number = open_at(entry, 1);
        const QString before = stored(number, "*");
        // Gives the employee number of each record in the table with this remark. Comparing with a
        // list of one number therefore proves both the owner and that the record was stored once.
        const auto remarked = [&](const QString& remark) {
            return db.lines("SELECT e.emp_num FROM " + table +
                                " r JOIN hr_emp e ON e.row_id = r.emp_id "
                                "WHERE r.comments = :remark",
                            {{"remark", remark}});
        };

        add().type("comments", "初稿");
        EXPECT_EQ(form().text("emp_id"), employees().text("name"));
        EXPECT_FALSE(form().is_editable("emp_id"));
        save();
        EXPECT_EQ(remarked("初稿"), QStringList{number});
        sheet().inspect(table + "_browsing");

        // This modification is given up again; it is there for the inspection of the editing
        // state.
        modify(1);
        sheet().inspect(table + "_editing");
        restore();
        // The record just added is taken to be the last row, here and at the removal below.
        modify(records().row_count()).type("comments", "定稿");
        save();
        EXPECT_EQ(remarked("定稿"), QStringList{number});
        remove(records().row_count());
        EXPECT_EQ(remarked("定稿"), QStringList{});
        if (!copies) {
            EXPECT_EQ(stored(number, "*"), before);
        }
    }
}

TEST_F(History, ContractsTitlesAndPostsReachTheEmployeeOnlyWithALaterDate) {
    const struct {
        const char* entry;
        // The record and the employee may name the date differently: a title's end_dt is compared
        // with and copied to the employee's duty_dt, whereas a contract uses sign_dt on both
        // sides.
        QString code, code_table, record_date, employee_date, first, second;
    } sheets[] = {
        {"职工合同档案", "contract_type_id", "cd_contract_type", "sign_dt", "sign_dt", "劳务派遣",
         "无固定期限"},
        {"职工职称档案", "duty_id", "cd_emp_lov", "end_dt", "duty_dt", "助理会计师", "高级会计师"},
        {"职工职务档案", "postn_id", "cd_emp_lov", "start_dt", "postn_dt", "班组长", "厂长"},
    };
    for (const auto& rule : sheets) {
        SCOPED_TRACE(rule.entry);
        const QString number = open_at(rule.entry, 2);
        // Kept to show that copying into hr_emp leaves the employee's change stamp and
        // modification count alone.
        const QString stamp = stored(number, "last_upd, last_upd_by, modification_num");
        // Cuts the nine characters of " 00:00:00" from the end, so "1990-05-01 00:00:00" is
        // compared as "1990-05-01". A date has to be stored by then, or the cut would eat into the
        // name.
        const auto held = [&] {
            return stored(number, name_of(rule.code, rule.code_table) + ", " + rule.employee_date).chopped(9);
        };
        const auto record = [&](const QString& code, const QString& date) {
            add().pick(rule.code, code).type(rule.record_date, date);
            save();
            return held();
        };

        // The list was read before this, so the rule has to go by what is stored.
        db.execute("UPDATE hr_emp SET " + rule.employee_date + " = NULL");
        // With no date stored, the first record is copied. After that the same day, the day before
        // and an empty date all leave the employee unchanged, so the comparison is strict.
        EXPECT_EQ(record(rule.first, "1990.05.01"), rule.first + "|1990-05-01");
        for (const char* not_later : {"1990.05.01", "1990.04.30", ""})
            EXPECT_EQ(record(rule.second, not_later), rule.first + "|1990-05-01") << not_later;

        remove(records().row_count());
        // Moving an existing record to one day after the stored date is enough for the copy, which
        // shows that the rule holds for modified records as well as for new ones.
        modify(records().row_count()).type(rule.record_date, "1990.05.02");
        save();
        EXPECT_EQ(held(), rule.second + "|1990-05-02");
        EXPECT_EQ(employees().text(rule.code), rule.second);
        // Removing the record does not take the copied values back from the employee.
        remove(records().row_count());
        EXPECT_EQ(held(), rule.second + "|1990-05-02");
        EXPECT_EQ(stored(number, "last_upd, last_upd_by, modification_num"), stamp);
    }
}

TEST_F(History, ThePayChangeSavedLastSetsTheWagesToTheCent) {
    const QString number = open_at("职工工资档案", 2);
    const QString wages = name_of("wage_level_id") + ", level_wage, station_wage";
    add().pick("wage_level_id", "九级").type("level_wage", "1234.56").type("station_wage", "0.07");
    // A date far in the past does not hold this copy back: for wages the last save counts, not the
    // latest date.
    form().type("swap_dt", "1980.01.01");
    save();
    EXPECT_EQ(stored(number, wages), "九级|1234.56|0.07");
    remove(records().row_count());
    EXPECT_EQ(stored(number, wages), "九级|1234.56|0.07");

    // Turning to another employee in the middle of a modification takes the copy along.
    modify(1);
    // Nothing has been typed yet, so turning to the third employee raises no question. From here
    // on a save must reach this employee and leave the first one alone.
    const QString other = choose(3);
    form().type("level_wage", "99.99");
    // This search matches nobody and still stands during the save, so the copy cannot rely on the
    // employee being listed. Once it is cleared, the list must show the new wage.
    sheet().grid("uo_1.dw_editfilter").type("srm", "查无此人");
    save();
    EXPECT_EQ(stored(other, "level_wage"), "99.99");
    EXPECT_EQ(stored(number, wages), "九级|1234.56|0.07");
    sheet().grid("uo_1.dw_editfilter").type("srm", "");
    EXPECT_THAT(employees().text(3, "level_wage").toStdString(), HasSubstr("99.99"));
}

TEST_F(History, TurningToAnotherEmployeeAsksBeforeItDropsAChange) {
    const QString give_up = "确定要放弃所作的修改吗?";
    const QString number = open_at("职工工资档案", 2);
    const QString other_name = employees().text(3, "name");
    modify(1).type("level_wage", "11.11");
    clerk.expect_box(give_up, No);
    // `choose` returns the number of the employee who is current afterwards; after a No that is
    // still the first one.
    EXPECT_EQ(choose(3), number);

    Grid search = sheet().grid("uo_1.dw_editfilter");
    clerk.expect_box(give_up, No);
    // Searching for the other name would also turn to another employee. A No empties the search
    // field, keeps the list where it was and leaves the typed 11.11 ready to be saved.
    search.type("srm", other_name.left(1));
    EXPECT_EQ(search.text("srm"), "");
    EXPECT_EQ(employees().text("emp_num"), number);
    save();
    EXPECT_EQ(stored(number, "level_wage"), "11.11");

    modify(1).type("level_wage", "22.22");
    clerk.expect_box(give_up, Yes);
    choose(3);
    EXPECT_EQ(form().text("emp_id"), other_name);
    save();
    // The record with 11.11 is the one below 100; a second would mean that the abandoned 22.22, or
    // a change to the other employee's record, had been stored.
    EXPECT_EQ(db.count("hr_emp_payroll_variation WHERE level_wage < 100"), 1);
    EXPECT_EQ(stored(number, "level_wage"), "11.11");
}

TEST_F(History, TheEducationSavedLastBecomesTheEmployeesButSparesTheSchool) {
    // Known starting values make each effect visible: the school must survive, the count must go
    // from 4 to 5, and the empty last_upd_by must be filled by the save.
    db.execute("UPDATE hr_emp SET school_id = '夜校', modification_num = 4, last_upd_by = NULL");
    const QString number = open_at("职工学历档案", 2);
    const QString education = name_of("education_id") + ", " + name_of("specialty_id") +
                              ", school_id, graduate_dt, modification_num, last_upd_by";

    // The record's attrib_02 is what arrives in the employee's specialty_id.
    add().pick("education_id", "初中").pick("attrib_02", "会计学").type("graduate_dt", "1970.07.01");
    save();
    EXPECT_EQ(stored(number, education), "初中|会计学|夜校|1970-07-01 00:00:00|5|admin");
    EXPECT_EQ(employees().text("specialty_id"), "会计学");

    // Emptied fields are copied as well, so specialty and date disappear from the employee. The
    // count rises to 6 with this save and stays there when the record is removed.
    modify(records().row_count()).pick("attrib_02", "[ 空 ]").type("graduate_dt", "");
    save();
    remove(records().row_count());
    EXPECT_EQ(stored(number, education), "初中||夜校||6|admin");
}

TEST_F(History, ACopyThatFailsTakesTheRecordBackAndIsNotWrittenLater) {
    const QString number = open_at("职工工资档案", 2);
    const QString before = stored(number, "*");
    const auto changes = db.count("hr_emp_payroll_variation");
    // The partial index admits a single employee with a level_wage of 7, and 100001 already has
    // it. The record itself can be written, but copying its 7 to the chosen employee violates the
    // index.
    db.execute("UPDATE hr_emp SET level_wage = 7 WHERE emp_num = '100001';"
               "CREATE UNIQUE INDEX one_at_seven ON hr_emp (level_wage) WHERE level_wage = 7");

    add().type("level_wage", "7");
    clerk.expect_box("是否保存数据？", Yes).expect_box(testing::_);
    sheet().click("pb_save");
    // The record and the copy stand or fall together, so the new record must be gone too.
    EXPECT_EQ(db.count("hr_emp_payroll_variation"), changes);
    EXPECT_FALSE(sheet().is_enabled("dw_2") || sheet().is_enabled("uo_1"));

    // A later save for another employee must not carry the failed copy with it; the first
    // employee's whole row is compared to prove that.
    restore();
    choose(3);
    modify(1);
    save();
    EXPECT_EQ(stored(number, "*"), before);
}

TEST_F(History, AnEmployeeRowThatCannotBeReadStopsTheSaveAndNamesTheNumber) {
    const QString number = open_at("职工学历档案", 2);
    const auto records = db.count("hr_emp_education");
    add().pick("education_id", "初中");
    // Without the table the employee's row cannot be read, and the save must stop before it adds a
    // record.
    db.execute("ALTER TABLE hr_emp RENAME TO hr_emp_away");
    save("检索员工信息表(编号：" + number.toStdString() + ")修改次数失败!");
    EXPECT_EQ(db.count("hr_emp_education"), records);
}

TEST_F(History, ARecordNeedsAnEmployeeAndStartsFromTheirFacts) {
    // No employee has been chosen on this sheet yet, so adding is refused.
    open("职工合同档案");
    clerk.expect_box("请选择职工!");
    sheet().click("pb_add");

    // Unit and station are looked up by name because their row ids are needed; the cross join
    // gives one newcomer as long as each name occurs once.
    db.execute("INSERT INTO hr_emp (row_id, emp_num, name, org_unit_id, station_id) "
               "SELECT 'new', '0', '新来的', u.row_id, s.row_id FROM cd_org_unit u, cd_emp_lov s "
               "WHERE u.name = '装配车间' AND s.name = '焊工'");
    sheet().click_item("tv_1", workshop);
    add().type("contract_period", "3").double_click(1, "contract_type_id");
    Screen picker = clerk.dialog();
    picker.grid("dw_1").click_row(3);
    picker.click("pb_ok");
    // After a pick the cursor moves on to the next field.
    EXPECT_EQ(form().current_column(), "sign_dt");
    save();
    // The record took over name, unit and station from the employee without being given them.
    EXPECT_EQ(records().text("emp_id") + records().text("org_unit_id") + records().text("staton_id"),
              "新来的装配车间焊工");
    EXPECT_EQ(stored("0", name_of("contract_type_id", "cd_contract_type") + ", contract_period"),
              "劳务派遣|3");

    db.execute("UPDATE hr_emp SET name = '改了名' WHERE emp_num = '100042'");
    open_at("职工出国档案", 2);
    EXPECT_EQ(add().text("postn_id"), "主任");
    EXPECT_EQ(form().text("emp_id"), "改了名");
    form().double_click(form().current_row(), "postn_id");
    restore();
}

TEST_F(History, ARewardsUnitIsPickedOnlyWhileEditing) {
    open_at("职工奖惩档案", 2);
    EXPECT_EQ(add().text("unit_name"), "装配车间");
    form().click("b_new");
    clerk.dialog().click_item("tv_1", "青禾集团 > 二厂").click("pb_ok");
    // Cancelling the second picker has to leave the unit chosen in the first.
    form().click("b_new");
    clerk.dialog().click("pb_cancel");
    save();
    EXPECT_EQ(records().text("unit_name"), "二厂");

    // Outside editing the button is still clicked, but it must not open the picker window.
    sheet().select_page("tab_single", "编辑");
    form().click("b_new");
    EXPECT_FALSE(clerk.is_open("w_cd_get_org_unit"));
}

TEST_F(History, OnlyTheIdentityCardOfAChangedRelationIsChecked) {
    open_at("社会关系档案", 2);
    add().type("name", "王母").type("idcard_num", "1234567890123456");
    save("身份证号(1234567890123456)输入有误");
    // A trailing ideographic space makes an otherwise acceptable number of 18 characters fail; the
    // same number without it is saved.
    form().type("idcard_num", "12345678901234567X\u3000");
    save("输入有误");
    form().type("idcard_num", "12345678901234567X");
    save();
    // A relation without a card number passes.
    add().type("name", "王父");
    save();

    // Every stored number becomes unacceptable, and turning to another employee and back makes the
    // sheet read them. The removal must still go through, since no card was changed in the sheet.
    db.execute("UPDATE hr_emp_relation SET idcard_num = '123'");
    choose(1);
    choose(2);
    remove(records().row_count());
    EXPECT_EQ(db.count("hr_emp_relation WHERE name = '王父'"), 0);
}

} // namespace
} // namespace riri
