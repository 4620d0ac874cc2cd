/*
 * Checks the search for the first row of each distinct value, called directly with a hash and a
 * comparison and then through a store. The direct cases run with real hashes or with one hash for
 * all rows, and each with three guesses at the number of groups, none of which may change the
 * result. The store's test adds nulls, empty texts and ranges that reach beyond its rows.
 */
#include "runtime/datawindow/rows/first_of_each.h"
#include "watched_store.h"

namespace riri {
namespace {

struct Case {
    const char* what;
    QStringList values;
    // Both ends belong to the range and count from 1, so {2, 1} is empty.
    RowRange rows;
    std::vector<Row> firsts;
    /// Every row the same hash, so that only the comparison tells them apart.
    bool hashes_alike = false;
};

/// `count` rows that go round `distinct` values, and the first row of each.
std::pair<QStringList, std::vector<Row>> cycling(int distinct, int count) {
    std::pair<QStringList, std::vector<Row>> made;
    // With 300 and 1000, row 301 is v0 again, so rows 1 to 300 are the firsts. This holds only
    // while `count` is not below `distinct`.
    for (int index = 0; index < count; ++index)
        made.first.push_back(QString("v%1").arg(index % distinct));
    for (Row row = 1; row <= distinct; ++row)
        made.second.push_back(row);
    return made;
}

TEST(FirstOfEach, KeepsTheFirstRowOfEachValueInOrder) {
    const auto [many, firsts_of_many] = cycling(300, 1000);
    const Case cases[] = {
        {"empty", {"a", "b"}, {2, 1}, {}},
        {"one row", {"a"}, {1, 1}, {1}},
        {"all equal", {"a", "a", "a"}, {1, 3}, {1}},
        {"all different", {"c", "a", "b"}, {1, 3}, {1, 2, 3}},
        {"repeats apart", {"a", "b", "a", "c", "b", "a"}, {1, 6}, {1, 2, 4}},
        {"hash alike, values differ", {"a", "b", "a", "c", "b"}, {1, 5}, {1, 2, 4}, true},
        {"hash alike, all equal", {"a", "a", "a"}, {1, 3}, {1}, true},
        {"a range within the rows", {"a", "b", "b", "a", "c", "a"}, {3, 5}, {3, 4, 5}},
        {"more values than a first table holds", many, {1, 1000}, firsts_of_many},
        {"many values, hash alike", many, {1, 1000}, firsts_of_many, true},
    };
    for (const Case& test : cases) {
        const auto value = [&](Row row) { return test.values[row - 1]; };
        const auto hash = [&](Row row) { return test.hashes_alike ? std::size_t{7} : qHash(value(row)); };
        // The comparison must be asked with a row already kept, inside the range, and a later one.
        const auto same = [&](Row kept, Row row) {
            EXPECT_LT(kept, row) << test.what;
            EXPECT_GE(kept, test.rows.first) << test.what;
            return value(kept) == value(row);
        };
        // A table sized ahead, for too few groups or for many more, finds the same.
        for (const std::size_t expected : {std::size_t{0}, std::size_t{2}, std::size_t{5000}}) {
            // Holds for each row of the range the index of its group in the firsts. For a b a c b
            // a that is 0 1 0 2 1 0, with the firsts 1, 2 and 4.
            std::vector<std::uint32_t> group_of;
            EXPECT_EQ(dw::first_of_each(test.rows, hash, same, &group_of, expected), test.firsts)
                << test.what << " expecting " << expected;
            // Each row's group is the first row of its value.
            ASSERT_EQ(std::ssize(group_of), std::max(0, test.rows.last - test.rows.first + 1)) << test.what;
            for (Row row = test.rows.first; row <= test.rows.last; ++row)
                EXPECT_EQ(value(test.firsts.at(group_of[size_t(row - test.rows.first)])), value(row))
                    << test.what << " row " << row;
        }
    }
}

TEST(FirstOfEach, AStoreTellsANullFromAnEmptyTextAndKeepsToItsRows) {
    DataStore staff("D_Staff");
    // The store now has five rows, which the ranges below rely on.
    staff.InsertRow();
    for (const Row row : {1, 3})
        ASSERT_EQ(staff.SetItem(row, "name", ""), 1);
    for (const Row row : {2, 4})
        ASSERT_EQ(staff.SetItem(row, "name", Value()), 1);
    EXPECT_EQ(staff.first_of_each_value(2, {1, 5}), std::vector<Row>({1, 2}));
    // Cut to the rows that there are, 1 to 5.
    EXPECT_EQ(staff.first_of_each_value(3, {0, 99}), std::vector<Row>({1, 2, 4}));
    // Row 3 repeats an earlier value in the whole store, but is a first here because the range
    // begins with it.
    EXPECT_EQ(staff.first_of_each_value(3, {3, 5}), std::vector<Row>({3, 4}));
    EXPECT_TRUE(staff.first_of_each_value(3, {6, 9}).empty());
}

} // namespace
} // namespace riri
