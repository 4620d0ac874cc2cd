/*
 * Binds the names in a store's expressions to numeric slots and evaluates the expressions against
 * its rows. Formulas compiles text through slot(), which may in turn compile computed fields, and
 * it caches expressions, group starts and the primary buffer's aggregates. RowsView turns slots
 * back into values during evaluation and asks Formulas for computed fields and group ranges. The
 * caches hold until rows_changed() or definition_changed() clears them, so these must be called
 * after such changes. evaluate_rows() puts a block of cells read in advance in front of a view.
 */
#include "runtime/datawindow/rows/formulas.h"

#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/datawindow/rows/store_core.h"

namespace riri::dw {

namespace {

// A bound on the number of cached expressions; reaching it empties the cache.
constexpr qsizetype most_remembered = 1000;

/// Where a column's cells change, compared as the rows keep them.
void mark_column_breaks(const Records& records, int column, std::vector<bool>& breaks) {
    // Stands in for the cell of a record with fewer columns, so that two such neighbours compare
    // as equal.
    static const CompactValue none;
    const auto cell = [&](Row row) -> const CompactValue& {
        const Record& record = *records[row - 1];
        return column <= record.column_count() ? record.stored_cell(column) : none;
    };
    for (Row row = 2; row <= std::ssize(records); ++row)
        if (!cell(row).same_as(cell(row - 1)))
            breaks[row] = true;
}

/// The view with the cells of some columns read out for a block of its rows; everything else it asks the
/// view. A row's cells are read one after another, as they are kept together.
class ReadAhead final : public ExpressionData {
public:
    /// `columns` are slots of columns, ascending.
    ReadAhead(const RowsView& view, std::vector<int> columns) : view_(view), columns_(std::move(columns)) {
        // Takes the last column as the highest slot, which is why they must ascend. Columns 2 and
        // 5 give six places, with 0 at index 2, 1 at index 5 and none elsewhere.
        place_.assign(columns_.empty() ? 0 : size_t(columns_.back()) + 1, none);
        for (size_t index = 0; index < columns_.size(); ++index)
            place_[size_t(columns_[index])] = int(index);
    }

    // Replaces the previous block. The order of the loops, rows outside and columns inside, is
    // what value() relies on to find a cell.
    void read(RowRange rows) {
        rows_ = rows;
        cells_.clear();
        for (Row row = rows.first; row <= rows.last; ++row)
            for (const int column : columns_)
                cells_.push_back(view_.value(column, row));
    }

    Value value(int slot, int row) const override {
        // With columns 2 and 5 and a block from row 513, column 5 of row 514 is at (514 - 513) * 2
        // + 1 = 3.
        if (row >= rows_.first && row <= rows_.last && slot > 0 && slot < std::ssize(place_))
            if (const int place = place_[size_t(slot)]; place != none)
                return cells_[size_t(row - rows_.first) * columns_.size() + size_t(place)];
        // Takes rows outside the block, such as a neighbouring row, as well as arguments and
        // computed fields. A computed field is evaluated on the view itself, so its own reads do
        // not use the block.
        return view_.value(slot, row);
    }
    int row_count() const override { return view_.row_count(); }
    AggregateCache& aggregates() const override { return view_.aggregates(); }
    QString display(int slot, int row) const override { return view_.display(slot, row); }
    RowRange rows_in(AggregateScope scope, int row) const override { return view_.rows_in(scope, row); }
    int page(int row) const override { return view_.page(row); }
    int page_count() const override { return view_.page_count(); }
    QString describe(const QString& request) const override { return view_.describe(request); }
    std::vector<Value> crosstab_cells(int n, int row) const override { return view_.crosstab_cells(n, row); }

private:
    static constexpr int none = -1;

    const RowsView& view_;
    std::vector<int> columns_;
    /// Where a column's cell stands among those of a row, by its slot.
    std::vector<int> place_;
    /// Row by row.
    std::vector<Value> cells_;
    RowRange rows_;
};

} // namespace

// The result for rows.first is at index 0, and an empty range gives an empty vector. Rows 1 to
// 1200 are read as 1 to 512, 513 to 1024 and 1025 to 1200.
std::vector<Value> evaluate_rows(const Expression& expression, const RowsView& view, RowRange rows) {
    // Enough rows to keep the machine fetching, few enough that their cells stay in its cache.
    constexpr int block_rows = 512;
    std::vector<int> columns;
    std::ranges::copy_if(expression.slots_read(), std::back_inserter(columns), is_column_slot);
    ReadAhead ahead(view, std::move(columns));
    std::vector<Value> results;
    results.reserve(size_t(std::max(rows.last - rows.first + 1, 0)));
    for (Row first = rows.first; first <= rows.last; first += block_rows) {
        const RowRange block{first, std::min(first + block_rows - 1, rows.last)};
        ahead.read(block);
        for (Row row = block.first; row <= block.last; ++row)
            results.push_back(expression.evaluate(ahead, row));
    }
    return results;
}

Expression Formulas::compile(const QString& text) {
    return {text, [this](const QString& name) { return slot(name); }};
}

// Callers get the expression by value, so emptying the cache does not take away one they hold.
Expression Formulas::remembered(const QString& text) {
    if (const auto found = remembered_.constFind(text); found != remembered_.cend())
        return *found;
    if (remembered_.size() >= most_remembered)
        remembered_.clear();
    return *remembered_.insert(text, compile(text));
}

// Compiles afresh on every call, which suits texts that rarely recur, such as a validation rule
// with the typed entry written into it.
Expression Formulas::condition(const QString& text) {
    Expression expression = compile(text);
    const bool is_condition = expression.is_valid() && (expression.type() == ExpressionType::Boolean ||
                                                        expression.type() == ExpressionType::Any);
    return is_condition ? expression : Expression();
}

// Columns win over computed fields of the same name, and those over arguments. Nothing is returned
// for an unknown name.
std::optional<Slot> Formulas::slot(const QString& name) {
    const Definition& definition = core_.definition;
    if (const int column = definition.column_number(name))
        return Slot{column, expression_type(definition.columns[column - 1].type)};

    if (const Object* object = definition.object(name); object && object->kind == Object::Kind::Compute) {
        // Looked up by the object's own name rather than by the spelling asked for, so that one
        // field keeps one slot.
        const size_t index = computed_index(object->name);
        const Expression& expression = computed(index);
        const int id = first_computed_slot + static_cast<int>(index);
        // A field that is invalid, or still being compiled because it refers back to itself, keeps
        // its slot but gives no type.
        return expression.is_valid() ? Slot{id, expression.type(), expression.needs_row()} : Slot{id};
    }

    int id = 0;
    for (const Argument& argument : definition.arguments) {
        // Counts down from -1, so the third argument has slot -3, which RowsView::value reads from
        // arguments[2].
        --id;
        if (argument.name.compare(name, Qt::CaseInsensitive) == 0)
            return Slot{id, expression_type(argument.type), false};
    }
    return std::nullopt;
}

size_t Formulas::computed_index(const QString& name) {
    const size_t index = std::ranges::find(computed_, name, &ComputedField::name) - computed_.begin();
    if (index == computed_.size())
        computed_.push_back({name});
    return index;
}

const Expression& Formulas::computed(size_t index) {
    // Compiling below may append other fields to computed_; a deque leaves this reference valid
    // when it grows at the end, which a vector would not.
    ComputedField& field = computed_[index];
    if (!field.expression) {
        // Set to an invalid expression before compiling: if a uses b and b uses a, the inner
        // request for a returns this one instead of recursing. It also stays so if the object no
        // longer exists.
        field.expression.emplace();
        if (const Object* object = core_.definition.object(field.name))
            field.expression = compile(object->expression);
    }
    return *field.expression;
}

RowRange Formulas::group_rows(int level, Row row) {
    const Row count = core_.rows().count();
    // An unknown level or row gives a default range. The check also ensures that there is at least
    // one row before the breaks are looked for.
    if (level < 1 || level > std::ssize(core_.definition.groups) || row < 1 || row > count)
        return {};
    if (group_starts_.empty())
        find_group_breaks();
    const std::vector<Row>& starts = group_starts_[level - 1];
    // Row 1 begins a group at every level, so next - 1 exists. With starts 1, 4 and 9 among 12
    // rows, row 5 gives 4 to 8 and row 10 gives 9 to 12.
    const auto next = std::ranges::upper_bound(starts, row);
    return {*(next - 1), next == starts.end() ? count : *next - 1};
}

void Formulas::find_group_breaks() {
    const std::vector<Group>& groups = core_.definition.groups;
    std::vector<std::vector<Row>> levels(groups.size(), {1});
    // A group by a field that asks for its own group sees one group, and so comes to an end.
    group_starts_ = levels;

    const RowsView rows(core_);
    // Indexed by row number, hence one more than the count. It is not reset between levels, so a
    // break at an outer level also breaks the inner ones: if the region changes at row 5, a new
    // city group begins there even if the city is the same.
    std::vector<bool> breaks(rows.row_count() + 1);
    for (size_t level = 0; level < groups.size(); ++level) {
        for (const QString& by : groups[level].by) {
            // A plain column is compared in its stored form, without evaluating an expression for
            // each row. Anything else, computed fields included, takes the slower way below.
            if (const auto column = slot(by.trimmed().toLower()); column && is_column_slot(column->id)) {
                mark_column_breaks(core_.rows().primary(), column->id, breaks);
                continue;
            }
            const Expression key = remembered(by);
            Value above = key.evaluate(rows, 1);
            for (Row row = 2; row <= rows.row_count(); ++row) {
                Value here = key.evaluate(rows, row);
                // Only neighbours are compared, so a key that comes back further down begins a new
                // group; rows must be sorted by the keys for one group per key.
                if (here != above)
                    breaks[row] = true;
                above = std::move(here);
            }
        }
        for (Row row = 2; row <= rows.row_count(); ++row)
            if (breaks[row])
                levels[level].push_back(row);
    }
    group_starts_ = std::move(levels);
}

void Formulas::rows_changed() {
    aggregates_.clear();
    group_starts_.clear();
}

// Names may now bind differently, so compiled expressions go too. The computed fields stay in the
// list, which keeps their slots unchanged.
void Formulas::definition_changed() {
    rows_changed();
    remembered_.clear();
    for (ComputedField& field : computed_)
        field.expression.reset();
}

// The primary buffer is recognised by its address, so a copy of its records would count as other
// rows. The records are held by reference and must outlive the view.
RowsView::RowsView(StoreCore& core, const Records& records, const PagePlace* page)
    : core_(core), records_(records), page_(page), is_primary_(&records == &core.rows().primary()) {}

RowsView::RowsView(StoreCore& core, const PagePlace* page) : RowsView(core, core.rows().primary(), page) {}

Value RowsView::value(int slot, int row) const {
    // Tested first, because these slots are also positive and would otherwise be taken for column
    // numbers. The field is evaluated on this view at every call.
    if (slot >= first_computed_slot)
        return core_.formulas.computed(slot - first_computed_slot).evaluate(*this, row);
    if (slot < 0)
        return -slot <= std::ssize(core_.arguments) ? core_.arguments[-slot - 1] : Value();
    const Record* record = record_at(records_, row);
    // A row without a record, or a record with too few columns, reads as an empty Value.
    return record && slot <= record->column_count() ? record->cell(slot) : Value();
}

// Other buffers get a cache of their own, since the shared one holds results for the primary rows.
AggregateCache& RowsView::aggregates() const {
    return is_primary_ ? core_.formulas.aggregates_ : own_aggregates_;
}

QString RowsView::display(int slot, int row) const {
    const Value stored = value(slot, row);
    const bool is_column = is_column_slot(slot);
    const Object* object = is_column ? core_.definition.object_of_column(slot) : nullptr;
    // Only a column's object can supply a label for the value; without one the value's plain text
    // is shown.
    auto label = object ? core_.children.label(*object, stored) : std::nullopt;
    return label ? *std::move(label) : stored.text();
}

// A group outside the primary buffer, or a page when the view has none, falls back to all the
// rows.
RowRange RowsView::rows_in(AggregateScope scope, int row) const {
    if (scope.kind == AggregateScope::Kind::Group && is_primary_)
        return core_.formulas.group_rows(scope.group, row);
    if (scope.kind == AggregateScope::Kind::Page && page_)
        return page_->rows;
    return {1, row_count()};
}

QString RowsView::describe(const QString& request) const {
    return core_.store().Describe(request);
}

// Gives the row's cells for the n-th value, counted from 1, one for each crosstab group in order:
// three groups give three cells. Without a crosstab, or with n out of range, the result is empty.
std::vector<Value> RowsView::crosstab_cells(int n, int row) const {
    const auto& crosstab = core_.definition.crosstab;
    std::vector<Value> cells;
    if (!crosstab || n < 1 || n > std::ssize(crosstab->values))
        return cells;
    for (int group = 1; group <= std::ssize(crosstab->groups); ++group)
        cells.push_back(value(crosstab->column(group, n), row));
    return cells;
}

} // namespace riri::dw
