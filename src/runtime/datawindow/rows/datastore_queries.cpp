// The DataStore's searching, ordering, expressions and display texts.

#include "runtime/datawindow/rows/ordering.h"
#include "runtime/datawindow/rows/store_core.h"
#include "runtime/value/format.h"

#include <QVarLengthArray>

namespace riri {

namespace {

/// An object's own format, or else its mask where that also reads as a format.
QString format_of(const DataStore& store, const dw::Object& object, const Value& value, Row row) {
    // A format given as an expression wins, evaluated for this row. An empty one falls through to
    // the fixed format.
    if (!object.expressions.empty())
        if (const QString expression = object.expression_of("format"); !expression.isEmpty())
            return store.evaluate(expression, row).text();
    // "[general]" in any case counts as no format, which lets the mask step in. For text values
    // the mask is not used.
    const bool is_general =
        object.format.isEmpty() || object.format.compare(u"[general]", Qt::CaseInsensitive) == 0;
    const bool is_masked = object.edit.style == dw::Edit::Style::EditMask && !value.is_text();
    return is_general && is_masked ? object.edit.mask : object.format;
}

} // namespace

// Returns -1 for a missing object or an invalid condition and 0 when no row matches. The search
// runs backwards when start is greater than end: 5 to 2 tests rows 5, 4, 3 and 2.
Row DataStore::Find(const QString& condition, Row start, Row end) const {
    const Expression test = core_->formulas.condition(condition);
    if (!has_object() || !test.is_valid())
        return -1;
    const dw::RowsView rows(*core_);
    // `Find(condition, found + 1, RowCount())` must end after the last row, not turn round.
    if (end < 1 || (start > rows.row_count() && end >= rows.row_count()) || rows.row_count() == 0)
        return 0;
    // A start beyond the rows is pulled in only for a backward search, the forward case having
    // returned above. With 20 rows, 25 to 3 searches from 20 down to 3.
    start = std::clamp(start, 1, rows.row_count());
    end = std::min(end, rows.row_count());
    const int step = start <= end ? 1 : -1;
    // The loop stops one step past `end`, so `end` itself is tested in both directions.
    for (Row row = start; row != end + step; row += step)
        if (test.is_true(rows, row))
            return row;
    return 0;
}

Row DataStore::Find(const QString& condition) const {
    return Find(condition, 1, RowCount());
}

// An unknown column answers 0, the same as a key that is not found.
Row DataStore::find_row(const ColumnRef& column, const Value& key) const {
    const int number = column_number(column);
    return number > 0 ? core_->rows().find({&number, 1}, {&key, 1}) : 0;
}

Row DataStore::find_row(std::initializer_list<ColumnRef> columns, std::initializer_list<Value> key) const {
    QVarLengthArray<int, 4> numbers;
    for (const ColumnRef& column : columns)
        numbers.push_back(column_number(column));
    // One unknown column makes the whole search answer 0. Keys belong to columns by position, so
    // both lists must have the same order.
    return numbers.contains(0) ? 0 : core_->rows().find(numbers, key);
}

int DataStore::SetFilter(const QString& condition) {
    if (!has_object() || !dw::is_valid_filter(*core_, condition))
        return -1;
    // Stores that share rows also share their filtering, so every sharer's definition gets the
    // condition. No row moves until Filter is called.
    for (StoreCore* sharer : core_->sharers())
        sharer->definition.filter = condition;
    return 1;
}

int DataStore::Filter() {
    // Accepting entries can run code that destroys this DataStore, so the rest works on this
    // reference.
    const auto core = core_;
    // An entry in a row about to be hidden is accepted while its row is still in view. The object
    // is checked only afterwards, since accepting may have changed it.
    dw::accept_entries_to_be_hidden(*core);
    if (!core->has_object || !dw::filter_rows(*core))
        return -1;
    core->rows_moved();
    return 1;
}

int DataStore::SetSort(const QString& keys) {
    if (!has_object() || !dw::is_valid_sort(*core_, keys))
        return -1;
    // As with the filter, all sharers get the keys, and the rows keep their order until Sort is
    // called.
    for (StoreCore* sharer : core_->sharers())
        sharer->definition.sort = keys;
    return 1;
}

// No entries are accepted first, as Filter does, because sorting hides no row.
int DataStore::Sort() {
    if (!has_object() || !dw::sort_rows(*core_))
        return -1;
    core_->rows_moved();
    return 1;
}

int DataStore::GroupCalc() {
    // Nothing is calculated here. The core is told that cells changed, just as after a change of
    // status.
    core_->cells_changed();
    return has_object() ? 1 : -1;
}

RowRange DataStore::group_rows(int level, Row row) const {
    return core_->formulas.group_rows(level, row);
}

Expression DataStore::compile(const QString& text) const {
    return has_object() ? core_->formulas.compile(text) : Expression();
}

Value DataStore::evaluate(const Expression& expression, Row row, const PagePlace* page) const {
    return expression.evaluate(dw::RowsView(*core_, page), row);
}

std::vector<Value> DataStore::evaluate(const Expression& expression, RowRange rows) const {
    return dw::evaluate_rows(expression, dw::RowsView(*core_), rows);
}

Value DataStore::evaluate(const QString& text, Row row, const PagePlace* page) const {
    return evaluate(core_->formulas.remembered(text), row, page);
}

// Unlike `evaluate`, this answers with text, gives "!" when there is no object and finds the page
// itself if the expression needs it.
QString DataStore::Evaluate(const QString& text, Row row) const {
    if (!has_object())
        return "!";
    const Expression expression = core_->formulas.remembered(text);
    // Finding a row's page may mean laying out every page.
    const std::optional<PagePlace> page = expression.reads_other_rows() ? page_of(row) : std::nullopt;
    return expression.evaluate_text(dw::RowsView(*core_, page ? &*page : nullptr), row);
}

QString DataStore::lookup_display(const ColumnRef& column, const Value& value) const {
    const dw::Object* object = core_->object(column);
    // Falls back to the value's own text both when the column has no object and when the children
    // have no label for the value.
    return (object ? core_->children.label(*object, value) : std::nullopt).value_or(value.text());
}

QStringList DataStore::labels(const ColumnRef& column) const {
    const dw::Object* object = core_->object(column);
    return object ? core_->children.labels(*object) : QStringList();
}

// Chooses the text by the kind of object: a column or computed field shows its value, and anything
// else its fixed text. A label from the children goes before the format.
QString DataStore::display_text(Row row, const ColumnRef& name, const PagePlace* page) const {
    const dw::Object* object = core_->object(name);
    // A column that is not placed has no object and hence no format, but its plain text can still
    // be shown.
    if (!object)
        return column_number(name) > 0 ? GetItem(row, name).text() : QString();
    if (object->kind != dw::Object::Kind::Column && object->kind != dw::Object::Kind::Compute)
        return object->text;

    const Value value = object->kind == dw::Object::Kind::Column ? GetItem(row, object->column)
                                                                 : evaluate(object->expression, row, page);
    // This comes before the label, so that a password column never shows one. There is one star
    // for each character of the formatted text: "1234" gives "****".
    if (object->edit.password)
        return QString(format_value(value, format_of(*this, *object, value, row)).size(), u'*');
    if (auto label = core_->children.label(*object, value))
        return *std::move(label);
    return format_value(value, format_of(*this, *object, value, row));
}

} // namespace riri
