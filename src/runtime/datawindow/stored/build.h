#pragma once

#include "runtime/datawindow/definition.h"
#include "runtime/datawindow/stored/setting.h"

/// From an object's composed settings to its definition. Failures throw `Fault`.
namespace riri::dw {

Definition build_definition(const Setting& settings);

/// Columns, statement, arguments, update settings and stored rows.
void read_result_set(Definition& definition, const Setting& settings);

/// Whether this key of a `columns` entry is about the result set, and not about how the column is shown.
bool is_result_set_key(const QString& key);

} // namespace riri::dw
