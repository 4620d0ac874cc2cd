#include "app/app_test.h"
#include "driver/printout.h"

namespace riri {
namespace {

class PayrollItemLayout : public AppTest {
protected:
    using AppTest::AppTest;
};

/// The free-form layout of a whole item reads every stored item with its code, group and six flags, under
/// its own labels, and writes nothing.
TEST_F(PayrollItemLayout, ReadsEveryItemWithItsCodeGroupAndFlags) {
    db.execute("UPDATE cd_payroll_item SET group_cd = 'G' || item_cd, comments = name || '说明'");
    const QStringList fields = {"active_flg", "type_cd", "group_cd", "item_cd", "name",  "flg_1",
                                "flg_2",      "flg_3",   "flg_4",    "flg_5",   "flg_6", "comments"};
    DataStore layout("d_cd_payroll_cd_payroll_item_form");
    ASSERT_GT(layout.Retrieve(), 0) << sqlca.SQLErrText.toStdString();
    QStringList read;
    for (Row row = 1; row <= layout.RowCount(); ++row) {
        QStringList values;
        for (const QString& field : fields)
            values << layout.GetItem(row, field).text();
        read << values.join("|");
    }
    const QStringList stored = db.lines("SELECT " + fields.join(", ") + " FROM cd_payroll_item");
    EXPECT_THAT(read, testing::UnorderedElementsAreArray(stored));

    EXPECT_EQ(layout.Describe("seq_num.Name"), "!");
    EXPECT_EQ(layout.Describe("cd.Name"), "!");
    const QStringList labels = {"有效标志:", "项目类型:", "项目分组:", "项目代码:", "项目名称:", "标志1:",
                                "标志2:",    "标志3:",    "标志4:",    "标志5:",    "标志6:",    "备注:"};
    for (int field = 0; field < fields.size(); ++field) {
        EXPECT_EQ(layout.Describe(fields[field] + "_t.Text"), labels[field]) << fields[field].toStdString();
        EXPECT_EQ(layout.Describe(fields[field] + ".Update"), "no") << fields[field].toStdString();
    }
}

/// The item grid's headings stand whole, those of the flags in two lines over their narrow check boxes, each
/// line a word of two characters or more, on the screen and on paper.
TEST_F(PayrollItemLayout, TheGridShowsAndPrintsItsHeadingsWhole) {
    const QStringList flags = {"当前有效标志", "是否固定项目", "单位交纳标志", "工资总额项目"};
    Screen sheet =
        clerk.open("公用资料", "职工薪资项目").click_item("tv_1", "[A1]").inspect("w_cd_payroll_item");
    EXPECT_EQ(sheet.grid("dw_grid").headings(),
              QStringList({"序号", "项目代码", "项目名称", "项目类型"}) + flags + QStringList{"备注"});

    sheet.click("pb_print");
    const Printout paper = Printout::from_preview(clerk);
    paper.save_pictures("w_cd_payroll_item_paper", 1);
    const QStringList lines = paper.lines(1);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], "序号 项目代码 项目名称 项目类型 备注");
    const QStringList tops = lines[0].split(' '), bottoms = lines[2].split(' ');
    ASSERT_EQ(tops.size(), flags.size()) << lines[0].toStdString();
    ASSERT_EQ(bottoms.size(), flags.size()) << lines[2].toStdString();
    for (int flag = 0; flag < flags.size(); ++flag) {
        EXPECT_EQ(tops[flag] + bottoms[flag], flags[flag]);
        EXPECT_GE(bottoms[flag].size(), 2) << flags[flag].toStdString();
    }
}

} // namespace
} // namespace riri
