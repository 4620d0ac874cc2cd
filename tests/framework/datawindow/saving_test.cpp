/*
 * Saves the grid under good and bad conditions and compares the grid with the table afterwards. A
 * save first checks and stamps the changed rows, then writes them in one transaction, so a refusal
 * at any point must leave the table as it was and the grid ready for another try. Boxes are
 * announced before the call that raises them, mostly through `after_rollback`, because a box that
 * waits for the clerk must not hold a transaction open.
 */
#include "members.h"
#include "runtime/datawindow/definition.h"

namespace riri {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::Truly;

using DwSaving = Members;

/// A box that begins so, and that keeps no transaction waiting.
testing::Matcher<std::string> after_rollback(const char* start) {
    // The second matcher ignores the text and asks sqlca for its state at the moment the box is
    // matched.
    return AllOf(StartsWith(start), Truly([](const std::string&) { return !sqlca.in_transaction(); }));
}

TEST_F(DwSaving, HiddenRowsAreCheckedAndStampedLikeTheOthers) {
    grid.enter(2, "pay", "11.50");
    add("06", Value());
    // This hides both the changed row 02 and the new row 06. The refusal below has to bring all
    // rows back, since the caret cannot go to a row that is filtered out.
    filter("code = '01'");

    clerk.expect_box(after_rollback("{姓名}不能为空, 请输入{姓名}!"));
    EXPECT_FALSE(save());
    EXPECT_EQ(shown("code"), "01 02 03 04 06");
    EXPECT_EQ(grid.current_row(), 5);
    EXPECT_EQ(grid.current_column(), "name");

    grid.enter("name", "孙八");
    filter("code = '01'");
    int checks = 0;
    list.on_ue_check_value.extend([&] { ++checks; });
    ASSERT_TRUE(save());
    EXPECT_EQ(checks, 1);
    const QString user = gu_app_manager->is_user_id;
    // A changed row goes from version 0 to 1 and gets only the last_upd_by stamp; a new row starts
    // at 0 with both stamps. Untouched rows stay as they were.
    EXPECT_EQ(stored("code, modification_num, created_by, last_upd_by"),
              QString("01|0|| 02|1||%1 03|0|| 04|0|| 06|0|%1|%1").arg(user));
    // The fixture's own ids are single letters, so only the added row can have an id of 15
    // characters.
    EXPECT_EQ(db.count("member WHERE length(row_id) = 15 AND created = :today AND last_upd = :today",
                       {{"today", gf_cm_get_sysdate()}}),
              1);
}

TEST_F(DwSaving, ARefusedSaveStoresNothingAndCanBeSentAgain) {
    grid.enter(1, "name", "张三丰");
    // Code 05 is taken by the member of U2, which the grid does not hold, so the clash comes to
    // light only in the database.
    add("05", "孙八");
    filter("code = '01'");

    clerk.expect_box(AllOf(after_rollback("编码或记录重复，不能保存。"), HasSubstr("member")));
    EXPECT_FALSE(save());
    EXPECT_EQ(stored("name"), "张三 李四 王五 赵六");
    EXPECT_EQ(grid.text("name"), "孙八");
    // The refused save has already given the row its id. The next save must use the same one.
    const Value id = list.GetItem(5, "row_id");

    grid.type("code", "06");
    ASSERT_TRUE(save());
    // Version 1, not 2, for the first row shows that the refused attempt did not count.
    EXPECT_EQ(stored("name, modification_num"), "张三丰|1 李四|0 王五|0 赵六|0 孙八|0");
    EXPECT_EQ(db.value("SELECT row_id FROM member WHERE code = '06'"), id);
}

TEST_F(DwSaving, TheSecondOfTwoClerksOverwritesNothingHoweverOftenHeTries) {
    grid.type(2, "name", "李小四");
    // The grid still holds version 0 for this row, so its update no longer matches the table.
    db.execute("UPDATE member SET name = '李大四', modification_num = 1 WHERE row_id = 'b'");

    clerk.expect_box(after_rollback("您在更新数据时已有其它用户更新相关表。"));
    EXPECT_FALSE(save());

    // Under a plain guard too the box waits, and one failure makes one box.
    clerk.expect_box(after_rollback("您在更新数据时已有其它用户更新相关表。")).run([&] {
        const TransactionGuard transaction(sqlca);
        EXPECT_EQ(list.on_ue_save(), -1);
        EXPECT_EQ(list.on_ue_save(), -1);
    });
    EXPECT_EQ(stored("name"), "张三 李大四 王五 赵六");
}

TEST_F(DwSaving, AFailedStatementOrIdRefusesTheWholeSave) {
    grid.type(1, "name", "张三丰");
    // The control's own save succeeds here and a later statement fails, which must undo both.
    clerk.expect_box(AllOf(after_rollback("数据库操作失败。"), HasSubstr("nowhere"))).run([&] {
        EXPECT_FALSE(save_in_transaction(
            {&list}, [&] { return list.on_ue_save() == 1 && sqlca.execute("DELETE FROM nowhere"); }));
    });

    const Row row = add("06", "孙八");
    // `replace` puts this handler in the place of the usual one, so it has to call ue_presave()
    // itself. The failed statement ahead of it spoils the transaction, and the new row must end up
    // without an id.
    list.on_ue_presave.replace([&] {
        EXPECT_FALSE(sqlca.execute("DELETE FROM nowhere"));
        return list.ue_presave();
    });
    clerk.expect_box(after_rollback("数据库操作失败。"));
    EXPECT_FALSE(save());
    EXPECT_TRUE(list.GetItem(row, "row_id").is_null());
    EXPECT_EQ(stored("name"), "张三 李四 王五 赵六");
}

TEST_F(DwSaving, ACopiedRowGetsAKeyOfItsOwn) {
    grid.click_row(2);
    // The hooks that no control has taken up copy nothing.
    for (const char* hook : {"ue_retrieve", "ue_findid"})
        clerk.run([&] { EXPECT_TRUE(list.TriggerEvent(hook)) << hook; });
    EXPECT_EQ(list.RowCount(), 4);
    clerk.run([&] { list.on_ue_pasterow(); });
    // The code is unique in the table, so the copy needs another before it can be saved. Nothing
    // here sets its row_id: a copied one would break the primary key.
    grid.type("code", "06");
    ASSERT_TRUE(save());
    EXPECT_EQ(stored("code, name"), "01|张三 02|李四 03|王五 04|赵六 06|李四");
}

TEST_F(DwSaving, RestoringLeavesNothingForALaterSave) {
    grid.enter(1, "name", "张三丰").click_row(3);
    clerk.run([&] { list.on_ue_delrow(); });
    EXPECT_EQ(grid.current_row(), 1);
    add("06", "孙八");
    filter("code = '02'");
    grid.type(1, "name", "李小四");

    // By now there is a changed row, a deleted one and an added one, and the filter hides some of
    // them. All of this has to be undone, or the save below would still write it.
    clerk.run([&] { list.uf_restore(); });
    EXPECT_FALSE(list.uf_ismodified());
    filter("");
    EXPECT_EQ(shown("name"), "张三 李四 王五 赵六");
    ASSERT_TRUE(save());
    EXPECT_EQ(stored("name, modification_num"), "张三|0 李四|0 王五|0 赵六|0");
}

TEST_F(DwSaving, DuplicateAndLengthChecksFindTheOffendingRow) {
    int duplicates = 0;
    int lengths = 0;
    const auto check = [&] {
        duplicates = list.uf_check_multi("code", "编号");
        lengths = list.uf_check_length("name", "姓名", 4);
    };
    grid.enter(1, "name", "张三丰");
    add("06", "孙八");
    clerk.run(check);
    EXPECT_EQ(duplicates, 1);
    EXPECT_EQ(lengths, 1);

    // The grid has no other 05, but the table has one in U2, so the duplicate check has to look in
    // the database too. The caret is then put on row 1 to show that the checks move it to row 6.
    add("05", "周");
    grid.click_row(1);
    clerk.expect_box("《编号》数据重复, 请重新输入《编号》!")
        .expect_box("《姓名》位数不对, 请输入4位《姓名》!")
        .run(check);
    EXPECT_EQ(duplicates, -1);
    EXPECT_EQ(lengths, -1);
    EXPECT_EQ(grid.current_row(), 6);

    // A check that cannot be carried out answers -1, just as a duplicate does, so the caller does
    // not go on.
    db.execute("DROP TABLE member");
    clerk.expect_box(StartsWith("数据库操作失败。")).run([&] {
        EXPECT_EQ(list.uf_check_multi("code", "编号"), -1);
    });
}

TEST_F(DwSaving, AWrongEntryHoldsTheCaretAndAnEmptiedRequiredOneKeepsItsValue) {
    // The name is required and falls back to its old value, while pay may be empty and becomes
    // null.
    grid.enter(1, "name", "").enter(2, "pay", "");
    EXPECT_EQ(grid.text(1, "name"), "张三");
    EXPECT_TRUE(list.GetItem(2, "pay").is_null());

    grid.type(3, "pay", "-1");
    clerk.expect_box("工资不能为负数");
    grid.click(1, "code");
    EXPECT_EQ(grid.current_row(), 3);
    clerk.expect_box("工资不能为负数");
    EXPECT_FALSE(save());
}

TEST_F(DwSaving, AWrongEntryWithoutAMessageKeepsTheCaretAndIsNamedWhenLeftOrSaved) {
    // Pay is the last column. Without a message of its own the box is worded from the column's
    // heading, 工资.
    list.modify([&](Definition& members) { members.columns.back().validation_message.clear(); });
    clerk.expect_box("《工资》输入有误, 请重新输入《工资》!");
    grid.type(3, "pay", "-1").click(1, "code");
    EXPECT_EQ(grid.current_row(), 3);
    clerk.expect_box("《工资》输入有误, 请重新输入《工资》!");
    EXPECT_FALSE(save());
    EXPECT_EQ(grid.text(3, "pay"), "-1");

    // A column's own name means nothing to a clerk.
    list.modify([](Definition& members) {
        std::erase_if(members.objects, [](const dw::Object& placed) { return placed.name == "pay_t"; });
    });
    clerk.expect_box("输入有误, 请重新输入!");
    EXPECT_FALSE(save());
}

TEST_F(DwSaving, ARowWithoutAVersionGetsOneSoThatTheNextClerkIsStopped) {
    db.execute("UPDATE member SET modification_num = NULL");
    // Read again, so that the grid holds the null version as the table does.
    clerk.run([&] { list.Retrieve(); });
    grid.type(1, "name", "张山");
    ASSERT_TRUE(save());
    EXPECT_EQ(db.count("member WHERE modification_num = 1"), 1);
}

TEST_F(DwSaving, ALargeRunGetsDistinctIdsThatRiseWithItsRows) {
    constexpr Row added = 80'000;
    clerk.run([&] {
        for (Row count = 0; count < added; ++count)
            list.InsertRow();
        ASSERT_EQ(list.on_ue_presave(), 1);
    });
    QSet<QString> ids;
    for (Row row = 1; row <= list.RowCount(); ++row)
        ids << list.GetItem(row, "row_id").text();
    EXPECT_EQ(ids.size(), added + 4);
    const auto id = [&](Row row) { return list.GetItem(row, "row_id").text().toLongLong(); };
    // Rows 1 to 4 have letters as ids and row 5 is the first new one, so row 6 is the first with a
    // numeric id before it.
    for (Row row = 6; row <= list.RowCount(); ++row)
        ASSERT_EQ(id(row), id(row - 1) + 1) << row;
}

} // namespace
} // namespace riri
