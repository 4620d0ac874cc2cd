/*
 * Checks how training plans are saved, headed in print and deleted together with their items. The
 * heading is put together from the unit's full name, the start of the first item and the plan's
 * type, so the tests vary these three. The helpers work on the sheet that open() stores, so each
 * test calls it first.
 */
#include "app/app_test.h"
#include "driver/printout.h"

namespace riri {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// 一厂 is called "A" in full; 二厂 has no full name.
class TrainingPlans : public AppTest {
protected:
    TrainingPlans() {
        db.execute("UPDATE cd_org_unit SET alias_name = 'A' WHERE name = '一厂'");
        db.execute("UPDATE cd_org_unit SET alias_name = NULL WHERE name = '二厂'");
    }

    Screen& sheet() { return sheet_; }
    Grid form() { return sheet_.form("dw_form"); }
    Grid items() { return sheet_.grid("dw_dgrid1"); }

    void open() { sheet_ = clerk.open("教育培训", "培训计划"); }

    /// Adds a plan of that unit and type, with an item for each start ("" for none), and saves it.
    void add_plan(const QString& unit, const QString& type, const QStringList& starts) {
        // The steps follow the sheet: the new plan comes first, then its unit from the tree, then
        // type and class, and each item is added before it is typed into.
        sheet_.click("pb_add");
        form().click("b_unit");
        clerk.dialog().click_item("tv_1", "青禾集团 > " + unit).click("pb_ok");
        form().pick("plan_type_cd", type).type("attrib_03", unit + "班");
        for (const QString& start : starts) {
            sheet_.click("pb_adddetail");
            items().type("trn_goal", "安全");
            // An empty start is not typed at all, so the item is saved without a date.
            if (!start.isEmpty())
                items().type("start_dt", start);
        }
        save();
    }

    void save(const std::string& complaint = {}) {
        clerk.expect_box("是否保存数据？", Yes);
        // The complaint comes after the save question, so it is expected second.
        if (!complaint.empty())
            clerk.expect_box(HasSubstr(complaint));
        sheet_.click("pb_save");
    }

    /// The heading of the printed plan.
    QString printed_heading() {
        sheet_.click("pb_print");
        const Printout paper = Printout::from_preview(clerk);
        paper.save_pictures("training/plan", 1);
        return paper.lines(1).value(0);
    }

    QString stored(const QString& sql) { return db.lines(sql).join(' '); }

    // Holds no usable sheet until open() assigns one.
    Screen sheet_{{}};
};

TEST_F(TrainingPlans, APlanPrintsTheUnitAndTimeOfItsFirstItemAsSoonAsItIsSaved) {
    open();
    sheet().click("pb_add");
    form().pick("plan_type_cd", "月度计划");
    // A plan without items is refused, and the changes then have to be given up before another can
    // be added.
    save("明细表中未输入记录 ,保存失败 !");
    clerk.expect_box("确定要放弃所作的修改吗?", Yes);
    sheet().click("pb_restore");

    add_plan("一厂", "月度计划", {"2005.03.10", "2006.07.01"});
    EXPECT_EQ(stored("SELECT count(*) FROM hr_trn_plan_item i JOIN hr_trn_plan p ON p.row_id = i.trn_plan_id "
                     "WHERE p.attrib_03 = '一厂班'"),
              "2");
    // "A" is the full name of 一厂, and 2005年3月 comes from the first item's 2005.03.10; the second
    // item's 2006.07.01 plays no part.
    EXPECT_EQ(printed_heading(), "A2005年3月月度培训计划");

    sheet().click("pb_modify");
    form().pick("plan_type_cd", "年度计划");
    save();
    // A yearly plan leaves out the month.
    EXPECT_EQ(printed_heading(), "A2005年年度培训计划");
}

TEST_F(TrainingPlans, AHeadingWithoutAStartOrAFullNameKeepsWhatIsKnown) {
    open();
    add_plan("二厂", "月度计划", {"", "2005.03.10"});
    // 二厂 has no full name, so the heading starts with the time. The first item has no start, which
    // gives 0 for year and month although the second item has a date.
    EXPECT_EQ(printed_heading(), "0年0月月度培训计划");
}

TEST_F(TrainingPlans, TheUnitIsPickedOnlyWhileEditingAndADeletedPlanTakesItsItems) {
    open();
    add_plan("一厂", "月度计划", {"2005.03.10"});
    add_plan("二厂", "年度计划", {"2005.04.01", "2005.05.01"});

    sheet().select_page("tab_single", "编辑");
    // After the save the plan is no longer being edited, so the button opens nothing and the unit
    // stays.
    form().click("b_unit");
    EXPECT_FALSE(clerk.is_open("w_cd_get_org_unit"));
    EXPECT_EQ(form().text("org_unit_id"), "二厂");

    sheet().select_page("tab_single", "浏览");
    sheet().grid("dw_grid").click_row(1);
    clerk.expect_box("确认删除本记录吗?", Yes);
    sheet().click("pb_delete");
    EXPECT_EQ(stored("SELECT p.attrib_03 || ' ' || count(*) FROM hr_trn_plan_item i "
                     "JOIN hr_trn_plan p ON p.row_id = i.trn_plan_id GROUP BY p.attrib_03"),
              "二厂班 2");
    // The join above would hide items left without a plan; this count of the bare table would show
    // them.
    EXPECT_EQ(db.count("hr_trn_plan_item"), 2);
}

} // namespace
} // namespace riri
