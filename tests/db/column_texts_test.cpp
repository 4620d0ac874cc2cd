#include "runtime/db/column_texts.h"

#include <gmock/gmock.h>

#include <map>

namespace riri {
namespace {

/// The texts of a column as a result gives them: `text_of(row)`.
struct Column {
    const char* name;
    int rows;
    std::string (*text_of)(int row);
};

const Column columns[] = {
    // Two rows for each, as a key that is joined to two rows of another table.
    {"a key", 6'000, [](int row) { return "职工" + std::to_string(row / 2); }},
    // Among new texts, one that came long before in every fourth row.
    {"rare repeats", 5'000, [](int row) { return "单位" + std::to_string(row % 4 == 3 ? row / 4 : row); }},
    {"few texts", 6'000, [](int row) { return "类型" + std::to_string(row * 7 % 3); }},
    {"runs", 6'000, [](int row) { return "部门" + std::to_string(row / 10); }},
};

TEST(ColumnTexts, GiveEachTextItsValueAndShareTheCopiesOfThoseThatRepeat) {
    for (const Column& column : columns) {
        for (const bool compact : {false, true}) {
            db::ColumnTexts values;
            db::CompactColumnTexts compact_values;
            std::map<std::string, const QChar*> first_copy;
            int shared = 0;
            for (int row = 0; row < column.rows; ++row) {
                const std::string text = column.text_of(row);
                const auto convert = [&] { return Value(QString::fromStdString(text)); };
                const Value value =
                    compact ? compact_values.value_of(text, convert).value() : values.value_of(text, convert);
                ASSERT_EQ(value, convert()) << column.name << ' ' << row;
                const auto [first, is_new] = first_copy.try_emplace(text, value.text().constData());
                shared += !is_new && first->second == value.text().constData();
            }
            const int repeats = column.rows - int(first_copy.size());
            EXPECT_EQ(shared, repeats) << column.name << (compact ? " compact" : "");
        }
    }
}

} // namespace
} // namespace riri
