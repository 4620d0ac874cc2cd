/*
 * Drives 培训记录 through adding, changing, deleting, querying and printing class records with their
 * subjects and trainees. The fixture writes its rows straight to the database, and SetUp then
 * opens the sheet, which the helpers reach through the shared optional. A test that needs the
 * earlier classes calls query() first. The grid helpers also turn to the page of their grid, and
 * this decides which details the add and delete buttons act on.
 */
#include "app/app_test.h"
#include "base/datawindow/printing.h"
#include "driver/printout.h"

namespace riri {
namespace {

using testing::HasSubstr;

/// A clerk at 培训记录, with two classes of 装配车间 that were held before: 焊工班 with two subjects and
/// three trainees, and 电工班 with one of each.
class TrainingRecords : public AppTest {
protected:
    TrainingRecords() {
        // The order by employee number makes an index mean the same person throughout. Index 3 is
        // used too, so 装配车间 needs at least four employees.
        trainees = db.lines("SELECT e.row_id FROM hr_emp e JOIN cd_org_unit u ON u.row_id = e.org_unit_id "
                            "WHERE u.name = '装配车间' ORDER BY e.emp_num");
        for (const auto& [record, name] : {std::pair{"R1", "焊工班"}, std::pair{"R2", "电工班"}})
            db.execute("INSERT INTO hr_trn_recd (row_id, trn_name) VALUES (:id, :name)",
                       {{"id", record}, {"name", name}});
        for (const auto& [row, record, subject] :
             {std::tuple{"S1", "R1", "识图"}, std::tuple{"S2", "R1", "焊接"}, std::tuple{"S3", "R2", "布线"}})
            db.execute(
                "INSERT INTO hr_trn_subject (row_id, trn_recd_id, subject) VALUES (:id, :record, :subject)",
                {{"id", row}, {"record", record}, {"subject", subject}});
        // The third value is an index into trainees, so T1 and T4 are the same person in two
        // classes. The mark 'earlier' in last_upd_by lets a test see whether a row was written
        // again.
        for (const auto& [row, record, employee, grade] :
             {std::tuple{"T1", "R1", 0, "初级"}, std::tuple{"T2", "R1", 1, "中级"},
              std::tuple{"T3", "R1", 2, "初级"}, std::tuple{"T4", "R2", 0, "高级"}})
            db.execute(
                "INSERT INTO hr_emp_trn (row_id, trn_recd_id, emp_id, grade_cd, last_upd_by) "
                "VALUES (:id, :record, :employee, :grade, 'earlier')",
                {{"id", row}, {"record", record}, {"employee", trainees.at(employee)}, {"grade", grade}});
        // A picker for the grade, so that one can be seen to open.
        db.execute(
            "INSERT INTO sys_list_cfg (row_id, col_code, dataobject, title, dddw_name, data_col, dispay_col) "
            "VALUES ('LG', 'grade_cd', 'dddw_emp_nation', '等级', 'dddw_emp_nation', 'row_id', 'name')");
    }

    // The base class is set up before the clerk opens a sheet.
    void SetUp() override {
        AppTest::SetUp();
        sheet = clerk.open("教育培训", "培训记录");
    }

    void query() {
        sheet->click("pb_query");
        // Without a condition the dialog asks twice, first about the missing condition and then
        // with the number of hits. Both answers are lined up before OK is clicked.
        clerk.expect_box(HasSubstr("尚未选择任何查询条件"), Yes).expect_box(HasSubstr("条记录满足条件"), Yes);
        clerk.dialog().click("pb_ok");
    }
    void save(const std::string& complaint = {}) {
        clerk.expect_box("是否保存数据？", Yes);
        if (!complaint.empty())
            clerk.expect_box(HasSubstr(complaint));
        sheet->click("pb_save");
    }
    Grid records() { return sheet->grid("dw_grid"); }
    Grid form() { return sheet->form("dw_form"); }
    // Selecting the page is a side effect the tests rely on: a bare call is enough to aim the
    // detail buttons at this grid.
    Grid subjects() { return sheet->select_page("tab_1", "培训课程").grid("dw_dgrid1"); }
    Grid trainees_grid() { return sheet->select_page("tab_1", "培训职工").grid("dw_dgrid2"); }
    /// As the frame's shortcut posts it.
    void press_ctrl_a() {
        clerk.run([this] { sheet->window().PostEvent("ue_cm_shortcut_ctrl_a"); });
    }
    /// "增项 " on the page of that grid.
    Grid add_to(Grid details) {
        // The argument was evaluated before this click, so the page of the grid is already in
        // front and the new row goes there.
        sheet->click("pb_adddetail");
        return details;
    }
    QString name_of(Row employee) {
        return db.lines("SELECT name FROM hr_emp WHERE row_id = :id", {{"id", trainees.at(employee)}})
            .join("");
    }
    /// "row|record|last_upd_by" of each row, by row_id.
    QStringList stored(const QString& table) {
        // A subject reads "S3|R2" and a trainee "T1|R1|earlier", since only the trainees' table is
        // asked for last_upd_by.
        return db.lines("SELECT row_id, trn_recd_id" + QString(table == "hr_emp_trn" ? ", last_upd_by" : "") +
                        " FROM " + table + " ORDER BY row_id");
    }

    QStringList trainees;
    std::optional<Screen> sheet;
};

TEST_F(TrainingRecords, ANewRecordWithTwoSubjectsAndThreeTraineesIsSavedOnceWithItsKeyInEveryRow) {
    sheet->click("pb_add");
    form().click("b_unit");
    clerk.dialog().click_item("tv_1", "青禾集团 > 一厂 > 装配车间").click("pb_ok");
    form().type("trn_name", "钳工班");
    for (const char* subject : {"锉削", "钻孔"})
        add_to(subjects()).type("subject", subject);
    for (Row employee = 0; employee < 3; ++employee)
        add_to(trainees_grid()).pick("emp_id", name_of(employee)).type("grade_cd", "初级");
    sheet->inspect("w_tr_course_recd_adding");
    save();

    // The key is given during the save, so it is read back by the class name and then looked for
    // in the detail rows.
    const QString key = db.lines("SELECT row_id FROM hr_trn_recd WHERE trn_name = '钳工班'").join("");
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(records().text("org_unit_id"), "装配车间");
    EXPECT_EQ(db.count("hr_trn_subject WHERE trn_recd_id = :key", {{"key", key}}), 2);
    // The rows come by emp_id and the expected ones by employee number, so the check needs both
    // orders to agree for these three.
    EXPECT_EQ(
        db.lines("SELECT emp_id FROM hr_emp_trn WHERE trn_recd_id = :key ORDER BY emp_id", {{"key", key}}),
        (QStringList{trainees.at(0), trainees.at(1), trainees.at(2)}));

    Screen file = clerk.open("教育培训", "培训档案").click_item("tv_1", "青禾集团 > 一厂 > 装配车间");
    // Employee 2 already has T3 from 焊工班, also with 初级, so the same grade is expected twice.
    file.grid("dw_2").click_row(file.grid("dw_2").row_of("name", name_of(2)));
    // One row from the class held before, one from this.
    EXPECT_EQ(file.grid("dw_grid").texts("grade_cd"), (QStringList{"初级", "初级"}));
}

TEST_F(TrainingRecords, ARecordIsSavedWithoutSubjectsOrTrainees) {
    sheet->click("pb_add");
    form().type("trn_name", "安全班");
    save();
    EXPECT_EQ(db.count("hr_trn_recd WHERE trn_name = '安全班'"), 1);
    // A disabled save button shows that no change is left pending.
    EXPECT_FALSE(sheet->is_enabled("pb_save"));
}

TEST_F(TrainingRecords, InBrowsingTheUnitButtonAndTheTraineePickerChangeNothing) {
    query();
    // The edit page alone does not start a change, so the picker, the shortcut and the unit button
    // must all stay without effect.
    sheet->select_page("tab_single", "编辑");
    form().click("b_unit");
    EXPECT_FALSE(clerk.is_open("w_cd_get_org_unit"));
    trainees_grid().double_click(1, "grade_cd");
    press_ctrl_a();
    EXPECT_FALSE(clerk.is_open("w_cm_attribute_datawindow"));
    EXPECT_FALSE(sheet->is_enabled("pb_save"));
    EXPECT_FALSE(sheet->is_enabled("pb_adddetail"));

    // From here on the same actions do open their dialogs.
    sheet->click("pb_modify");
    form().click("b_unit");
    clerk.dialog().click("pb_cancel");
    // The earlier classes have no unit, and a cancelled choice leaves it so.
    EXPECT_EQ(form().text("org_unit_id"), "");
    trainees_grid().double_click(1, "grade_cd");
    Grid offered = clerk.dialog().grid("dw_1");
    offered.double_click(offered.row_of("name", "汉族"), "name");
    EXPECT_NE(trainees_grid().text(1, "grade_cd"), "初级");
    // Taking a value also moves the cursor on to the next column.
    EXPECT_EQ(trainees_grid().current_column(), "cost_type_cd");
    trainees_grid().click(2, "grade_cd");
    press_ctrl_a();
    clerk.dialog().click("pb_cancel");
    EXPECT_EQ(trainees_grid().text(2, "grade_cd"), "中级");
}

TEST_F(TrainingRecords, DeletingARecordDeletesItsSubjectsAndKeepsItsTraineesAsTheyWere) {
    // Taken before anything happens, to be compared with the table after the deletion.
    const QStringList kept_trainees = stored("hr_emp_trn");
    query();
    records().click_row(records().row_of("trn_name", "焊工班"));
    trainees_grid();
    // Narrows the trainees to T2, so that the deletion runs while T1 and T3 are filtered out of
    // the grid.
    sheet->grid("uo_2.dw_editfilter").type("srm", "中级");
    EXPECT_EQ(trainees_grid().row_count(), 1);

    clerk.expect_box("确认删除本记录吗?", Yes);
    sheet->click("pb_delete");

    EXPECT_EQ(db.lines("SELECT row_id FROM hr_trn_recd"), QStringList{"R2"});
    EXPECT_EQ(stored("hr_trn_subject"), QStringList{"S3|R2"});
    // The trainees' rows keep even the key of the deleted record.
    EXPECT_EQ(stored("hr_emp_trn"), kept_trainees);
    // 电工班 is the record that remains, so its subject is now shown.
    EXPECT_EQ(subjects().texts("subject"), QStringList{"布线"});
}

TEST_F(TrainingRecords, ModifyingWritesTheKeyOnlyWhereItDiffersAndARestoreLeavesNothingBehind) {
    query();
    records().click_row(records().row_of("trn_name", "焊工班"));
    sheet->click("pb_modify");
    // The subjects' page is in front, so this removes one of the two subjects of 焊工班.
    sheet->click("pb_deldetail");
    EXPECT_EQ(subjects().row_count(), 1);
    // Turns to the trainees' page, so that the next deletion takes a trainee.
    trainees_grid();
    sheet->click("pb_deldetail");
    clerk.expect_box("确定要放弃所作的修改吗?", Yes);
    sheet->click("pb_restore");
    // The subject is back after the restore; the trainee is checked through the stored rows
    // further down.
    EXPECT_EQ(subjects().row_count(), 2);

    sheet->click("pb_modify");
    form().type("trn_goal", "上岗");
    // Employee 3 is not yet in this class, so the new row doubles nobody.
    add_to(trainees_grid()).pick("emp_id", name_of(3));
    save();

    EXPECT_EQ(stored("hr_trn_subject"), (QStringList{"S1|R1", "S2|R1", "S3|R2"}));
    // The fixture's rows still say 'earlier': their key was already right, so the save did not
    // write them. The added row is counted separately.
    EXPECT_EQ(db.lines("SELECT row_id, trn_recd_id, last_upd_by FROM hr_emp_trn WHERE row_id LIKE 'T%' "
                       "ORDER BY row_id"),
              (QStringList{"T1|R1|earlier", "T2|R1|earlier", "T3|R1|earlier", "T4|R2|earlier"}));
    // The three trainees from before and the added one.
    EXPECT_EQ(db.count("hr_emp_trn WHERE trn_recd_id = 'R1'"), 4);
}

TEST_F(TrainingRecords, PrintingAsksWhetherTheRecordsOrTheTraineesOfTheCurrentOneArePrinted) {
    query();
    // Both names are read before printing, to be looked for on the two papers.
    const QString current = records().text(1, "trn_name");
    const QString first_trainee = trainees_grid().text(1, "emp_id");
    sheet->click("pb_print");
    Screen choice = clerk.dialog();
    choice.click("rb_2").click("pb_ok");
    const QStringList trainees_paper = Printout::from_preview(clerk).lines(1);
    EXPECT_THAT(trainees_paper.join('\n').toStdString(), HasSubstr(first_trainee.toStdString()));
    // The heading of the record list must be missing, which tells the two papers apart.
    EXPECT_THAT(trainees_paper.join('\n').toStdString(), testing::Not(HasSubstr("培训记录")));

    sheet->click("pb_print");
    // The preset choice prints the records.
    clerk.dialog().click("pb_ok");
    const QStringList records_paper = Printout::from_preview(clerk).lines(1);
    EXPECT_EQ(records_paper.value(0), "培训记录");
    EXPECT_THAT(records_paper.join('\n').toStdString(), HasSubstr(current.toStdString()));
}

TEST_F(TrainingRecords, ThePrintedListHasEveryRecordThatWasQueried) {
    // Only R1 gets a unit, a type and a number, so one printed row is full and the other holds
    // just its name.
    db.execute(
        "UPDATE hr_trn_recd SET org_unit_id = (SELECT row_id FROM cd_org_unit WHERE name = '装配车间'), "
        "trn_type_cd = '[ 空 ]', attrib_10 = 3 WHERE row_id = 'R1'");
    query();
    // What "打印培训记录" previews.
    clerk.run([this] { gf_cm_dw_printpreview(sheet->control<DataWindow>("dw_prn")); });
    const Printout paper = Printout::from_preview(clerk);
    paper.save_pictures("w_tr_course_recd_paper");
    const QStringList lines = paper.lines(1);
    // Stops the test before the positions below are read from too short a page.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.at(0), "培训记录");
    // In the list's order; the empty choice of the type prints as nothing.
    QStringList expected{"装配车间 焊工班 3", "电工班"};
    // The query's order is not fixed here, so the expected rows are swapped to follow the list.
    if (records().text(1, "trn_name") != "焊工班")
        std::swap(expected[0], expected[1]);
    // The rows start at the third line and are numbered: with 焊工班 first they read "1 装配车间 焊工班 3"
    // and "2 电工班".
    EXPECT_EQ(lines.mid(2, 2), (QStringList{"1 " + expected[0], "2 " + expected[1]}));
}

} // namespace
} // namespace riri
