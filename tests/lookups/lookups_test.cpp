/*
 * Runs the stored lookup lists against a sample company and checks their rows, their order and the
 * lines they add to the data. Further tests turn a code into its name and pick a unit in a dialog.
 * The list tests read through a DataStore built from a definition's name, while the shared stores
 * have to be registered first and start out empty.
 */
#include "lookups/lists/shared_lists.h"
#include "lookups/organisation/unit_picker.h"
#include "runtime/datawindow/definition_store.h"
#include "session/test_session.h"

namespace riri {
namespace {

using testing::Contains;
using testing::Not;

class Lookups : public SessionTest {
protected:
    Lookups() : SessionTest(sample_company()) {}

    // Reads one column of a list from top to bottom; rows count from 1. The argument is handed to
    // Retrieve even for a list that takes none.
    static QStringList read(const QString& list, const QString& column, const Value& argument = {}) {
        DataStore rows(list);
        EXPECT_GE(rows.Retrieve(argument), 0) << list.toStdString();
        QStringList texts;
        for (Row row = 1; row <= rows.RowCount(); ++row)
            texts << rows.GetItem(row, column).text();
        return texts;
    }
};

TEST_F(Lookups, EveryListCanBeReadAndTheSharedOnesWaitForTheLogin) {
    // The sample company has too few rows for these three to meet the row count asked for below.
    const QStringList without_samples = {"dddw_emp_property", "dddw_cd_payroll_retire_item",
                                         "dddw_gl_code_combinations"};
    gf_cd_add_datastore();
    int shared = 0;
    for (const QString& name : stored_definition_names()) {
        const DefinitionResult stored = stored_definition(name);
        ASSERT_TRUE(stored.definition) << stored.error.toStdString();
        if (const DataStore* list = gu_share_datastore->uf_find_datastore(name)) {
            EXPECT_EQ(list->RowCount(), 0);
            ++shared;
        }
        // Other definitions are only checked for being readable; a list is run if its name says
        // drop-down or if it is shared.
        if (!name.startsWith("dddw_") && !gu_share_datastore->uf_find_datastore(name))
            continue;
        DataStore rows(name);
        // The argument matters only to lists that take one. Finding nothing is fine here, as a
        // negative result alone counts as a failure.
        EXPECT_GE(rows.Retrieve("x"), 0) << name.toStdString() << ": " << sqlca.SQLErrText.toStdString();
        EXPECT_EQ(rows.SetSort(stored.definition->sort), 1) << name.toStdString();
        // A list of one kind of code that finds none has the kind's name wrong.
        if (stored.definition->arguments.empty() && !without_samples.contains(name)) {
            // One row is not enough, because some lists add a line of their own, such as "[ 空 ]",
            // and would reach 1 without finding any code.
            EXPECT_GT(rows.RowCount(), 1) << name.toStdString();
        }
    }
    // Registering or dropping a shared list that has a stored definition changes this number.
    EXPECT_EQ(shared, 35);
}

TEST_F(Lookups, ListsKeepTheirOrderAndTheirExtraLines) {
    // The description of value b in SEGMENT2 is stored twice, which must not double the
    // combination zz.b.c.d.e. The b of SEGMENT3 has another description, which must not be taken
    // for the second segment.
    db.execute(
        "INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES ('x', 'NATION', 'zz', '其他');"
        "UPDATE hr_emp SET org_unit_id = NULL, name = '调动中' WHERE row_id = (SELECT min(row_id) FROM hr_emp);"
        "INSERT INTO ei_gl_code_combinations VALUES (99999, 'zz', 'b', 'c', 'd', 'e');"
        "INSERT INTO ei_gl_flexfield (application_column_name, flex_value, description) "
        "VALUES ('SEGMENT2', 'b', '乙'), ('SEGMENT2', 'b', '乙'), ('SEGMENT3', 'b', '丙')");

    EXPECT_EQ(read("dddw_emp_nation", "item_cd").last(2), (QStringList{"zz", "[ 空 ]"}));
    EXPECT_THAT(read("dddw_emp_station", "item_cd"), Not(Contains("[ 空 ]")));
    EXPECT_EQ(read("dddw_cd_payroll_item", "row_id").first(), "");
    EXPECT_THAT(read("dddw_emp_name", "name"), Contains("调动中"));
    EXPECT_THAT(read("dddw_emp_id_name", "name"), Not(Contains("调动中")));
    EXPECT_THAT(read("dddw_cd_assess_item_0", "full_name").first().toStdString(),
                testing::MatchesRegex(R"(\[.+\] 《.+》 \{.+\})"));
    EXPECT_EQ(read("dddw_gl_code_combinations", "code_combination_id").first(), "-1");
    EXPECT_EQ(read("dddw_gl_code_combinations", "segment_all").count("zz.b.c.d.e"), 1);
    // Five descriptions are joined by four dots. Only the second segment, b, has one, so the
    // others stay empty.
    EXPECT_EQ(read("dddw_gl_code_combinations", "desc_all").last(), ".乙...");

    const Value plant = db.value("SELECT row_id FROM cd_org_unit WHERE name = '一厂'");
    // A plant's row_id brings as many rows as there are units in the whole company, not just the
    // plant's own branch.
    EXPECT_EQ(read("dddw_cd_org_unit_oneparent", "name", plant).size(), db.count("cd_org_unit"));
    EXPECT_EQ(read("dddw_cd_org_unit_oneparent", "name", "none"), QStringList());
}

TEST_F(Lookups, ACodeWithoutANameIsReportedAndStandsForItself) {
    db.execute(
        "INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES ('x', 'NATION', 'zz', '其他')");
    // Three lookups raise two boxes: zz is found, z' is missing from a list that has rows, and the
    // last list gives a different message. Both failures return the code itself.
    clerk.expect_box("没有找到所对应的民族!").expect_box("数据库不存在项目的代码值").run([] {
        EXPECT_EQ(gf_er_rec_name("dddw_emp_nation", "zz", "民族"), "其他");
        EXPECT_EQ(gf_er_rec_name("dddw_emp_nation", "z'", "民族"), "z'");
        EXPECT_EQ(gf_er_rec_name("dddw_cd_payroll_retire_item", "1", "项目"), "1");
    });
}

TEST_F(Lookups, TheUnitPickerAnswersOnlyAUnitThatWasConfirmed) {
    share({"dddw_cd_org_unit"});
    st_cm_id_name unit;
    const auto picker = [&] { return clerk.run([&] { unit = gf_cd_get_org_unit(); }).dialog(); };
    // Leaves a real unit in the variable, so that the empty answer expected after closing or
    // cancelling cannot be a leftover from the start.
    const auto choose_plant = [&] {
        picker().click_item("tv_1", "青禾集团 > 一厂").inspect().press(Key::Enter);
        EXPECT_EQ(unit, (st_cm_id_name{db.value("SELECT row_id FROM cd_org_unit WHERE name = '一厂'").text(),
                                       "0102", "一厂"}));
    };

    choose_plant();
    picker().click_item("tv_1", "青禾集团").close();
    EXPECT_EQ(unit, st_cm_id_name());

    choose_plant();
    picker().click_item("tv_1", "青禾集团").click("pb_cancel");
    EXPECT_EQ(unit, st_cm_id_name());

    // Confirming with no unit clicked also answers with an empty one.
    picker().click("pb_ok");
    EXPECT_EQ(unit, st_cm_id_name());
}

} // namespace
} // namespace riri
