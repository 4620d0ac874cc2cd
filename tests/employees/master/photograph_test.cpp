/*
 * Follows an employee's photograph from the file dialog through the sheet into hr_emp_photo. Two
 * controls share its place: p_1 shows a picture, and p_2 is the frame that stands there when there
 * is none. A chosen file stays pending until a save stores it or a restore drops it, and the tests
 * put refused saves, row changes and database errors in between. Text fields and photograph are
 * checked separately, because one can be stored while the other fails.
 */
#include "employee_sheet.h"
#include "runtime/os/files.h"
#include "runtime/ui/controls/statics.h"

#include <QFile>

namespace riri {
namespace {

using testing::HasSubstr;

class Photograph : public EmployeeSheet {
protected:
    // Each call overwrites the same file, so a picture has to be chosen before the next one is
    // written.
    QString file_of(const QByteArray& bytes) {
        const QString path = db.folder() + "/照片.bmp";
        EXPECT_TRUE(write_file(path, bytes));
        return path;
    }

    Value photo_of(const QString& number) {
        return db.value(
            "SELECT photo FROM hr_emp_photo JOIN hr_emp e ON e.row_id = emp_id WHERE emp_num = :number",
            {{"number", number}});
    }

    void choose(const QString& picture, const QString& entry) {
        sheet.right_click(picture);
        EXPECT_EQ(clerk.popup_entries(), QStringList{entry});
        clerk.choose_popup(entry);
    }

    // Exactly one of the two controls must be visible. "blank" means that p_1 is showing but its
    // content could not be displayed as a picture.
    QString shown() const {
        EXPECT_NE(sheet.is_visible("p_1"), sheet.is_visible("p_2"));
        if (sheet.is_visible("p_2"))
            return "frame";
        return sheet.control<Picture>("p_1").has_picture() ? "picture" : "blank";
    }
};

TEST_F(Photograph, ItIsStoredWithTheNewEmployeeWhateverHappensInBetween) {
    const Value portrait = photo_of(list().text(1, "emp_num"));
    start_hiring("900001", "王明").type("idcard_num", "1");
    EXPECT_EQ(shown(), "frame");
    clerk.expect_file_dialog(file_of("no picture"));
    sheet.double_click("p_2");
    EXPECT_EQ(shown(), "blank");

    clerk.expect_file_dialog(file_of(portrait.bytes()));
    choose("p_1", "更换照片");
    // Neither a cancelled dialog nor the unreadable file below may replace the portrait chosen
    // before.
    clerk.expect_cancelled_dialog();
    choose("p_1", "更换照片");
    // It can be chosen and opened, but not read.
    ASSERT_TRUE(QFile::link("/proc/self/mem", db.folder() + "/unreadable.bmp"));
    clerk.expect_file_dialog(db.folder() + "/unreadable.bmp").expect_box(HasSubstr("无法读取照片文件"));
    choose("p_1", "更换照片");
    // The card number "1" makes this save fail, and the pending picture has to outlive the
    // refusal.
    save({"身份证号"});
    EXPECT_EQ(shown(), "picture");

    form().type("idcard_num", "");
    // The new employee is no longer the current row when the save runs, yet the picture must be
    // stored under 900001.
    clerk.run([&] { form().control().ScrollPriorRow(); });
    save();
    EXPECT_EQ(photo_of("900001"), portrait);
    sheet.select_page("tab_single", "编辑");
    EXPECT_EQ(shown(), "picture");
}

TEST_F(Photograph, ItFollowsTheEmployeeAndIsDroppedByARestore) {
    sheet.select_page("tab_single", "编辑").inspect("w_hr_emp_information_browsing");
    EXPECT_EQ(shown(), "picture");
    clerk.run([&] { form().control().ScrollNextRow(); });
    EXPECT_EQ(shown(), "frame");
    // Outside modification both clicks must do nothing; no dialog or menu is awaited.
    sheet.double_click("p_2").right_click("p_2");

    sheet.click("pb_modify");
    clerk.expect_file_dialog(file_of("abandoned"));
    choose("p_2", "添加照片");
    restore();
    // Saving a second modification without choosing a picture shows that the abandoned one was not
    // kept for later.
    sheet.click("pb_modify");
    EXPECT_EQ(shown(), "frame");
    save();
    EXPECT_EQ(photo_of(list().text(2, "emp_num")), Value());

    sheet.select_page("tab_single", "编辑").click_item("tv_1", "青禾集团 > 二厂");
    EXPECT_EQ(shown(), "picture");
}

TEST_F(Photograph, ItCoversNoFieldHoweverSmallTheSheet) {
    sheet.click("pb_modify");
    const Control& picture = sheet.control("p_1");
    // The pointer's position is relative to the picture, so it is over the picture when it lies
    // within a rectangle starting at 0, 0.
    const auto pointer_is_on_picture = [&] {
        return QRect(0, 0, picture.Width(), picture.Height())
            .contains(picture.PointerX(), picture.PointerY());
    };
    sheet.click("p_1");
    // Proves that the check can succeed at all before the loop relies on it failing.
    ASSERT_TRUE(pointer_is_on_picture());

    for (const int width : {4600, 3800}) {
        clerk.run([&] { sheet.window().Resize(width, 1500); });
        for (const QString& column : form().control().tab_order()) {
            form().point_at(1, column);
            EXPECT_FALSE(pointer_is_on_picture()) << column.toStdString();
        }
    }
}

TEST_F(Photograph, AMissingRowIsRemarkedOnceAndAFailureLosesOnlyThePicture) {
    const QString number = list().text(1, "emp_num");
    db.execute("DELETE FROM hr_emp_photo");
    clerk.expect_box("读取照片数据时发生错误或此职工无照片!");
    sheet.click("pb_modify");
    save();
    // No message is awaited this time: the save has created the missing row, and exactly one.
    sheet.click("pb_modify");
    EXPECT_EQ(db.count("hr_emp_photo"), 1);

    form().type("alias_name", "老王");
    clerk.expect_file_dialog(file_of("lost"));
    sheet.double_click("p_2");
    // The photograph can no longer be written, but the alias in hr_emp must be stored, and the
    // disabled button shows that the sheet counts the save as done.
    db.execute("ALTER TABLE hr_emp_photo RENAME TO gone");
    save({"hr_emp_photo", "照片保存时发生错误", "照片保存时发生错误"});
    EXPECT_EQ(stored("alias_name", number), "老王");
    EXPECT_FALSE(sheet.is_enabled("pb_save"));
}

} // namespace
} // namespace riri
