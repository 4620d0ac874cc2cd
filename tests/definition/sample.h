/*
 * Supplies DataWindow definitions as TOML text held in memory, so that tests need no files on
 * disk. The load functions pass these texts through a DefinitionStore, and the small helpers at
 * the end turn a grid's cells into values that are easy to compare.
 */
#pragma once

#include "runtime/datawindow/definition_store.h"
#include "runtime/datawindow/properties.h"

#include <gmock/gmock.h>

namespace riri {

using Files = std::map<QString, QByteArray>;

/// A grid of employees and the fragment that it includes, together with `more`.
inline Files staff_files(Files more = {}) {
    // An entry of the same name passed in by the caller is replaced here and in the next
    // assignment.
    more["stamps.toml"] = R"toml(
fragment = true
columns = [
  { name = "row_id", type = "char(15)", key = true },
  { name = "modification_num", type = "decimal(0)", version = true },
]
)toml";
    // The include comes first, so its two columns are #1 and #2 and Name is #3. The ":-)" in the
    // where clause puts a colon inside a quoted text, next to the real argument :as_unit. Tests
    // quote these widths, colours and positions, so a change here needs a change there.
    more["d_staff.toml"] = R"toml(
update = "emp"
where = "emp.unit_id = :as_unit AND emp.name <> ':-)'"
arguments = { as_unit = "string", ai_level = "number" }
sort = "name A"
row_numbers = "c_row"
groups = ["unit_id"]
columns = [
  { include = "stamps" },
  { name = "Name", type = "char(30)", heading = "姓名", required = true, tab = 0, width = 400 },
  { name = "unit_id", type = "char(15)", heading = "单位", dddw = "d_units", initial = "U1" },
  { name = "paid", type = "char(1)", heading = "发放", list = { Y = "是/发", N = "否" } },
  { name = "born", type = "datetime", heading = "出生日期", mask = "yyyy.mm.dd" },
  { name = "years", type = "long", sql = "2011 - emp.start_year" },
  { name = "yearly", compute = "wage * 12" },
  { name = "wage", type = "decimal(2)", db = "station_wage", heading = "工资", format = "0.00",
    expressions = { background.color = "if(wage < 0, 255, 0)" } },
]
objects = [
  { name = "t_title", text = "职工 \"名册\" ~", band = "header", font = { size = 18, bold = true } },
  { name = "total", compute = "sum(wage for group 1)", band = "trailer.1", under = "wage" },
  { name = "rule", line = [10, 20, 110, 20], band = "footer", color = "#ff8000" },
  { name = "rep", report = "d_foot", arguments = ["as_unit", "1 / 2"], band = "summary" },
]
)toml";
    return more;
}

inline Definition load(const QString& name, Files more = {}) {
    auto [definition, error] = DefinitionStore(staff_files(std::move(more))).find(name);
    EXPECT_EQ(error, "");
    // A failed load is recorded as a test failure, and the test goes on with an empty definition.
    return definition.value_or(Definition());
}

/// An object that is given by its text alone.
inline Definition load_text(const QByteArray& toml) {
    // The key of the map must match the name asked for, with ".toml" added.
    return load("d_test", {{"d_test.toml", toml}});
}

inline QString cell_names(const Definition& grid) {
    return dw::describe(grid, u"datawindow.table.gridcolumns").replace('\t', ' ');
}

inline int right_of(const dw::Object* object) {
    return object->x + object->width;
}

} // namespace riri
