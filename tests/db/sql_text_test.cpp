/*
 * Checks the searches in SQL text for a keyword, for the items of a list and for placeholders
 * against quotes, parentheses and comments that could mislead them.
 */
#include "runtime/db/sql_text.h"

#include <gmock/gmock.h>

namespace riri {
namespace {

TEST(SqlText, AKeywordCountsOnlyAsWholeWordsAtTheTopLevel) {
    const QString decoys = "SELECT order_by_cd, 'it''s ORDER BY (', \"order by\", (SELECT 1 ORDER BY 1) "
                           "/* order by */ FROM t WHERE a = :order by -- order by\n";
    EXPECT_EQ(find_keyword(decoys, u"ORDER BY"), std::nullopt);
    EXPECT_EQ(find_keyword(decoys + "Order\n\tby a", u"ORDER BY"), SqlSpan(decoys.size(), decoys.size() + 9));
    // The search starts at index 1 and so misses the first SELECT; a span ends behind its last
    // character, 15 + 6 = 21.
    EXPECT_EQ(find_keyword(u"SELECT 1 UNION SELECT 2", u"select", 1), SqlSpan(15, 21));
}

TEST(SqlText, ListsAndPlaceholdersLookPastQuotesAndParentheses) {
    EXPECT_THAT(split_sql_list(u" a , coalesce(b, ',') AS c,'x,''y' "),
                testing::ElementsAre("a", "coalesce(b, ',') AS c", "'x,''y'"));
    const auto found = find_placeholders(u"a::text = :Unit_1 AND b = '0:mi:ss' -- :no");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "unit_1");
    // The span takes in the colon, the name does not.
    EXPECT_EQ(found[0].span, SqlSpan(10, 17));
}

} // namespace
} // namespace riri
