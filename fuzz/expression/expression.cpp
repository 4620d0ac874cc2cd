// Compiles and evaluates any text. A second line becomes the computed field `c`, which may refer to itself.

#include "runtime/expression/expression.h"

#include <cstdlib>

using namespace riri;

namespace {

struct Column {
    const char* name;
    ExpressionType type;
    std::vector<Value> cells;
};

const std::vector<Column>& columns() {
    // A column's position is its slot number: `c` is 0 and `n` is 1. `c` has no cells because
    // `Table::value` computes it; the others need exactly three, one for each row of `row_count`,
    // and each has a null among them.
    static const std::vector<Column> all = {
        {"c", ExpressionType::Any, {}},
        {"n", ExpressionType::Number, {1500.25_dec, Value(), INT64_MIN}},
        {"s", ExpressionType::Text, {"张三%", "", Value()}},
        {"d", ExpressionType::Date, {Value(), QDate(2011, 3, 1), QDate(9999, 12, 31)}},
        {"t", ExpressionType::Time, {QTime(8, 30), Value(), QTime(0, 0)}},
    };
    return all;
}

std::optional<Slot> find_column(const QString& name) {
    for (int id = 0; const Column& column : columns()) {
        if (name == column.name)
            return Slot{id, column.type};
        ++id;
    }
    return std::nullopt;
}

struct Table final : ExpressionData {
    Expression computed;
    // Mutable because `aggregates` is const but hands out a cache that evaluation writes to.
    mutable AggregateCache cache;

    Value value(int slot, int row) const override {
        // The computed field may name `c` and so come back here for the same row; nothing in this
        // table stops that recursion, so evaluation has to.
        if (slot == 0)
            return computed.evaluate(*this, row);
        // Rows count from 1, so row 3 reads cell 2, while rows 0 and 4 give null.
        return row >= 1 && row <= row_count() ? columns()[slot].cells[row - 1] : Value();
    }
    int row_count() const override { return 3; }
    AggregateCache& aggregates() const override { return cache; }
    RowRange rows_in(AggregateScope, int row) const override { return {row, row_count()}; }
    // The request is compiled as an expression of its own and evaluated on row 1, so a description
    // can lead to further evaluation.
    QString describe(const QString& request) const override {
        return Expression(request, find_column).evaluate_text(*this, 1);
    }
    std::vector<Value> crosstab_cells(int, int) const override { return columns()[1].cells; }
};

bool is_of_type(const Value& value, ExpressionType type) {
    switch (type) {
    case ExpressionType::Any:
        return true;
    case ExpressionType::Boolean:
        return value == 0 || value == 1;
    case ExpressionType::Number:
        return value.is_number();
    case ExpressionType::Text:
        return value.is_text();
    case ExpressionType::Time:
        return value.kind() == Value::Kind::Time;
    default:
        return value.is_date();
    }
}

void require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    const QString input = QString::fromUtf8(bytes, static_cast<qsizetype>(size));
    Table table;
    table.computed = Expression(input.section(u'\n', 1), find_column);
    const Expression tried(input.section(u'\n', 0, 0), find_column);
    // Starts at 0, a row that does not exist, to try evaluation without a current row.
    for (int row = 0; row <= table.row_count(); ++row) {
        const Value result = tried.evaluate(table, row);
        // Null fits every type. A valid computed field lifts the check, since `c` is declared as
        // Any and can bring in a value of whatever kind.
        require(result.is_null() || table.computed.is_valid() || is_of_type(result, tried.type()));
        tried.evaluate_text(table, row);
        tried.is_true(table, row);
    }

    // The whole input, line breaks included, must come back unchanged from a quoted literal.
    require(Expression(quoted(input), find_column).evaluate(table, 0) == input);
    // Once escaped, wildcards such as % stand for themselves, so the text must match its own
    // pattern.
    const Expression self_match(QString(quoted(input) + " like " + quoted(like_escaped(input))), find_column);
    require(self_match.evaluate(table, 0) != 0);
    return 0;
}
