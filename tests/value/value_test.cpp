#include "runtime/value/format.h"
#include "runtime/value/gbk.h"

namespace riri {
namespace {

TEST(Decimals, HalvesRoundAwayFromZero) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"2.345", 2, "2.35"},
        {"-2.345", 2, "-2.35"},
        {"2.3449999", 2, "2.34"},
        {"1.005", 2, "1.01"},
        {"-0.004", 2, "0.00"},
        {"7", 2, "7.00"},
        {"1250", -2, "1300"},
        {"1e40", 2, "10000000000000000000000000000000000000000"},
        {"0.00499999999999999999999999999999999999999", 2, "0.00"},
    };
    for (const auto& [text, places, rounded] : cases)
        EXPECT_EQ(Decimal::parse(std::string_view(text)).value().rounded(places).to_std_string(), rounded)
            << text;
}

TEST(Decimals, ALongSumIsExact) {
    Decimal sum;
    for (int count = 0; count < 80'000; ++count)
        sum += 1234.57_dec;
    EXPECT_EQ(sum.to_string(), "98765600.00");
    EXPECT_EQ(Decimal::from_double(0.1 + 0.7)->rounded(2), 0.8_dec);
    EXPECT_EQ(Decimal::from_double(1234.57)->to_string(), "1234.57");
}

TEST(Values, TextThatIsNoNumberOrDateConvertsToTheEmptyOne) {
    for (const char* text : {"", "-", ".", "1,000", "12a", "1e", "1e99999", "inf", "nan", "１２"})
        EXPECT_EQ(Value(text).decimal(), 0) << text;
    for (const char* text :
         {"", "2011-02-29", "2011-13-01", "11-03-01", "2011-03", "2011-03-01 25:00", "2011-03-01x"})
        EXPECT_EQ(Value(text).date(), no_date()) << text;
    for (const char* text :
         {"2011-03-01", "2011/3/1", "2011.03.01 0:0:0", "2011年3月1日", "20110301", "2011-03-01T08:30"})
        EXPECT_EQ(Value(text).date(), QDate(2011, 3, 1)) << text;
    EXPECT_EQ(Value(" -12.90 ").integer(), -12);
    EXPECT_EQ(Value("1e30").integer(), INT64_MAX);
}

TEST(Values, NullPropagatesAndFailsEveryTest) {
    const Value null;
    for (const Value& result :
         {null + 1, "a" + null, null * 2, -null, Value(1) / 0, Value(1e6000_dec) * 1e6000_dec})
        EXPECT_EQ(result, null);
    EXPECT_FALSE(null < 1 || null >= 1 || equals(null, null) || differs(null, "Y"));
    EXPECT_NE(null, "");
    EXPECT_NE(null, 0);
    EXPECT_TRUE(sort_order(null, -5) < 0);
}

TEST(Values, KindsOfNumberAndOfDateMix) {
    EXPECT_EQ(Value(1) / 2, 0.5_dec);
    EXPECT_EQ((Value(INT64_MAX) + 1).text(), "9223372036854775808");
    EXPECT_EQ(Value("第") + 3, "第3");

    const QDate day(2011, 3, 1);
    const QSet<Value> distinct{1, 1.00_dec, "1", day, DateTime{day}, DateTime{day, {8, 0}}};
    EXPECT_EQ(distinct.size(), 4);
}

TEST(Gbk, CountsBytesAndNeverSplitsACharacter) {
    const QString text = "a工资𠮷b";
    EXPECT_EQ(gbk::length(text), 10);
    EXPECT_EQ(gbk::encode(text).toHex(), "61b9a4d7ca9534b23562");
    EXPECT_EQ(gbk::decode(gbk::encode(QString(500, u'㐀') + text)), QString(500, u'㐀') + text);
    EXPECT_EQ(gbk::left(text, 4), "a工");
    EXPECT_EQ(gbk::left(text, 8), "a工资");
    EXPECT_EQ(gbk::right(text, 4), "b");
    EXPECT_EQ(gbk::mid(text, 3, 3), "资");
    EXPECT_EQ(gbk::mid(text, 4), "资𠮷b");
    EXPECT_EQ(gbk::mid(text, 99), "");
    EXPECT_EQ(gbk::position(text, u"资"), 4);
    EXPECT_EQ(gbk::position(text, u"资", 5), 0);
}

TEST(Gbk, SortsByBytes) {
    const std::vector<Value> sorted{"", "Z", "a", "𠮷", "阿", "李", "李四", "王", "张"};
    for (size_t index = 1; index < sorted.size(); ++index)
        EXPECT_LT(sorted[index - 1], sorted[index]);
}

TEST(Formats, ShowValuesAsAsked) {
    const DateTime moment{{2011, 3, 5}, {8, 7, 9}};
    const std::tuple<Value, const char*, const char*> cases[] = {
        {2.345_dec, "0.00", "2.35"},
        {-1234567.5_dec, "###,###.00", "-1,234,567.50"},
        {-0.04_dec, "0.0", "0.0"},
        {12345, "###", "12345"},
        {0, "###", ""},
        {42, "0000000000", "0000000042"},
        {5, "#####.#", "5"},
        {5.10_dec, "0.0##", "5.1"},
        {0.125_dec, "0.0%", "12.5%"},
        {1500.20_dec, "[General]", "1500.2"},
        {1500.2_dec, "[currency(7)]", "￥1,500.20"},
        {-3, "0.00;(0.00);'无';'空'", "(3.00)"},
        {0, "0.00;(0.00);'无';'空'", "无"},
        {{}, "0.00;(0.00);'无';'空'", "空"},
        {{}, "0.00;(0.00)", ""},
        {3, "'第0期:'0", "第0期:3"},
        {moment, "[shortdate] [time]", "2011-03-05 08:07:09"},
        {moment, "yyyy年m月d日", "2011年3月5日"},
        {moment, "YYYY.MM.DD HH:MM", "2011.03.05 08:07"},
        {moment.time, "mm:ss", "07:09"},
        {"secret", "'*****';'*****'", "*****"},
        {{}, "'*****';'*****'", "*****"},
        {"0101234", "(@@@) @@", "(010) 1234"},
        {"A01", "0.00", "A01"},
    };
    for (const auto& [value, format, shown] : cases)
        EXPECT_EQ(format_value(value, QString(format)), shown) << value << " as " << format;
}

} // namespace
} // namespace riri
