#include "runtime/datawindow/rows/crosstab.h"

#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/datawindow/rows/ordering.h"
#include "runtime/datawindow/rows/store_core.h"

#include <QSet>

#include <numeric>

namespace riri::dw {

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
    const std::vector<Value>& keys;
    size_t width;
    /// The first keys of each row that count.
    size_t count = width;

    std::weak_ordering operator()(size_t left, size_t right) const {
        for (size_t key = 0; key < count; ++key)
            if (const auto order = sort_order(keys[left * width + key], keys[right * width + key]);
                order != 0)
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
void build_columns(Definition& definition, const std::vector<Expression>& values, int keys_right) {
    Crosstab& crosstab = *definition.crosstab;
    definition.columns.resize(crosstab.rows.size());
    int group_width = 0;
    for (const CrosstabValue& value : crosstab.values)
        group_width += value.width;
    make_room(definition, keys_right, group_width * static_cast<int>(crosstab.groups.size()));

    const bool has_captions = std::ranges::any_of(crosstab.repeated, is_caption);
    int captions_top = definition.header.height;
    for (const Object& object : crosstab.repeated)
        if (is_caption(object))
            captions_top = std::clamp(object.y, 0, captions_top);
    const int level_count = static_cast<int>(crosstab.levels.size());
    const int level_height = captions_top / level_count;
    const auto heading_row = [&](int level, Object& heading) {
        heading.y = (level - 1) * level_height;
        heading.height = level == level_count ? captions_top - heading.y : level_height;
    };
    const auto add = [&](Object object) {
        crosstab.built_objects << object.name;
        definition.objects.push_back(std::move(object));
    };
    const QHash<QString, size_t> read_alone = columns_read_alone(crosstab, values);
    const auto same_up_to = [&](size_t left, size_t right, int level) {
        return std::equal(crosstab.groups[left].begin(), crosstab.groups[left].begin() + level,
                          crosstab.groups[right].begin());
    };

    int x = keys_right;
    for (int group = 1; group <= std::ssize(crosstab.groups); ++group) {
        const std::vector<Value>& levels = crosstab.groups[group - 1];
        const int group_x = x;
        for (size_t index = 0; index < crosstab.values.size(); ++index) {
            const CrosstabValue& value = crosstab.values[index];
            const QString name = QString("%1_g%2").arg(value.name).arg(group);
            definition.columns.push_back(
                {.name = name, .db_name = name, .type = column_type(values[index].type())});
            add({.kind = Object::Kind::Column,
                 .name = name,
                 .x = x,
                 .width = value.width,
                 .height = definition.detail.height,
                 .alignment = value.alignment,
                 .column = static_cast<int>(definition.columns.size()),
                 .format = value.format});
            if (!has_captions) {
                Object heading{.kind = Object::Kind::Text,
                               .name = name + "_t",
                               .band = {Band::Kind::Header},
                               .x = x,
                               .width = value.width,
                               .grid_cell = name,
                               .alignment = Alignment::Center,
                               .text = levels.back().text()};
                heading_row(level_count, heading);
                add(std::move(heading));
            }
            for (const Object& object : crosstab.repeated)
                if (object.grid_cell == value.name) {
                    Object copy = repeated_object(object, group, crosstab, read_alone);
                    copy.x = x;
                    copy.width = value.width;
                    add(std::move(copy));
                }
            x += value.width;
        }
        const int spanned_levels = has_captions ? level_count : level_count - 1;
        for (int level = 1; level <= spanned_levels; ++level) {
            const size_t first = static_cast<size_t>(group) - 1;
            if (first > 0 && same_up_to(first - 1, first, level))
                continue;
            size_t run = 1;
            while (first + run < crosstab.groups.size() && same_up_to(first, first + run, level))
                ++run;
            Object heading{.kind = Object::Kind::Text,
                           .name =
                               QString("%1_g%2_t%3").arg(crosstab.values.front().name).arg(group).arg(level),
                           .band = {Band::Kind::Header},
                           .x = group_x,
                           .width = group_width * static_cast<int>(run),
                           .alignment = Alignment::Center,
                           .text = levels[level - 1].text()};
            heading_row(level, heading);
            add(std::move(heading));
        }
    }
}

} // namespace

std::vector<SqlRow> build_crosstab(StoreCore& core, std::vector<SqlRow> source) {
    Crosstab& crosstab = *core.definition.crosstab;
    const std::vector<Column>& columns = crosstab.source;
    const auto compile = [&](const QString& text) {
        return Expression(text, [&](const QString& name) -> std::optional<Slot> {
            const auto found = std::ranges::find(columns, name, &Column::name);
            if (found != columns.end())
                return Slot{static_cast<int>(found - columns.begin()) + 1, expression_type(found->type)};
            const auto other = core.formulas.slot(name);
            return other && other->id < 0 ? other : std::nullopt;
        });
    };
    std::vector<int> key_columns;
    for (const QString& name : crosstab.rows)
        key_columns.push_back(
            static_cast<int>(std::ranges::find(columns, name, &Column::name) - columns.begin()));
    std::vector<Expression> levels;
    for (const QString& text : crosstab.levels)
        levels.push_back(compile(text));
    std::vector<Expression> values;
    for (const CrosstabValue& value : crosstab.values)
        values.push_back(compile(value.expression));

    // Each source row's row keys, then its levels; the rows in that order make each cell one run.
    const size_t key_count = key_columns.size() + levels.size();
    std::vector<Value> keys;
    keys.reserve(source.size() * key_count);
    {
        const SourceRows rows(source, core.arguments);
        for (int row = 1; row <= rows.row_count(); ++row) {
            for (const int column : key_columns)
                keys.emplace_back(source[row - 1][column]);
            for (const Expression& level : levels)
                keys.emplace_back(level.evaluate(rows, row));
        }
    }
    std::vector<size_t> order(source.size());
    std::iota(order.begin(), order.end(), 0);
    const KeyOrder by_cell{keys, key_count};
    std::ranges::stable_sort(order, [&](size_t left, size_t right) { return by_cell.less(left, right); });

    std::vector<SqlRow> sorted;
    sorted.reserve(source.size());
    std::vector<Value> sorted_levels;
    sorted_levels.reserve(source.size() * levels.size());
    for (const size_t index : order) {
        sorted.push_back(std::move(source[index]));
        for (size_t level = key_columns.size(); level < key_count; ++level)
            sorted_levels.push_back(keys[index * key_count + level]);
    }
    SourceRows rows(sorted, core.arguments);

    // The groups that occur, ascending; the first row of each stands for it.
    const KeyOrder by_group{sorted_levels, levels.size()};
    std::vector<size_t> groups(sorted.size());
    std::iota(groups.begin(), groups.end(), 0);
    std::ranges::stable_sort(groups, [&](size_t left, size_t right) { return by_group.less(left, right); });
    groups.erase(std::unique(groups.begin(), groups.end(),
                             [&](size_t left, size_t right) { return by_group.same(left, right); }),
                 groups.end());
    crosstab.groups.clear();
    for (const size_t first : groups) {
        std::vector<Value>& group = crosstab.groups.emplace_back();
        for (const Expression& level : levels)
            group.push_back(level.evaluate(rows, static_cast<int>(first) + 1));
    }
    build_columns(core.definition, values, keys_right(core));

    // One row for each run of row keys; each run of a cell fills its group's columns in that row.
    const KeyOrder by_row{keys, key_count, key_columns.size()};
    const size_t width = core.definition.columns.size();
    std::vector<SqlRow> built;
    for (size_t first = 0; first < sorted.size();) {
        size_t last = first;
        while (last + 1 < sorted.size() && by_cell.same(order[first], order[last + 1]))
            ++last;
        if (first == 0 || !by_row.same(order[first - 1], order[first])) {
            SqlRow& row = built.emplace_back(width);
            for (size_t key = 0; key < key_columns.size(); ++key)
                row[key] = sorted[first][key_columns[key]];
        }
        const auto group =
            std::ranges::lower_bound(groups, first,
                                     [&](size_t left, size_t right) { return by_group.less(left, right); }) -
            groups.begin();
        rows.cell = {static_cast<int>(first) + 1, static_cast<int>(last) + 1};
        for (int value = 1; value <= std::ssize(values); ++value) {
            const int column = crosstab.column(static_cast<int>(group) + 1, value);
            built.back()[column - 1] =
                converted(core.definition.columns[column - 1].type,
                          values[value - 1].evaluate(rows, static_cast<int>(first) + 1));
        }
        first = last + 1;
    }
    return built;
}

} // namespace riri::dw
