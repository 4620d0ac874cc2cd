/*
 * Describes the columns that a DataStore shows, by combining its parsed definition with answers
 * from Describe. displayed_columns filters the definition's objects and describes each match in
 * definition order; gf_cm_get_dwdisplaycolinfo builds on it and puts a grid's columns in order of
 * position. The data rows are not looked at.
 */
#include "base/datawindow/column_info.h"

#include "runtime/datawindow/datastore.h"
#include "runtime/datawindow/definition.h"

namespace riri {
namespace {

// A column whose visibility is an expression is left out even if the expression would show it.
bool is_displayed_column(const dw::Object& object) {
    return object.kind == dw::Object::Kind::Column && object.visible &&
           object.expression_of("visible").isEmpty();
}

st_cm_dw_colinfo describe_column(const DataStore& data, const dw::Object& column) {
    using enum dw::Edit::Style;
    const dw::Edit& edit = column.edit;
    // The heading is found by name alone: for "emp_num" it is the object "emp_num_t". Without one,
    // the column's own name serves as the label.
    const dw::Object* heading = data.definition().object(column.name + "_t");
    return {.name = column.name,
            .coltype = short_column_type(data, column.name),
            .editstyle = data.Describe(column.name + ".edit.style"),
            .notnull = edit.required && edit.style != CheckBox && edit.style != RadioButtons,
            .lable = heading ? heading->text : column.name,
            .dbname = data.Describe(column.name + ".dbname"),
            .dddwname = edit.style == DropDownDataWindow ? edit.list_object : QString(),
            .backgroundcolor = data.Describe(column.name + ".background.color"),
            .taborder = column.tab,
            .format = data.Describe(column.name + ".format")};
}

} // namespace

std::vector<st_cm_dw_colinfo> displayed_columns(const DataStore& data) {
    std::vector<st_cm_dw_colinfo> columns;
    for (const dw::Object& object : data.definition().objects)
        if (is_displayed_column(object))
            columns.push_back(describe_column(data, object));
    return columns;
}

std::vector<st_cm_dw_colinfo> gf_cm_get_dwdisplaycolinfo(const DataStore& data) {
    const Definition& definition = data.definition();
    auto columns = displayed_columns(data);
    // Sorted by x for grids only; other styles keep definition order. Columns at the same x stay
    // in definition order, since the sort is stable. The lookup by name finds its object because
    // the names came from this same definition.
    if (definition.style == dw::Style::Grid)
        std::ranges::stable_sort(columns, {},
                                 [&](const auto& column) { return definition.object(column.name)->x; });
    return columns;
}

// Line breaks are dropped without a space in their place, so "a\r\nb" becomes "ab".
QString one_line(QString heading) {
    return heading.remove(u'\r').remove(u'\n');
}

QString short_column_type(const DataStore& data, const QString& column) {
    // Four characters cut off the length, "char(20)" to "char", but also make "datetime" and
    // "date" the same.
    return data.Describe(column + ".coltype").left(4);
}

} // namespace riri
