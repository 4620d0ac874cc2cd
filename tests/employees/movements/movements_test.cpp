/*
 * Plays a clerk who enters personnel movements on the screen, then reads the outcome from the
 * database: hr_emp tells where the employee stands, hr_emp_swap which movements were recorded. A
 * test opens the sheet with open or open_at, fills in dw_form and saves, for some movement types
 * by way of a dialog that asks for a new employee number. Message boxes have to be announced
 * before the click that raises them, which save, restore and remove do for their own. Employees
 * who have left one unit without reaching another are picked up from a second list, dw_3.
 */
#include "employees/record_sheet_test.h"

namespace riri {
namespace {

using testing::Contains;
using testing::Not;

class Movements : public RecordSheetTest {
protected:
    static inline const QString entry = "职工流动档案";

    /// "unit|status|category|station"
    QString standing_of(const QString& emp_num) {
        // A reference that is null gives an empty part, so "|在岗||" is an employee at work who has
        // no unit, category or station.
        return stored(emp_num, name_of("org_unit_id", "cd_org_unit") + ", " + name_of("emp_status_id") +
                                   ", " + name_of("emp_type_id") + ", " + name_of("station_id"));
    }
    /// "type|from|to|new station" of each movement after the hiring.
    QStringList movements_of(const QString& emp_num) {
        // Ordering by row_id puts the hiring first, where mid(1) drops it. An employee with no row
        // beyond that one gives an empty list.
        return db
            .lines("SELECT " + name_of("swap_type_id", "cd_swap_type") + ", " +
                       name_of("from_unit_id", "cd_org_unit") + ", " + name_of("to_unit_id", "cd_org_unit") +
                       ", " + name_of("to_station_id") +
                       " FROM hr_emp_swap WHERE emp_id = (SELECT row_id FROM hr_emp WHERE emp_num = :number)"
                       " ORDER BY row_id",
                   {{"number", emp_num}})
            .mid(1);
    }

    /// Leaves the type, so that its rules run.
    void choose_type(const QString& type) { form().pick("swap_type_id", type).click("swap_dt"); }
    // The number dialog must already be open, raised by a type that asks for a number or by a
    // save.
    void give_number(const QString& number) { clerk.dialog().type("sle_new_empnum", number).click("pb_ok"); }
    void add_movement(const QString& type) {
        add().type("swap_dt", "2025.03.10");
        choose_type(type);
    }
    // The category goes in before the station because it narrows the stations on offer, so the
    // station given here has to be one for 生产工人.
    void send_to(const QString& unit, const QString& station) {
        form().pick("to_unit_id", unit).pick("attrib_02", "生产工人").pick("to_station_id", station);
    }
    // The employees who were transferred out and have not arrived anywhere yet.
    Grid pending() { return sheet().grid("dw_3"); }
};

TEST_F(Movements, ATransferInTwoStepsEndsInAnotherUnitUnderANewNumberOrNotAtAll) {
    const QString number = open_at(entry, 3);
    // Compared again at the end: neither half of the transfer may touch these two columns of the
    // employee's row.
    const QString stamp = stored(number, "last_upd, modification_num");
    sheet().inspect("w_hr_emp_swap_unit");
    // No destination is given, so the save takes the employee out of the workshop and leaves them
    // waiting.
    add_movement("集团内调出");
    save();
    EXPECT_EQ(standing_of(number), "|在岗||");
    EXPECT_THAT(employees().texts("emp_num"), Not(Contains(number)));

    sheet().click_item("tv_1", "组织机构");
    EXPECT_FALSE(sheet().is_visible("dw_2"));
    pending().click_row(pending().row_of("emp_num", number));
    sheet().inspect("w_hr_emp_swap_pending");
    add_movement("集团内调入");
    EXPECT_EQ(clerk.dialog().inspect().text("sle_old_empnum"), number);
    give_number("100001");
    form().click("b_new");
    clerk.dialog().click_item("tv_1", "青禾集团 > 二厂 > 铸造车间").click("pb_ok");
    form().pick("attrib_02", "生产工人").pick("to_station_id", "焊工");
    sheet().inspect("w_hr_emp_swap_adding");

    // The second box may have any text. This save is refused, and the checks below show that
    // neither the employee nor the movements changed.
    clerk.expect_box("是否保存数据？", Yes).expect_box(testing::_);
    sheet().click("pb_save");
    EXPECT_EQ(standing_of(number), "|在岗||");
    EXPECT_EQ(movements_of(number), QStringList{"集团内调出|装配车间||"});

    // The refused save leaves the number dialog open again. The blanks around the new number must
    // not be stored, since the employee is looked up as "200001" below.
    give_number(" 200001 ");
    send_to("维修车间", "电工");
    save();
    EXPECT_EQ(standing_of("200001"), "维修车间|在岗|生产工人|电工");
    // The arrival also completes the departure: its empty destination, "装配车间||" above, now names
    // the unit and station reached. The arrival in turn starts from the unit that was left,
    // although the employee had none while waiting.
    EXPECT_EQ(movements_of("200001"),
              (QStringList{"集团内调出|装配车间|维修车间|电工", "集团内调入|装配车间|维修车间|电工"}));
    EXPECT_EQ(db.count("hr_emp_swap WHERE swap_dt = :day AND to_unit_name LIKE '%维修车间'",
                       {{"day", QDate(2025, 3, 10)}}),
              2);
    EXPECT_EQ(stored("200001", "last_upd, modification_num"), stamp);
    EXPECT_THAT(pending().texts("emp_num"), Not(Contains("200001")));
}

TEST_F(Movements, AnArrivalThatFailsAtItsLastWriteAndIsGivenUpLeavesNoTrace) {
    open(entry);
    const Row waiting = pending().row_of("emp_status_id", "在岗");
    const QString number = pending().click_row(waiting).text("emp_num");
    const QStringList before = movements_of(number);
    // The arrival may name a unit, but then the movement that has waited since 1 March may not.
    db.execute("CREATE UNIQUE INDEX once ON hr_emp_swap (emp_id) "
               "WHERE to_unit_id IS NOT NULL AND swap_dt >= '2025-03-01 00:00:00'");

    add_movement("集团内调入");
    give_number("200001");
    send_to("华东办事处", "焊工");
    // The index lets the arrival itself in and rejects the destination written to the earlier
    // departure, so the failure comes after part of the work is done.
    clerk.expect_box("是否保存数据？", Yes).expect_box(testing::_);
    sheet().click("pb_save");
    restore();

    // A successful save for somebody else follows before the check, because it would also commit
    // any write left over from the failed one.
    sheet().click_item("tv_1", workshop);
    const QString other = choose(3);
    add_movement("集团内调出");
    send_to("铸造车间", "钳工");
    save();
    EXPECT_EQ(standing_of(other), "铸造车间|在岗|生产工人|钳工");
    EXPECT_EQ(standing_of(number), "|在岗||");
    EXPECT_EQ(movements_of(number), before);
}

TEST_F(Movements, TheTypeDecidesWhatIsFilledOpenAndAskedFor) {
    // This type has the status of 辞职 but other flags, which fill in neither side and open both
    // unit names.
    db.execute("INSERT INTO cd_swap_type (row_id, item_cd, name, flag, flag1, emp_status_id) "
               "SELECT 'other', '99', '其他', '0', 'y', emp_status_id FROM cd_swap_type WHERE name = '辞职'");
    // "filled" is the side that takes over the employee's present unit and station, "open" lists
    // the columns that can be edited, and "asks" tells whether the number dialog appears.
    const struct {
        const char* type;
        QString filled, open;
        bool asks;
    } rules[] = {
        {"集团内调入", "from", "to_unit_id", true}, {"集团内调出", "from", "to_unit_id", false},
        {"岗位调整", "from", "to_unit_id", true},   {"招聘录用", "to", "from_unit_name", false},
        {"辞职", "from", "to_unit_name", true},     {"其他", "", "from_unit_name to_unit_name", false},
    };
    open_at(entry, 1);
    add();
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.type);
        choose_type(rule.type);
        // Cancelling the dialog keeps the type, so the form can still be checked against its rule.
        if (rule.asks)
            clerk.dialog().click("pb_cancel");
        for (const QString side : {"from", "to"}) {
            const bool filled = side == rule.filled;
            EXPECT_EQ(form().text(side + "_unit_id"), filled ? "装配车间" : "");
            EXPECT_EQ(form().text(side + "_unit_name").endsWith("装配车间"), filled);
            EXPECT_EQ(form().text(side + "_station_id"), filled ? "单位负责人" : "");
            for (const QString& column : {QString(side + "_unit_id"), QString(side + "_unit_name")})
                EXPECT_EQ(form().is_editable(column), rule.open.contains(column)) << column.toStdString();
        }
        EXPECT_EQ(form().is_shown("b_new"), rule.open == "to_unit_id");
    }

    // The category limits the stations of the destination only. The station that was left keeps
    // its name although it is not among the choices.
    choose_type("集团内调出");
    form().pick("attrib_02", "营销人员");
    EXPECT_EQ(form().choices("to_station_id"), (QStringList{"销售员", "售后服务员"}));
    EXPECT_EQ(form().text("from_station_id"), "单位负责人");
    restore();
}

TEST_F(Movements, SavingStraightAfterTheTypeStillRunsItsRules) {
    // A type without an employee status, which the save has to refuse.
    db.execute("INSERT INTO cd_swap_type (row_id, item_cd, name) VALUES ('none', '99', '无状态')");
    const QString number = open_at(entry, 1);
    add().type("swap_dt", "2025.03.10");
    save("流动类型");
    choose_type("无状态");
    save("职工状态");
    EXPECT_EQ(movements_of(number), QStringList{});

    // The type is picked without leaving the column, unlike in choose_type, so the save itself has
    // to run the rules first.
    form().pick("swap_type_id", "招聘录用");
    save();
    EXPECT_EQ(standing_of(number), "装配车间|在岗|管理人员|单位负责人");

    // A type that was given up must not ask for a number in the next movement.
    add().pick("swap_type_id", "辞职");
    restore();
    modify(1).type("comments", "补记").click("reason_desc");
    restore();

    add().type("swap_dt", "2025.03.11").pick("swap_type_id", "辞职");
    save();
    // The save raised the dialog and waits for it. With an empty answer the employee keeps the old
    // number, under which the row is found below.
    give_number("");
    EXPECT_EQ(standing_of(number), "|离职||");
}

TEST_F(Movements, OnlyTheLatestMovementIsAppliedAgainAndADeletionAppliesNone) {
    open_at(entry, 3);
    // Record 1 is the hiring, so these two become records 2 and 3, and 3 is the latest.
    for (const char* station : {"焊工", "电工"}) {
        add_movement("岗位调整");
        give_number("200001");
        send_to("装配车间", station);
        save();
        EXPECT_EQ(employees().text("emp_num"), "200001");
    }

    // Were record 2 applied again, the station would fall back to 焊工.
    modify(2).type("comments", "补记");
    save();
    EXPECT_EQ(standing_of("200001"), "装配车间|在岗|生产工人|电工");

    modify(3).pick("to_station_id", "车工");
    // The filter hides the employee from the list before the save, which must still reach the
    // right one.
    sheet().grid("uo_1.dw_editfilter").type("srm", "查无此人");
    save();
    EXPECT_EQ(standing_of("200001"), "装配车间|在岗|生产工人|车工");
    sheet().grid("uo_1.dw_editfilter").type("srm", "");

    choose(employees().row_of("emp_num", "200001"));
    // Deleting the latest record does not bring back the station before it.
    remove(3);
    EXPECT_EQ(standing_of("200001"), "装配车间|在岗|生产工人|车工");

    // The rules of a modified movement go by its own employee.
    modify(1);
    // Another employee is chosen while the modification is open. The station left and the saved
    // result must both be those of the newly chosen one.
    const QString head = choose(1);
    choose_type("退休");
    EXPECT_EQ(form().text("from_station_id"), "单位负责人");
    form().pick("to_unit_id", "一厂");
    save();
    EXPECT_EQ(standing_of(head), "一厂|退休|管理人员|");
}

TEST_F(Movements, TheyCanBeQueriedAndPrinted) {
    open_at(entry, 3);
    sheet().click("pb_print");
    clerk.dialog().inspect("w_hr_emp_swap_preview").close();
    sheet().click("pb_query");
    Screen query = clerk.dialog();
    query.double_click_item("lv_1", "生效日期");
    // The range is wide enough to take in the hiring, the one record the box below announces.
    query.grid("dw_filter").pick("where", "介于").type("colvalue1", "19500101").type("colvalue2", "20300101");
    clerk.expect_box(testing::HasSubstr("共有1条记录"), Yes);
    query.click("pb_ok");
    // After the query, choosing an employee still narrows the records to that employee's own. The
    // emp_id column shows the name.
    choose(4);
    EXPECT_EQ(records().texts("emp_id"), QStringList{employees().text("name")});
}

} // namespace
} // namespace riri
