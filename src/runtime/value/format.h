#pragma once

#include "runtime/value/value.h"

namespace riri {

/// Shows a value through a display format; an empty one means "[general]".
///
/// Sections are parted by ";": positive, negative, zero and null for numbers; the value and null for
/// the other kinds. Quoted text, a character after "\" and any character without a meaning stand as written.
/// - numbers: 0 # , . % [general] [currency] [currency(n)]
/// - dates and times: yyyy yy mm m dd d hh h ss s fff [shortdate] [longdate] [date] [time], in any case;
///   m and mm are minutes after an hour or before seconds
/// - text: @ stands for the next character
QString format_value(const Value& value, QStringView format);

} // namespace riri
