#include "runtime/db/driver.h"
#include "runtime/db/sqlite_values.h"

#include <QRegularExpression>

namespace riri::db::sqlite {
namespace {

/// Is given no nulls. Nothing means that it refuses its arguments.
using Function = std::optional<Value> (*)(const SqlRow& arguments);

std::optional<Value> exact_round(const SqlRow& arguments) {
    return arguments[0].decimal().rounded(arguments.size() > 1 ? int(arguments[1].integer()) : 0);
}

std::optional<Value> divide(const SqlRow& arguments) {
    const auto quotient = arguments[0].decimal().divided_by(arguments[1].decimal());
    return quotient ? Value(quotient->rounded(quotient_places)) : Value();
}

/// Each field of the format takes the text's next run of digits.
std::optional<Value> to_date(const SqlRow& arguments) {
    static const QRegularExpression field("yyyy|mm|dd|hh24|mi|ss");
    static const QRegularExpression digits("[0-9]+");
    QHash<QString, int> parts;
    auto numbers = digits.globalMatch(arguments[0].text());
    for (auto fields = field.globalMatch(arguments[1].text().toLower());
         fields.hasNext() && numbers.hasNext();)
        parts[fields.next().captured()] = numbers.next().captured().toInt();
    const Value moment = DateTime{{parts.value("yyyy"), parts.value("mm", 1), parts.value("dd", 1)},
                                  {parts.value("hh24"), parts.value("mi"), parts.value("ss")}};
    return moment.is_null() ? std::nullopt : std::optional(moment);
}

DateTime on_day(DateTime moment, int day) {
    return {{moment.date.year(), moment.date.month(), day}, moment.time};
}

DateTime on_last_day(DateTime moment) {
    return on_day(moment, moment.date.daysInMonth());
}

std::optional<Value> months_later(const SqlRow& arguments) {
    return add_months(arguments[0].date_time(), int(arguments[1].integer()));
}

std::optional<Value> days_later(const SqlRow& arguments) {
    const DateTime from = arguments[0].date_time();
    return DateTime{from.date.addDays(arguments[1].integer()), from.time};
}

std::optional<Value> first_day(const SqlRow& arguments) {
    return on_day(arguments[0].date_time(), 1);
}

std::optional<Value> first_day_of_year(const SqlRow& arguments) {
    const DateTime moment = arguments[0].date_time();
    return DateTime{{moment.date.year(), 1, 1}, moment.time};
}

std::optional<Value> last_day(const SqlRow& arguments) {
    return on_last_day(arguments[0].date_time());
}

std::optional<Value> completed_years(const SqlRow& arguments) {
    const QDate from = arguments[0].date();
    const QDate to = arguments[1].date();
    const bool before_birthday = std::pair(to.month(), to.day()) < std::pair(from.month(), from.day());
    return to.year() - from.year() - (before_birthday ? 1 : 0);
}

std::optional<Value> trim_scale(const SqlRow& arguments) {
    return arguments[0].decimal().normalized();
}

std::optional<Value> repeat(const SqlRow& arguments) {
    return arguments[0].text().repeated(arguments[1].integer());
}

std::optional<Value> chr(const SqlRow& arguments) {
    const auto code = char32_t(arguments[0].integer());
    return QString::fromUcs4(&code, 1);
}

template <Function function>
void call_with_values(sqlite3_context* call, int count, sqlite3_value** stored) {
    SqlRow arguments;
    for (sqlite3_value* argument : std::span(stored, count))
        arguments.push_back(read(argument));
    if (std::ranges::any_of(arguments, &Value::is_null))
        sqlite3_result_null(call);
    else if (const auto result = function(arguments))
        set_result(call, *result);
    else
        sqlite3_result_error(call, ("函数的参数无效：" + arguments[0].text()).toUtf8().constData(), -1);
}

/// Lives in memory that SQLite zeroes, where `total` means nothing until the first term is in. Once it
/// has overflowed, the sum is null for good.
struct Sum {
    std::int64_t terms;
    Decimal total;
    bool overflowed;
};

/// `sign` is -1 for a row that leaves a window's frame.
template <int sign>
void add_term(sqlite3_context* call, int, sqlite3_value** stored) {
    const Value term = read(stored[0]);
    if (term.is_null())
        return;
    auto* sum = static_cast<Sum*>(sqlite3_aggregate_context(call, sizeof(Sum)));
    if (!sum)
        return sqlite3_result_error_nomem(call);
    const Decimal::Result total =
        (sum->terms ? sum->total : Decimal()) + (sign > 0 ? term.decimal() : -term.decimal());
    sum->total = total.value_or(sum->total);
    sum->overflowed = sum->overflowed || !total;
    sum->terms += sign;
}

void give_sum(sqlite3_context* call) {
    const auto* sum = static_cast<const Sum*>(sqlite3_aggregate_context(call, 0));
    set_result(call, sum && sum->terms && !sum->overflowed ? Value(sum->total) : Value());
}

constexpr struct {
    const char* name;
    int arguments;
    void (*call)(sqlite3_context*, int, sqlite3_value**);
} functions[] = {
    {"round", 1, call_with_values<exact_round>},
    {"round", 2, call_with_values<exact_round>},
    {"divide", 2, call_with_values<divide>},
    {"to_date", 2, call_with_values<to_date>},
    {"add_months", 2, call_with_values<months_later>},
    {"add_days", 2, call_with_values<days_later>},
    {"first_day", 1, call_with_values<first_day>},
    {"last_day", 1, call_with_values<last_day>},
    {"first_day_of_year", 1, call_with_values<first_day_of_year>},
    {"completed_years", 2, call_with_values<completed_years>},
    {"repeat", 2, call_with_values<repeat>},
    {"chr", 1, call_with_values<chr>},
    {"trim_scale", 1, call_with_values<trim_scale>},
};

} // namespace

int supply_functions(sqlite3* connection) {
    constexpr int traits = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (const auto& [name, arguments, call] : functions)
        if (const int code =
                sqlite3_create_function(connection, name, arguments, traits, nullptr, call, nullptr, nullptr))
            return code;
    return sqlite3_create_window_function(connection, "sum", 1, traits, nullptr, add_term<1>, give_sum,
                                          give_sum, add_term<-1>, nullptr);
}

} // namespace riri::db::sqlite
