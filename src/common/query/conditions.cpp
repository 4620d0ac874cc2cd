/*
 * Turns the conditions of the query dialog into text: to_sql builds a WHERE condition for the
 * database, to_filter an expression for rows already retrieved. Both walk the list in order, skip
 * conditions without a value and hand one term per condition to a Chain, which puts AND or OR
 * between them. to_sql runs check before sql_term, since the term builders parse the text again
 * and take the result as valid; to_filter has no such check.
 */
#include "common/query/conditions.h"

#include "runtime/db/sql_text.h"
#include "runtime/expression/quoting.h"

namespace riri::query {
namespace {

using enum dw::ColumnType::Kind;

/// Terms joined by the connector that each one has to the next.
class Chain {
public:
    void add(const QString& term, bool or_next) {
        // The connector of the previous term goes in front, so the first term gets none and the
        // last one's is not written. Terms a (OR) and b (AND) give a OR b.
        text_ += ' ' + connector_ + term;
        connector_ = or_next ? "OR" : "AND";
    }
    const QString& text() const { return text_; }

private:
    QString text_;
    QString connector_;
};

/// A second value may be left over, unseen, from a time when the condition was a range.
QString upper_end(const Condition& condition) {
    return condition.comparison == Operator::Between ? condition.value2 : QString();
}

bool has_value(const Condition& condition) {
    return !condition.value1.isEmpty() || !upper_end(condition).isEmpty();
}

bool holds_dates(const Condition& condition) {
    return condition.type == Date || condition.type == DateTime || condition.type == Time;
}

/// Null if the text does not suit the column.
Value read_value(const Condition& condition, const QString& text) {
    if (condition.type == Char)
        return text;
    // The text is cut by position, so 19990303 is parsed as 1999.03.03.
    if (holds_dates(condition))
        return parse_date(QString(text.left(4) + '.' + text.mid(4, 2) + '.' + text.mid(6, 2)));
    return riri::Decimal::parse(text);
}

std::optional<BadValue> check(const Condition& condition, int line) {
    for (int value = 1; const QString& text : {condition.value1, upper_end(condition)}) {
        // Empty text is passed over, as a range may be open at either end.
        if (!text.isEmpty() && read_value(condition, text).is_null())
            return BadValue{line, value,
                            holds_dates(condition) ? "无效日期,请按如19990303格式输入日期."
                                                   : "无效数字，请重新输入。"};
        ++value;
    }
    return std::nullopt;
}

QString sql_comparison(const Condition& condition, const QString& sign, const QString& operand) {
    return " ( " + condition.db_name + ' ' + sign + ' ' + operand + " ) ";
}

QString sql_operand(const Condition& condition, const QString& text, const QString& time_of_day = {}) {
    const Value value = read_value(condition, text);
    if (!holds_dates(condition))
        return sql_literal(value);
    return "to_date('" + value.date().toString("yyyy.MM.dd ") + time_of_day + "', 'yyyy.mm.dd hh24:mi:ss')";
}

// A missing end leaves a single comparison. The pair needs no brackets of its own, because AND
// binds tighter than an OR that joins it to its neighbours. The times matter for dates only;
// sql_operand ignores them for other types.
QString sql_range(const Condition& condition, const QString& from, const QString& to) {
    QStringList ends;
    if (!from.isEmpty())
        ends << sql_comparison(condition, ">=", sql_operand(condition, from, "0:0:0"));
    if (!to.isEmpty())
        ends << sql_comparison(condition, "<=", sql_operand(condition, to, "23:59:59"));
    return ends.join("AND");
}

QString sql_term(const Condition& condition) {
    const QString& value = condition.value1;
    switch (condition.comparison) {
    case Operator::Between:
        return sql_range(condition, value, condition.value2);
    case Operator::BeginsWith:
        return sql_comparison(condition, "like", sql_literal(QString(value + '%')));
    case Operator::EndsWith:
        return sql_comparison(condition, "like", sql_literal(QString('%' + value)));
    case Operator::Contains:
        return sql_comparison(condition, "like", sql_literal(QString('%' + value + '%')));
    case Operator::Equals:
        break;
    }
    // A date column may hold a time of day, so equality becomes a range: 19990303 gives >=
    // 1999.03.03 0:0:0 and <= 1999.03.03 23:59:59.
    return holds_dates(condition) ? sql_range(condition, value, value)
                                  : sql_comparison(condition, "=", sql_operand(condition, value));
}

QString filter_operand(const Condition& condition, const QString& text) {
    switch (condition.type) {
    case Date:
        return "Date(" + quoted(text) + ')';
    case DateTime:
        return "DateTime(" + quoted(text) + ')';
    case Time:
        return "Time(" + quoted(text) + ')';
    default:
        const Value value = read_value(condition, text);
        // Text that cannot be read as a number goes in as typed, since nothing is reported from
        // here.
        return quoted(value.is_null() ? text : value);
    }
}

QString filter_term(const Condition& condition) {
    QStringList ends;
    if (!condition.value1.isEmpty())
        ends << condition.column + " >= " + filter_operand(condition, condition.value1);
    if (!upper_end(condition).isEmpty())
        ends << condition.column + " <= " + filter_operand(condition, condition.value2);
    return ' ' + ends.join(" and ");
}

} // namespace

std::variant<QString, BadValue> to_sql(const std::vector<Condition>& conditions) {
    Chain where;
    for (int line = 0; const Condition& condition : conditions) {
        // Counted before the skip, so that BadValue names the line in the dialog. A skipped
        // condition also loses its or_next: A (OR), an empty one (AND) and C give A OR C.
        ++line;
        if (condition.db_name.isEmpty() || !has_value(condition))
            continue;
        if (const auto bad = check(condition, line))
            return *bad;
        where.add(sql_term(condition), condition.or_next);
    }
    return where.text();
}

QString to_filter(const std::vector<Condition>& conditions) {
    Chain filter;
    for (const Condition& condition : conditions)
        if (has_value(condition))
            filter.add(filter_term(condition), condition.or_next);
    return filter.text().trimmed();
}

} // namespace riri::query
