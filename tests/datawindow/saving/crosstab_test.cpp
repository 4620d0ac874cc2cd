#include "database/test_database.h"
#include "watched_store.h"

#include <QElapsedTimer>

namespace riri {
namespace {

/// Sales of two units and of none, in two kinds and of none, some of them without an amount.
struct Sales : testing::Test {
    Sales() {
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
            for (const QString& name : computed)
                cells << store.GetItem(row, name).text();
            lines << cells.join(' ');
        }
        return lines.join(" / ");
    }

    static QString headings(const DataStore& store) {
        QStringList texts;
        for (int column = 2; column <= store.column_count(); ++column)
            texts << store.Describe(store.column_name(column) + "_t.text");
        return texts.join('|');
    }

    TestDatabase db;
};

TEST_F(Sales, ACrosstabHasARowForEachKeyAndAColumnForEachValueThatOccursNullFirst) {
    WatchedStore sales("d_sale_crosstab");
    EXPECT_EQ(sales.Retrieve(0), 3);
    // Null leads; 甲 comes before 乙 in GBK, though not in Unicode. A cell that no sale reaches is null, one
    // whose sales have no amount is 0.
    EXPECT_EQ(table(sales), "~ ~ ~ 1.00 1.00 / U1 ~ 12.00 0 12.00 / U2 3.00 ~ 10.00 13.00");
    EXPECT_EQ(headings(sales), "|甲|乙");
    EXPECT_EQ(sales.Describe("#3.name"), "val_g2");
    EXPECT_EQ(sales.Evaluate("crosstabcount(1)", 2), "3");
    EXPECT_EQ(sales.Evaluate("rowcount()", 1), "3");
    EXPECT_EQ(sales.GetItem(1, "colcount_t"), Value(5));

    // The columns follow the rows at every retrieve, also when none comes.
    EXPECT_EQ(sales.Retrieve(6), 2);
    EXPECT_EQ(table(sales), "U1 7.00 0 7.00 / U2 ~ 10.00 10.00");
    EXPECT_EQ(headings(sales), "甲|乙");
    EXPECT_EQ(sales.Retrieve(100), 1);
    db.execute("DELETE FROM sale");
    EXPECT_EQ(sales.Retrieve(0), 0);
    EXPECT_EQ(sales.column_count(), 1);
    EXPECT_EQ(table(sales, {"rowcount_t", "colcount_t"}), "");
    EXPECT_EQ(sales.GetItem(1, "rowcount_t"), Value(0));
    EXPECT_TRUE(sales.GetItem(1, "colcount_t").is_null());
}

TEST_F(Sales, ACrosstabNeverRetrievedStillCountsItsRowsAndColumns) {
    const WatchedStore sales("d_sale_crosstab");
    EXPECT_EQ(sales.GetItem(1, "rowcount_t"), Value(0));
    EXPECT_TRUE(sales.GetItem(1, "colcount_t").is_null());
    EXPECT_EQ(sales.Evaluate("Max(crosstabcount(1)) + 2", 1), "");
}

TEST_F(Sales, TwoLevelsMakeAGroupOfThreeValuesForEachPairThatOccurs) {
    WatchedStore sales("d_sale_crosstab_two");
    EXPECT_EQ(sales.Retrieve(0), 3);
    // Groups: (null, small), (甲, big), (甲, small), (乙, big), (乙, small); a null amount is not over 6.
    EXPECT_EQ(table(sales), "~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ 1.00 1 1.00 1.00"
                            " / U1 ~ ~ ~ 7.00 1 7.00 5.00 1 5.00 ~ ~ ~ 0 0 ~ 12.00"
                            " / U2 3.00 1 3.00 ~ ~ ~ ~ ~ ~ 10.00 1 10.00 ~ ~ ~ 13.00");
    EXPECT_EQ(sales.Describe("val_g2_t.text") + "," + sales.Describe("val_g2_t1.text") + "," +
                  sales.Describe("val_g3_t.text"),
              "big,甲,small");
    EXPECT_EQ(sales.Describe("n_g1.format") + "," + sales.Describe("most_g1.alignment"), "0,0");
    EXPECT_EQ(sales.Evaluate("crosstabsum(2)", 2), "2");
    EXPECT_EQ(sales.Evaluate("crosstabcount(3)", 2), "5");
}

} // namespace
} // namespace riri
