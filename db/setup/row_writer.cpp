#include "setup/row_writer.h"

#include "setup/base_rows.h"

namespace riri {
namespace {

constexpr std::size_t batch_size = 20'000;
constexpr qsizetype fewest_ids_drawn = 10;
constexpr qsizetype most_ids_drawn = 50'000;

QString text(std::string_view name) {
    return QString::fromLatin1(name.data(), std::ssize(name));
}

} // namespace

QString RowWriter::add_record(std::string_view table, Fields fields) {
    const QString id = next_id(table);
    add(table, std::move(fields), id);
    return id;
}

void RowWriter::add_row(std::string_view table, Fields fields) {
    add(table, std::move(fields), std::nullopt);
}

RowWriter::Table& RowWriter::table_named(std::string_view name) {
    const auto known = tables_.find(name);
    return known != tables_.end() ? known->second : tables_[std::string(name)];
}

void RowWriter::read_keys(std::string_view name, Table& table) {
    table.keys_read = true;
    const auto keys = database_.foreign_keys(text(name));
    failed_ = failed_ || !keys;
    // Records are waited for by their ids alone: a key of other columns, such as an amount's of its run and
    // employee, is kept by the order of the tables instead.
    for (const ForeignKey& key : keys.value_or(std::vector<ForeignKey>()))
        if (key.referred_columns == QStringList("row_id"))
            table.keys.emplace_back(key.columns[0], &table_named(key.referred_table.toStdString()));
}

void RowWriter::add(std::string_view table, Fields fields, const std::optional<QString>& id) {
    Table& known = table_named(table);
    if (!known.keys_read && !failed_)
        read_keys(table, known);
    const bool record = id.has_value();
    if (record)
        fields.insert(fields.end(), {{"row_id", *id},
                                     {"created", today_},
                                     {"created_by", admin_user},
                                     {"last_upd", today_},
                                     {"last_upd_by", admin_user},
                                     {"modification_num", 0}});
    Shape& shape = shape_of(table, known, fields);
    // A record may join the earlier rows of its table, unless it needs a record that was added after them.
    const bool open = record && shape.group != no_group && shape.group >= first_open_group_;
    const std::vector<const Table*> later =
        open ? tables_named_later(shape, fields) : std::vector<const Table*>();
    const bool displaced = !later.empty();
    const std::size_t group = open && !displaced ? shape.group : no_group;
    const std::size_t place = shape.group;

    SqlRow values;
    values.reserve(fields.size());
    for (Field& field : fields)
        values.push_back(std::move(field.value));
    shape.group = take(group, shape.insertion, {shape.insertion->sql(), std::move(values), shape.insertion});
    if (record)
        known.waiting.insert(*id, shape.group);
    // A record that cannot join the rows of its table goes after everything added so far, and everything
    // added after it goes after it too: a later row may need it without naming its id, as an amount needs its
    // employee's line of the run.
    if (!record)
        first_open_group_ = shape.group;
    else if (displaced)
        reopen_after_move(shape, place, later);
    if (++waiting_ == batch_size)
        flush();
}

RowWriter::Shape& RowWriter::shape_of(std::string_view name, Table& table, const Fields& fields) {
    const auto fits = [&](const Shape& shape) {
        return std::ranges::equal(shape.columns, fields, {}, {}, &Field::column);
    };
    if (table.last_shape < table.shapes.size() && fits(table.shapes[table.last_shape]))
        return table.shapes[table.last_shape];
    const auto known = std::ranges::find_if(table.shapes, fits);
    table.last_shape = known - table.shapes.begin();
    if (known != table.shapes.end())
        return *known;

    Shape& shape = table.shapes.emplace_back();
    std::ranges::transform(fields, std::back_inserter(shape.columns), &Field::column);
    QStringList names;
    for (const auto column : shape.columns)
        names << text(column);
    shape.insertion = std::make_shared<const SqlInsertion>(text(name), names);
    for (const auto& [column, referred] : table.keys)
        if (const qsizetype field = names.indexOf(column); field >= 0)
            shape.references.push_back({std::size_t(field), referred});
    return shape;
}

std::vector<const RowWriter::Table*> RowWriter::tables_named_later(const Shape& shape, const Fields& fields) {
    std::vector<const Table*> tables;
    for (const Reference& reference : shape.references)
        if (const auto* id = fields[reference.field].value.get_if<QString>();
            id && reference.table->waiting.value(*id, 0) > shape.group)
            tables.push_back(reference.table);
    return tables;
}

void RowWriter::reopen_after_move(const Shape& moved, std::size_t place,
                                  const std::vector<const Table*>& later) {
    struct Placed {
        std::size_t group;
        const Table* table;
        Shape* shape;
    };
    std::vector<Placed> order;
    for (auto& [name, table] : tables_)
        for (Shape& shape : table.shapes)
            if (shape.group != no_group)
                order.push_back({&shape == &moved ? place : shape.group, &table, &shape});
    std::ranges::sort(order, {}, &Placed::group);
    // The tables whose records the moved rows needed go before them, and before the rows that came after
    // them, unless they need one of those themselves. Otherwise one employee's records, and so the next
    // employee's, would wait for each other without end.
    const auto rest = std::ranges::find(order, &moved, &Placed::shape);
    const auto is_needed = [&](const Placed& placed) { return std::ranges::count(later, placed.table) > 0; };
    const bool needs_rest = std::any_of(rest, order.end(), [&](const Placed& placed) {
        return is_needed(placed) && std::ranges::any_of(placed.table->keys, [&](const auto& key) {
                   return std::any_of(rest, order.end(), [&](const Placed& other) {
                       return !is_needed(other) && other.table == key.second;
                   });
               });
    });
    if (!needs_rest)
        std::stable_partition(rest, order.end(), is_needed);
    std::vector<Shape*> shapes;
    std::ranges::transform(order, std::back_inserter(shapes), &Placed::shape);
    reopen(shapes);
}

void RowWriter::reopen(const std::vector<Shape*>& order) {
    first_open_group_ = groups_.size();
    for (Shape* shape : order) {
        shape->group = groups_.size();
        groups_.push_back({shape->insertion, {}});
    }
}

std::size_t RowWriter::take(std::size_t group, std::shared_ptr<const SqlInsertion> insertion,
                            SqlBatch::Entry entry) {
    if (group == no_group) {
        const bool continues = insertion && !groups_.empty() && groups_.back().insertion == insertion;
        if (!continues)
            groups_.push_back({std::move(insertion), {}});
        group = groups_.size() - 1;
    }
    groups_[group].entries.push_back(std::move(entry));
    return group;
}

void RowWriter::execute(QString sql, SqlRow values) {
    first_open_group_ = take(no_group, nullptr, {std::move(sql), std::move(values), nullptr});
    if (++waiting_ == batch_size)
        flush();
}

QString RowWriter::next_id(std::string_view table) {
    Table& known = table_named(table);
    if (known.unused_ids.isEmpty() && !failed_) {
        // Blocks grow with the table: few draws for a large one, and a small gap after a small one.
        const qsizetype count = std::clamp(known.ids_drawn, fewest_ids_drawn, most_ids_drawn);
        known.unused_ids = database_.SC_GET_FORM_ID(text(table) + "_SEQ", count).value_or(IdBlock()).toList();
        known.ids_drawn += count;
        failed_ = known.unused_ids.isEmpty();
    }
    return failed_ ? QString() : known.unused_ids.takeFirst();
}

bool RowWriter::finish() {
    flush();
    return !failed_;
}

void RowWriter::flush() {
    SqlBatch batch;
    groups_sent_ += std::ranges::count_if(groups_, [](const Group& group) { return !group.entries.empty(); });
    for (Group& group : groups_)
        for (SqlBatch::Entry& entry : group.entries)
            if (group.insertion)
                batch.insert(group.insertion, std::move(entry.values));
            else
                batch.add(std::move(entry.sql), std::move(entry.values));
    // The tables keep the order of their rows: rows added after a flush go after those that their table's
    // rows followed before it, such as the amounts after their employees' lines of the run.
    std::map<std::size_t, Shape*> open;
    for (auto& [name, table] : tables_)
        for (Shape& shape : table.shapes)
            if (shape.group != no_group)
                open[shape.group] = &shape;
    std::vector<Shape*> order;
    std::ranges::transform(open, std::back_inserter(order), &decltype(open)::value_type::second);
    groups_.clear();
    reopen(order);
    for (auto& [name, table] : tables_)
        table.waiting.clear();
    waiting_ = 0;
    failed_ = failed_ || (!batch.entries().empty() && !database_.execute(batch));
}

} // namespace riri
