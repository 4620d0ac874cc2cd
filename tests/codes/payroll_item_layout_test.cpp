#include "app/app_test.h"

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

} // namespace
} // namespace riri
