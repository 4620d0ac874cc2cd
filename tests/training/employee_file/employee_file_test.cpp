/*
 * Adds one training entry to an employee in 培训档案 and follows it from the form to the database and
 * back to the grid. The fixture gives grade_cd a picker in sys_list_cfg, so the test can show that
 * this sheet does not open it.
 */
#include "employees/record_sheet_test.h"

namespace riri {
namespace {

class TrainingFile : public RecordSheetTest {
protected:
    TrainingFile() {
        db.execute(
            "INSERT INTO sys_list_cfg (row_id, col_code, dataobject, title, dddw_name, data_col, dispay_col) "
            "VALUES ('LG', 'grade_cd', 'dddw_emp_nation', '等级', 'dddw_emp_nation', 'row_id', 'name')");
    }
};

TEST_F(TrainingFile, AnEntryBelongsToTheChosenEmployeeAndToNoRecord) {
    // The employee's number is kept to find the same person in the saved row.
    const QString number = open_at("培训档案", 3, "教育培训");
    add().type("trn_content", "消防演练").type("course_hours", "4.5");
    EXPECT_EQ(form().text("emp_id"), employees().text("name"));
    EXPECT_FALSE(form().is_editable("emp_id"));
    // Neither opens the picker that the grade has elsewhere.
    form().double_click(form().current_row(), "grade_cd");
    clerk.run([this] { sheet().window().PostEvent("ue_cm_shortcut_ctrl_a"); });
    EXPECT_FALSE(clerk.is_open("w_cm_attribute_datawindow"));
    EXPECT_EQ(form().text("grade_cd"), "");
    sheet().inspect("w_tr_emp_train_adding");
    save();
    // The empty middle field is trn_recd_id: the entry belongs to no class record. The hours are
    // compared as a number in SQL, so their text form does not matter.
    EXPECT_EQ(
        db.lines(
            "SELECT e.emp_num, t.trn_recd_id, CASE WHEN t.course_hours = 4.5 THEN 'y' END FROM hr_emp_trn t "
            "JOIN hr_emp e ON e.row_id = t.emp_id WHERE t.trn_content = '消防演练'"),
        QStringList{number + "||y"});
    EXPECT_EQ(records().texts("trn_content"), QStringList{"消防演练"});
    EXPECT_FALSE(sheet().is_visible("dw_backup"));
    EXPECT_EQ(sheet().control<DataWindow>("dw_backup").DataObject(), "");
}

} // namespace
} // namespace riri
