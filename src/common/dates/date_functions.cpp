/*
 * Date helpers that pass dates as Value, so that a field left empty travels through as null. The
 * month name also serves DataWindow expressions, and the picker exchanges text with its dialog
 * through message.
 */
#include "common/dates/date_functions.h"

#include "runtime/expression/expression.h"
#include "runtime/ui/window.h"
#include "runtime/value/dates.h"
#include "runtime/value/format.h"

namespace riri {
namespace {

// The constant exists for its initializer, which registers the function as the program starts.
const bool month_name_is_registered = register_expression_function(
    "gf_cm_get_monthname",
    {.result = ExpressionType::Text,
     .parameters = {ExpressionType::Number},
     .call = [](std::span<const Value> arguments) { return gf_cm_get_monthname(arguments[0].integer()); }});

} // namespace

std::pair<int, int> year_and_month(const Value& day) {
    return day.is_null() ? std::pair(0, 0) : std::pair(day.date().year(), day.date().month());
}

Value gf_cm_add_months(const Value& ad_datetime, int ad_months) {
    if (ad_datetime.is_null())
        return {};
    return add_months(ad_datetime.date_time(), ad_months);
}

int gf_cm_days_in_month(int year, int month) {
    const QDate first(year, month, 1);
    // February 2024 gives 29; month 13 makes no valid date, so the fallback's month gives 31.
    return (first.isValid() ? first : no_date()).daysInMonth();
}

QString gf_cm_get_monthname(std::int64_t month) {
    static const QStringList names{"一月", "二月", "三月", "四月", "五月",   "六月",
                                   "七月", "八月", "九月", "十月", "十一月", "十二月"};
    // The list counts from 0, so month 1 reads entry 0; 13 lies past the end and gives the default
    // "".
    return month < 1 ? "" : names.value(month - 1, "");
}

Value gf_cm_getdate(const Value& original) {
    OpenWithParm("w_cm_getdate", format_value(original, u"yyyy-mm-dd"));
    // Cancelling and closing without a text both give null.
    if (message.text == "CANCEL" || message.text.isNull())
        return {};
    return Value(message.text).date();
}

} // namespace riri
