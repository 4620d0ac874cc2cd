/*
 * Edits retirees through their maintenance sheet and compares what the list shows with what the
 * database holds. The fixture opens the sheet once per test and keeps it, so the helpers for list,
 * form and saving work on that one screen and on whichever row was clicked last. The tests cover
 * stopping and resuming payment, adding a retiree, the wage limit, the photograph and the layout
 * of the form.
 */
#include "app/app_test.h"
#include "runtime/datawindow/definition.h"
#include "runtime/os/files.h"

namespace riri {
namespace {

using testing::HasSubstr;

/// The retirees' sheet, standing on 一厂, which has employees in service as well.
class RetireeRecords : public AppTest {
protected:
    // The sheet can be opened only after the base class has set itself up; until then the member
    // holds an empty placeholder.
    void SetUp() override {
        AppTest::SetUp();
        sheet = clerk.open("离退休管理", "离退休人员维护").click_item("tv_1", factory);
    }

    Grid list() const { return sheet.grid("dw_grid"); }
    Grid form() const { return sheet.form("dw_form"); }

    // The row has to be clicked first, because the button opens the form for the current row.
    Grid modify(Row row) {
        list().click_row(row);
        sheet.click("pb_modify");
        return form();
    }
    // The boxes are queued in the order they appear: the question whether to save, then the
    // complaint if one is expected. An empty complaint means that no second box may be counted on.
    void save(const std::string& complaint = {}) {
        clerk.expect_box("是否保存数据？", Yes);
        if (!complaint.empty())
            clerk.expect_box(HasSubstr(complaint));
        sheet.click("pb_save");
    }

    // The column list is pasted into the statement, so it may hold a subquery, whereas the number
    // is bound. The values of a row come back parted by "|".
    QString stored(const QString& columns, const QString& number) {
        return db.lines("SELECT " + columns + " FROM hr_emp WHERE emp_num = :number", {{"number", number}})
            .join(' ');
    }
    /// The numbers of the factory's own people whose status has that flag.
    QStringList numbers_of(const QString& status_flag) {
        // Matches the unit by its own name, so people in units below it do not count. The order by
        // number is the one the list is expected to have.
        return db.lines("SELECT e.emp_num FROM hr_emp e JOIN cd_emp_lov s ON s.row_id = e.emp_status_id "
                        "JOIN cd_org_unit u ON u.row_id = e.org_unit_id "
                        "WHERE u.name = '一厂' AND s.lov_flg = :flag ORDER BY e.emp_num",
                        {{"flag", status_flag}});
    }

    static inline const QString factory = "青禾集团 > 一厂";
    Screen sheet{{}};
};

TEST_F(RetireeRecords, ARetireeIsStoppedAndPaidAgainAndANewOneIsPaid) {
    // Without people in service here, the next comparison could not show that the list leaves them
    // out.
    ASSERT_FALSE(numbers_of("A").isEmpty());
    EXPECT_EQ(list().texts("emp_num"), numbers_of("B"));
    sheet.inspect("w_rt_pension_emp_list");

    // The number is kept because the database is asked by number, not by row.
    const QString number = list().text(1, "emp_num");
    modify(1).pick("work_flg", "停止发放");
    save();
    EXPECT_EQ(stored("work_flg", number), "N");
    EXPECT_EQ(list().text(1, "work_flg"), "停止发放");
    modify(1).pick("work_flg", "正常发放");
    save();
    EXPECT_EQ(stored("work_flg", number), "Y");

    // Neither a post class nor a post is asked of a retiree.
    sheet.click("pb_add");
    form()
        .type("emp_num", "900001")
        .type("name", "王退")
        .pick("emp_status_id", "退休")
        .type("dismiss_dt", "20230301");
    sheet.inspect("w_rt_pension_emp_adding");
    save();
    // The payment flag was never picked, so Y is what a new retiree starts with. Matching the
    // start alone leaves open what follows the day in the stored date.
    EXPECT_THAT(stored("name, work_flg, dismiss_dt", "900001").toStdString(),
                testing::StartsWith("王退|Y|2023-03-01"));
    // The unit was not entered in the form either; it comes from the tree.
    EXPECT_EQ(stored("(SELECT name FROM cd_org_unit WHERE row_id = org_unit_id)", "900001"), "一厂");
    EXPECT_TRUE(list().texts("emp_num").contains("900001"));

    // Back in service he is no longer listed here.
    modify(list().row_of("emp_num", "900001")).pick("emp_status_id", "在岗");
    save();
    // Going to the parent and back makes the sheet show the unit anew before the list is compared.
    sheet.click_item("tv_1", "青禾集团").click_item("tv_1", factory);
    EXPECT_EQ(list().texts("emp_num"), numbers_of("B"));
    EXPECT_FALSE(list().texts("emp_num").contains("900001"));
}

// A retiree keeps the wage of his former post, which this form does not show, however low the post's limit
// has been set since.
TEST_F(RetireeRecords, TheWageIsHeldAgainstThePostsLimitOnlyWhenItChanges) {
    const QString number = list().text(1, "emp_num");
    // Lowers the limit of this retiree's own post below the wage he already has.
    db.execute("UPDATE cd_emp_lov SET station_month_wage = 100 "
               "WHERE row_id = (SELECT station_id FROM hr_emp WHERE emp_num = :number)",
               {{"number", number}});
    const QString wage = stored("station_wage", number);
    // If the wage were not above 100, the first save would prove nothing about the limit.
    ASSERT_GT(wage.toDouble(), 100);

    // Another field changes while the wage stays above the limit, and the save must still go
    // through.
    modify(1).pick("work_flg", "停止发放");
    save();
    EXPECT_EQ(stored("work_flg", number), "N");

    sheet.click("pb_modify");
    clerk.run([&] {
        // The form does not show the column, so the value is set on the control itself: 20000 with
        // two decimals is 200.00, above the limit of 100.00.
        form().control().SetItem(form().current_row(), "station_wage", Value(Decimal::scaled(20000, 2)));
    });
    save("岗位工资(200.00)不能大于该岗位的工资限额(100.00)");
    // The refused save must leave the former wage in place.
    EXPECT_EQ(stored("station_wage", number), wage);
}

TEST_F(RetireeRecords, RightClickingTheEmptyFrameOffersNothing) {
    // A menu that opened would stand in front of the next click, which would then fail.
    sheet.select_page("tab_single", "编辑").right_click("p_2").click("pb_modify").right_click("p_2");

    // The photograph is loaded and changed as for an employee.
    const QString path = db.folder() + "/照片.bmp";
    // The content is no real bitmap; the checks below ask only which picture control is visible
    // and what its menu offers.
    ASSERT_TRUE(write_file(path, "picture"));
    clerk.expect_file_dialog(path);
    sheet.double_click("p_2");
    EXPECT_TRUE(sheet.is_visible("p_1"));
    sheet.right_click("p_1");
    EXPECT_EQ(clerk.popup_entries(), QStringList{"更换照片"});
    clerk.dismiss_popup();
}

TEST_F(RetireeRecords, EveryFieldIsInViewBesideThePhotographAndTabVisitsIt) {
    sheet.click("pb_modify").inspect("w_rt_pension_emp_modifying");
    const Control& picture = sheet.control("p_1");
    const DataWindow& control = form().control();
    for (const dw::Object& object : control.definition().objects) {
        EXPECT_LT(object.x + object.width, control.Width()) << object.name.toStdString();
        EXPECT_LT(object.y + object.height, control.Height()) << object.name.toStdString();
    }
    // Points at each column in turn and reads the pointer's place relative to the photograph. A
    // place inside the photograph's rectangle would mean that it covers the field.
    for (const QString& column : control.tab_order()) {
        form().point_at(1, column);
        EXPECT_FALSE(
            QRect(0, 0, picture.Width(), picture.Height()).contains(picture.PointerX(), picture.PointerY()))
            << column.toStdString();
    }

    QSet<QString> visited;
    // Tabs until the focus leaves the form. The limit of 50 ends the loop if the focus goes round
    // inside it, and the set counts a column once however often it is reached.
    for (int stop = 0; stop < 50 && sheet.focused() == "dw_form"; ++stop, sheet.press(Key::Tab))
        visited << form().current_column();
    EXPECT_EQ(visited.size(), 25);
    EXPECT_FALSE(visited.contains("org_unit_id"));
}

} // namespace
} // namespace riri
