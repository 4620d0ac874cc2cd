#include "runtime/value/compact_value.h"
#include "runtime/value/format.h"
#include "runtime/value/gbk.h"

#include <QStringConverter>

#include <stdexcept>

namespace riri {
namespace {

std::optional<Decimal> parsed(const char* text) {
    return Decimal::parse(std::string_view(text));
}

/// 34 nines times 10⁶¹¹¹, the largest number that there is.
Decimal largest() {
    return (*parsed("9999999999999999999999999999999999e6000") * *parsed("1e111")).value();
}

std::string text_of(Decimal::Result result) {
    return result ? result->to_std_string() : "none";
}

TEST(Decimals, EveryWayOfMakingOneGivesTheNumberMeant) {
    const std::pair<Decimal, const char*> cases[] = {
        {Decimal(), "0"},
        {Decimal(-7), "-7"},
        {Decimal(INT64_MIN), "-9223372036854775808"},
        {Decimal(UINT64_MAX), "18446744073709551615"},
        {Decimal(std::uint8_t(200)), "200"},
        {Decimal::scaled(150025, 2), "1500.25"},
        {Decimal::scaled(-5, 3), "-0.005"},
        {Decimal::scaled(INT64_MIN, 2), "-92233720368547758.08"},
        {Decimal::scaled(7, -2), "700"},
        {1500.20_dec, "1500.20"},
        {*Decimal::from_double(0.1 + 0.7), "0.7999999999999999"},
        {*Decimal::from_double(1234.57), "1234.57"},
        {*Decimal::from_double(-2.5e-7), "-0.00000025"},
        {*Decimal::from_double(1e20), "100000000000000000000"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number.to_std_string(), text);
    for (const double nothing :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(Decimal::from_double(nothing), std::nullopt) << nothing;
}

// The digits are counted without writing them, so a column of thousands of amounts is measured quickly.
TEST(Decimals, CountTheDigitsThatTheirTextHasBeforeAndAfterThePoint) {
    const Decimal cases[] = {
        Decimal(),
        0.000_dec,
        -7,
        Decimal::scaled(7, -2),
        Decimal::scaled(0, -2),
        Decimal::scaled(-5, 3),
        0.5_dec,
        99.99_dec,
        1500.20_dec,
        Decimal(UINT64_MAX),
        *parsed("12345678901234567890123456789.01234"),
        *parsed("-1e-30"),
        largest(),
    };
    for (const Decimal number : cases) {
        const std::string text = number.to_std_string();
        const std::size_t point = std::min(text.find('.'), text.size());
        const int whole = int(point) - (number.is_negative() ? 1 : 0);
        const int places = point == text.size() ? 0 : int(text.size() - point - 1);
        EXPECT_EQ(number.digits(), (Decimal::Digits{whole, places})) << text;
    }
}

TEST(Decimals, ReadTextWithinTheExponentsThatTheyHold) {
    const std::pair<const char*, std::string> cases[] = {
        {" -12.5 ", "-12.5"},
        {".5", "0.5"},
        {"+3.", "3"},
        {"1e3", "1000"},
        {"1.50E-1", "0.150"},
        {"007", "7"},
        {"-0.00", "0.00"},
        {"12345678901234567890123456789012345", "12345678901234567890123456789012340"},
        {"0.12345678901234567890123456789012345", "0.1234567890123456789012345678901234"},
        {"1e6000", "1" + std::string(6000, '0')},
        {"10e6000", "1" + std::string(6001, '0')},
        {"1e-6000", "0." + std::string(5999, '0') + "1"},
        {"1e6001", "none"},
        {".1e-6000", "none"},
        {"1e09999", "none"},
        {"1e10000", "none"},
        {"1e", "none"},
        {"1 000", "none"},
        {"1.2.3", "none"},
        {"- 1", "none"},
        {"0x10", "none"},
        {"", "none"},
    };
    for (const auto& [text, number] : cases) {
        const std::optional<Decimal> read = parsed(text);
        EXPECT_EQ(read ? read->to_std_string() : "none", number) << text;
    }
}

TEST(Decimals, DivideExactlyWhereTheQuotientEnds) {
    const std::tuple<Decimal, Decimal, const char*> cases[] = {
        {1, 4, "0.25"},
        {100, 0.01_dec, "10000"},
        {-1500.25_dec, 5, "-300.05"},
        {1, 3, "0.3333333333333333333333333333333333"},
        {-2, 3, "-0.6666666666666666666666666666666667"},
        {1, 0, "none"},
        {0, 0, "none"},
        {0, 0.00_dec, "none"},
        {1e6000_dec, *parsed("1e-6000"), "none"},
    };
    for (const auto& [dividend, divisor, quotient] : cases)
        EXPECT_EQ(text_of(dividend.divided_by(divisor)), quotient) << dividend << " / " << divisor;
}

/// The digits with the places that the number has, and the sign that a zero keeps.
std::string signed_text_of(Decimal::Result result) {
    return result && result->is_zero() && result->parts()->negative ? "-" + result->to_std_string()
                                                                    : text_of(result);
}

TEST(Decimals, SmallNumbersKeepTheirPlacesAndTheSignOfAZeroThroughEveryOperation) {
    const Decimal word = Decimal(UINT64_MAX);
    const std::pair<Decimal::Result, const char*> cases[] = {
        {1.50_dec + 1, "2.50"},
        {0.3_dec - 1.25_dec, "-0.95"},
        {1.50_dec - 1.5_dec, "0.00"},
        {-1.5_dec + 1.50_dec, "0.00"},
        {-0.00_dec + -Decimal(), "-0.00"},
        {-0.00_dec - 0, "-0.00"},
        {word + *parsed("1e-14"), "18446744073709551615.00000000000001"},
        {word + *parsed("1e-15"), "18446744073709551615.00000000000000"},
        {*parsed("1e5") - 0.01_dec, "99999.99"},
        {1500.25_dec * 0.03_dec, "45.0075"},
        {-Decimal(3) * 0, "-0"},
        {0.00_dec * -5, "-0.00"},
        {word * word, "340282366920938463426481119284349100000"},
        {*parsed("9999999999999999999") * *parsed("999999999999999"), "9999999999999989999000000000000001"},
        {*parsed("9999999999999999999") * *parsed("9999999999999999"), "99999999999999989990000000000000000"},
        {(1.00_dec).divided_by(4), "0.25"},
        {Decimal(6).divided_by(2.0_dec), "3"},
        {Decimal(150).divided_by(100), "1.5"},
        {(1200.00_dec).divided_by(100), "12.00"},
        {(10370.34_dec).divided_by(-100), "-103.7034"},
        {Decimal(1).divided_by(1024), "0.0009765625"},
        {Decimal(1).divided_by(std::int64_t(1) << 50), "0.0000000000000008881784197001252323389053344726563"},
        {Decimal(-1).divided_by(8), "-0.125"},
        {Decimal(7).divided_by(Decimal(56)), "0.125"},
        {Decimal(0).divided_by(-3), "-0"},
        {(0.00_dec).divided_by(0.1_dec), "0.0"},
        {Decimal(2).divided_by(6), "0.3333333333333333333333333333333333"},
        {(-0.004_dec).rounded(2), "-0.00"},
        {Decimal::scaled(INT64_MAX, 19).rounded(0), "1"},
        {(word * *parsed("1e-19")).value().rounded(0), "2"},
        {(word * *parsed("1e-19")).value().rounded(18), "1.844674407370955162"},
        {(-0.5_dec).rounded(0), "-1"},
        {(-0.015_dec).truncated(2), "-0.01"},
        {(-0.0149_dec).rounded(2), "-0.01"},
        {(99.995_dec).truncated(2), "99.99"},
    };
    for (const auto& [result, text] : cases)
        EXPECT_EQ(signed_text_of(result), text);
}

TEST(Decimals, HalvesRoundAwayFromZeroAtEveryPlace) {
    for (int places = 0; places <= 18; ++places) {
        const Decimal unit = Decimal::scaled(1, places);
        const Decimal half = Decimal::scaled(5, places + 1);
        const Decimal less_than_half = Decimal::scaled(4'999'999'999, places + 10);
        EXPECT_EQ(half.rounded(places), unit) << places;
        EXPECT_EQ((-half).rounded(places), -unit) << places;
        EXPECT_TRUE(less_than_half.rounded(places).is_zero()) << places;
        EXPECT_EQ((unit + less_than_half).value().rounded(places).to_std_string(), unit.to_std_string());
        EXPECT_EQ((-unit - half).value().truncated(places), -unit) << places;
    }
    const std::tuple<const char*, int, const char*> cases[] = {
        {"2.345", 2, "2.35"},
        {"-2.345", 2, "-2.35"},
        {"2.5", 0, "3"},
        {"-2.5", 0, "-3"},
        {"2.3449999", 2, "2.34"},
        {"1.005", 2, "1.01"},
        {"-0.004", 2, "0.00"},
        {"7", 2, "7.00"},
        {"1250", -2, "1300"},
        {"-1250", -2, "-1300"},
        {"99.995", 2, "100.00"},
        {"1e40", 2, "10000000000000000000000000000000000000000"},
        {"0.00499999999999999999999999999999999999999", 2, "0.00"},
    };
    for (const auto& [text, places, rounded] : cases)
        EXPECT_EQ(parsed(text)->rounded(places).to_std_string(), rounded) << text << " to " << places;
}

TEST(Decimals, KnowWhenTheyHaveTheirPlacesAlready) {
    // A column does not round such a number as it reads it, so it must be the one that rounding gives.
    const std::tuple<const char*, int, bool> cases[] = {
        {"1500.25", 2, true},
        {"-12.50", 2, true},
        {"7", 0, true},
        {"1500.2", 2, false},
        {"7", 2, false},
        {"2.345", 2, false},
        {"123456789012345678901.25", 2, false},
    };
    for (const auto& [text, places, has] : cases) {
        const Decimal number = *parsed(text);
        EXPECT_EQ(number.has_places(places), has) << text;
        if (has) {
            EXPECT_EQ(number.rounded(places).to_std_string(), text);
        }
    }
}

TEST(Decimals, KeepThirtyFourDigitsAndOverflowBeyondTheLargestNumber) {
    const Decimal most_digits = *parsed("9999999999999999999999999999999999");
    EXPECT_EQ(text_of(most_digits + 1), "10000000000000000000000000000000000");
    EXPECT_EQ(text_of(most_digits + 0.5_dec), "10000000000000000000000000000000000");
    EXPECT_EQ(text_of(most_digits + 0.4_dec), most_digits.to_std_string());

    const Decimal most = largest();
    EXPECT_EQ(most.to_std_string(), std::string(34, '9') + std::string(6111, '0'));
    EXPECT_EQ(text_of(most + 1), most.to_std_string());
    const std::pair<Decimal::Result, const char*> beyond[] = {
        {most + most, "+"},
        {-most - most, "-"},
        {most * 10, "*"},
        {most * -1.1_dec, "* -"},
        {most.divided_by(0.1_dec), "/"},
        {most + (1e6000_dec * *parsed("1e111")).value(), "one in the last digit more"},
    };
    for (const auto& [result, operation] : beyond)
        EXPECT_FALSE(result) << operation;

    const Decimal least = *parsed("1e-6000");
    EXPECT_EQ(text_of(least.divided_by(*parsed("1e176"))), "0." + std::string(6175, '0') + "1");
    EXPECT_TRUE(least.divided_by(*parsed("1e177"))->is_zero()) << "too small to hold";
    EXPECT_TRUE((least * least)->is_zero());
}

TEST(Decimals, CalculationsGoOnThroughAnOverflowAndEndInIt) {
    Decimal::Result sum = 0;
    for (int count = 0; count < 80'000; ++count)
        sum += 1234.57_dec;
    EXPECT_EQ(sum.value().to_string(), "98765600.00");

    Decimal::Result overflowed = largest() * 2;
    overflowed -= largest();
    EXPECT_FALSE(overflowed);
    EXPECT_FALSE(overflowed * 0 + 1);
    EXPECT_EQ(overflowed.value_or(7), 7);
    EXPECT_THROW(overflowed.value(), std::overflow_error);
    EXPECT_TRUE(Value(overflowed).is_null());
    EXPECT_EQ(Value(sum), 98765600_dec);

    using Result = decltype(1_dec + 1_dec);
    static_assert(!std::equality_comparable_with<Result, Decimal> && !std::three_way_comparable<Result>,
                  "a failed calculation must not compare as a number");
    static_assert(!std::is_convertible_v<Result, Decimal> && !std::is_convertible_v<Result, bool>);
}

TEST(Decimals, NegativeZeroIsZero) {
    const Decimal zeros[] = {
        -Decimal(),
        (Decimal(-1) * 0).value(),
        (0.00_dec * -5).value(),
        (-0.004_dec).rounded(2),
        *parsed("-0.00"),
        *Decimal::from_double(-0.0),
        (Decimal(0).divided_by(-3)).value(),
        (-0.01_dec).truncated(1),
    };
    for (const Decimal zero : zeros) {
        EXPECT_FALSE(zero.is_negative()) << zero;
        EXPECT_TRUE(zero == 0 && zero <= 0 && zero >= 0 && !(zero < 0)) << zero;
        EXPECT_EQ(zero.normalized().to_std_string(), "0");
        EXPECT_EQ(zero.rounded(2).to_std_string(), "0.00");
        EXPECT_EQ(format_value(zero, u"0.00;(0.00);'无'"), "无");
        EXPECT_EQ(format_value(zero, u"0.00;(0.00)"), "0.00");
        EXPECT_EQ(qHash(Value(zero)), qHash(Value(0)));
        EXPECT_EQ(sort_order(zero, 0), std::weak_ordering::equivalent);
    }
}

TEST(Decimals, AreInATotalOrderByMagnitude) {
    const Decimal ascending[] = {
        -largest(), -1e20_dec, -1.5_dec, -0.001_dec, 0,        *parsed("1e-6000"), 0.001_dec,
        0.1_dec,    1,         1.5_dec,  2,          1e20_dec, largest(),
    };
    for (size_t low = 0; low < std::size(ascending); ++low)
        for (size_t high = low; high < std::size(ascending); ++high) {
            const auto expected = low == high ? std::weak_ordering::equivalent : std::weak_ordering::less;
            EXPECT_EQ(ascending[low] <=> ascending[high], expected)
                << ascending[low] << " " << ascending[high];
            EXPECT_EQ(ascending[low] == ascending[high], low == high);
        }
    EXPECT_EQ(1.5_dec <=> 1.500_dec, std::weak_ordering::equivalent);
    EXPECT_EQ(1.5_dec, 1.500_dec);
    EXPECT_EQ(Value(1.5_dec), Value(1.500_dec));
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
         {null + 1, "a" + null, null * 2, -null, Value(1) / 0, Value(1e6000_dec) * 1e6000_dec,
          Value(1e6000_dec) / *parsed("1e-6000"), Value(1e6000_dec) * -1e6000_dec + 1})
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

TEST(CompactValues, GiveBackEveryValueWithItsKindAndPlaces) {
    const Value values[] = {
        {},
        "",
        "200512310000001",
        "2005123100000012",
        "张三",
        "é",
        QString::fromLatin1("a\0b", 3),
        QString(15, u'x'),
        INT64_MIN,
        INT64_MAX,
        1500.20_dec,
        -0.01_dec,
        *parsed("-0.00"),
        *parsed("18446744073709551615"),
        *parsed("18446744073709551616"),
        *parsed("-12345678901234567890123.45"),
        *parsed("1e-6000"),
        largest(),
        QDate(1, 1, 1),
        QDate(9999, 12, 31),
        QTime(23, 59, 59, 999),
        QTime(0, 0),
        DateTime{{2011, 3, 1}, {8, 30, 5}},
        Value::blob(QByteArray("\0\xff", 2)),
    };
    for (const Value& value : values) {
        const CompactValue compact(value);
        const CompactValue copied = compact;
        CompactValue assigned(Value("2005123100000012"));
        assigned = copied;
        for (const CompactValue* kept :
             std::initializer_list<const CompactValue*>{&compact, &copied, &assigned}) {
            const Value back = kept->value();
            EXPECT_EQ(back, value);
            EXPECT_EQ(back.kind(), value.kind()) << value;
            EXPECT_EQ(back.text(), value.text()) << value;
            EXPECT_EQ(back.bytes(), value.bytes()) << value;
            EXPECT_EQ(kept->is_null(), value.is_null()) << value;
            EXPECT_EQ(kept->kind(), value.kind()) << value;
            EXPECT_EQ(kept->text_size(), value.text().size()) << value;
        }
        if (const auto held = CompactValue::short_text(value.text().toStdString()); held && value.is_text()) {
            EXPECT_EQ(held->value(), value);
        }
        // Made from the bytes that a database gives, as the rows of a large store are.
        if (value.is_text()) {
            const CompactValue read = CompactValue::text(value.text().toStdString());
            EXPECT_TRUE(read.is_same(compact)) << value;
            EXPECT_EQ(read.hash(), compact.hash()) << value;
            EXPECT_EQ(read.value().text(), value.text()) << value;
        }
    }
    static_assert(sizeof(CompactValue) == 16);
}

// Copies share what is not held in place: each must keep its value when the others are gone or overwritten.
TEST(CompactValues, ACopyOutlivesTheValueItWasCopiedFrom) {
    for (const Value& value : {Value("张三的很长很长的名字"), Value::blob(QByteArray("\0\xff", 2))}) {
        std::vector<CompactValue> copies;
        {
            const CompactValue first(value);
            copies.assign(3, first);
        }
        copies[0] = CompactValue(Value(1));
        copies.erase(copies.begin() + 1);
        EXPECT_EQ(copies.back().value(), value);
        EXPECT_EQ(copies.back().value().bytes(), value.bytes());
    }
}

// A grid measures each value of a column once, so two values that read differently must never be the same.
TEST(CompactValues, AreTheSameOnlyAsTheSameValueOfTheSameKind) {
    const QDate day(2011, 3, 1);
    const Value values[] = {
        {},
        "",
        "1",
        "01",
        "1 ",
        1,
        1.00_dec,
        -1.00_dec,
        "张三",
        "张三 ",
        QString(16, u'x'),
        QString(17, u'x'),
        day,
        DateTime{day},
        DateTime{day, {8, 30}},
        QTime(8, 30),
    };
    for (const Value& one : values)
        for (const Value& other : values) {
            const CompactValue left(one), right(other);
            EXPECT_EQ(left.is_same(right), &one == &other) << one << " " << other;
            if (&one == &other) {
                EXPECT_EQ(left.hash(), CompactValue(left).hash()) << one;
            }
        }
}

TEST(CompactValues, CompareAsTheirValuesDo) {
    const Value values[] = {
        {},
        "",
        "200512310000001",
        "2005123100000012",
        "张三",
        "张四",
        "张三丰",
        "a",
        "ab",
        "B",
        QString::fromLatin1("a\0b", 3),
        QString::fromLatin1("a\0", 2),
        "abcdefgh",
        "abcdefghi",
        "abcdefgh~",
        QString(16, u'x'),
        1500,
        -7,
        0,
        1500.20_dec,
        *parsed("1500.200"),
        *parsed("1500"),
        -0.01_dec,
        QDate(2011, 3, 1),
        QDate(2011, 2, 28),
        QTime(0, 0),
        DateTime{{2011, 3, 1}, {8, 30, 5}},
        DateTime{{2011, 3, 1}, {0, 0}},
        DateTime{{2010, 12, 31}, {23, 0}},
    };
    for (const Value& one : values) {
        for (const Value& other : values) {
            const CompactValue left(one), right(other);
            EXPECT_EQ(left.same_as(right), one == other) << one << " " << other;
            EXPECT_EQ(left.sort_order(right), sort_order(one, other)) << one << " " << other;
            // Words that sort without the values put them in the same order.
            const auto words = left.order_words(), other_words = right.order_words();
            if (words && other_words && words->form == other_words->form) {
                EXPECT_EQ(std::weak_ordering(std::pair(words->high, words->low) <=>
                                             std::pair(other_words->high, other_words->low)),
                          sort_order(one, other))
                    << one << " " << other;
            }
            if (one == other) {
                EXPECT_EQ(left.hash(), right.hash()) << one << " " << other;
            }
        }
    }
}

TEST(Gbk, EncodesAsTheConverterDoes) {
    const QChar lone_high(0xD842);
    const QChar lone_low(0xDFB7);
    for (const QString& text :
         {QString("工资𠮷b"), QString(QChar(0)) + "a€", QString(lone_high) + "工" + lone_low,
          QString("工") + lone_high, QString::fromUtf16(u"\uFFFF\u00E9")}) {
        QStringEncoder converter("GB18030", QStringConverter::Flag::Stateless);
        EXPECT_EQ(gbk::encode(text).toHex(), QByteArray(converter.encode(text)).toHex())
            << text.toStdString();
    }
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
        {largest(), "0.0%", ""},
    };
    for (const auto& [value, format, shown] : cases)
        EXPECT_EQ(format_value(value, QString(format)), shown) << value << " as " << format;
}

} // namespace
} // namespace riri
