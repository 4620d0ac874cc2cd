#pragma once

#include "database/test_database.h"

namespace riri {

/// Adds units of the organisation from a short description: one unit a line, as its `row_id`, its code and
/// its name, and below it, two spaces further in, the units under it. "-" stands for a code that is null, and
/// further columns follow as `column=value`:
///
///     add_units(db, R"(
///         works 02 总厂 org_limited=20
///           one 0201 一车间
///             team 020101 一班
///           two 0202 二车间
///         other 03 外厂)");
///
/// A unit at the top of the description may name a parent that is already there, `par_org_unit_id=works`.
/// The units are written in the order of the description, and each gets its depth and its path as the
/// numbering of the tree gives them: the units of a parent in the order of their codes, after those that it
/// has already. Beside the company's "总部", 总厂 is "002" and 一班 "002001001".
void add_units(TestDatabase& db, const QString& description);

} // namespace riri
