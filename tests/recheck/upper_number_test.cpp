/*
 * Checks two ways of writing an amount in Chinese capital numerals: one names the place of each
 * digit, the other gives the digits alone with a chosen number of blanks after each. Both work on
 * the amount rounded to two decimals.
 */
#include "common/amounts/upper_number.h"

#include <gtest/gtest.h>

namespace riri {
namespace {

/// Null for a null pointer.
std::optional<Decimal> amount(const char* text) {
    return text ? Decimal::parse(std::string_view(text)) : std::nullopt;
}

// Null and empty are different answers: a null amount gives null, an amount too large to spell
// gives an empty text.
std::optional<QString> spelt(const char* text) {
    return text ? std::optional(QString(text)) : std::nullopt;
}

// Halves round away from zero: 1.005 ends in 壹分 and -2.345 in 伍分. The sign is taken before
// rounding, so -0.004 is a negative zero. Twelve integer digits are the limit, counted after
// rounding: 999999999999.994 is spelt, while .995 would carry into a thirteenth digit and gives
// "".
TEST(UpperNumber, SpellsEveryDigitWithItsPlace) {
    const struct {
        const char* amount;
        const char* spelt;
    } cases[] = {
        {"1234.56", "壹仟贰佰叁拾肆圆伍角陆分"},
        {"100.5", "壹佰零拾零圆伍角零分"},
        {"20.05", "贰拾零圆零角伍分"},
        {"1", "壹圆零角零分"},
        {"0", "零圆零角零分"},
        {"0.07", "零圆零角柒分"},
        {"10000", "壹万零仟零佰零拾零圆零角零分"},
        {"100000000", "壹亿零仟零佰零拾零万零仟零佰零拾零圆零角零分"},
        {"123456789012.34", "壹仟贰佰叁拾肆亿伍仟陆佰柒拾捌万玖仟零佰壹拾贰圆叁角肆分"},
        {"-12.3", "负壹拾贰圆叁角零分"},
        {"-0.004", "负零圆零角零分"},
        {"1.005", "壹圆零角壹分"},
        {"-2.345", "负贰圆叁角伍分"},
        {"1e3", "壹仟零佰零拾零圆零角零分"},
        {"999999999999.994", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖圆玖角玖分"},
        {"999999999999.995", ""},
        {"-1234567890123", ""},
        {nullptr, nullptr},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(gf_cm_upper_number(amount(text)), spelt(expected)) << (text ? text : "null");
}

// Here no such limit applies, as the 34-digit amount shows. The sign gets its blanks too, and
// whole amounts still end in two zeros.
TEST(UpperNumber, TheDigitsAloneEachWithItsBlanks) {
    const struct {
        const char* amount;
        int blanks;
        const char* spelt;
    } cases[] = {
        {"1234.56", 1, "壹 贰 叁 肆 伍 陆 "},
        {"20.05", 2, "贰  零  零  伍  "},
        {"0", 0, "零零零"},
        {"-12.3", 1, "负 壹 贰 叁 零 "},
        {"-0.004", 0, "负零零零"},
        {"1.005", 0, "壹零壹"},
        {"-2.345", 0, "负贰叁伍"},
        {"12345678901234567890.125", 0, "壹贰叁肆伍陆柒捌玖零壹贰叁肆伍陆柒捌玖零壹叁"},
        {"1234567890123456789012345678901234", 0,
         "壹贰叁肆伍陆柒捌玖零壹贰叁肆伍陆柒捌玖零壹贰叁肆伍陆柒捌玖零壹贰叁肆零零"},
        {nullptr, 1, nullptr},
    };
    for (const auto& [text, blanks, expected] : cases)
        EXPECT_EQ(gf_cm_upper_number2(amount(text), blanks), spelt(expected)) << (text ? text : "null");
}

} // namespace
} // namespace riri
