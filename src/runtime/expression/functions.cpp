/*
 * Keeps the table of functions that expressions can call and builds the nodes that call them. The
 * table maps a lower-case name to a signature, a callback and a note of what the result depends
 * on. `call_node` uses that note to compute a call at once when its outcome cannot change;
 * otherwise a `CallNode` evaluates the arguments for a row and hands them to the callback.
 * Functions registered by the application go into the same table as the built-in ones.
 */
#include "runtime/expression/functions.h"

#include "runtime/expression/nesting.h"
#include "runtime/value/format.h"
#include "runtime/value/gbk.h"

#include <QVarLengthArray>

namespace riri::expression {

namespace {

using Arguments = Function::Arguments;
using Reads = Function::Reads;
using Functions = QHash<QString, std::shared_ptr<const Function>>;
using enum ExpressionType;

/// Each placeholder of a format can stand for a long text, so a long format could fill the memory.
constexpr qsizetype max_format_length = 255;
constexpr int max_places = 34;
constexpr int max_colour_part = 255;
/// Beyond the end of any text, and small enough to add up.
constexpr int max_position = 1'000'000'000;

// Clamps in 64 bits and narrows afterwards, so 5000000000 becomes `highest` instead of wrapping
// round. `lowest` must not exceed `highest`.
int clamped(const Value& number, int lowest, int highest) {
    return static_cast<int>(std::clamp<std::int64_t>(number.integer(), lowest, highest));
}

// Negative positions become 0. Two of the largest add up to 2000000000, which still fits in an
// `int`.
int position(const Value& number) {
    return clamped(number, 0, max_position);
}

Value mid(Arguments given) {
    return given.size() == 2 ? gbk::mid(given[0].text(), position(given[1]))
                             : gbk::mid(given[0].text(), position(given[1]), position(given[2]));
}

Value pos(Arguments given) {
    return gbk::position(given[0].text(), given[1].text(), given.size() == 2 ? 1 : position(given[2]));
}

Value string(Arguments given) {
    if (given.size() == 1)
        return given[0].text();
    const QString format = given[1].text();
    // A format of 255 characters is still used; one of 256 gives null before any formatting is
    // done.
    return format.size() > max_format_length ? Value() : within_text_limit(format_value(given[0], format));
}

Value whole_number(Arguments given) {
    return given[0].integer();
}

Value round(Arguments given) {
    // Places beyond the range are clamped, not refused: 100 places act as 34.
    return given[0].decimal().rounded(clamped(given[1], -max_places, max_places));
}

Value date_time(Arguments given) {
    return given.size() == 1 ? given[0].date_time() : riri::DateTime{given[0].date(), given[1].time()};
}

/// Sunday is 1.
Value day_number(Arguments given) {
    // Qt counts Monday as 1 and Sunday as 7, so Sunday gives 7 % 7 + 1 = 1 and Saturday 6 % 7 + 1
    // = 7.
    return given[0].date().dayOfWeek() % Qt::Sunday + 1;
}

Value rgb(Arguments given) {
    const auto part = [&](size_t index) { return clamped(given[index], 0, max_colour_part); };
    // The first argument takes the lowest byte: 255, 128 and 0 give 255 + 128 * 256 = 33023.
    // Without the clamping, a part above 255 would spill into its neighbour.
    return part(0) | part(1) << 8 | part(2) << 16;
}

Value describe(Arguments given, const ExpressionData& data, int) {
    // An "Evaluate" in the request is refused: it could repeat the whole work once for every row.
    const Nesting all_that_is_left(Nesting::limit);
    // The guard above is a named local so that it lasts until this call has returned.
    return data.describe(given[0].text());
}

// Starts from 0, not null, so a row without cells sums to 0; cells of 3, null and 4 give 7.
Value crosstab_sum(Arguments given, const ExpressionData& data, int row) {
    Value sum = 0;
    for (const Value& cell : data.crosstab_cells(position(given[0]), row))
        if (!cell.is_null())
            sum = sum + cell;
    return sum;
}

/// Empty cells count too: the reports learn the number of their columns from it.
Value crosstab_count(Arguments given, const ExpressionData& data, int row) {
    return data.crosstab_cells(position(given[0]), row).size();
}

// Fits a callback that needs only its arguments to the signature that `Function` stores. The
// explicit `Value` return type lets callbacks return other types that convert to it, such as the
// `QDate` of `today`.
template <class Call>
auto ignoring_data(Call call) {
    return [call = std::move(call)](Arguments given, const ExpressionData&, int) -> Value {
        return call(given);
    };
}

Functions built_in_functions() {
    Functions all;
    const auto add = [&](const char* name, Function function) {
        all.insert(name, std::make_shared<Function>(std::move(function)));
    };
    // Only for functions whose result depends on nothing but the arguments: `Reads::Nothing` lets
    // `call_node` compute them while compiling. One that reads the clock or the data has to go
    // through `add` with its own `Reads`.
    const auto pure = [&](const char* name, ExpressionType result, std::vector<ExpressionType> parameters,
                          Value (*call)(Arguments), size_t optional = 0) {
        add(name, {result, std::move(parameters), ignoring_data(call), Reads::Nothing, optional});
    };

    pure("upper", Text, {Text}, [](Arguments given) -> Value { return given[0].text().toUpper(); });
    pure("lower", Text, {Text}, [](Arguments given) -> Value { return given[0].text().toLower(); });
    pure("len", Number, {Text}, [](Arguments given) -> Value { return gbk::length(given[0].text()); });
    pure("left", Text, {Text, Number},
         [](Arguments given) -> Value { return gbk::left(given[0].text(), position(given[1])); });
    // The 1 makes the last parameter optional, which is why `mid` looks at the number of arguments
    // it was given.
    pure("mid", Text, {Text, Number, Number}, mid, 1);
    pure("pos", Number, {Text, Text, Number}, pos, 1);
    pure("string", Text, {Any, Text}, string, 1);
    pure("long", Number, {Any}, whole_number);
    pure("integer", Number, {Any}, whole_number);
    pure("round", Number, {Number, Number}, round);
    pure("date", Date, {Any}, [](Arguments given) -> Value { return given[0].date(); });
    pure("time", Time, {Any}, [](Arguments given) -> Value { return given[0].time(); });
    pure("datetime", ExpressionType::DateTime, {Any, Time}, date_time, 1);
    pure("daynumber", Number, {Date}, day_number);
    pure("rgb", Number, {Number, Number, Number}, rgb);

    // Without `takes_null`, `CallNode` would answer null before the call, and a null could never
    // be reported.
    add("isnull", {.result = Boolean,
                   .parameters = {Any},
                   .call = ignoring_data([](Arguments given) { return to_value(given[0].is_null()); }),
                   .takes_null = true});
    // With no arguments the test for constants in `call_node` holds trivially, so `Reads::Outside`
    // alone keeps the date from being fixed when the expression is compiled.
    add("today", {Date, {}, ignoring_data([](Arguments) { return QDate::currentDate(); }), Reads::Outside});
    add("getrow", {Number, {}, [](Arguments, auto&, int row) { return row; }, Reads::RowPosition});
    add("page",
        {Number, {}, [](Arguments, auto& data, int row) { return data.page(row); }, Reads::RowPosition});
    add("rowcount",
        {Number, {}, [](Arguments, auto& data, int) { return data.row_count(); }, Reads::AllRows});
    add("pagecount",
        {Number, {}, [](Arguments, auto& data, int) { return data.page_count(); }, Reads::AllRows});
    add("describe", {Text, {Text}, describe, Reads::AllRows});
    add("crosstabsum", {Number, {Number}, crosstab_sum, Reads::RowPosition});
    add("crosstabcount", {Number, {Number}, crosstab_count, Reads::RowPosition});
    return all;
}

Functions& functions() {
    // Built on first use, so that a registration made while a library is loading finds the
    // built-in functions already there, whatever the order of initialisation.
    static Functions all = built_in_functions();
    return all;
}

// Shares ownership of its function, so a compiled call keeps the one it was built with even if a
// later registration replaces that name in the table.
struct CallNode final : Node {
    std::shared_ptr<const Function> function;
    Nodes arguments;

    CallNode(std::shared_ptr<const Function> function, Nodes arguments)
        : function(std::move(function)), arguments(std::move(arguments)) {}

    Value evaluate(const ExpressionData& data, int row) const override {
        // Three is the most that a built-in function takes; a registered one with more makes the
        // array use the heap.
        QVarLengthArray<Value, 3> values;
        // Stops at the first null unless the function takes nulls, so the arguments after it are
        // not evaluated.
        for (const NodePtr& argument : arguments)
            if (values.emplace_back(argument->evaluate(data, row)).is_null() && !function->takes_null)
                return {};
        // The callback sees a view of `values`, which is valid only during the call.
        return function->call(Arguments(values.data(), values.size()), data, row);
    }
};

/// Enough for a call that reads nothing.
struct NoData final : ExpressionData {
    // Mutable because `aggregates` is const yet hands out a cache that can be changed.
    mutable AggregateCache cache;

    Value value(int, int) const override { return {}; }
    int row_count() const override { return 0; }
    AggregateCache& aggregates() const override { return cache; }
};

} // namespace

std::shared_ptr<const Function> find_function(const QString& name) {
    return functions().value(name);
}

NodePtr call_node(std::shared_ptr<const Function> function, Nodes arguments) {
    // Has to be worked out before the moves below empty `function` and `arguments`.
    const bool is_constant =
        function->reads == Reads::Nothing && std::ranges::all_of(arguments, [](const NodePtr& argument) {
            return argument->constant() != nullptr;
        });
    NodePtr call = std::make_unique<CallNode>(std::move(function), std::move(arguments));
    // `upper('ab')` becomes the constant 'AB' here, and the call node is dropped. The `std::move`
    // is needed because a conditional expression would otherwise try to copy the pointer.
    return is_constant ? constant_node(call->evaluate(NoData(), 0)) : std::move(call);
}

} // namespace riri::expression

bool riri::register_expression_function(const QString& name, ExpressionFunction function) {
    using namespace expression;
    // `optional` stays 0, so no parameter may be left out. `Reads::Outside` keeps calls from being
    // computed while compiling, even with constant arguments.
    functions().insert(name.toLower(), std::make_shared<Function>(Function{
                                           .result = function.result,
                                           .parameters = std::move(function.parameters),
                                           .call = ignoring_data(std::move(function.call)),
                                           .reads = Reads::Outside,
                                           .takes_null = true,
                                       }));
    return true;
}
