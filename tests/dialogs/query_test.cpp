/*
 * Works the query dialog of a people list the way a clerk would: opens it, fills in condition
 * lines, confirms, and checks which row ids the list then holds. The fixture carries the common
 * path, with `open_query` for the dialog, `enter` for the lines and `expect_count` for the box
 * that asks whether to go on. Some tests also call the dialog window's own functions, to see the
 * filter text, the object lists and the stored lines. `interrupt_long_query` queues an action
 * while a retrieve is still running, which is how cancelling it and closing the sheet under it are
 * tested.
 */
#include "common/query/w_cm_query.h"
#include "people_sheet.h"

#include <thread>

namespace riri {
namespace {

using testing::HasSubstr;

// Trailing members may be left out. An empty `value2` or `connector` is not entered at all, so the
// grid keeps its default; the stored line in a later test shows AND for the connector.
struct Line {
    QString column;
    QString comparison;
    QString value1;
    QString value2;
    /// To the next line.
    QString connector;
};

class Query : public PeopleSheet {
protected:
    Screen open_query() {
        // The script stays waiting in `uf_query` while the dialog is open, so `run` comes back and
        // the dialog can be fetched.
        clerk.run([this] { people().uf_query(); });
        return clerk.dialog();
    }

    static void enter(Screen& dialog, const std::vector<Line>& lines) {
        Grid grid = dialog.grid("dw_filter");
        for (const Line& line : lines) {
            // The double click adds a line for the column. The grid calls below name no row, as
            // they fill in the line just added.
            dialog.double_click_item("lv_1", line.column);
            grid.pick("where", line.comparison).type("colvalue1", line.value1);
            if (!line.value2.isEmpty())
                grid.type("colvalue2", line.value2);
        }
        // Connectors are picked in a second pass, once all the lines are there. The row counts
        // from 1 and moves on for lines without a connector too.
        for (Row row = 1; const Line& line : lines) {
            if (!line.connector.isEmpty())
                grid.pick(row, "and_or", line.connector);
            ++row;
        }
    }

    // Has to come before the key or click that confirms the dialog, because that is what brings
    // the box. Yes lets the retrieve go ahead.
    void expect_count(qsizetype rows) {
        clerk.expect_box(QString("共有%1条记录满足条件，是否继续查询？").arg(rows), Yes);
    }

    /// Queries a list of a thousand more people, and has the clerk do something when row 37 has arrived.
    void interrupt_long_query(const std::function<void(Window& progress)>& action) {
        // Inserted once per test, however often this is called. Ids 1000 to 1999 add 1000 people
        // to the seven already there, hence the 1007 below.
        if (!std::exchange(has_long_list_, true))
            db.execute("INSERT INTO people (row_id) WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL "
                       "SELECT i + 1 FROM n WHERE i < 1999) SELECT CAST(i AS VARCHAR(15)) FROM n");
        people().on_retrieverow.extend([action](Row row) {
            if (row != 37)
                return;
            const Screen progress(find_window("w_cm_queryprogress"));
            EXPECT_EQ(progress.text("st_status") + progress.text("st_count"), "37/1007");
            // Like real input, the action waits in the queue until the retrieve next lets it through.
            progress.window().Post([=] { action(progress.window()); });
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        });
        Screen dialog = open_query();
        // Confirming without a line asks twice, first about fetching everything and then with the
        // count, so the boxes are announced in that order.
        clerk.expect_box(HasSubstr("将查询所有数据"), Yes);
        expect_count(1007);
        // Nothing after this click may touch `people()`, since the action may have closed the
        // sheet.
        dialog.click("pb_ok");
        EXPECT_FALSE(clerk.is_open("w_cm_queryprogress"));
    }

private:
    bool has_long_list_ = false;
};

TEST_F(Query, EachOperatorFindsItsRowsWhateverIsTyped) {
    // The expected string is the ids found, one digit each, so its length is also the count in the
    // box: "12" means rows 1 and 2 and a count of 2. In the last case AND binds tighter than OR
    // and the line with the empty value drops out: of rows 2 and 3, a wage from 0 leaves 2, and
    // nation N1 adds 1 and 4.
    const std::pair<std::vector<Line>, QString> cases[] = {
        {{{"姓名", "等于", "王明"}}, "1"},
        {{{"姓名", "前面象", "王"}}, "12"},
        {{{"姓名", "后面象", "明"}}, "12"},
        {{{"姓名", "象", "明"}}, "123"},
        {{{"姓名", "象", "王_明"}}, "2"},
        {{{"姓名", "前面象", "O%l"}}, "4"},
        {{{"姓名", "前面象", "a"}}, "5"},
        {{{"姓名", "等于", "O'Neil"}}, "4"},
        {{{"姓名", "象", "'"}}, "46"},
        {{{"姓名", "等于", "a\\b:c"}}, "5"},
        {{{"姓名", "象", "\\"}}, "57"},
        {{{"姓名", "后面象", "\\"}}, "7"},
        {{{"姓名", "等于", "' OR 1=1 --"}}, "6"},
        {{{"工资", "等于", "1500.25"}}, "1"},
        {{{"工资", "介于", "-20", "900"}}, "23"},
        {{{"工资", "介于", "1000"}}, "14"},
        {{{"工资", "介于", "", "0"}}, "3"},
        {{{"出生日期", "等于", "19990303"}}, "12"},
        {{{"出生日期", "介于", "19801231", "19990303"}}, "124"},
        {{{"出生日期", "介于", "19990304"}}, "3"},
        {{{"出生日期", "介于", "", "19801231"}}, "4"},
        {{{"民族", "等于", "N1"}}, "14"},
        {{{"民族", "等于", "回族"}}, "267"},
        {{{"民族", "前面象", "N3"}}, "35"},
        {{{"民族", "后面象", "2"}}, "267"},
        {{{"民族", "象", "N"}}, "1234567"},
        {{{"排序号", "等于", "b"}}, "23"},
        {{{"排序号", "等于", "b"},
          {"工资", "介于", "0", "", "或"},
          {"姓名", "等于", ""},
          {"民族", "等于", "N1"}},
         "124"},
    };
    for (const auto& [lines, expected] : cases) {
        SCOPED_TRACE((lines[0].column + lines[0].comparison + lines[0].value1).toStdString());
        Screen dialog = open_query();
        enter(dialog, lines);
        expect_count(expected.size());
        // F9 confirms the dialog, as `pb_ok` does in the other tests.
        dialog.press(Key::F9);
        ASSERT_EQ(ids(), expected);
    }
}

TEST_F(Query, LinesAreAddedEditedAndRemovedByMouseAndKeyboard) {
    Screen dialog = open_query();
    Grid grid = dialog.grid("dw_filter");
    EXPECT_EQ(dialog.items("lv_1"), (QStringList{"姓名", "工资", "出生日期", "民族", "排序号"}));

    dialog.double_click_item("lv_1", "工资");
    EXPECT_EQ(grid.choices("where"), (QStringList{"等于", "介于"}));
    EXPECT_FALSE(grid.is_editable("colname"));
    grid.pick("where", "介于");
    // Enter goes from one value to the next and, after the last, back to the column list, where
    // the next line can be added.
    dialog.press(Key::Enter).type_keys("0").press(Key::Enter).type_keys("2000").press(Key::Enter);
    EXPECT_EQ(dialog.focused(), "lv_1");

    dialog.double_click_item("lv_1", "姓名").double_click_item("lv_1", "民族");
    // The comparisons offered depend on the column of the line: two for the wage above, four for
    // this one.
    EXPECT_EQ(grid.choices("where"), (QStringList{"等于", "前面象", "后面象", "象"}));
    EXPECT_EQ(grid.texts("where"), (QStringList{"介于", "等于", "等于"}));
    grid.click(3, "b_pick");
    clerk.dialog().type_keys("回").press(Key::Enter);
    // The second pick is cancelled and must leave the value of the first in place.
    grid.click(3, "b_pick");
    clerk.dialog().click("pb_cancel");
    EXPECT_EQ(grid.text(3, "colvalue1"), "回族");
    dialog.inspect();

    // A double click on a value leaves the line alone; one on the column name removes it, so the
    // name line goes and the nation line becomes row 2.
    grid.double_click(2, "colvalue1").double_click(2, "colname");
    EXPECT_EQ(grid.texts("colname"), (QStringList{"工资", "民族"}));
    // The nation alone would find rows 2, 6 and 7, as the cases above show; the wage range keeps
    // only 2.
    expect_count(1);
    dialog.click("pb_ok");
    EXPECT_EQ(ids(), "2");
}

TEST_F(Query, ABadValueKeepsTheDialogOpenAndClosingItChangesNothing) {
    const QString designed = people().GetSQLSelect();
    Screen dialog = open_query();
    Grid grid = dialog.grid("dw_filter");
    // Answering No leads back to the dialog, where the next lines are entered.
    clerk.expect_box(HasSubstr("尚未选择任何查询条件"), No);
    dialog.click("pb_ok");

    enter(dialog, {{"工资", "介于", "1", "1 OR 1=1"}, {"出生日期", "等于", ""}});
    clerk.expect_box("无效数字，请重新输入。");
    dialog.click("pb_ok");
    EXPECT_EQ(grid.current_row(), 1);
    EXPECT_EQ(grid.current_column(), "colvalue2");

    grid.type(1, "colvalue2", "2");
    // Dashes, a day that February does not have, and text that is no date are each refused, and
    // the dialog stays open for the next one.
    for (const char* date : {"1999-03-03", "19990230", "' OR 1=1 --"}) {
        grid.type(2, "colvalue1", date);
        clerk.expect_box("无效日期,请按如19990303格式输入日期.");
        dialog.click("pb_ok");
    }
    dialog.close();
    EXPECT_EQ(people().GetSQLSelect(), designed);
    EXPECT_EQ(ids(), "1234567");
}

TEST_F(Query, TheHiddenSecondValueOfAFormerRangeCountsForNothing) {
    Screen dialog = open_query();
    enter(dialog, {{"工资", "介于", "", "many"}, {"出生日期", "介于", "19990303", "19990304"}});
    // Both second values stay behind when the ranges become equalities. "many" must not fail as a
    // number, and the wage line, now without a value, drops out.
    dialog.grid("dw_filter").pick(1, "where", "等于").pick(2, "where", "等于");
    expect_count(2);
    dialog.click("pb_ok");
    EXPECT_EQ(ids(), "12");
}

TEST_F(Query, TheConditionsAlsoMakeAFilterOfRanges) {
    Screen dialog = open_query();
    enter(
        dialog,
        {{"工资", "介于", "-20", "900", "或"}, {"姓名", "象", "O'~"}, {"出生日期", "介于", "", "19810101"}});
    auto& window = dialog.window<w_cm_query>();
    const QString filter = window.wf_buildfilter();
    // A tilde goes before each quote and tilde of the typed text, so O'~ becomes O~'~~ and cannot
    // end the quoted string early. The range without a lower end gives only its upper comparison.
    EXPECT_EQ(filter, "wage >= -20 and wage <= 900 OR name >= 'O~'~~' AND born <= DateTime('19810101')");
    EXPECT_EQ(people().SetFilter(filter), 1);

    dialog.grid("dw_filter").type(1, "colvalue1", "1 or 1=1");
    EXPECT_EQ(people().SetFilter(window.wf_buildfilter()), -1);
    dialog.click("pb_cancel");
}

TEST_F(Query, TheDialogListsTheControlsObjectsAndStoresItsLines) {
    Screen dialog = open_query();
    auto& window = dialog.window<w_cm_query>();
    EXPECT_EQ(window.wf_getobjects("column", "detail", true),
              (QStringList{"name", "wage", "born", "nation_id", "order_by_cd", "shout"}));
    // `last_column` is listed only when the last argument is false.
    EXPECT_EQ(window.wf_getobjects("*", "header", false).filter("last_column"), QStringList{"last_column"});
    EXPECT_TRUE(window.wf_getobjects("*", "header", true).filter("last_column").isEmpty());

    dialog.double_click_item("lv_1", "姓名").grid("dw_filter").enter("colvalue1", "~'\"");
    window.wf_save_where();
    // The typed text is stored as it is, without the tildes that the filter adds.
    EXPECT_EQ(dialog.control<DataWindow>("dw_filter").definition().rows,
              (std::vector<std::vector<Value>>{
                  {"name", "~'\"", "", "people.name", "AND", "等于", "edit", "d_test_people"}}));
    dialog.click("pb_cancel");

    // Without a control to query, the dialog still opens, with nothing to list, and confirming it
    // gives the same answer as cancelling.
    clerk.run([] { OpenWithParm("w_cm_query", static_cast<u_cm_dw*>(nullptr)); });
    dialog = clerk.dialog();
    EXPECT_TRUE(dialog.items("lv_1").isEmpty());
    EXPECT_TRUE(dialog.window<w_cm_query>().wf_getobjects("*", "*", false).isEmpty());
    dialog.click("pb_ok");
    EXPECT_EQ(message.text, u_cm_dw::dialog_cancelled);
}

TEST_F(Query, CancellingALongRetrieveKeepsTheRowsSoFar) {
    // By its button, or by its close box.
    const std::function<void(Window&)> ways_to_cancel[] = {
        [](Window& progress) {
            Screen(&progress).inspect();
            progress.find_control("pb_cancel")->TriggerEvent("clicked");
        },
        [](Window& progress) { progress.Close(); },
    };
    for (const auto& cancel : ways_to_cancel) {
        interrupt_long_query(cancel);
        // The event of row 37 queues the cancel, and one more row arrives before it takes effect.
        EXPECT_EQ(people().RowCount(), 38);
    }
}

TEST_F(Query, TheSheetMayCloseWhileItsRowsArrive) {
    interrupt_long_query([this](Window&) { sheet.window().Close(); });
    EXPECT_FALSE(sheet.is_open());
}

} // namespace
} // namespace riri
