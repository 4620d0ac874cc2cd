/*
 * Checks how a DataStore keeps, changes, orders, filters, searches, sums and copies its rows,
 * mostly on the small D_Staff object. Some tests compare with values written out by hand. Others
 * do the same work a plain way, by setting items one at a time or with std::stable_sort, and
 * expect the quick way to end alike. Within a test the statements build on each other: row numbers
 * hold only until the next insertion, deletion, sort or filter, so the order of the steps is part
 * of what is checked.
 */
#include "watched_store.h"

#include "runtime/datawindow/cell_table.h"
#include "runtime/db/transaction.h"
#include "runtime/value/gbk.h"

#include <array>
#include <functional>
#include <numeric>

namespace riri {
namespace {

using enum ItemStatus;

/// The columns and directions of a sort such as "code A, hired D".
using SortKeys = std::vector<std::pair<QString, bool>>;
// Each key must be a column and a direction with one space between, since parts[1] is read
// unasked. "code A, hired D" gives {code, false} and {hired, true}; a direction other than "D"
// counts as ascending.
SortKeys sort_keys(const QString& keys) {
    SortKeys parsed;
    for (const QString& key : keys.split(", ")) {
        const QStringList parts = key.split(' ');
        parsed.emplace_back(parts[0], parts[1] == "D");
    }
    return parsed;
}

// Each test gets its own store. The expectations rest on four rows with the codes a, b, c, d, the
// units U1, U2, U1, U9 and the pays 1000.50, 300.00, 2000.00 and none. The missing pay reads as an
// empty text, which is why many expected lists end in a space.
struct Rows : testing::Test {
    DataStore staff{"D_Staff"};

    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks may then fail as well.
    void filter(const QString& condition) {
        ASSERT_EQ(staff.SetFilter(condition), 1);
        ASSERT_EQ(staff.Filter(), 1);
    }
    void sort(const QString& keys) {
        ASSERT_EQ(staff.SetSort(keys), 1);
        ASSERT_EQ(staff.Sort(), 1);
    }
    /// Expects the rows in the order that a plain comparison of their values puts them, ties as they stood.
    void sort_as_plainly_compared(const QString& keys) {
        const SortKeys plain = sort_keys(keys);
        // Works on row numbers alone and leaves the store as it is, so that the expected order is
        // known before the real sort moves anything.
        std::vector<Row> expected(size_t(staff.RowCount()));
        // Rows are numbered from 1, so the list starts as 1, 2, 3 and so on.
        std::iota(expected.begin(), expected.end(), 1);
        std::ranges::stable_sort(expected, [&](Row left, Row right) {
            // The first key whose values differ decides, and a descending key turns the sign
            // round. Later keys are looked at only on a tie.
            for (const auto& [column, descending] : plain)
                if (const auto order = sort_order(staff.GetItem(left, column), staff.GetItem(right, column));
                    order != 0)
                    return descending ? order > 0 : order < 0;
            // Rows equal in all keys are not less than each other, so stable_sort leaves them as
            // they stood.
            return false;
        });
        // The ids must be taken before the sort: afterwards a row number means another row, while
        // the id still names the same one.
        std::vector<RowId> ids;
        for (const Row row : expected)
            ids.push_back(staff.GetRowIdFromRow(row));
        sort(keys);
        for (Row row = 1; row <= staff.RowCount(); ++row)
            ASSERT_EQ(staff.GetRowIdFromRow(row), ids[size_t(row - 1)]) << "row " << row;
    }
    // Modify answers an empty text when it succeeds. The expression goes between double quotes as
    // it is, so texts inside it are written with single quotes.
    void add_computed(const QString& name, const QString& expression) {
        ASSERT_EQ(
            staff.Modify("create compute(band=summary name=" + name + " expression=\"" + expression + "\")"),
            "");
    }
};

// A store whose object cannot be found answers -1 to each of these calls, and a good store cannot
// share its rows with it either. Describe answers with a text, so its failure is "!".
TEST_F(Rows, WithoutAnObjectEveryCallFails) {
    DataStore none("d_missing");
    for (const int result : {none.InsertRow(), none.Retrieve(), none.Update(), none.Reset(), none.Filter(),
                             none.Sort(), none.Find("1 = 1"), none.SetItem(1, 1, "x"), none.AcceptText(),
                             none.DeleteRow(0), none.ScrollToRow(1), staff.ShareData(none)})
        EXPECT_EQ(result, -1);
    EXPECT_EQ(none.Describe("datawindow.objects"), "!");
}

TEST_F(Rows, SetItemRoundsConvertsWithinAKindAndRefusesTheRest) {
    // Column names are matched without regard to case, and "PAY" is the same column as number 4
    // below. The amount is rounded to the column's two places with the half going away from zero:
    // -2.345 becomes -2.35.
    EXPECT_EQ(staff.SetItem(1, "PAY", -2.345_dec), 1);
    EXPECT_EQ(staff.GetItem(1, 4).text(), "-2.35");
    // "#5" names a column by its number. A date put into this date and time column is converted,
    // so the item read back is a DateTime while GetItemDate still gives the day alone.
    EXPECT_EQ(staff.SetItem(1, "#5", QDate(2011, 3, 1)), 1);
    EXPECT_EQ(staff.GetItem(1, "hired").kind(), Value::Kind::DateTime);
    EXPECT_EQ(staff.GetItemDate(1, "hired").text(), "2011-03-01");

    // A text for an amount, a number for a text, an unknown column and a row past the fourth are
    // each refused. Row 2 must come out unmodified.
    EXPECT_EQ(staff.SetItem(2, "pay", "12"), -1);
    EXPECT_EQ(staff.SetItem(2, "name", 12), -1);
    EXPECT_EQ(staff.SetItem(2, "nothing", 1), -1);
    EXPECT_EQ(staff.SetItem(5, "pay", 1), -1);
    EXPECT_EQ(staff.GetItemStatus(2), NotModified);

    // Reading is uneven on purpose of this check: a row that is not there gives null, but a column
    // that is not there throws.
    EXPECT_TRUE(staff.GetItem(5, "pay").is_null());
    EXPECT_ANY_THROW(staff.GetItem(1, "nothing"));
}

TEST_F(Rows, StatusesAndOriginalsFollowTheChanges) {
    staff.SetItem(1, "name", "张三");
    // The pay is set twice so that the original can be told from the value before the last: it
    // must stay 300, not become 1.
    staff.SetItem(2, "pay", 1);
    staff.SetItem(2, "pay", 2);
    const Row added = staff.InsertRow();
    EXPECT_EQ(staff.GetItemStatus(1, "name"), DataModified);
    EXPECT_EQ(staff.GetItemStatus(1, "pay"), NotModified);
    EXPECT_EQ(staff.original_item(2, "pay"), 300);
    EXPECT_EQ(staff.GetItemStatus(added), New);
    EXPECT_EQ(staff.GetItem(added, "unit"), "U1");
    // Rows 1 and 2 count. The inserted row holds only its initial values, such as the unit U1, and
    // is New, so it does not.
    EXPECT_EQ(staff.ModifiedCount(), 2);

    // Copies a and b to before row 2, which gives a, a, b, b, c, d and the inserted row without a
    // code. The copies are new rows, so row 3 is NewModified.
    staff.RowsCopy(1, 2, Buffer::Primary, staff, 2);
    EXPECT_EQ(texts(staff, "code"), "a a b b c d ");
    EXPECT_EQ(staff.GetItemStatus(3), NewModified);
    // The first deletion takes the copied b, which was new and leaves no trace in the Delete
    // buffer. The stored b then moves up to row 3, and the second deletion puts it in that buffer.
    staff.DeleteRow(3);
    staff.DeleteRow(3);
    EXPECT_EQ(texts(staff, "code", Buffer::Delete), "b");

    // Clears the changes of the rows, but a row that is still New keeps that status.
    staff.ResetUpdate();
    EXPECT_EQ(staff.ModifiedCount() + staff.DeletedCount(), 0);
    EXPECT_EQ(staff.GetItemStatus(staff.RowCount()), New) << "it was never sent";
}

/// Expects the same rows, statuses, values and texts in the buffer, the texts telling 2.50 from 2.5.
void expect_same_rows(const DataStore& expected, const DataStore& got, Buffer buffer = Buffer::Primary) {
    // The counts must agree before the cells are compared. An item of a missing row reads as null,
    // so a short buffer could otherwise pass for one with empty cells.
    ASSERT_EQ(got.row_count(buffer), expected.row_count(buffer));
    for (Row row = 1; row <= expected.row_count(buffer); ++row) {
        // Column 0 asks for the status of the row as a whole; the columns themselves are asked
        // below.
        EXPECT_EQ(got.GetItemStatus(row, 0, buffer), expected.GetItemStatus(row, 0, buffer)) << row;
        for (int column = 1; column <= expected.column_count(); ++column) {
            const Value value = got.GetItem(row, column, buffer);
            EXPECT_EQ(value, expected.GetItem(row, column, buffer)) << row << ", " << column;
            EXPECT_EQ(value.text(), expected.GetItem(row, column, buffer).text()) << row << ", " << column;
            EXPECT_EQ(got.original_item(row, column, buffer), expected.original_item(row, column, buffer))
                << row << ", " << column;
            EXPECT_EQ(got.GetItemStatus(row, column, buffer), expected.GetItemStatus(row, column, buffer))
                << row << ", " << column;
        }
    }
}

TEST_F(Rows, RowsAppendedAtOnceAreThoseThatInsertingAndSettingEachMakes) {
    // A text is no amount and a number no name: each is refused alone, and a row given nothing stays New.
    // An amount of the column's places is kept as it is.
    const std::vector<std::array<Value, 2>> given = {
        {"e", -2.345_dec}, {"f", "12"}, {12, "x"}, {Value(), 7}, {"g", 2.50_dec}};
    const int columns[] = {1, 4};
    // This store is filled one row and one item at a time, and its result is the measure for the
    // two ways of appending. Refused items are ignored here, as the appends must do too.
    DataStore inserted{"D_Staff"};
    for (const auto& cells : given) {
        const Row row = inserted.InsertRow();
        for (std::size_t index = 0; index < cells.size(); ++index)
            inserted.SetItem(row, columns[index], cells[index]);
    }

    DataStore kept{"D_Staff"};
    const Row first = staff.RowCount() + 1;
    // The callback gets the new row's number counted from 1, but the place in the column list
    // counted from 0. The append answers with the number of its first row, here 5.
    EXPECT_EQ(
        staff.append_rows(Row(given.size()), columns,
                          [&](Row row, std::size_t index) { return given[std::size_t(row - 1)][index]; }),
        first);
    // Five nulls serve as the keys of the table's rows, and the first two of them as those of its
    // columns. Only the positions matter, and put counts both from 1.
    const std::vector<Value> keys(given.size());
    CellTable table(keys, {keys.data(), 2});
    for (std::size_t row = 1; row <= given.size(); ++row)
        for (std::size_t column = 1; column <= 2; ++column)
            table.put(row, column, given[row - 1][column - 1]);
    const AppendedColumn from_table[] = {{.column = 1, .table_column = {&table, 1}},
                                         {.column = 4, .table_column = {&table, 2}}};
    EXPECT_EQ(kept.append_rows(Row(given.size()), from_table), first);
    expect_same_rows(inserted, staff);
    expect_same_rows(inserted, kept);
    EXPECT_EQ(staff.GetItem(first, "pay"), -2.35_dec);
    EXPECT_EQ(staff.GetItem(first, "unit"), "U1");
    // The third row was given the number 12 as its code and "x" as its pay. Both are refused, so
    // nothing was set in it.
    EXPECT_EQ(staff.GetItemStatus(first + 2), New);

    // A column or a source column that does not exist refuses the whole append, and no row may be
    // left behind by it. The object has no column 9 and the table no column 3.
    const int wrong[] = {1, 9};
    EXPECT_EQ(staff.append_rows(1, wrong, [](Row, std::size_t) { return Value("g"); }), -1);
    const AppendedColumn wrong_source[] = {{.column = 1, .table_column = {&table, 3}}};
    EXPECT_EQ(kept.append_rows(1, wrong_source), -1);
    EXPECT_EQ(staff.RowCount(), inserted.RowCount());
}

TEST_F(Rows, ItemsSetInManyRowsAtOnceEndAsEachSetAloneWould) {
    DataStore alone{"D_Staff"}, kept{"D_Staff"};
    for (DataStore* store : {&staff, &alone, &kept}) {
        // The change to row 2 comes before the filter, so one row already has an original to keep.
        // The filter then moves c out, leaving a, b, d and two new rows in the primary buffer.
        store->SetItem(2, "pay", 1);
        ASSERT_EQ(store->SetFilter("code <> 'c'"), 1);
        ASSERT_EQ(store->Filter(), 1);
        store->InsertRow(0);
        store->InsertRow(0);
    }
    // Rows stored and new, changed before and not, in both buffers; the code is read through an index.
    ASSERT_EQ(staff.find_row("code", "b"), 2);
    ASSERT_EQ(kept.find_row("code", "b"), 2);
    // Row 3, which is d, is left out, so the rows given are not one unbroken run.
    const Row primary[] = {1, 2, 4, 5};
    const Value pays[] = {1.005_dec, 7, Value(), -2};
    ASSERT_EQ(staff.set_items(primary, "pay", pays), 1);
    // A single value stands for all the rows given, whereas pays has one value for each row.
    const Value code = "z";
    ASSERT_EQ(staff.set_items(primary, "code", {&code, 1}), 1);
    const Row filtered[] = {1};
    ASSERT_EQ(staff.set_items(filtered, "name", {&code, 1}, Buffer::Filter), 1);
    for (std::size_t index = 0; index < std::size(primary); ++index) {
        alone.SetItem(primary[index], "pay", pays[index]);
        alone.SetItem(primary[index], "code", code);
    }
    // The only row in the filter buffer is c, so this and the two calls with the same buffer reach
    // a row that is not shown.
    alone.SetItem(1, "name", code, Buffer::Filter);
    const DataStore::ColumnValues together[] = {{kept.column_number("pay"), pays},
                                                {kept.column_number("code"), {&code, 1}}};
    ASSERT_EQ(kept.set_items(primary, together), 1);
    ASSERT_EQ(kept.set_items(filtered, "name", {&code, 1}, Buffer::Filter), 1);

    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter}) {
        expect_same_rows(alone, staff, buffer);
        expect_same_rows(alone, kept, buffer);
    }
    EXPECT_EQ(staff.GetItem(1, "pay"), 1.01_dec);
    EXPECT_EQ(staff.find_row("code", "b"), 0);
    EXPECT_EQ(staff.find_row("code", "z"), 1);
    EXPECT_EQ(kept.find_row("code", "z"), 1);

    // Ids, which are made without their texts, end as their texts would; a block with too few is refused.
    const IdBlock ids(41, 8);
    const DataStore::ColumnValues named[] = {
        {.column = kept.column_number("name"), .ids = &ids, .first_id = 3}};
    ASSERT_EQ(kept.set_items(primary, named), 1);
    for (std::size_t index = 0; index < std::size(primary); ++index)
        alone.SetItem(primary[index], "name", ids[3 + qsizetype(index)]);
    expect_same_rows(alone, kept);
    EXPECT_EQ(kept.find_row("name", "000000000000044"), 1);
    // Four ids from place 5 on would need place 8, which is past the last one. The refusal must
    // leave the names as the block before set them.
    const DataStore::ColumnValues too_few[] = {
        {.column = kept.column_number("name"), .ids = &ids, .first_id = 5}};
    EXPECT_EQ(kept.set_items(primary, too_few), -1);
    expect_same_rows(alone, kept);
}

TEST_F(Rows, ItemsSetAtOnceAreAllRefusedForOneWrongRowValueOrCount) {
    const Row rows[] = {1, 2};
    const Value text = "x", numbers[] = {1, 2};
    const Row missing[] = {1, 9};
    // Unlike a loop of SetItem, a refused call must change no row at all, not even row 1, which
    // exists and whose value is fine.
    EXPECT_EQ(staff.set_items(missing, "pay", numbers), -1);
    EXPECT_EQ(staff.set_items(rows, "pay", {&text, 1}), -1);
    // The one call here that is accepted: a single value goes to both rows. The refused calls
    // around it must leave just these two pays changed.
    EXPECT_EQ(staff.set_items(rows, "pay", {numbers, 1}), 1);
    const Value three[] = {1, 2, 3};
    EXPECT_EQ(staff.set_items(rows, "pay", three), -1);
    EXPECT_EQ(staff.set_items(rows, "nothing", numbers), -1);
    EXPECT_EQ(texts(staff, "pay"), "1.00 1.00 2000.00 ");
    EXPECT_EQ(staff.ModifiedCount(), 2);
}

TEST_F(Rows, ColumnsSetTogetherEndAsEachSetAloneWouldAndARefusedOneStaysAsItWas) {
    DataStore alone{"D_Staff"};
    // Row 4 has no pay yet, so it also shows an empty cell being filled.
    const Row rows[] = {1, 2, 4};
    // Amounts with fewer places than the column's, one too large to gain them in place, and a text.
    const Value pays[] = {2.5_dec, -0.5_dec, 1844674407370955161.5_dec};
    const Value code("z"), hired(QDate(2026, 12, 1)), text("x");
    // Column 5 is listed twice, first with a text that it refuses and then with a date. The
    // refusal makes the answer -1, yet the pay, the code and the date are still set.
    const DataStore::ColumnValues columns[] = {{4, pays}, {1, {&code, 1}}, {5, {&text, 1}}, {5, {&hired, 1}}};
    EXPECT_EQ(staff.set_items(rows, columns), -1);
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        alone.SetItem(rows[index], "pay", pays[index]);
        alone.SetItem(rows[index], "code", code);
        alone.SetItem(rows[index], "hired", hired);
    }
    expect_same_rows(alone, staff);
    EXPECT_EQ(texts(staff, "pay"), "2.50 -0.50 2000.00 1844674407370955161.50");

    // A wrong row is different from a wrong column value: it stops the call before anything is
    // set, so still only three rows are modified.
    const Row missing[] = {1, 9};
    EXPECT_EQ(staff.set_items(missing, columns), -1);
    EXPECT_EQ(staff.ModifiedCount(), 3);
}

TEST_F(Rows, RowsAppendedAtOnceRaiseWhatInsertingEachRaisesAndShowInTheSharersAndSums) {
    // Both pairs go through the same preparation and have what it raised read off, so that the
    // comparison at the end is about the added rows.
    const auto watched = [](WatchedStore& store, WatchedStore& sharer) {
        store.Reset();
        store.ShareData(sharer);
        EXPECT_EQ(store.Modify("create compute(band=summary name=total expression=\"sum(pay)\")"), "");
        store.heard();
        sharer.heard();
    };
    WatchedStore inserted{"D_Staff"}, inserted_form{"D_Staff"};
    WatchedStore appended{"D_Staff"}, appended_form{"D_Staff"};
    watched(inserted, inserted_form);
    watched(appended, appended_form);
    const int pay[] = {4};
    for (int row = 1; row <= 3; ++row)
        inserted.SetItem(inserted.InsertRow(), pay[0], row);
    // The stamp is the sharer's, though the append is made on the other store: a change to shared
    // rows must show in both.
    const std::uint64_t before = appended_form.change_stamp();
    appended.append_rows(3, pay, [](Row row, std::size_t) { return Value(row); });

    EXPECT_NE(appended_form.change_stamp(), before);
    for (WatchedStore* store : {&appended, &appended_form}) {
        EXPECT_EQ(store->RowCount(), 3);
        EXPECT_EQ(store->GetRow(), 1);
    }
    // The pays are the row numbers 1, 2 and 3, so the sum is 6. The field existed before the rows
    // did and must take them in.
    EXPECT_EQ(appended.GetItem(1, "total"), 6);
    EXPECT_EQ(appended.heard(), inserted.heard());
    EXPECT_EQ(appended_form.heard(), inserted_form.heard());
}

TEST_F(Rows, UndoReachesHiddenAndDeletedRows) {
    staff.SetItem(2, "pay", 1);
    staff.SetItem(3, "pay", 2);
    // Deletes c, which already has a changed pay, and then a, which has none. With x inserted at
    // the top, the store shows x, b, d.
    staff.DeleteRow(3);
    staff.DeleteRow(1);
    staff.SetItem(staff.InsertRow(1), "code", "x");
    // Only d stays shown, and the filter buffer holds x and b, so row 2 there is b.
    filter("code = 'd'");
    staff.SetItem(2, "name", "改", Buffer::Filter);

    staff.undo_changes();
    // Undoing does not lift the filter, so it is cleared before the rows are read. x was new and
    // is gone, and the four stored rows stand in their old order.
    filter("");
    EXPECT_EQ(texts(staff, "name"), "张三 李四 王五 阿六");
    EXPECT_EQ(texts(staff, "pay"), "1000.50 300.00 2000.00 ");
    EXPECT_EQ(staff.ModifiedCount() + staff.DeletedCount(), 0);
}

TEST_F(Rows, SortIsStableAndHiddenRowsComeBackInOrder) {
    const RowId id = staff.GetRowIdFromRow(1);
    // Chinese names are ordered by their GBK codes, which puts 阿 before 李, 王 and 张. The first row
    // becomes the fourth, and its id must lead there.
    sort("name A");
    EXPECT_EQ(texts(staff, "name"), "阿六 李四 王五 张三");
    EXPECT_EQ(staff.GetRowFromRowId(id), 4);

    filter("pay > 500");
    // Leaves c and a, both of unit U1, and left(code, 0) is empty for each, so the two tie on both
    // keys and must stay as they stood.
    sort("unit desc, left(code, 0)");
    staff.SetItem(staff.InsertRow(2), "code", "x");
    EXPECT_EQ(texts(staff, "code"), "c x a");
    // The hidden rows d and b come back ahead of the others. That is where they stood before, and
    // also where their units U9 and U2 belong in the descending order.
    filter("");
    EXPECT_EQ(texts(staff, "code"), "d b c x a");
    // Null comes before all amounts when ascending. d and x both have no pay, so they keep the
    // order they had.
    sort("#4 A");
    EXPECT_EQ(texts(staff, "code"), "d x b a c");

    // Refused when they are set: an unknown column, an unfinished expression, and one that yields
    // an amount instead of true or false.
    EXPECT_EQ(staff.SetSort("nothing A"), -1);
    EXPECT_EQ(staff.SetFilter("pay +"), -1);
    EXPECT_EQ(staff.SetFilter("pay"), -1);
}

TEST_F(Rows, ASortIsDoneAgainAfterAChangedValueAnInsertedRowOrAnUndo) {
    sort("name A");
    // Changes a value of the sort key without setting the keys again. Sort must not take the rows
    // for sorted because it has sorted them before.
    staff.SetItem(1, "name", "赵七");
    ASSERT_EQ(staff.Sort(), 1);
    EXPECT_EQ(texts(staff, "name"), "李四 王五 张三 赵七");

    staff.SetItem(staff.InsertRow(0), "name", "阿九");
    ASSERT_EQ(staff.Sort(), 1);
    EXPECT_EQ(texts(staff, "name"), "阿九 李四 王五 张三 赵七");

    DataStore copy("D_Staff");
    // The copy is given no sort of its own, so the keys arrive with the state. Its change and its
    // sort must not reach the first store.
    copy.SetFullState(staff.GetFullState());
    copy.SetItem(2, "name", "周八");
    ASSERT_EQ(copy.Sort(), 1);
    EXPECT_EQ(texts(copy, "name"), "阿九 王五 张三 赵七 周八");

    // Drops the inserted 阿九 and turns 赵七 back into 阿六. Both happen without a SetItem, so the undo
    // itself has to make the next sort do its work.
    staff.undo_changes();
    ASSERT_EQ(staff.Sort(), 1);
    EXPECT_EQ(texts(staff, "name"), "阿六 李四 王五 张三");
}

TEST_F(Rows, ManyRowsInsertedAtOneSpotKeepTheirOrderThroughAFilter) {
    // Each row goes in just before b, after the ones inserted so far, so 198 rows pile up between
    // two stored rows. The filter then takes out most of them, and clearing it must put each back
    // between its neighbours.
    for (Row row = 2; row < 200; ++row)
        staff.SetItem(staff.InsertRow(row), "pay", row % 7);
    const QString before = texts(staff, "pay");
    filter("pay > 3");
    filter("");
    EXPECT_EQ(texts(staff, "pay"), before);
}

/// A key whose first rows all differ and which repeats further on, and one of a few values: each is sorted
/// as a plain comparison of the rows would put it.
TEST_F(Rows, AKeyThatRepeatsOnlyAfterItsFirstRowsSortsLikeAnyOther) {
    staff.Reset();
    std::vector<std::pair<QString, int>> expected;
    for (int index = 0; index < 600; ++index) {
        // The first hundred names run from n999 down to n900 without a repeat, and the rest are
        // only n000 to n004. A judgement of the key from its first rows alone would be wrong.
        const QString name = QString("n%1").arg(index < 100 ? 999 - index : index % 5, 3, 10, QChar('0'));
        const Row row = staff.InsertRow(0);
        staff.SetItem(row, "name", name);
        staff.SetItem(row, "pay", index % 3);
        expected.emplace_back(name, index % 3);
    }
    sort("name A, pay D");
    std::ranges::stable_sort(expected, [](const auto& left, const auto& right) {
        return left.first != right.first ? left.first < right.first : left.second > right.second;
    });
    for (Row row = 1; row <= staff.RowCount(); ++row) {
        ASSERT_EQ(staff.GetItem(row, "name").text(), expected[size_t(row - 1)].first) << row;
        ASSERT_EQ(staff.GetItem(row, "pay").integer(), expected[size_t(row - 1)].second) << row;
    }
}

/// Keys of a few values each lead, ascending and descending, with or without a key whose values all differ
/// after them: the rows come out as a plain comparison would put them, ties in the order they stood.
TEST_F(Rows, LeadingKeysOfFewValuesSortLikeAPlainComparison) {
    struct Line {
        QString name;
        int pay;
        QString code;
    };
    using Order = bool (*)(const Line&, const Line&);
    const std::pair<QString, Order> sorts[] = {
        {"name D, pay A",
         [](const Line& left, const Line& right) {
             // Names are compared as the store orders them, by GBK and not by Unicode. The codes
             // below are plain digits, for which QString's own comparison will do.
             if (left.name != right.name)
                 return gbk::compare(left.name, right.name) > 0;
             return left.pay < right.pay;
         }},
        {"pay D, code A",
         [](const Line& left, const Line& right) {
             return left.pay != right.pay ? left.pay > right.pay : left.code < right.code;
         }},
    };
    const QString names[] = {"张三", "李四", "王五", "阿六"};
    for (const auto& [keys, order] : sorts) {
        staff.Reset();
        std::vector<Line> expected;
        for (int index = 0; index < 600; ++index) {
            // Four names and three pays repeat in cycles that share no divisor, so all twelve
            // pairs occur, 50 rows each. The first sort thus has long ties, while the code,
            // different in each row, tells the rows apart.
            const Line line{names[index * 7 % 4], index * 5 % 3, QString::number(index)};
            const Row row = staff.InsertRow(0);
            staff.SetItem(row, "name", line.name);
            staff.SetItem(row, "pay", line.pay);
            staff.SetItem(row, "code", line.code);
            expected.push_back(line);
        }
        sort(keys);
        std::ranges::stable_sort(expected, order);
        for (Row row = 1; row <= staff.RowCount(); ++row)
            ASSERT_EQ(staff.GetItem(row, "code").text(), expected[size_t(row - 1)].code)
                << keys.toStdString() << row;
    }
}

/// Ids, codes and moments of a few values or of values that nearly all differ, alone or mixed with nulls,
/// long texts and texts of other scripts, under either direction: the rows come out as a plain comparison of
/// their values would put them, ties in the order they stood.
TEST_F(Rows, KeysOfEveryFormSortLikeAPlainComparison) {
    // Includes an empty text, texts that begin with one another such as a, a0 and a00, and a
    // capital letter, where a shortened or padded key could wrongly tie or swap.
    const Value codes[] = {"a", "a0", "", "zz", "b", "a00", "A"};
    const Value names[] = {"x", "张三", "a very long name, past 15", "x1", "李四", ""};
    const Value moments[] = {DateTime{{2011, 3, 1}, {8, 30}}, DateTime{{2011, 3, 1}, {0, 0}},
                             DateTime{{2010, 12, 31}, {23, 59}}, DateTime{{2011, 3, 1}, {8, 29}}};
    // When spread, 7 shares no divisor with 290, so the numbers repeat only after 290 rows: nearly
    // all differ, yet a few ties remain. Every thirteenth row gets an empty text instead, which
    // must be told from null.
    const auto code = [&](int index, bool spread) {
        if (spread)
            return index % 13 == 5 ? Value("") : Value(QString::number(index * 7 % 290));
        return codes[index * 5 % 7];
    };
    const auto moment = [&](int index, bool spread) {
        // The spread moments are whole minutes of one day, from 00:00 to 04:49. The others come in
        // one cycle for 150 rows and in another order after that.
        return spread
                   ? Value(DateTime{{2011, 3, 1}, QTime::fromMSecsSinceStartOfDay(index * 37 % 290 * 60000)})
                   : moments[index < 150 ? index % 4 : index * 3 % 4];
    };
    const QString sorts[] = {"code A, hired D", "hired A, code D", "name A, code A", "code D", "hired D"};
    for (const bool spread : {false, true}) {
        for (const bool with_nulls : {false, true}) {
            for (const QString& keys : sorts) {
                staff.Reset();
                for (int index = 0; index < 300; ++index) {
                    const Row row = staff.InsertRow(0);
                    // Code and moment are null in the same rows, so a tie on the first key can
                    // also be a tie of nulls on the second.
                    const bool null = with_nulls && index % 11 == 3;
                    staff.SetItem(row, "code", null ? Value() : code(index, spread));
                    staff.SetItem(row, "name", names[index * 7 % 6]);
                    staff.SetItem(row, "hired", null ? Value() : moment(index, spread));
                }
                // The helper reports only a row number on failure, so the keys and the kind of
                // data are named here.
                SCOPED_TRACE(QString("%1, spread %2, with nulls %3")
                                 .arg(keys)
                                 .arg(spread)
                                 .arg(with_nulls)
                                 .toStdString());
                sort_as_plainly_compared(keys);
            }
        }
    }
}

/// Ids that share their first characters and differ only past the eighth, and moments that differ from the
/// year down to the second: nearly every value differs, and each is put in place by all its bytes.
TEST_F(Rows, KeysThatDifferOnlyFarIntoTheirValuesSortLikeAPlainComparison) {
    for (const QString keys : {"name A, hired D", "hired A", "name D"}) {
        SCOPED_TRACE(keys.toStdString());
        staff.Reset();
        for (int index = 0; index < 300; ++index) {
            const Row row = staff.InsertRow(0);
            // The first nine characters are the same in all the names, so only the last four
            // digits can order them.
            staff.SetItem(row, "name", QString("2026-0000%1").arg(index * 7 % 290, 4, 10, QChar('0')));
            staff.SetItem(row, "hired",
                          DateTime{{1990 + index * 13 % 40, 1 + index % 12, 1 + index % 28},
                                   QTime::fromMSecsSinceStartOfDay(index * 7919 % 86400 * 1000)});
        }
        sort_as_plainly_compared(keys);
    }
}

/// Rows that already stand in the order of the keys, ties and all, under either direction: they keep that
/// order, ties as they stood. Rows shown in order with a hidden one out of it are still put in order, and the
/// hidden row comes back in its place.
TEST_F(Rows, RowsAlreadyInOrderKeepItAndAHiddenRowOutOfOrderStillFindsItsPlace) {
    for (const QString keys : {"name A, pay D", "name D, pay A"}) {
        SCOPED_TRACE(keys.toStdString());
        const bool descending = keys.startsWith("name D");
        staff.Reset();
        for (int index = 0; index < 300; ++index) {
            const Row row = staff.InsertRow(0);
            const int name = descending ? 99 - index / 3 : index / 3;
            staff.SetItem(row, "name", QString("n%1").arg(name, 2, 10, QChar('0')));
            // Each name has three rows. Ascending names get the pays 5, 5, 0 and descending ones
            // 0, 0, 5, so the rows already fit either pair of keys and two of every three tie.
            staff.SetItem(row, "pay", (index % 3 < 2) == !descending ? 5 : 0);
            staff.SetItem(row, "code", QString::number(index));
        }
        // The codes tell the rows apart, so comparing them shows that not even tied rows were
        // swapped.
        const QString before = texts(staff, "code");
        sort_as_plainly_compared(keys);
        EXPECT_EQ(texts(staff, "code"), before);
    }

    staff.Reset();
    for (const auto& [code, name, pay] : {std::tuple("x", "b", 1), {"y", "a", 0}, {"z", "c", 1}}) {
        const Row row = staff.InsertRow(0);
        staff.SetItem(row, "code", code);
        staff.SetItem(row, "name", name);
        staff.SetItem(row, "pay", pay);
    }
    // Hides y and leaves x and z, whose names b and c are already in order. Leaving the sort
    // undone for that reason would bring y, named a, back in the wrong place.
    filter("pay > 0");
    sort("name A");
    filter("");
    EXPECT_EQ(texts(staff, "code"), "y x z");
}

TEST_F(Rows, FindSearchesBothWaysAndEndsAfterTheLastRow) {
    // An end past the last row counts as the last row. When the end lies before the start the
    // search runs backwards, so from row 4 it meets row 3 before row 1.
    EXPECT_EQ(staff.Find("unit = 'U1'", 2, 99), 3);
    EXPECT_EQ(staff.Find("unit = 'U1'", 4, 1), 3);
    // A start past the last row finds nothing, although d is in row 4 and the end would allow a
    // backward search. A loop that goes on from the row after each hit therefore stops.
    EXPECT_EQ(staff.Find("code = 'd'", 5, 4), 0);
    staff.Reset();
    EXPECT_EQ(staff.Find("code = 'd'", 1, 0), 0);
    // A condition that cannot be read gives -1 even without rows, and so differs from finding
    // nothing.
    EXPECT_EQ(staff.Find("nothing = 1", 1, 0), -1);
}

TEST_F(Rows, TheKeyedLookupNeverAnswersFromAStaleIndex) {
    EXPECT_EQ(staff.find_row("unit", "U7"), 0);
    EXPECT_EQ(staff.find_row("unit", "U1"), 1);
    EXPECT_EQ(staff.find_row({"unit", "pay"}, {"U1", 2000}), 3);
    // Null matches no row, though the pay of row 4 is null.
    EXPECT_EQ(staff.find_row("pay", Value()), 0);

    // From here on each step is a change followed by a lookup, since the lookup before it may have
    // left an index. Row 5 has U7 first; then row 1 gets it too and must win as the earlier row.
    staff.SetItem(staff.InsertRow(), "unit", "U7");
    EXPECT_EQ(staff.find_row("unit", "U7"), 5);
    staff.SetItem(1, "unit", "U7");
    EXPECT_EQ(staff.find_row("unit", "U7"), 1);
    EXPECT_EQ(staff.find_row("unit", "U1"), 3);
    // Gives row 1 its U1 back; deleting it then moves c up to row 2, the first U1 left.
    staff.restore_row(1);
    EXPECT_EQ(staff.find_row("unit", "U1"), 1);
    staff.DeleteRow(1);
    EXPECT_EQ(staff.find_row("unit", "U1"), 2);
    // The order is now d, c, b and the row without a code, so U2 is in row 3. Once the filter
    // hides b, the lookup must not find it.
    sort("code D");
    EXPECT_EQ(staff.find_row("unit", "U2"), 3);
    filter("unit <> 'U2'");
    EXPECT_EQ(staff.find_row("unit", "U2"), 0);
}

TEST_F(Rows, TheKeyedLookupFindsTheFirstRowOfEachKeyAmongThousands) {
    const auto key = [](int number) { return "K" + QString::number(number % 700); };
    // The new rows start at 5, so key n is first in row 5 + n and comes again every 700 rows. K700
    // is not made at all, as the remainder stops at 699.
    for (int number = 0; number < 3'000; ++number)
        staff.SetItem(staff.InsertRow(), "unit", key(number));
    for (int number = 0; number < 700; ++number)
        ASSERT_EQ(staff.find_row("unit", key(number)), 5 + number) << number;
    EXPECT_EQ(staff.find_row("unit", "U1"), 1);
    EXPECT_EQ(staff.find_row("unit", "K700"), 0);
}

/// Three levels, by a column, by a formula and by two columns: a group begins where a key of its own level or
/// of a shallower one changes, and nowhere else.
TEST_F(Rows, AGroupBeginsWhereItsOwnOrAShallowerKeyChanges) {
    staff.modify([](Definition& definition) {
        // The second level groups by whether the pay is over 500, not by the pay, so a step from
        // 700 to 800 begins no group.
        definition.groups = {{.by = {"unit"}}, {.by = {"pay > 500"}}, {.by = {"name", "code"}}};
    });
    staff.Reset();
    const struct {
        const char* unit;
        int pay;
        const char* name;
        const char* code;
    } lines[] = {{"U1", 900, "a", "1"}, {"U1", 900, "a", "1"}, {"U1", 900, "a", "2"}, {"U1", 100, "a", "2"},
                 {"U2", 100, "a", "2"}, {"U2", 100, "b", "2"}, {"U2", 700, "b", "2"}, {"U2", 800, "b", "2"}};
    for (const auto& [unit, pay, name, code] : lines) {
        const Row row = staff.InsertRow(0);
        staff.SetItem(row, "unit", unit);
        staff.SetItem(row, "pay", pay);
        staff.SetItem(row, "name", name);
        staff.SetItem(row, "code", code);
    }
    // Row 5 begins a group on the second level because the unit changes, though its pay is 100
    // like that of row 4. Rows 4 and 7 begin one on the third level only because the second level
    // changes there.
    const QString starts[] = {"1 5", "1 4 5 7", "1 3 4 5 6 7"};
    for (int level = 1; level <= 3; ++level) {
        QStringList found;
        // A row begins a group when the range of its group starts at that very row.
        for (Row row = 1; row <= staff.RowCount(); ++row)
            if (staff.group_rows(level, row).first == row)
                found.push_back(QString::number(row));
        EXPECT_EQ(found.join(' '), starts[level - 1]) << level;
    }
}

TEST_F(Rows, TotalsAndGroupsFollowEveryChange) {
    staff.modify([](Definition& definition) { definition.groups = {{.by = {"unit"}}}; });
    add_computed("total", "sum(pay for all)");
    add_computed("share", "round(pay / total, 2)");
    add_computed("of_unit", "sum(pay for group 1)");
    // The group sums need the rows of a unit next to each other. U1 gets 1000.50 + 2000 = 3000.50,
    // and U9, whose one pay is null, gets 0.
    sort("unit");
    EXPECT_EQ(texts(staff, "of_unit"), "3000.50 3000.50 300.00 0");
    EXPECT_EQ(staff.group_rows(1, 2).last, 2);

    // Moves c to U2, next to b, so the group sum becomes 2000 + 300 = 2300. With 699.50 in the
    // last row the total is 4000 and the share of c is 0.5.
    staff.SetItem(2, "unit", "U2");
    staff.SetItem(4, "pay", 699.5_dec);
    EXPECT_EQ(staff.GetItem(2, "of_unit"), 2300);
    EXPECT_EQ(staff.GetItem(2, "share"), 0.5_dec);
    // The page is supplied by the caller: its rows 3 and 4 give 300 + 699.50, and page() adds 2.
    const PagePlace page{.page = 2, .page_count = 2, .rows = {3, 4}};
    EXPECT_EQ(staff.evaluate("sum(pay for page) + page()", 3, &page), 1001.5_dec);

    // The shares are judged against the total of 4000, which leaves a with 0.25 and c with 0.50.
    // The total then covers only these two, 3000.50.
    filter("share >= 0.25");
    EXPECT_EQ(staff.Describe("Evaluate('total', 0)"), "3000.50");
    add_computed("lines", "rowcount()");
    // A summary field still has a value without rows. An expression on a missing row gives an
    // empty text, while one with an unknown column gives "!".
    staff.Reset();
    EXPECT_EQ(staff.GetItem(1, "lines"), 0);
    EXPECT_EQ(staff.Evaluate("pay * 2", 1), "");
    EXPECT_EQ(staff.Evaluate("wage * 2", 1), "!");
}

TEST_F(Rows, AnExpressionOnManyRowsGivesWhatItGivesOnEachOfThem) {
    for (int number = 0; number < 1'100; ++number) {
        const Row row = staff.InsertRow();
        staff.SetItem(row, "code", QString::number(number % 10));
        // Every seventh new row keeps a null pay, so that nulls run through the arithmetic, the
        // comparison and the sum.
        if (number % 7 != 0)
            staff.SetItem(row, "pay", Decimal::scaled(number * 37, 2));
    }
    add_computed("doubled", "pay * 2");
    // Spells null as a word, since otherwise it would look the same as an empty text.
    const auto spelled = [](const Value& value) { return value.is_null() ? "null" : value.text(); };
    for (const char* text : {"pay * 3 / 100 + doubled", "if(pay > 100, pay - 100, 0) + long(code)",
                             "pay * 100 / sum(pay for all)", "code + name + string(getrow())"}) {
        const Expression expression = staff.compile(text);
        // All rows, a stretch that starts in the middle, and a range whose last row is before its
        // first, which must give no results.
        for (const RowRange rows : {RowRange{1, staff.RowCount()}, RowRange{510, 1030}, RowRange{3, 2}}) {
            const std::vector<Value> results = staff.evaluate(expression, rows);
            ASSERT_EQ(std::ssize(results), std::max(rows.last - rows.first + 1, 0)) << text;
            for (Row row = rows.first; row <= rows.last; ++row)
                ASSERT_EQ(spelled(results[size_t(row - rows.first)]),
                          spelled(staff.evaluate(expression, row)))
                    << text << " on row " << row;
        }
    }
}

// What is worked out from a store, such as the widths of a nested report's cells, is kept by its stamp.
TEST_F(Rows, TheChangeStampMovesWithEveryChangeAndWithNoRead) {
    DataStore other{"D_Staff"};
    EXPECT_NE(other.change_stamp(), staff.change_stamp());
    // The changes run in this order on one store, each on what the last one left. The stamp is
    // read anew before each, so a change cannot pass on the strength of an earlier one.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"SetItem", [&] { staff.SetItem(1, "pay", 1); }},
        {"SetRow", [&] { staff.SetRow(2); }},
        {"SetText", [&] { staff.SetText("9"); }},
        {"InsertRow", [&] { staff.InsertRow(); }},
        {"DeleteRow", [&] { staff.DeleteRow(2); }},
        {"Sort", [&] { sort("name D"); }},
        {"Filter", [&] { filter("pay > 100"); }},
        {"SelectRow", [&] { staff.SelectRow(1, true); }},
        {"Modify", [&] { staff.Modify("pay.format='0.00'"); }},
        {"a shared list", [&] { staff.GetChild("unit")->SetItem(1, "name", "总厂"); }},
        {"ShareData", [&] { other.ShareData(staff); }},
        {"a sharer's SetItem", [&] { other.SetItem(1, "pay", 2); }},
        {"Reset", [&] { staff.Reset(); }},
    };
    for (const auto& [change, make] : changes) {
        const std::uint64_t before = staff.change_stamp();
        make();
        EXPECT_NE(staff.change_stamp(), before) << change;
    }

    // The reads below rely on changes made in the list above: the format 0.00 and the label 总厂,
    // which the new row shows through its initial unit U1.
    staff.SetItem(staff.InsertRow(), "pay", 5);
    const std::uint64_t unchanged = staff.change_stamp();
    EXPECT_EQ(staff.GetItem(1, "pay"), 5);
    EXPECT_EQ(staff.display_text(1, "unit"), "总厂");
    EXPECT_EQ(staff.Find("pay > 1", 1, 9), 1);
    EXPECT_EQ(staff.Describe("pay.format"), "0.00");
    EXPECT_EQ(staff.change_stamp(), unchanged);
}

TEST_F(Rows, ComputedFieldsThatNeedEachOtherComeToAnEnd) {
    add_computed("one", "1");
    add_computed("two", "one + 1");
    // The ring is closed only now: one needs two, and two needs one. Reading either must end, and
    // the answer is null.
    staff.modify([](Definition& definition) { definition.object(u"one")->expression = "two + 1"; });
    EXPECT_TRUE(staff.GetItem(1, "two").is_null());
}

TEST_F(Rows, ADropDownShowsLabelsThatItsFilterHidesAndFollowsItsSharedList) {
    // The pay is shown through its format. U9 has no label in the list, so the code itself is
    // shown, and a column without a list has no child store.
    EXPECT_EQ(staff.display_text(1, "pay"), "1,000.5");
    EXPECT_EQ(staff.display_text(4, "unit"), "U9");
    EXPECT_EQ(staff.GetChild("pay"), nullptr);

    DataStore units("dddw_staff_unit");
    // The child takes its rows from units, so hiding U2 there hides it in the child as well. The
    // label of U2 must still be found, since the filter limits only what is offered.
    units.ShareData(*staff.GetChild("unit"));
    units.SetFilter("id = 'U1'");
    units.Filter();
    EXPECT_EQ(staff.GetChild("unit")->RowCount(), 1);
    EXPECT_EQ(staff.display_text(2, "unit"), "二厂");

    // The new label must reach the display and the filter by label, which then keeps the two rows
    // of U1.
    units.SetItem(1, "name", "总厂");
    filter("lookupdisplay(unit) like '%总%'");
    EXPECT_EQ(texts(staff, "code"), "a c");
}

TEST_F(Rows, AFullStateIsADeepCopy) {
    staff.SetItem(1, "pay", 7);
    staff.DeleteRow(2);
    filter("unit = 'U1'");
    staff.Modify("name_t.text='名字'");
    const FullState state = staff.GetFullState();
    // Made after the state was taken, so the copy must still show 7.
    staff.SetItem(1, "pay", 8);

    DataStore copy;
    ASSERT_EQ(copy.SetFullState(state), 1);
    EXPECT_EQ(texts(copy, "pay"), "7.00 2000.00");
    EXPECT_EQ(copy.Describe("name_t.text"), "名字");
    // The deleted b returns to the shown rows, though its unit does not fit the filter. d was
    // hidden and stays so, which leaves three pays.
    copy.undo_changes();
    EXPECT_EQ(texts(copy, "pay"), "1000.50 300.00 2000.00");
    EXPECT_EQ(texts(staff, "pay"), "8.00 2000.00");
}

TEST_F(Rows, AFullStateHandedOverAloneIsTakenOverAndOneHeldElsewhereIsCopied) {
    staff.SetItem(1, "pay", 7);
    FullState shared = staff.GetFullState();
    // A second holder of the same state. Moving from the first must then copy and leave it filled,
    // or kept would see the 9 that is set below.
    const FullState kept = shared;
    DataStore copy;
    ASSERT_EQ(copy.SetFullState(std::move(shared)), 1);
    EXPECT_FALSE(shared.is_empty());
    copy.SetItem(1, "pay", 9);
    DataStore other;
    ASSERT_EQ(other.SetFullState(kept), 1);
    EXPECT_EQ(texts(other, "pay"), "7.00 300.00 2000.00 ");

    // Nobody else holds this state, so its contents may pass to the new store, which leaves it
    // empty. The store it was taken from must still keep its own values.
    FullState alone = staff.GetFullState();
    DataStore taken;
    ASSERT_EQ(taken.SetFullState(std::move(alone)), 1);
    EXPECT_TRUE(alone.is_empty());
    taken.SetItem(2, "pay", 5);
    EXPECT_EQ(texts(taken, "pay"), "7.00 5.00 2000.00 ");
    EXPECT_EQ(taken.display_text(2, "unit"), staff.display_text(2, "unit"));
    taken.undo_changes();
    EXPECT_EQ(texts(taken, "pay"), "1000.50 300.00 2000.00 ");
    EXPECT_EQ(texts(staff, "pay"), "7.00 300.00 2000.00 ");
}

/// A copy, and a copy of that, first read the cells of the rows they came from: whichever of the three
/// changes, the other two keep their rows and what the changed rows held before.
TEST(RowCopies, KeepTheirRowsWhicheverSideChangesThemLater) {
    const struct {
        const char* change;
        std::function<void(DataStore&)> make;
        QString after;
    } cases[] = {
        {"an item", [](DataStore& store) { store.SetItem(2, "pay", 5); }, "7.00 5.00 2000.00 "},
        {"an undo", [](DataStore& store) { store.undo_changes(); }, "1000.50 300.00 2000.00 "},
        {"a deleted row", [](DataStore& store) { store.DeleteRow(1); }, "300.00 2000.00 "},
        {"a reset", [](DataStore& store) { store.Reset(); }, ""},
    };
    for (const auto& [change, make, after] : cases) {
        for (const int changed : {0, 1, 2}) {
            SCOPED_TRACE(QString("%1 in store %2").arg(change).arg(changed).toStdString());
            // Builds a chain, the second store from the first and the third from the second, so
            // that a change is tried at either end and in the middle.
            std::array<DataStore, 3> stores;
            stores[0].SetDataObject("D_Staff");
            stores[0].SetItem(1, "pay", 7);
            stores[1].SetFullState(stores[0].GetFullState());
            stores[2].SetFullState(stores[1].GetFullState());
            make(stores[changed]);
            EXPECT_EQ(texts(stores[changed], "pay"), after);
            for (int other = 0; other < 3; ++other) {
                if (other == changed)
                    continue;
                EXPECT_EQ(texts(stores[other], "pay"), "7.00 300.00 2000.00 ");
                // Undoing shows that the originals are intact too. It is itself a change, so the
                // next store checked must still show 7.00 after it.
                stores[other].undo_changes();
                EXPECT_EQ(texts(stores[other], "pay"), "1000.50 300.00 2000.00 ");
            }
        }
    }
}

TEST_F(Rows, ColumnsSplicedIntoTheSyntaxWorkUntilTheObjectIsAssignedAgain) {
    QString syntax = staff.Describe("datawindow.syntax");
    // The text is put before the bracket that closes the table, so the column becomes part of it.
    // It is the sixth, which is why its control below has id=6.
    syntax.insert(syntax.indexOf(")\r\ntext("),
                  "column=(type=decimal(2) updatewhereclause=no name=P0101 dbname=\"P0101\")\r\n");
    syntax += "column(band=detail id=6 tabsequence=10 x=\"9000\" width=\"112\" format=\"0.0\" name=P0101)\r\n"
              "text(band=header text=\"工资\" x=\"9000\" width=\"112\" name=P0101_t)\r\n";
    QString error;
    ASSERT_EQ(staff.Create(syntax, &error), 1) << error.toStdString();
    staff.Reset();
    // The value is rounded to the column's two places first, so 2.345 becomes 2.35 and twice that
    // is 4.70.
    staff.SetItem(staff.InsertRow(), "P0101", 2.345_dec);
    EXPECT_EQ(staff.Describe("Evaluate('P0101 * 2', 1)"), "4.70");

    // A syntax that cannot be read must leave the object and its row in place.
    EXPECT_EQ(staff.Create("table("), -1);
    EXPECT_EQ(staff.RowCount(), 1);
    // Assigning the same name again loads the object afresh, so the added column is gone: its
    // number is 0 and an expression that uses it fails.
    staff.SetDataObject(staff.DataObject());
    EXPECT_EQ(staff.column_number("P0101"), 0);
    EXPECT_EQ(staff.Evaluate("P0101 * 2", 1), "!");
}

} // namespace
} // namespace riri
