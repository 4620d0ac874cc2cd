#pragma once

#include "runtime/value/value.h"

#include <optional>

namespace riri {

/// The one way a value enters Find, Filter or Modify: `Find("emp_id = " + quoted(id))`.
/// Gives 'O~'Neil', -12.50, date('2011-03-01') or null, which nothing equals.
QString quoted(const Value& value);

/// A piece of a `like` pattern that matches `text` alone, even if it holds "%" or "_":
/// `"name like " + quoted("%" + like_escaped(text) + "%")`.
QString like_escaped(QStringView text);

/// Reads the text in single or double quotes that starts at `position`, and moves past it. "~t", "~r" and
/// "~n" are TAB, CR and LF; "~" before any other character stands for that one. Nothing if no quote
/// opens there or it is never closed.
std::optional<QString> read_quoted(QStringView text, qsizetype& position);

} // namespace riri
