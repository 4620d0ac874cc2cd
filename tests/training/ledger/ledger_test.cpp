/*
 * Saves classes in 培训台帐 with and without a unit and checks that the unit button works only while a
 * class is being added. The helpers answer the save question and read the table back as one
 * string.
 */
#include "app/app_test.h"

namespace riri {
namespace {

using testing::HasSubstr;

class TrainingLedger : public AppTest {
protected:
    Screen open() { return open_hidden("ue_tr_course_his"); }

    void save(Screen& sheet) {
        // The answer has to be lined up before the click that raises the question.
        clerk.expect_box("是否保存数据？", Yes);
        sheet.click("pb_save");
    }

    QString stored() {
        // The left join keeps a class that has no unit, shown as "-": the first one reads "-
        // 职工学校".
        return db
            .lines("SELECT coalesce(u.name, '-') || ' ' || coalesce(h.trn_unit, '-') FROM hr_trn_his h "
                   "LEFT JOIN cd_org_unit u ON u.row_id = h.org_unit_id ORDER BY h.row_id")
            .join('|');
    }
};

TEST_F(TrainingLedger, AClassIsSavedWithOrWithoutItsUnitWhichOnlyEditingPicks) {
    Screen sheet = open();
    EXPECT_EQ(sheet.title(), "培训台帐");
    EXPECT_FALSE(clerk.can_choose("教育培训", "培训台帐"));
    Grid form = sheet.form("dw_form");

    sheet.click("pb_add");
    form.type("trn_unit", "职工学校");
    save(sheet);
    sheet.click("pb_add");
    form.click("b_unit");
    clerk.dialog().click_item("tv_1", "青禾集团 > 一厂").click("pb_ok");
    // Cancelling the second choice has to leave 一厂 in place, as the stored row shows.
    form.click("b_unit");
    clerk.dialog().click("pb_cancel");
    form.type("trn_unit", "技校").pick("trn_mode_cd", "不脱产").type("sum_course_hours", "12.5");
    save(sheet);
    EXPECT_EQ(stored(), "- 职工学校|一厂 技校");
    EXPECT_EQ(db.lines("SELECT trn_mode_cd FROM hr_trn_his WHERE trn_unit = '技校'"), QStringList{"1"});

    // The edit page is opened without starting a change, so the button must do nothing.
    sheet.grid("dw_grid").click_row(1);
    sheet.select_page("tab_single", "编辑");
    form.click("b_unit");
    EXPECT_FALSE(clerk.is_open("w_cd_get_org_unit"));
    EXPECT_EQ(form.text("org_unit_id"), "");
    // No question is lined up here: nothing was changed, so the sheet has to close at once.
    sheet.close();
    EXPECT_FALSE(sheet.is_open());
    EXPECT_EQ(stored(), "- 职工学校|一厂 技校");
}

} // namespace
} // namespace riri
