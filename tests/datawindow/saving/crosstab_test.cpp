/*
 * Retrieves crosstabs over a six-row sale table and checks the columns, headings, totals and
 * positions built from the values found. The fixture fills the table and connects sqlca before a
 * test makes its store, and its helpers flatten cells and headings into one string to compare. A
 * built column ends in _g and its group's number, its heading in a further _t. The retrieval
 * argument leaves out sales of a smaller amount but keeps those without one, so retrieving again
 * with another argument changes which columns exist.
 */
#include "database/test_database.h"
#include "watched_store.h"

#include "runtime/value/gbk.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace riri {
namespace {

/// Sales of two units and of none, in two kinds and of none, some of them without an amount.
struct Sales : testing::Test {
    Sales() {
        // The rows are not in key order, so a sorted result cannot come from the order of
        // insertion. U1 sold 甲 twice, and 5 and 7 must fold into one cell of 12.
        db.execute(R"(
            CREATE TABLE sale (unit VARCHAR(2), kind VARCHAR(10), amount NUMERIC(12,2));
            INSERT INTO sale VALUES ('U2', '乙', 10), ('U1', '甲', 5), ('U1', '甲', 7), ('U2', NULL, 3),
                                    (NULL, '乙', 1), ('U1', '乙', NULL))");
        db.connect(sqlca);
    }

    /// Every row, each cell by number, "~" for null; the computed fields by name after them.
    static QString table(const DataStore& store, const QStringList& computed = {"c_sum"}) {
        QStringList lines;
        for (Row row = 1; row <= store.RowCount(); ++row) {
            QStringList cells;
            for (int column = 1; column <= store.column_count(); ++column) {
                const Value value = store.GetItem(row, column);
                cells << (value.is_null() ? "~" : value.text());
            }
            // Computed fields go through text() directly, so a null one does not show as "~".
            for (const QString& name : computed)
                cells << store.GetItem(row, name).text();
            lines << cells.join(' ');
        }
        return lines.join(" / ");
    }

    static QString headings(const DataStore& store) {
        QStringList texts;
        // Column 1 is the row key, so the built columns start at 2. A null value has an empty
        // heading: "|甲|乙" stands for three columns.
        for (int column = 2; column <= store.column_count(); ++column)
            texts << store.Describe(store.column_name(column) + "_t.text");
        return texts.join('|');
    }

    TestDatabase db;
};

TEST_F(Sales, ACrosstabHasARowForEachKeyAndAColumnForEachValueThatOccursNullFirst) {
    WatchedStore sales("d_sale_crosstab");
    // The result counts the row keys null, U1 and U2, not the six sales.
    EXPECT_EQ(sales.Retrieve(0), 3);
    // Null leads; 甲 comes before 乙 in GBK, though not in Unicode. A cell that no sale reaches is null, one
    // whose sales have no amount is 0.
    EXPECT_EQ(table(sales), "~ ~ ~ 1.00 1.00 / U1 ~ 12.00 0 12.00 / U2 3.00 ~ 10.00 13.00");
    EXPECT_EQ(headings(sales), "|甲|乙");
    EXPECT_EQ(sales.Describe("#3.name"), "val_g2");
    EXPECT_EQ(sales.Evaluate("crosstabcount(1)", 2), "3");
    EXPECT_EQ(sales.Evaluate("rowcount()", 1), "3");
    // Three values + 2 = 5, as Max(crosstabcount(1)) + 2 gives.
    EXPECT_EQ(sales.GetItem(1, "colcount_t"), Value(5));

    // The columns follow the rows at every retrieve, also when none comes.
    EXPECT_EQ(sales.Retrieve(6), 2);
    // At 6 the sales of 1, 3 and 5 drop out. The null row and the null column go with them, so 甲
    // moves from val_g2 to val_g1.
    EXPECT_EQ(table(sales), "U1 7.00 0 7.00 / U2 ~ 10.00 10.00");
    EXPECT_EQ(headings(sales), "甲|乙");
    // The sale without an amount is the one that passes, and it still makes a row.
    EXPECT_EQ(sales.Retrieve(100), 1);
    db.execute("DELETE FROM sale");
    EXPECT_EQ(sales.Retrieve(0), 0);
    // Without values the row key is the one column left. The computed fields can still be read at
    // row 1, though there is no such row.
    EXPECT_EQ(sales.column_count(), 1);
    EXPECT_EQ(table(sales, {"rowcount_t", "colcount_t"}), "");
    EXPECT_EQ(sales.GetItem(1, "rowcount_t"), Value(0));
    EXPECT_TRUE(sales.GetItem(1, "colcount_t").is_null());
}

TEST_F(Sales, ACrosstabNeverRetrievedStillCountsItsRowsAndColumns) {
    const WatchedStore sales("d_sale_crosstab");
    EXPECT_EQ(sales.GetItem(1, "rowcount_t"), Value(0));
    EXPECT_TRUE(sales.GetItem(1, "colcount_t").is_null());
    // Max over no rows is null, and null + 2 stays null, which shows as an empty text.
    EXPECT_EQ(sales.Evaluate("Max(crosstabcount(1)) + 2", 1), "");
}

TEST_F(Sales, TwoLevelsMakeAGroupOfThreeValuesForEachPairThatOccurs) {
    WatchedStore sales("d_sale_crosstab_two");
    EXPECT_EQ(sales.Retrieve(0), 3);
    // Groups: (null, small), (甲, big), (甲, small), (乙, big), (乙, small); a null amount is not over 6.
    EXPECT_EQ(table(sales), "~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ 1.00 1 1.00 1.00"
                            " / U1 ~ ~ ~ 7.00 1 7.00 5.00 1 5.00 ~ ~ ~ 0 0 ~ 12.00"
                            " / U2 3.00 1 3.00 ~ ~ ~ ~ ~ ~ 10.00 1 10.00 ~ ~ ~ 13.00");
    // The suffix _t is the inner level's heading and _t1 the outer one's.
    EXPECT_EQ(sales.Describe("val_g2_t.text") + "," + sales.Describe("val_g2_t1.text") + "," +
                  sales.Describe("val_g3_t.text"),
              "big,甲,small");
    EXPECT_EQ(sales.Describe("n_g1.format") + "," + sales.Describe("most_g1.alignment"), "0,0");
    // Row 2 is U1, whose second values are 1, 1 and 0, together 2. crosstabcount counts the five
    // columns of the third value, null cells included.
    EXPECT_EQ(sales.Evaluate("crosstabsum(2)", 2), "2");
    EXPECT_EQ(sales.Evaluate("crosstabcount(3)", 2), "5");
}

/// Several properties of objects at once, parted by blanks.
QString ask(const DataStore& store, const QString& request) {
    // Describe parts its answers by line breaks, so a text that has line breaks of its own is not
    // kept as it is here.
    return store.Describe(request).replace('\n', ' ');
}

TEST_F(Sales, ATotalUnderAValueStandsUnderEachOfItsColumnsAndAddsThatColumn) {
    WatchedStore sales("d_sale_crosstab");
    EXPECT_EQ(sales.Retrieve(0), 3);
    // The value folds `amount`, so there `amount` means the value's column.
    EXPECT_EQ(ask(sales, "c_total_g1.expression c_total_g3.expression"),
              "sum(val_g1 for all) sum(val_g3 for all)");
    // The columns add up to 3.00, 12.00 and 1 + 0 + 10 = 11.00, together 26.00. The totals range
    // over all rows, so the first row is enough to show them.
    EXPECT_EQ(table(sales, {"c_total_g1", "c_total_g2", "c_total_g3", "c_grand"}).section(" / ", 0, 0),
              "~ ~ ~ 1.00 3.00 12.00 11.00 26.00");
    EXPECT_EQ(ask(sales, "c_total_g2.x c_total_g2.width c_total_g2.band c_grand.x"),
              ask(sales, "val_g2.x val_g2.width") + " summary " + sales.Describe("c_sum.x"));

    // The totals follow the columns.
    EXPECT_EQ(sales.Retrieve(6), 2);
    EXPECT_EQ(table(sales, {"c_total_g1", "c_total_g2", "c_grand"}).section(" / ", 0, 0),
              "U1 7.00 0 7.00 10.00 17.00");
    // Two values are left, so the third total no longer exists and Describe answers "!".
    EXPECT_EQ(ask(sales, "c_total_g3.x c_grand.x"), "! " + sales.Describe("c_sum.x"));
}

TEST_F(Sales, EachValueNameInATotalMeansThatValuesColumnOfTheSameGroup) {
    WatchedStore sales("d_sale_crosstab_totals");
    EXPECT_EQ(sales.Retrieve(5), 2);
    // The values of a group are count, sum and average: for U1 and 甲 they are 2, 5 + 7 = 12 and 6.
    // The 5 is there because an amount equal to the argument is kept.
    EXPECT_EQ(table(sales), "U1 2 12.00 6.00 0 0 ~ 12.00 / U2 ~ ~ ~ 1 10.00 10.00 10.00");
    EXPECT_EQ(ask(sales, "c_average_g2.expression"), "sum(val_1_g2 for all) /avg(val_g2 for all)");
    QStringList totals;
    for (const QString name : {"c_count", "c_amount", "c_average"})
        for (const QString group : {"_g1", "_g2"})
            totals << sales.GetItem(1, name + group).text();
    totals << sales.GetItem(1, "c_total").text();
    // In group 2 the counts 0 and 1 average 0.5, and 10.00 / 0.5 = 20.0. In group 1 the null count
    // of U2 does not enter the average, which stays 2, and 12.00 / 2 = 6.00.
    EXPECT_EQ(totals.join(' '), "2 0.5 12.00 10.00 6.00 20.0 22.00");
    EXPECT_EQ(sales.Describe("c_count_g1.format"), "0");
    // Value names are replaced in the expression of a property too, not just in that of the field.
    EXPECT_THAT(sales.Describe("c_average_g1.color").toStdString(),
                testing::HasSubstr("if(sum(val_1_g1 for all) > 11, 255, 0)"));
}

TEST_F(Sales, TheGroupsValueSpansItsColumnsOverTheValuesCaptions) {
    WatchedStore sales("d_sale_crosstab_totals");
    // The row key's heading, and the label that shows only the row key, stay at the left.
    const QString fixed = "unit_t.x unit_t.y unit_t.width unit_t.height c_label.x c_label_t.x";
    // Taken before the first retrieve, so the groups built below must not move these objects.
    const QString before = ask(sales, fixed);
    db.execute("INSERT INTO sale VALUES ('U3', '\r 合计 ', 8)");
    EXPECT_EQ(sales.Retrieve(5), 3);
    EXPECT_EQ(ask(sales, fixed), before);
    EXPECT_EQ(sales.Describe("val_g1.x").toInt(),
              sales.Describe("c_label.x").toInt() + sales.Describe("c_label.width").toInt());
    EXPECT_EQ(sales.Describe("c_sum.x").toInt(), sales.Describe("val_2_g3.x").toInt() + 240);
    // A heading keeps its blanks, and its line break puts it first.
    EXPECT_EQ(sales.Describe("val_g1_t1.text") + "|" + sales.Describe("val_g2_t1.text"), "\r 合计 |甲");
    EXPECT_EQ(sales.Describe("val_g2_t.text") + "|" + sales.Describe("val_1_g2_t.text") + "|" +
                  sales.Describe("val_2_g2_t.text"),
              "笔数| 金额 |平均\r\n金额");
    // The header is 250 high; the captions of two lines take the lowest 160, the group's value the rest.
    EXPECT_EQ(ask(sales, "val_g2_t1.x val_g2_t1.y val_g2_t1.width val_g2_t1.height"),
              sales.Describe("val_g2.x") + " 0 720 90");
    EXPECT_EQ(ask(sales, "val_1_g2_t.x val_1_g2_t.y val_1_g2_t.width val_1_g2_t.height"),
              sales.Describe("val_1_g2.x") + " 90 240 160");
}

TEST_F(Sales, ANestedCrosstabCountsItsRowsAndColumnsInABandOfNoHeightRetrievedOrNot) {
    WatchedStore report("d_sale_crosstab_composite");
    const auto counts = [&] {
        // The child is fetched anew at each call, so the counts come from the nested store that
        // the report holds at that moment.
        const DataStore& rep = *report.GetChild("rep");
        return rep.GetItem(1, "rowcount_t").text() + "|" + rep.GetItem(1, "colcount_t").text() + "|" +
               rep.Evaluate("Max(crosstabcount(1)) + 2", 1);
    };
    EXPECT_EQ(report.GetChild("rep")->Describe("rowcount_t.band datawindow.summary.height"), "summary\n0");
    EXPECT_EQ(counts(), "0||");
    // The 1 is the report's own row, which is there even when the nested crosstab has none.
    EXPECT_EQ(report.Retrieve(0), 1);
    EXPECT_EQ(counts(), "3|5|5");
    db.execute("DELETE FROM sale");
    EXPECT_EQ(report.Retrieve(0), 1);
    EXPECT_EQ(counts(), "0||");
}

TEST_F(Sales, AReportThatIsResetEmptiesItsNestedCrosstabAndKeepsItsTexts) {
    WatchedStore report("d_sale_crosstab_composite");
    ASSERT_EQ(report.Retrieve(0), 1);
    EXPECT_EQ(report.Modify("st_unit.text='统计单位: 一厂'"), "");
    EXPECT_EQ(report.Reset(), 1);
    const DataStore& rep = *report.GetChild("rep");
    EXPECT_EQ(rep.RowCount(), 0);
    EXPECT_EQ(rep.GetItem(1, "rowcount_t"), Value(0));
    EXPECT_EQ(report.Describe("st_unit.text"), "统计单位: 一厂");
}

TEST_F(Sales, ARetrievedCrosstabIsAnOrdinaryStoreAndItsCopyAndTextFileHaveTheBuiltColumns) {
    WatchedStore report("d_sale_crosstab_composite");
    ASSERT_EQ(report.Retrieve(6), 1);
    DataStore& sales = *report.GetChild("rep");
    EXPECT_EQ(sales.Find("val_g2 > 5", 1, 2), 2);
    EXPECT_EQ(sales.SetSort("val_g1 D"), 1);
    EXPECT_EQ(sales.Sort(), 1);
    // Descending order puts U2's null after 7.00.
    EXPECT_EQ(table(sales, {"c_sum", "c_total_g1"}), "U1 7.00 0 7.00 7.00 / U2 ~ 10.00 10.00 7.00");
    EXPECT_EQ(sales.Evaluate("rowcount() + crosstabcount(1)", 1), "4");

    DataStore copy;
    // The copy is made without a data object, so its built columns can come from nothing but the
    // state.
    copy.SetFullState(report.GetFullState());
    const DataStore& copied = *copy.nested_report("rep");
    EXPECT_EQ(table(copied, {"c_sum", "c_total_g1"}), table(sales, {"c_sum", "c_total_g1"}));
    EXPECT_EQ(ask(copied, "#2.name val_g2_t.text c_total_g2.x"),
              ask(sales, "#2.name val_g2_t.text c_total_g2.x"));

    // The folder is declared before the file and so destroyed after it, when the file is closed.
    const QTemporaryDir folder;
    const QString file = folder.filePath("sales.txt");
    ASSERT_EQ(copied.SaveAs(file, SaveAsType::Text, true), 1);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A tab follows each cell, the last one too. Null is written as nothing and 0 as 0, and the
    // computed fields are left out.
    EXPECT_EQ(gbk::decode(written.readAll()), "单位\t甲\t乙\t\r\nU1\t7.00\t0\t\r\nU2\t\t10.00\t\r\n");
}

} // namespace
} // namespace riri
