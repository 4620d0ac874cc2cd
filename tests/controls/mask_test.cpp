/*
 * Checks the edit mask without a window, as a set of steps that each take an entry and return a
 * new one. An entry holds the text, the cursor and, for a selection, its other end. `typed`,
 * `erased` and `spun` change it, `read` turns its text into a value, and `shown` and `editable`
 * turn a value into text.
 */
#include "runtime/ui/controls/mask.h"

namespace riri {
namespace {

TEST(Mask, TypingGivesTheValueOrNone) {
    // Nothing at all means the text is no valid value, whereas `Value()` in the table is the valid
    // reading of an empty field.
    const std::optional<Value> no_value;
    const struct {
        const char* mask;
        const char* keys;
        std::optional<Value> value;
    } cases[] = {
        {"yyyy年mm月", "201103", Value(QDate(2011, 3, 1))},
        {"yyyy年mm月", "2011年3月", Value(QDate(2011, 3, 1))},
        {"yyyy年mm月", "２０１１１２", Value(QDate(2011, 12, 1))},
        {"yyyy年mm月", "201113", no_value},
        {"yyyy年mm月", "2011", no_value},
        {"yyyy年", "11", no_value},
        {"YYYY.MM.DD", "2011-3-1", Value(QDate(2011, 3, 1))},
        {"yyyy-mm-dd", "20120229999", Value(QDate(2012, 2, 29))},
        {"yyyy-mm-dd", "20110229", no_value},
        {"yyyy-mm-dd", "abc", Value()},
        {"yyyy-mm-dd", "00000000", Value()},
        {"yyyy-mm-dd hh:mm", "2011-03-05 8:30", Value(DateTime{{2011, 3, 5}, {8, 30}})},
        {"###,###.00", "1,500.256", Value(1500.25_dec)},
        {"#####.#", "-12。5", Value(-12.5_dec)},
        {"[currency(7)]", "12345678.99", Value(12345678.99_dec)},
        {"###", "12.5", Value(12)},
        {"###", "1234", Value(123)},
        {"###", "-", no_value},
        {"#", "12", Value(2)},
        {"!!-##", "abx12", Value("AB-12")},
    };
    for (const auto& [pattern, keys, value] : cases) {
        const Mask mask(pattern);
        Mask::Entry entry;
        // Keys go in one at a time, since each depends on the entry so far. "1,500.256" loses its
        // third decimal and is not rounded, "1234" in "###" keeps 123, but in "#" a second digit
        // replaces the first.
        for (const QChar key : QString(keys))
            entry = mask.typed(entry, key);
        EXPECT_EQ(mask.read(entry.text), value) << pattern << " " << keys;
    }
}

TEST(Mask, ADateIsEditedInPlace) {
    const Mask mask("yyyy-mm-dd");
    // The cursor stands before the month, and as no month begins with 3, the key makes it 03.
    EXPECT_EQ(mask.read(mask.typed({"2011-12-25", 5}, "3").text), Value(QDate(2011, 3, 25)));
    // `false` erases backwards and `true` forwards; both step over the separator and leave a gap,
    // so the other digits keep their places.
    EXPECT_EQ(mask.erased({"2011-12-25", 8}, false).text, "2011-1_-25");
    EXPECT_EQ(mask.erased({"2011-12-25", 4}, true).text, "2011-_2-25");
    // From 10 back to 0 the whole text is selected.
    EXPECT_EQ(mask.erased({"2011-12-25", 10, 0}, true).text, "");
    EXPECT_EQ(mask.typed({"2011-12-25", 10, 0}, "x").text, "2011-12-25");
}

TEST(Mask, SpinningCarriesAndStopsAtTheRange) {
    const Mask month("yyyy年mm月");
    // The cursor picks the part to spin: 8 is behind the month, 2 is inside the year.
    EXPECT_EQ(month.spun({"2011年12月", 8}, 1, {}).text, "2012年01月");
    EXPECT_EQ(month.spun({"2011年12月", 2}, -1, {}).text, "2010年12月");
    const Mask day("yyyy-mm-dd");
    EXPECT_EQ(day.spun({"1900-01-01", 10}, -1, day.range("1900-1-1~2900-12-31")).text, "1900-01-01");
    const Mask digit("#");
    EXPECT_EQ(digit.spun({}, -1, digit.range("1~9")).text, "1");
    // The range has no upper end here, but the mask has room for one digit only.
    EXPECT_EQ(digit.spun({"9"}, 1, digit.range("1~")).text, "9");
}

TEST(Mask, ZeroAndNullLookDifferentAndNoDigitIsLost) {
    EXPECT_EQ(Mask("###").shown(0), "0");
    EXPECT_EQ(Mask("####.00").shown({}), "");
    EXPECT_EQ(Mask("###,###.00").shown(1234567.5_dec), "1,234,567.50");
    // The mask shows one decimal, yet the text for editing keeps both.
    EXPECT_EQ(Mask("#####.#").editable(1200.25_dec), "1200.25");
}

} // namespace
} // namespace riri
