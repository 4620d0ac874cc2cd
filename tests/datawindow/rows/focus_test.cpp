/*
 * Checks stores that share one set of rows while each keeps its own focus. A text typed into
 * `form` stays a pending entry until something accepts, refuses or discards it, and the tests
 * follow it through focus moves, sorting, filtering, deletion and handlers that interfere. `heard`
 * gives the events since it was last called, so a call whose result is ignored clears them away
 * before the step under test.
 */
#include "watched_store.h"

namespace riri {
namespace {

struct Sharers : testing::Test {
    Sharers() {
        grid.ShareData(form);
        form.heard();
    }
    // Leaves the text pending: nothing is stored until the entry is accepted.
    void type(const QString& column, const QString& text) {
        ASSERT_EQ(form.SetColumn(column), 1);
        ASSERT_EQ(form.SetText(text), 1);
        form.heard();
    }

    WatchedStore grid{"d_staff"};
    WatchedStore form{"d_staff"};
};

TEST_F(Sharers, HaveOneSetOfRowsWhicheverGoesFirst) {
    auto first = std::make_unique<DataStore>("d_staff");
    first->ShareData(grid);
    // Sharing a second time with the same store must change nothing.
    first->ShareData(grid);
    first->SetItem(1, "code", "x");
    first->SetSort("code D");
    // The grid keeps the rows it came to share, with the sort order that was set through `first`,
    // after that store is gone.
    first.reset();
    grid.Sort();
    EXPECT_EQ(texts(grid, "code"), "x d c b");
    EXPECT_EQ(texts(form, "code"), "a b c d") << "it stays with the rows that the grid left";

    DataStore other("dddw_staff_unit");
    // A store with another data object is refused and keeps its own rows.
    EXPECT_EQ(grid.ShareData(other), -1);
    EXPECT_EQ(other.RowCount(), 2);
}

TEST_F(Sharers, HearOfEveryOtherRecordAndOfNothingElse) {
    form.ScrollToRow(1);
    grid.InsertRow(1);
    grid.SetSort("code D");
    grid.Sort();
    EXPECT_EQ(form.heard(), "");
    // The form stays on the record "a", which the insert and the sort have moved to row 4. As the
    // record is the same, no event is due.
    EXPECT_EQ(form.GetItem(form.GetRow(), "code"), "a");

    // Row 0 is taken as row 1 here. The grid's own row stays at 4.
    form.ScrollToRow(0);
    EXPECT_EQ(form.heard(), "rowfocuschanging 4 1; rowfocuschanged 1; itemfocuschanged 1 code");
    EXPECT_EQ(grid.GetRow(), 4);
    // The form's record goes and another takes its place in row 1: the number is the same, but the
    // record is not, so the event comes.
    grid.DeleteRow(1);
    EXPECT_EQ(form.heard(), "rowfocuschanged 1");
    grid.SetFilter("code = 'b'");
    grid.Filter();
    EXPECT_EQ(form.heard(), "rowfocuschanged 1");
    // Row 0 means the current row, here the only one in sight. With none left, the focus is
    // reported as row 0.
    grid.DeleteRow(0);
    EXPECT_EQ(form.heard(), "rowfocuschanged 0");
    grid.InsertRow();
    EXPECT_EQ(form.heard(), "rowfocuschanged 1");
}

TEST_F(Sharers, ThatFollowEachOtherSettle) {
    // Each store sends the other to its own row. This ends only because scrolling to the row that
    // is already current raises no further event.
    grid.scripts["rowfocuschanged"] = [&] { return form.ScrollToRow(grid.GetRow()); };
    form.scripts["rowfocuschanged"] = [&] { return grid.ScrollToRow(form.GetRow()); };
    grid.ScrollToRow(4);
    EXPECT_EQ(form.GetRow(), 4);
    form.heard();
    // The current row 4 is the last, so the focus falls back to row 3, and that is heard once
    // despite the two handlers.
    form.DeleteRow(0);
    EXPECT_EQ(form.heard(), "rowfocuschanged 3");

    // The handler scrolls from within a scroll, to the row it is on, and then answers 1, which
    // forbids the move.
    form.scripts["rowfocuschanging"] = [&] {
        form.ScrollToRow(form.GetRow());
        return 1;
    };
    EXPECT_EQ(form.ScrollToRow(1), -1);
    EXPECT_EQ(form.GetRow(), 3);
}

TEST_F(Sharers, MayBeDestroyedByAHandler) {
    auto third = std::make_unique<WatchedStore>("d_staff");
    auto fourth = std::make_unique<WatchedStore>("d_staff");
    grid.ShareData(*third);
    grid.ShareData(*fourth);
    // The grid's handler destroys `third` while its own DeleteRow is still running, and that call
    // must nevertheless return 1.
    grid.scripts["rowfocuschanged"] = [&] { return third.reset(), 0; };
    fourth->scripts["itemchanged"] = [&] { return fourth.reset(), 0; };
    EXPECT_EQ(third->DeleteRow(1), 1);

    fourth->SetText("x");
    // Leaving the row puts the entry to the handler, which destroys the store in the middle of the
    // call. The "x" must not reach the shared rows.
    fourth->ScrollToRow(2);
    EXPECT_EQ(texts(form, "code"), "b c d");
}

TEST_F(Sharers, AnEntryIsJudgedThenStoredThenLeft) {
    type("hired", "2011.3.1");
    // Answers 1, a refusal, if the date is already stored when the handler runs, so the move
    // succeeds only when judging comes before storing.
    form.scripts["itemchanged"] = [&] { return form.GetItem(1, "hired").is_null() ? 0 : 1; };
    EXPECT_EQ(form.move_focus(2, "pay"), 1);
    EXPECT_EQ(
        form.heard(),
        "itemchanged 1 hired 2011-03-01; rowfocuschanging 1 2; rowfocuschanged 2; itemfocuschanged 2 pay");
    EXPECT_EQ(grid.GetItem(1, "hired"), QDate(2011, 3, 1));

    // This is the amount that row 2 already holds, written differently, so accepting it raises no
    // event and leaves the row unmodified. The grid accepts the entry although it was typed into
    // the form.
    type("pay", "300.0");
    EXPECT_EQ(grid.AcceptText(), 1);
    EXPECT_EQ(form.heard(), "");
    EXPECT_EQ(grid.GetItemStatus(2), ItemStatus::NotModified);
}

TEST_F(Sharers, TheHandlersAnswerDecidesWhatBecomesOfAnEntry) {
    // To itemchanged, 0 stores the value, 1 keeps the entry and the focus, and 2 drops the entry
    // and lets go. To itemerror, 0 holds the entry and shows a message, 1 holds it without one,
    // and 3 drops it and lets go.
    const struct {
        QString column, text;
        int answer;
        QString heard;
        bool lets_go;
        QString stored;
    } cases[] = {
        {"pay", "5", 1, "itemchanged 1 pay 5.00", false, "1000.50"},
        {"pay", "5", 2, "itemchanged 1 pay 5.00", true, "1000.50"},
        {"pay", "5元", 0, "itemerror 1 pay 5元; message", false, "1000.50"},
        {"pay", "1e99", 1, "itemerror 1 pay 1e99", false, "1000.50"},
        {"pay", "-1", 3, "itemerror 1 pay -1", true, "1000.50"},
        {"hired", "2011-02-30", 1, "itemerror 1 hired 2011-02-30", false, ""},
        {"code", "", 3, "itemerror 1 code ", true, "a"},
        {"code", "一二三", 1, "itemerror 1 code 一二三", false, "a"},
        // A comma that groups no thousands was meant as the point: it is refused, not dropped.
        {"pay", "1,5", 1, "itemerror 1 pay 1,5", false, "1000.50"},
        {"pay", "1.5,0", 1, "itemerror 1 pay 1.5,0", false, "1000.50"},
        {"pay", "1234,567", 1, "itemerror 1 pay 1234,567", false, "1000.50"},
        {"pay", "1,234.565", 0, "itemchanged 1 pay 1234.57", true, "1234.57"},
        {"pay", "12,345,678.9", 0, "itemchanged 1 pay 12345678.90", true, "12345678.90"},
        {"pay", " ", 0, "itemchanged 1 pay ", true, ""},
    };
    // Sends "-1" to itemerror, though it reads as a number.
    form.modify(
        [](Definition& definition) { definition.columns[3].validation = "left(GetText(), 1) <> '-'"; });
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.heard.toStdString());
        // An entry refused in the case before would still be pending and could stop `type` from
        // changing the column. The stored values do carry over, so the order of the cases matters.
        form.discard_entry();
        type(entry.column, entry.text);
        form.scripts["itemchanged"] = form.scripts["itemerror"] = [&] { return entry.answer; };
        EXPECT_EQ(grid.AcceptText(), entry.lets_go ? 1 : -1);
        EXPECT_EQ(form.heard(), entry.heard);
        // Once the entry is let go, the field shows the stored value again; a refused entry keeps
        // the text as typed.
        EXPECT_EQ(form.GetText(), entry.lets_go ? entry.stored : entry.text);
        EXPECT_EQ(grid.GetItem(1, entry.column).text(), entry.stored);
    }
}

TEST_F(Sharers, AHandlerMayMoveTheFocusAndSetTheCell) {
    type("pay", "5");
    // The handler moves the focus and accepts again while this same entry is being judged. Its
    // refusal must still hold, with column and text as they were.
    form.scripts["itemchanged"] = [&] {
        form.SetColumn("name");
        form.AcceptText();
        return 1;
    };
    EXPECT_EQ(form.ScrollToRow(2), -1);
    EXPECT_EQ(form.GetColumnName(), "pay");
    EXPECT_EQ(form.GetText(), "5");

    form.SetText("x");
    // The handler sets the cell itself, and 3 then drops the "x", so the 9 stands.
    form.scripts["itemerror"] = [&] { return form.SetItem(1, "pay", 9), 3; };
    EXPECT_EQ(form.SetColumn("name"), 1);
    EXPECT_EQ(form.GetItem(1, "pay"), 9);

    type("name", "改");
    // The answer 0 would store the entry, but the handler has undone all changes meanwhile, and
    // the entry must not come back as a new one.
    form.scripts["itemchanged"] = [&] { return grid.undo_changes(), 0; };
    form.AcceptText();
    EXPECT_EQ(grid.ModifiedCount(), 0);
}

TEST_F(Sharers, AnEntryStaysWithItsRecord) {
    type("pay", "5");
    grid.SetSort("code D");
    grid.Sort();
    EXPECT_EQ(form.GetRow(), 4);
    EXPECT_EQ(form.GetText(), "5");

    grid.SetFilter("code = 'b'");
    // Filtering first tries to accept the pending entry, and this handler refuses it.
    form.scripts["itemchanged"] = [] { return 1; };
    grid.Filter();
    EXPECT_EQ(texts(grid, "code"), "b a") << "a refused entry keeps its row in sight";
    form.scripts.clear();
    grid.Filter();
    // With the handler gone, the second filter stores 5.00 and hides the row. The hidden rows are
    // d, c and a, and d has no pay, hence the blank in front.
    EXPECT_EQ(texts(grid, "pay", Buffer::Filter), " 2000.00 5.00");
}

TEST_F(Sharers, AnEntryGoesWithItsRecordOrItsValue) {
    const std::function<void()> ends[] = {
        [&] { grid.SetItem(1, "pay", 1); },     [&] { grid.restore_row(1); },
        [&] { grid.undo_changes(); },           [&] { grid.DeleteRow(1); },
        [&] { grid.SetDataObject("d_staff"); }, [&] { form.Reset(); },
    };
    // The cases run one after another on the same stores, so each starts from what the one before
    // left.
    for (const auto& end : ends) {
        type("pay", "5");
        end();
        EXPECT_FALSE(form.has_pending_entry()) << "case " << &end - ends;
    }
}

TEST_F(Sharers, ProtectionIsWorkedOutForEachRow) {
    // The expression after "~t" is worked out for each row: row 1 has 1000.50, over 500, and is
    // protected, while row 2 is not. Tab sequence 0 takes `code` out of the focus order, so the
    // focus moves on to `name`.
    ASSERT_EQ(form.Modify("pay.protect='0~tif(pay > 500, 1, 0)' code.tabsequence=0"), "");
    EXPECT_FALSE(form.can_focus(1, "pay"));
    EXPECT_TRUE(form.can_edit(2, "pay"));
    EXPECT_EQ(form.GetColumnName(), "name");
    EXPECT_EQ(form.SetColumn("code"), -1);
    form.Modify("datawindow.readonly=yes");
    EXPECT_FALSE(form.can_edit(2, "pay"));
}

} // namespace
} // namespace riri
