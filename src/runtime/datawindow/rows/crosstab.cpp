#include "runtime/datawindow/rows/crosstab.h"

#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/datawindow/rows/ordering.h"
#include "runtime/datawindow/rows/store_core.h"

#include <QSet>

#include <numeric>

namespace riri::dw {

// A retrieve sorts the source rows by cell without moving them: every source row puts its keys, row keys
// first and levels after, side by side into one flat array, and the sort orders the rows' indexes into it.
//
//     keys:   | k1 k2 | l1 l2 | k1 k2 | l1 l2 | k1 k2 | l1 l2 | ...      (two row keys, two levels)
//               source row 0    source row 1    source row 2
//
// All the keys of a row tell its cell, the row keys alone its row of the result. The levels are then copied
// in the sorted order into a second flat array, a run of levels to a row, which finds and orders the groups.

namespace {

/// The source rows as the level and value expressions see them. `for crosstab` covers the rows of one cell.
class SourceRows final : public ExpressionData {
public:
    SourceRows(const std::vector<SqlRow>& rows, const std::vector<Value>& arguments)
        : rows_(rows), arguments_(arguments) {}

    Value value(int slot, int row) const override {
        if (slot < 0)
            return -slot <= std::ssize(arguments_) ? arguments_[-slot - 1] : Value();
        if (row < 1 || row > row_count() || slot > std::ssize(rows_[row - 1]))
            return {};
        return rows_[row - 1][slot - 1];
    }
    int row_count() const override { return static_cast<int>(rows_.size()); }
    AggregateCache& aggregates() const override { return aggregates_; }
    RowRange rows_in(AggregateScope scope, int row) const override {
        return scope.kind == AggregateScope::Kind::Crosstab ? cell : ExpressionData::rows_in(scope, row);
    }

    RowRange cell;

private:
    const std::vector<SqlRow>& rows_;
    const std::vector<Value>& arguments_;
    mutable AggregateCache aggregates_;
};

ColumnType column_type(ExpressionType type) {
    switch (type) {
    case ExpressionType::Text:
        return {ColumnType::Kind::Char};
    case ExpressionType::Date:
        return {ColumnType::Kind::Date};
    case ExpressionType::DateTime:
        return {ColumnType::Kind::DateTime};
    case ExpressionType::Time:
        return {ColumnType::Kind::Time};
    default:
        return {ColumnType::Kind::Number};
    }
}

/// Compares runs of keys that stand side by side, `width` to a row.
struct KeyOrder {
    const std::vector<SortValue>& keys;
    size_t width;
    /// The first keys of each row that count.
    size_t count = width;

    std::weak_ordering operator()(size_t left, size_t right) const {
        for (size_t key = 0; key < count; ++key)
            if (const auto order = keys[left * width + key].compare(keys[right * width + key]); order != 0)
                return order;
        return std::weak_ordering::equivalent;
    }
    bool less(size_t left, size_t right) const { return (*this)(left, right) < 0; }
    bool same(size_t left, size_t right) const { return (*this)(left, right) == 0; }
};

/// Objects right of the row keys move along as the built columns grow or shrink.
void make_room(Definition& definition, int keys_right, int width) {
    Crosstab& crosstab = *definition.crosstab;
    std::erase_if(definition.objects,
                  [&](const Object& object) { return crosstab.built_objects.contains(object.name); });
    crosstab.built_objects.clear();
    for (Object& object : definition.objects)
        if (object.x >= keys_right + crosstab.built_width)
            object.x += width - crosstab.built_width;
    crosstab.built_width = width;
}

/// The name of an object repeated under a built column: `sum_val_g2`, and `val_g2_t` for a caption.
QString repeated_name(const QString& name, int group) {
    const QString suffix = QString("_g%1").arg(group);
    return name.endsWith("_t") ? name.chopped(2) + suffix + "_t" : name + suffix;
}

/// For each source column that a value reads alone, the index of that value: under the value it means the
/// value's column.
QHash<QString, size_t> columns_read_alone(const Crosstab& crosstab, const std::vector<Expression>& values) {
    QHash<QString, size_t> read_by;
    QSet<QString> shared;
    for (size_t index = 0; index < values.size(); ++index) {
        QStringList columns;
        for (const int slot : values[index].slots_read())
            if (slot >= 1 && slot <= std::ssize(crosstab.source))
                columns << crosstab.source[slot - 1].name;
        if (columns.size() != 1)
            continue;
        if (read_by.contains(columns.front()))
            shared << columns.front();
        read_by.insert(columns.front(), index);
    }
    for (const QString& name : shared)
        read_by.remove(name);
    return read_by;
}

/// A copy of an object that stands under a value, for that value's column in a group: each value's name,
/// and a column that a value reads alone, mean the column of that value in the same group.
Object repeated_object(const Object& object, int group, const Crosstab& crosstab,
                       const QHash<QString, size_t>& read_alone) {
    const auto rename = [&](const QString& name) -> std::optional<QString> {
        const auto value = std::ranges::find(crosstab.values, name, &CrosstabValue::name);
        if (value != crosstab.values.end())
            return value->name + QString("_g%1").arg(group);
        if (const auto found = read_alone.constFind(name); found != read_alone.cend())
            return crosstab.values[*found].name + QString("_g%1").arg(group);
        return std::nullopt;
    };
    Object copy = object;
    copy.name = repeated_name(object.name, group);
    copy.grid_cell = object.grid_cell + QString("_g%1").arg(group);
    if (!copy.expression.isEmpty())
        copy.expression = renamed(copy.expression, rename);
    for (auto& [property, expression] : copy.expressions)
        expression = renamed(expression, rename);
    return copy;
}

bool is_caption(const Object& object) {
    return object.band.kind == Band::Kind::Header && object.name == object.grid_cell + "_t";
}

/// Where the built columns begin: right of the row keys, and of the computed fields that show nothing but row
/// keys, such as a month's name. Other computed fields, such as the row's total, come after the built
/// columns.
int keys_right(StoreCore& core) {
    const Definition& definition = core.definition;
    const int keys = static_cast<int>(definition.crosstab->rows.size());
    int right = 0;
    for (const Object& object : definition.objects) {
        if (!object.visible || object.band != Band{})
            continue;
        bool is_label = object.kind == Object::Kind::Column;
        if (object.kind == Object::Kind::Compute) {
            const Expression shown = core.formulas.compile(object.expression);
            const std::span<const int> slots = shown.slots_read();
            is_label = !slots.empty() &&
                       std::ranges::all_of(slots, [&](int slot) { return slot >= 1 && slot <= keys; });
        }
        if (is_label)
            right = std::max(right, object.x + object.width);
    }
    return right;
}

/// Columns, objects and headings of the groups just built. The rows of headings fill the header: the values'
/// captions, if they have any, stand lowest, as high as they were made, and the levels share the room above
/// them, the outer one on top. The lowest row heads each column by itself, a higher one its whole run of
/// columns.
class ColumnBuilder {
public:
    ColumnBuilder(Definition& definition, const std::vector<Expression>& values, int keys_right)
        : definition_(definition), crosstab_(*definition.crosstab), values_(values), keys_right_(keys_right),
          read_alone_(columns_read_alone(crosstab_, values)) {}

    void build() {
        definition_.columns.resize(crosstab_.rows.size());
        for (const CrosstabValue& value : crosstab_.values)
            group_width_ += value.width;
        make_room(definition_, keys_right_, group_width_ * static_cast<int>(crosstab_.groups.size()));
        measure_header();
        int x = keys_right_;
        for (int group = 1; group <= std::ssize(crosstab_.groups); ++group) {
            const int group_x = x;
            for (size_t index = 0; index < crosstab_.values.size(); ++index)
                x = add_value(group, index, x);
            add_level_headings(group, group_x);
        }
    }

private:
    /// Where the captions begin, and how high each level's row of headings is.
    void measure_header() {
        has_captions_ = std::ranges::any_of(crosstab_.repeated, is_caption);
        captions_top_ = definition_.header.height;
        for (const Object& object : crosstab_.repeated)
            if (is_caption(object))
                captions_top_ = std::clamp(object.y, 0, captions_top_);
        level_count_ = static_cast<int>(crosstab_.levels.size());
        level_height_ = captions_top_ / level_count_;
    }

    void place_in_row(int level, Object& heading) const {
        heading.y = (level - 1) * level_height_;
        heading.height = level == level_count_ ? captions_top_ - heading.y : level_height_;
    }

    void add(Object object) {
        crosstab_.built_objects << object.name;
        definition_.objects.push_back(std::move(object));
    }

    /// The column of one value in a group, at `x`, with its heading and the objects that stand under the
    /// value. Answers where the next column begins.
    int add_value(int group, size_t index, int x) {
        const CrosstabValue& value = crosstab_.values[index];
        const QString name = QString("%1_g%2").arg(value.name).arg(group);
        definition_.columns.push_back(
            {.name = name, .db_name = name, .type = column_type(values_[index].type())});
        add({.kind = Object::Kind::Column,
             .name = name,
             .x = x,
             .width = value.width,
             .height = definition_.detail.height,
             .alignment = value.alignment,
             .column = static_cast<int>(definition_.columns.size()),
             .format = value.format});
        if (!has_captions_) {
            Object heading{.kind = Object::Kind::Text,
                           .name = name + "_t",
                           .band = {Band::Kind::Header},
                           .x = x,
                           .width = value.width,
                           .grid_cell = name,
                           .alignment = Alignment::Center,
                           .text = crosstab_.groups[group - 1].back().text()};
            place_in_row(level_count_, heading);
            add(std::move(heading));
        }
        for (const Object& object : crosstab_.repeated)
            if (object.grid_cell == value.name) {
                Object copy = repeated_object(object, group, crosstab_, read_alone_);
                copy.x = x;
                copy.width = value.width;
                add(std::move(copy));
            }
        return x + value.width;
    }

    /// The headings that span a run of groups with the same outer levels, from the run's first group.
    void add_level_headings(int group, int group_x) {
        const std::vector<Value>& levels = crosstab_.groups[group - 1];
        const size_t first = static_cast<size_t>(group) - 1;
        const int spanned_levels = has_captions_ ? level_count_ : level_count_ - 1;
        for (int level = 1; level <= spanned_levels; ++level) {
            if (first > 0 && same_up_to(first - 1, first, level))
                continue;
            size_t run = 1;
            while (first + run < crosstab_.groups.size() && same_up_to(first, first + run, level))
                ++run;
            Object heading{.kind = Object::Kind::Text,
                           .name =
                               QString("%1_g%2_t%3").arg(crosstab_.values.front().name).arg(group).arg(level),
                           .band = {Band::Kind::Header},
                           .x = group_x,
                           .width = group_width_ * static_cast<int>(run),
                           .alignment = Alignment::Center,
                           .text = levels[level - 1].text()};
            place_in_row(level, heading);
            add(std::move(heading));
        }
    }

    bool same_up_to(size_t left, size_t right, int level) const {
        return std::equal(crosstab_.groups[left].begin(), crosstab_.groups[left].begin() + level,
                          crosstab_.groups[right].begin());
    }

    Definition& definition_;
    Crosstab& crosstab_;
    const std::vector<Expression>& values_;
    const int keys_right_;
    const QHash<QString, size_t> read_alone_;
    int group_width_ = 0;
    bool has_captions_ = false;
    int captions_top_ = 0;
    int level_count_ = 0;
    int level_height_ = 0;
};

/// Builds the rows of one retrieve, in the order of its steps: `build` runs them once.
class RowBuilder {
public:
    explicit RowBuilder(StoreCore& core) : core_(core), crosstab_(*core.definition.crosstab) {}

    std::vector<SqlRow> build(std::vector<SqlRow> source) {
        compile();
        collect_keys(source);
        sort_by_cell(source);
        find_groups();
        ColumnBuilder(core_.definition, values_, keys_right(core_)).build();
        return fill_rows();
    }

private:
    /// Where the row keys stand in the source, and the levels' and values' expressions.
    void compile() {
        const std::vector<Column>& columns = crosstab_.source;
        const auto compile = [&](const QString& text) {
            return Expression(text, [&](const QString& name) -> std::optional<Slot> {
                const auto found = std::ranges::find(columns, name, &Column::name);
                if (found != columns.end())
                    return Slot{static_cast<int>(found - columns.begin()) + 1, expression_type(found->type)};
                const auto other = core_.formulas.slot(name);
                return other && other->id < 0 ? other : std::nullopt;
            });
        };
        for (const QString& name : crosstab_.rows)
            key_columns_.push_back(
                static_cast<int>(std::ranges::find(columns, name, &Column::name) - columns.begin()));
        for (const QString& text : crosstab_.levels)
            levels_.push_back(compile(text));
        for (const CrosstabValue& value : crosstab_.values)
            values_.push_back(compile(value.expression));
        key_count_ = key_columns_.size() + levels_.size();
    }

    // Each source row's row keys, then its levels; the rows in that order make each cell one run.
    void collect_keys(const std::vector<SqlRow>& source) {
        keys_.reserve(source.size() * key_count_);
        const SourceRows rows(source, core_.arguments);
        for (int row = 1; row <= rows.row_count(); ++row) {
            for (const int column : key_columns_)
                keys_.emplace_back(source[row - 1][column]);
            for (const Expression& level : levels_)
                keys_.emplace_back(level.evaluate(rows, row));
        }
    }

    /// Moves the source rows into `sorted_`, cell by cell, and copies their levels alongside.
    void sort_by_cell(std::vector<SqlRow>& source) {
        order_.resize(source.size());
        std::iota(order_.begin(), order_.end(), 0);
        const KeyOrder by_cell = this->by_cell();
        std::ranges::stable_sort(order_,
                                 [&](size_t left, size_t right) { return by_cell.less(left, right); });
        sorted_.reserve(source.size());
        sorted_levels_.reserve(source.size() * levels_.size());
        for (const size_t index : order_) {
            sorted_.push_back(std::move(source[index]));
            for (size_t level = key_columns_.size(); level < key_count_; ++level)
                sorted_levels_.push_back(keys_[index * key_count_ + level]);
        }
    }

    // The groups that occur, ascending; the first row of each stands for it.
    void find_groups() {
        const KeyOrder by_group = this->by_group();
        groups_.resize(sorted_.size());
        std::iota(groups_.begin(), groups_.end(), 0);
        std::ranges::stable_sort(groups_,
                                 [&](size_t left, size_t right) { return by_group.less(left, right); });
        groups_.erase(std::unique(groups_.begin(), groups_.end(),
                                  [&](size_t left, size_t right) { return by_group.same(left, right); }),
                      groups_.end());
        crosstab_.groups.clear();
        for (const size_t first : groups_) {
            std::vector<Value>& group = crosstab_.groups.emplace_back();
            for (const Expression& level : levels_)
                group.push_back(level.evaluate(rows_, static_cast<int>(first) + 1));
        }
    }

    // One row for each run of row keys; each run of a cell fills its group's columns in that row.
    std::vector<SqlRow> fill_rows() {
        const KeyOrder by_cell = this->by_cell();
        const KeyOrder by_row{keys_, key_count_, key_columns_.size()};
        const size_t width = core_.definition.columns.size();
        std::vector<SqlRow> built;
        for (size_t first = 0; first < sorted_.size();) {
            size_t last = first;
            while (last + 1 < sorted_.size() && by_cell.same(order_[first], order_[last + 1]))
                ++last;
            if (first == 0 || !by_row.same(order_[first - 1], order_[first])) {
                SqlRow& row = built.emplace_back(width);
                for (size_t key = 0; key < key_columns_.size(); ++key)
                    row[key] = sorted_[first][key_columns_[key]];
            }
            fill_cell(built.back(), first, last);
            first = last + 1;
        }
        return built;
    }

    /// Puts the values of the cell that the sorted rows from `first` to `last` make into its group's columns.
    void fill_cell(SqlRow& row, size_t first, size_t last) {
        const KeyOrder by_group = this->by_group();
        const auto group =
            std::ranges::lower_bound(groups_, first,
                                     [&](size_t left, size_t right) { return by_group.less(left, right); }) -
            groups_.begin();
        rows_.cell = {static_cast<int>(first) + 1, static_cast<int>(last) + 1};
        for (int value = 1; value <= std::ssize(values_); ++value) {
            const int column = crosstab_.column(static_cast<int>(group) + 1, value);
            row[column - 1] = converted(core_.definition.columns[column - 1].type,
                                        values_[value - 1].evaluate(rows_, static_cast<int>(first) + 1));
        }
    }

    StoreCore& core_;
    Crosstab& crosstab_;
    std::vector<int> key_columns_;
    std::vector<Expression> levels_;
    std::vector<Expression> values_;
    size_t key_count_ = 0;
    /// The flat key array, `key_count_` to a source row.
    std::vector<SortValue> keys_;
    /// For each sorted row, where it stood in the source.
    std::vector<size_t> order_;
    std::vector<SqlRow> sorted_;
    /// The levels of each sorted row, `levels_.size()` to a row.
    std::vector<SortValue> sorted_levels_;
    /// The first sorted row of each group.
    std::vector<size_t> groups_;
    SourceRows rows_{sorted_, core_.arguments};

    /// Compares source rows by their cells.
    KeyOrder by_cell() const { return {keys_, key_count_}; }
    /// Compares sorted rows by their groups.
    KeyOrder by_group() const { return {sorted_levels_, levels_.size()}; }
};

} // namespace

std::vector<SqlRow> build_crosstab(StoreCore& core, std::vector<SqlRow> source) {
    return RowBuilder(core).build(std::move(source));
}

} // namespace riri::dw
