#pragma once

#include "runtime/datawindow/definition.h"

namespace riri {

/// The text of "datawindow.syntax": the block "table(...)" with one "column=(...)" for each column, an entry
/// such as "text(...)" or "column(...)" for each object, then bands and settings, with CR LF after each.
/// The parentheses of the table block balance even when those inside quotes are counted.
QString definition_text(const Definition& definition);

/// Reads such a text, as `Create` does. Entries and settings may come in any order.
[[nodiscard]] DefinitionResult parse_definition_text(QStringView text);

} // namespace riri
