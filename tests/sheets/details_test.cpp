/*
 * Works sheets that show a master with its details, and compares the grids with the tables after
 * saves, deletions and restores that succeed or are refused. The tests leave rows pending, refused
 * or hidden by a filter and then save or delete, because a sheet must neither lose such rows nor
 * write them twice.
 */
#include "sheets/courses.h"

namespace riri {
namespace {

TEST_F(Courses, ASaveThatFailsInTheDetailStoresNothingAndSucceedsOnceCorrected) {
    auto sheet = open<w_course_lessons>();
    auto lessons = sheet.grid("dw_dgrid1");
    EXPECT_EQ(lessons.texts("name"), QStringList{"A1"});
    EXPECT_FALSE(sheet.is_enabled("pb_adddetail"));
    EXPECT_FALSE(lessons.is_editable(1, "name"));

    sheet.click("pb_add").form("dw_form").type("code", "D").type("name", "电工");
    save_refused(sheet, "明细表中未输入记录 ,保存失败 !");
    sheet.click("pb_adddetail");
    lessons.type("name", "D1");
    sheet.click("pb_adddetail");
    // Course B already has a lesson B1, so the database refuses this row, and neither the new
    // course nor D1 may be stored without it.
    lessons.type("name", "B1");
    save_refused(sheet, "");
    EXPECT_EQ(courses(), first_courses);
    EXPECT_EQ(details(), first_lessons);
    EXPECT_EQ(lessons.texts("name"), QStringList({"D1", "B1"}));

    lessons.type(2, "name", "D2");
    save(sheet);
    // Nothing is changed before this save, so it must not update the lessons or raise their
    // modification_num.
    sheet.click("pb_modify");
    save(sheet);
    EXPECT_EQ(details(), first_lessons + " D|D1 D|D2");
    EXPECT_EQ(db.count("test_lesson WHERE modification_num > 0"), 0);
}

TEST_F(Courses, DetailsComeBackAfterARestoreOrARefusedDeletionAndGoWithTheirMaster) {
    auto sheet = open<w_course_lessons>();
    auto lessons = sheet.grid("dw_dgrid1");
    sheet.grid("dw_grid").click_row(2);
    sheet.click("pb_modify").click("pb_deldetail");
    lessons.type(1, "name", "B9");
    sheet.click("pb_adddetail");
    restore(sheet);
    EXPECT_EQ(lessons.texts("name"), QStringList({"B1", "B2"}));

    remove_refused(sheet, "");
    EXPECT_EQ(lessons.texts("name"), QStringList({"B1", "B2"}));
    // A save straight after the refused deletion shows that the lessons are not left marked as
    // deleted or new.
    sheet.click("pb_modify");
    save(sheet);
    EXPECT_EQ(details(), first_lessons);

    db.execute("DELETE FROM test_exam");
    // Hides B2, which has to be deleted with its course all the same.
    filter(lessons, "name = 'B1'");
    remove(sheet);
    EXPECT_EQ(details(), "A|A1 C|C1");
    filter(lessons, "");
    EXPECT_EQ(lessons.texts("name"), QStringList{"C1"});
}

TEST_F(Courses, RowsThatASearchHidesAreCheckedLinkedAndSaved) {
    auto sheet = open<w_course_lessons>();
    auto list = sheet.grid("dw_grid");
    auto lessons = sheet.grid("dw_dgrid1");
    sheet.click("pb_add").form("dw_form").type("code", "D");
    sheet.click("pb_adddetail");
    lessons.type("name", "D1");
    // The new lesson and its course are both hidden now, yet the missing name must still be found,
    // and the form must show course D.
    filter(lessons, "name = 'none'");
    filter(list, "code = 'A'");
    save_refused(sheet, "{名称}不能为空");
    EXPECT_EQ(sheet.form("dw_form").text("code"), "D");

    sheet.form("dw_form").type("name", "电工");
    filter(list, "code = 'A'");
    save(sheet);
    EXPECT_EQ(details(), first_lessons + " D|D1");
    filter(lessons, "");
    EXPECT_EQ(lessons.texts("name"), QStringList{"A1"});
}

TEST_F(Courses, BothDetailPagesAreSavedOnceAndDeletedWithTheirMaster) {
    auto sheet = open<w_course_pages>();
    sheet.click("pb_add").form("dw_form").type("code", "D").type("name", "电工");
    sheet.click("pb_adddetail").grid("dw_dgrid1").type("name", "B1");
    // The second page has no record yet, which refuses the save before the duplicate B1 comes to
    // light.
    save_refused(sheet, "未完成明细表中记录的输入,保存失败 !");
    sheet.select_page("tab_1", "标签2").click("pb_adddetail").grid("dw_dgrid2").type("name", "王明");
    save_refused(sheet, "编码或记录重复");
    EXPECT_EQ(courses(), first_courses);
    sheet.select_page("tab_1", "标签1").grid("dw_dgrid1").type("name", "D1");
    save(sheet);
    sheet.select_page("tab_1", "标签2");

    sheet.click("pb_modify").grid("dw_dgrid2").type("name", "李红");
    restore(sheet);
    // Saving again without a change must not insert the rows of either page twice.
    sheet.click("pb_modify");
    save(sheet);
    EXPECT_EQ(details(), first_lessons + " D|D1");
    EXPECT_EQ(details("test_pupil"), "D|王明");

    remove(sheet);
    EXPECT_EQ(courses(), first_courses);
    EXPECT_EQ(db.count("test_pupil"), 0);
}

} // namespace
} // namespace riri
