/*
 * Compiles short formulas and checks their answers, result types and refusals. The fixture is
 * itself the data source: compile looks names up in slots, and evaluation calls back into value,
 * rows_in, describe and the other overrides for cells, row ranges and page numbers. Aggregates
 * keep their results in the fixture's cache, and one slot is computed by a formula that a test can
 * replace, even by one that refers to itself. Most checks compare text, in which null reads as ""
 * and a formula that did not compile as "!".
 */
#include "runtime/expression/expression.h"

namespace riri {
namespace {

using testing::ElementsAre;
using Type = ExpressionType;

// A formula and the text it should give on a row, counted from 1. As null also reads as "", a case
// that must tell null from empty text asks isnull.
struct Case {
    const char* text;
    const char* answer;
    int row = 1;
};

/// Four employees in two groups, three to a page, and a computed field whose formula a test may set.
class Expressions : public testing::Test, public ExpressionData {
protected:
    // The first five double as column indexes into rows, in this order. year and computed have no
    // cell there, so a new stored column belongs before year.
    enum SlotId { name, wage, bonus, hired, where, year, computed };

    // A name that is not in slots yields nullopt, which makes the compilation fail.
    Expression compile(const QString& text) const {
        return {text, [this](const QString& wanted) -> std::optional<Slot> {
                    return slots.contains(wanted) ? std::optional(slots[wanted]) : std::nullopt;
                }};
    }

    QString answer(const QString& text, int row = 1) const { return compile(text).evaluate_text(*this, row); }

    void expect_answers(std::initializer_list<Case> cases) const {
        for (const Case& one : cases)
            EXPECT_EQ(answer(one.text, one.row), one.answer) << one.text << " on row " << one.row;
    }

    Value value(int slot, int row) const override {
        // Counts calls for every slot, so that a test can tell a cached aggregate from one that is
        // folded again.
        ++reads;
        // Answered before the row is looked at, since this slot is declared as needing none.
        if (slot == year)
            return 2011;
        // Goes back into the evaluator, so a formula that names computed calls itself through
        // here.
        if (slot == computed)
            return formula.evaluate(*this, row);
        // A row outside the data gives null. This is what lets formulas be evaluated after rows
        // has been cleared.
        return row >= 1 && row <= row_count() ? rows[row - 1][slot] : Value();
    }
    int row_count() const override { return static_cast<int>(rows.size()); }
    AggregateCache& aggregates() const override { return cache; }
    // The brackets tell a displayed text from the raw value.
    QString display(int slot, int row) const override { return "[" + value(slot, row).text() + "]"; }
    // Rows 1 to 3 give page 1 and row 4 gives (4 + 2) / 3 = 2. With no rows the page count is 0.
    int page(int row) const override { return (row + 2) / 3; }
    int page_count() const override { return page(row_count()); }
    // Pages hold three rows and groups two, the last one cut off at the end of the data. For row 4
    // the group starts at 4 - 3 % 2 = 3 and covers rows 3 to 4, while the page starts at 4 - 3 % 3
    // = 4 and covers row 4 alone.
    RowRange rows_in(AggregateScope scope, int row) const override {
        const int size = scope.kind == AggregateScope::Kind::Page ? 3 : 2;
        const int first = row - (row - 1) % size;
        return {first, std::min(first + size - 1, row_count())};
    }
    QString describe(const QString& request) const override {
        // Evaluates a formula that makes the same request again, an endless loop unless the
        // evaluator stops it.
        if (request == "evaluate")
            return answer("describe('evaluate')");
        // The answer "wage" serves to build the second request, "wage.x". Other requests get "!".
        return request == "last.text" ? "wage" : request == "wage.x" ? "640" : "!";
    }
    // The null cell adds nothing to a sum but is counted: on row 2 crosstabsum gives 2 + 10 = 12
    // and crosstabcount gives 3.
    std::vector<Value> crosstab_cells(int, int row) const override { return {row, Value(), 10}; }

    // The false on ai_year says that it needs no row. The type of computed is left open because
    // its formula changes from test to test.
    const QHash<QString, Slot> slots = {
        {"name", {name, Type::Text}},        {"p0101", {wage, Type::Number}},
        {"奖金", {bonus, Type::Number}},     {"hired", {hired, Type::DateTime}},
        {"where", {where, Type::Text}},      {"ai_year", {year, Type::Number, false}},
        {"computed", {computed, Type::Any}},
    };
    // The nulls are spread on purpose over the columns. "where" is null in row 2 but empty text in
    // row 4, so the two can be told apart.
    std::vector<std::vector<Value>> rows = {
        {"张三", 1500.25_dec, 100, DateTime{{2011, 3, 6}}, "介于"},
        {"O'Neil", 1000.03_dec, Value(), DateTime{{2011, 3, 12}, {8, 30}}, Value()},
        {"李四", 800.00_dec, 50, Value(), "等于"},
        {Value(), Value(), 30, Value(), ""},
    };
    Expression formula;
    mutable AggregateCache cache;
    mutable int reads = 0;
};

TEST_F(Expressions, ArithmeticIsDecimalAndKeepsTheUsualPrecedence) {
    expect_answers({
        {" P0101 + 奖金 *0.5", "1550.25"},
        {"(1 + 2) * 3 - 4 - 5", "0"},
        {"100 / 10 / 4", "2.5"},
        {"2 * -3 - -1 + +.5", "-4.5"},
        {"2000-10-05", "1985"},
        {"0.1 + 0.2 = 0.3", "true"},
        {"9223372036854775807 + 1", "9223372036854775808"},
        {"99999999999999999999 * 10", "999999999999999999990"},
        {"1 / 3", "0.3333333333333333333333333333333333"},
        {"round(2.345, 2) + ' ' + round(-2.345, 2) + ' ' + round(1250, -2)", "2.35 -2.35 1300"},
        {"long(-2.9) + integer('40000')", "39998"},
    });
}

TEST_F(Expressions, AQuotientThatIsMultipliedAgainLosesNoCent) {
    // The same quotient reached through another field, to show that it is handed on without being
    // rounded.
    formula = compile("p0101 / 30");
    for (const char* text : {"round(p0101 / 30 * 15, 2)", "round(computed * 15, 2)",
                             "round(p0101 / 6 + p0101 / 6 + p0101 / 6, 2)"}) {
        const Expression half_a_month = compile(text);
        // An even step from 1 keeps the cents odd, so half of the wage always ends in half a cent
        // that must round up. For 1 cent, 0.01 / 30 has no finite decimal form, yet times 15 it
        // has to count as 0.005 and give 0.01, which is (1 + 1) / 2 cents.
        for (int cents = 1; cents < 1'000'000; cents += 998) {
            rows[0][wage] = Decimal::scaled(cents, 2);
            ASSERT_EQ(half_a_month.evaluate(*this, 1), Value(Decimal::scaled((cents + 1) / 2, 2))) << text;
        }
    }
    expect_answers({{"1 / 3 * 3 = 1", "true"}, {"long(100 / 3 * 3)", "100"}, {"1 / 3 * 3 - 1", "0"}});
}

// The limit is 5 in the nineteenth place, and it counts on one side only. 0.0000000000809999995
// rounds up at the eighteenth place to 0.000000000081 and is taken to end there, while
// 0.0000000000810000005 rounds up to a value that goes beyond twelve places and stays as it is.
// Negative numbers mirror this.
TEST_F(Expressions, AResultWithinHalfOfTheEighteenthPlaceOfTwelvePlacesIsTakenToEndThere) {
    expect_answers({
        {"1 / 12345678936", "0.00000000008100000050090400309759035515549876"},
        {"1 / 12345678937", "0.000000000081"},
        {"1 / 12345678901", "0.00000000008100000073053900658873130042376760"},
        {"1 / 12345679088", "0.000000000081"},
        {"1 / 12345679089", "0.00000000008099999949707100312268614161124175"},
        {"0.0000000000810000005 + 0", "0.0000000000810000005"},
        {"0.0000000000809999995 + 0", "0.000000000081"},
        {"-0.0000000000810000005 + 0", "-0.0000000000810000005"},
        {"-0.0000000000809999995 + 0", "-0.000000000081"},
    });
}

TEST_F(Expressions, AnOverflowIsNullAndIsToldApartFromAnEmptyCell) {
    // Thirty-four nines followed by 6111 zeros. Even half as much again is too large, while a
    // tenth of it still fits.
    const Decimal largest =
        (*Decimal::parse("9999999999999999999999999999999999e6000") * *Decimal::parse("1e111")).value();
    rows[0][wage] = largest;
    const std::string tenth = largest.divided_by(10)->to_std_string();
    // The last column tells whether an overflow was noticed. Dividing by zero and reading an empty
    // cell also give null but must not count as one. In the sum, the overflowing row 1 is skipped
    // like a null: 2 * (1000.03 + 800) = 3600.06.
    const std::tuple<const char*, int, const char*, bool> cases[] = {
        {"p0101 + p0101", 1, "", true},
        {"-p0101 - p0101", 1, "", true},
        {"p0101 * 1.5", 1, "", true},
        {"p0101 / 0.5", 1, "", true},
        {"isnull(p0101 * 10)", 1, "true", true},
        {"if(p0101 * 10 > 0, 1, 2)", 1, "2", true},
        {"sum(p0101 * 2 for all)", 3, "3600.06", true},
        {"p0101 - p0101 + p0101 / 10", 1, tenth.c_str(), false},
        {"p0101 / 0", 1, "", false},
        {"奖金 + 1", 2, "", false},
    };
    for (const auto& [text, row, result, overflows] : cases) {
        // Made anew for each case, since a watch reports what happened from its own start on.
        const OverflowWatch watch;
        EXPECT_EQ(answer(text, row), result) << text;
        EXPECT_EQ(watch.overflowed(), overflows) << text;
    }

    // Watches can be nested. The inner one must not keep the overflow from the outer one, and a
    // watch begun afterwards must not see it.
    const OverflowWatch outer;
    {
        const OverflowWatch inner;
        answer("p0101 * 10");
        EXPECT_TRUE(inner.overflowed());
    }
    const OverflowWatch later;
    answer("p0101 * 1");
    EXPECT_FALSE(later.overflowed()) << "an overflow before it began";
    EXPECT_TRUE(outer.overflowed()) << "an overflow inside a watch within it";
}

// Row 2 has neither a bonus nor a "where". "or true" and "and false" settle the outcome despite
// the null, and a condition that is null takes the else branch of if and case.
TEST_F(Expressions, NullSpreadsUnlessTheOutcomeIsSettledWithoutIt) {
    expect_answers({
        {"p0101 + 奖金", "", 2},
        {"'a' + where", "", 2},
        {"upper(where)", "", 2},
        {"p0101 / 0", ""},
        {"奖金 <> 1", "", 2},
        {"not 奖金 = 1", "", 2},
        {"null = null", ""},
        {"奖金 = 1 or true", "true", 2},
        {"奖金 = 1 or false", "", 2},
        {"奖金 = 1 and false", "false", 2},
        {"奖金 = 1 and true", "", 2},
        {"if(奖金 > 0, 1, 2)", "2", 2},
        {"case(奖金 when is <> 0 then 1 else 2)", "2", 2},
        {" IsNull( where ) Or where = ''", "true", 2},
        {"isnull(where)", "false", 4},
    });
    // A null condition counts as not true, even for "<>". Row 1 has a bonus of 100 and does pass.
    EXPECT_FALSE(compile("奖金 <> 1").is_true(*this, 2));
    EXPECT_TRUE(compile("奖金 <> 1").is_true(*this, 1));
}

// A date equals the date and time at its midnight, and a trailing blank makes two texts differ.
// The days are numbered from Sunday as 1: 6 March 2011 is a Sunday and 12 March a Saturday, 7.
TEST_F(Expressions, ConditionsChooseAResult) {
    expect_answers({
        {"true or true and false", "true"},
        {"not false and false", "false"},
        {"1 <= 1.0 and 1 >= 1 and 1 < 2 and 2 > 1 and not (1 < 1 or 1 > 1 or 2 <= 1 or 1 >= 2)", "true"},
        {"'李' < '张' and 'a' <> 'A' and 'a' <> 'a '", "true"},
        {"hired = Date('20110306') and hired < DateTime('2011-03-06 00:00:01')", "true"},
        {"if( where = '介于', 471, 952)", "471"},
        {"if( getrow() <rowcount() ,1,0)", "0", 4},
        {"case (daynumber(hired) when 1 then '日' when 7 then '六' else '')", "日"},
        {"case (daynumber(hired) when 1 then '日' when 7 then '六' else '')", "六", 2},
    });
    // Both ends of "21 to 35" belong to the range. 36 fits no branch, and as there is no else the
    // answer is null.
    const std::pair<int, const char*> bands[] = {{20, "a"}, {21, "b"}, {35, "b"},
                                                 {36, ""},  {40, "c"}, {51, "c"}};
    for (const auto& [age, band] : bands)
        EXPECT_EQ(answer(QString("case(%1 when is <= 20 then 'a' when 21 to 35 then 'b' "
                                 "when 30, 40, is > 50 then 'c')")
                             .arg(age)),
                  band)
            << age;
}

// "_" stands for one whole character, even one that takes two UTF-16 units. Case matters, a
// backslash in a pattern is an ordinary character, and a null text gives null.
TEST_F(Expressions, LikeMatchesTheWholeText) {
    expect_answers({
        {"upper(lookupdisplay (name))  like upper('%o~'n%')", "true", 2},
        {"name like '张_' and name like '%' and '' like '%%' and '𠀀' like '_'", "true"},
        {"name like '张' or name like '_' or 'abc' like 'A%' or '' like '_'", "false"},
        {"'aabab' like '%ab' and 'abcabd' like 'a%b_' and 'a\\b' like 'a\\b'", "true"},
        {"name like '%'", "", 4},
    });
    // Only the outer two percent signs are wildcards. The escaped middle has to be found
    // literally, so a 0 in place of its "%" or "_" is no match.
    const QString pattern = quoted("%" + like_escaped(u"5%_\\") + "%");
    EXPECT_EQ(answer("'x5%_\\y' like " + pattern), "true");
    EXPECT_EQ(answer("'x50_\\y' like " + pattern + " or 'x5%0\\y' like " + pattern), "false");
}

// Lengths and positions count a Chinese character as two: the two-character name has length 4, its
// second character is at position 3, and left(name, 2) gives just the first. "+" works from left
// to right, so 1 + 2 is added up before the text while the later 1 and 2 are appended as "12".
TEST_F(Expressions, FunctionsWorkOnTextsDatesAndTheLayout) {
    expect_answers({
        {"'第' +page( ) + '页/' + PageCount()", "第2页/2", 4},
        {"1 + 2 + \"~t'~~\" + 1 + 2", "3\t'~12"},
        {"string( ai_year ) + string( hired ,'年m月d日')", "2011年3月6日"},
        {"len(name) + left(name, 2) + mid(name, 3) + mid('abcd', 2, 2) + lower('X')", "4张三bcx"},
        {"pos(name, '三') + ',' + pos('abab', 'a', 2) + ',' + pos('a', 'b')", "3,3,0"},
        {"left(name, -1) + mid(name, 99999999999999999999, 99999999999999999999) = ''", "true"},
        {"datetime(date(hired), time('9:05'))", "2011-03-12 09:05:00", 2},
        {"today() > date('2020-01-01')", "true"},
        {"RGB(255, 251, 240)", "15793151"},
        {"long(describe(describe(\"last.text\") + \".x\")) + long(describe('none')) + 10", "650"},
        {"crosstabsum( 1 ) + ',' + (Max( crosstabcount( 1 )) + 2)", "12,5", 2},
    });
}

// The average divides by the three bonuses present: 180 / 3 = 60. first also passes over nulls, so
// with row 1 made null and row 2 empty it gives 50 from row 3. In the nested case the inner
// minimum is taken per group: 0 in the first, 50 - 30 = 20 and 0 in the second.
TEST_F(Expressions, AggregatesSkipNullsWithinTheirScope) {
    expect_answers({
        {"sum(p0101 for all )", "3300.28"},
        {"count(奖金) + ',' + avg(奖金) + ',' + min(奖金) + ',' + max(奖金)", "3,60,30,100"},
        {"max(name for all)", "张三"},
        {"sum(奖金 for group 1)", "80", 3},
        {"sum(奖金 for page)", "150", 3},
        {"getrow() - first( getrow() for page) + 1", "1", 4},
        {"first(if(getrow() = 1, null, 奖金))", "50"},
        {"sum(奖金 - min(奖金 for group 1) for all)", "20"},
    });
    // Without rows a sum and a count are 0, but an average or a maximum has nothing to answer and
    // is null.
    rows.clear();
    expect_answers({{"sum(p0101) + count(name)", "0"}, {"avg(p0101)", ""}, {"max(p0101)", ""}});
}

TEST_F(Expressions, AnAggregateIsFoldedOncePerScopeUntilTheCacheIsCleared) {
    const Expression total = compile("sum(奖金 for group 1)");
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(total.evaluate(*this, row), row <= 2 ? 100 : 80);
    // Two groups of two rows, each cell read once. The second row of a group takes its total from
    // the cache.
    EXPECT_EQ(reads, 4);

    rows[1][bonus] = 5;
    // The cache does not notice that a cell has changed, so it has to be cleared before the new
    // total of 105 can appear.
    cache.clear();
    EXPECT_EQ(total.evaluate(*this, 1), 105);
}

TEST_F(Expressions, ABadFormulaIsRefusedWithoutData) {
    // With no data to evaluate, the refusals below have to come from the compilation.
    rows.clear();
    // The tilde in "'open~'" escapes the closing quote, so that text has no end.
    const QStringList malformed = {"",
                                   " ",
                                   "1 +",
                                   "(1",
                                   "1)",
                                   "1 2",
                                   "1.2.3",
                                   ".",
                                   "1e3",
                                   "'open",
                                   "'open~'",
                                   "1 < 2 < 3",
                                   "1 < = 2",
                                   "1＋2",
                                   "if(true, 1)",
                                   "case(1 else 2)",
                                   "case(1 when is 1 then 2)",
                                   "sum(p0101 for group 0)",
                                   "sum(p0101 for)"};
    // Names that do not exist, and functions given the wrong number or kind of arguments.
    const QStringList unknown = {
        "p01011",   "基本工资",       "if( b, t, f )", "if(true, 1, none)",    "none(1)",
        "round(1)", "round(1, 2, 3)", "mid('a', 1,)",  "lookupdisplay('name')"};
    const QStringList mistyped = {"name * 2",
                                  "-name",
                                  "name = 1",
                                  "hired + 1",
                                  "hired > '2011-01-01'",
                                  "p0101 like '1%'",
                                  "1 and 2",
                                  "not p0101",
                                  "(1 < 2) * 3",
                                  "'a' + true",
                                  "if(p0101, 1, 2)",
                                  "if(true, 1, 'a')",
                                  "sum(name)",
                                  "upper(1)",
                                  "case(1 when 'a' then 1)",
                                  "case(1 when 1 to 'a' then 1)",
                                  "case(1 when 1 then 1 else 'a')"};
    for (const QString& text : malformed + unknown + mistyped)
        EXPECT_EQ(answer(text), "!") << text.toStdString();

    // The place is that of the token after the name, counted from 1: the "*" is character 10.
    EXPECT_EQ(compile("1 + none * 2").error(), "unknown name \"none\" near character 10");
    // Correct formulas still compile without rows. Their cells are null, so the if takes its else
    // branch.
    expect_answers({{"p0101 * 2", ""}, {"if(p0101 > 0, p0101, 5)", "5"}});
}

// An aggregate over all rows needs no current row, but one over a group does, to know which group.
// getrow counts as reading other rows although it touches no cell. A null branch leaves the type
// of an if to the other branch.
TEST_F(Expressions, WhatAnExpressionYieldsAndReadsIsKnownWithoutData) {
    const struct {
        const char* text;
        Type type;
        bool needs_row;
        bool reads_other_rows;
    } cases[] = {
        {"if(p0101 > 0, name, null)", Type::Text, true, false},
        {"p0101 > 0", Type::Boolean, true, false},
        {"ai_year + '年'", Type::Text, false, false},
        {"max(hired) > today() and rowcount() > sum(getrow())", Type::Boolean, false, true},
        {"p0101 / sum(p0101)", Type::Number, true, true},
        {"first(hired for group 1)", Type::DateTime, true, true},
        {"getrow()", Type::Number, true, true},
    };
    for (const auto& one : cases) {
        const Expression compiled = compile(one.text);
        EXPECT_EQ(std::tuple(compiled.type(), compiled.needs_row(), compiled.reads_other_rows()),
                  std::tuple(one.type, one.needs_row, one.reads_other_rows))
            << one.text;
    }
    // The slots come in the order of their numbers and once each, including those read inside an
    // aggregate or for display. The bonus is used twice here but listed once.
    const Expression mixed = compile("sum(奖金) + 奖金 + lookupdisplay(name)");
    EXPECT_THAT(std::vector(mixed.slots_read().begin(), mixed.slots_read().end()), ElementsAre(name, bonus));
}

TEST_F(Expressions, ARegisteredFunctionIsCheckedAndCalledEveryTime) {
    // The function counts its own calls, so a result that was reused would show a repeated number.
    // It is registered in mixed case and found in any.
    register_expression_function("gf_Ticket", {Type::Text, {Type::Number}, [calls = 0](auto given) mutable {
                                                   return Value(given[0].text() + "#") + ++calls;
                                               }});
    const Expression ticket = compile("GF_TICKET(7)");
    EXPECT_EQ(ticket.evaluate(*this, 1), "7#1");
    EXPECT_EQ(ticket.evaluate(*this, 1), "7#2");
    // The null is handed to the function and counts as call 3. The two refused formulas do not get
    // as far as calling it.
    expect_answers({{"gf_ticket(null)", "#3"}, {"gf_ticket('a')", "!"}, {"gf_ticket(1) * 2", "!"}});
}

TEST_F(Expressions, AQuotedValueReadsBackAsItself) {
    // Quotes, tildes and control characters need escaping inside a literal, and INT64_MIN has a
    // magnitude that no signed 64-bit integer can hold.
    const Value values[] = {"",
                            "x' or '1' = '1",
                            "~",
                            "a\"b~'\t\r\n~t张",
                            -12.50_dec,
                            INT64_MIN,
                            QDate(2011, 3, 1),
                            QTime(8, 5, 3, 20),
                            DateTime{{2011, 3, 1}, {23, 59, 59}},
                            Value()};
    for (const Value& original : values) {
        const Expression literal = compile(quoted(original));
        EXPECT_TRUE(literal.is_valid()) << original;
        // Row 0 does not exist, which is no hindrance because a literal reads no cell.
        EXPECT_EQ(literal.evaluate(*this, 0), original);
    }
}

TEST_F(Expressions, DeepNestingIsRefusedAndLongChainsAreNot) {
    const auto nest = [](const QString& open, int depth, const QString& close) {
        return open.repeated(depth) + "1" + close.repeated(depth);
    };
    EXPECT_EQ(answer(nest("(", 127, ")")), "1");
    EXPECT_EQ(answer(nest("-", 254, "")), "1");
    EXPECT_EQ(answer(nest("max(", 250, ")")), "1");
    // Nesting this deep must be turned down without using up the stack.
    for (const char* open : {"(", "-", "not ", "long(", "sum(", "if(true,1,", "case(1 when "})
        EXPECT_EQ(answer(nest(open, 100'000, ")")), "!") << open;
    // A chain has many operators but no depth: 50,000 times "1+" and a final 1 make 50,001.
    EXPECT_EQ(answer(nest("1+", 50'000, "")), "50001");
    EXPECT_EQ(answer(QString("false or ").repeated(50'000) + "true"), "true");
}

TEST_F(Expressions, RunawayWorkEndsAtOnce) {
    // The text has no b, so a matcher that tried every way of placing the 200 "%a" would
    // practically never finish.
    EXPECT_EQ(answer(quoted(QString(5'000, 'a')) + " like " + quoted(QString("%a").repeated(200) + "b")),
              "false");
    // The product grows to about 1e10000, beyond the range of a decimal, and becomes null.
    EXPECT_EQ(answer("1" + QString("*9999999999").repeated(1'000)), "");
    EXPECT_EQ(answer("round(1.5, 99999999999999999999) = 1.5"), "true");
    EXPECT_EQ(answer("describe('evaluate')"), "");

    // Each round through computed adds 200 nested conditions, so a cycle uses stack much faster
    // than its number of rounds suggests.
    const QString deep =
        QString("if(true and 0 + 1 * ").repeated(200) + "computed" + QString(" > 0, 1, 2)").repeated(200);
    // "computed + computed" doubles the work with every round, so limiting the depth alone would
    // not end it in time.
    for (const QString& cycle : {QString("computed + computed"), QString("sum(sum(computed))"), deep}) {
        formula = compile(cycle);
        // A runaway formula gives no answer at all. Were it merely null inside, isnull would catch
        // it and the answer would be 1.
        EXPECT_EQ(answer("if(isnull(computed), 1, 2)"), "");
    }
    // Being cut off must not carry over into the next evaluation.
    EXPECT_EQ(answer("1 + 1"), "2");
}

} // namespace
} // namespace riri
