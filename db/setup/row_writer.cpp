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

RowWriter::Table& RowWriter::table(std::string_view name) {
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
            table.keys.emplace_back(key.columns[0], &this->table(key.referred_table.toStdString()));
}

void RowWriter::add(std::string_view table, Fields fields, const std::optional<QString>& id) {
    Table& known = this->table(table);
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
    const bool same_columns = std::ranges::equal(known.columns, fields, {}, {}, &Field::column);
    if (!same_columns) {
        known.columns.clear();
        std::ranges::transform(fields, std::back_inserter(known.columns), &Field::column);
        QStringList names;
        for (const auto column : known.columns)
            names << text(column);
        known.insertion = std::make_shared<const SqlInsertion>(text(table), names);
        known.references.clear();
        for (const auto& [column, referred] : known.keys)
            if (const qsizetype field = names.indexOf(column); field >= 0)
                known.references.push_back({std::size_t(field), referred});
    }
    // A record may join the earlier rows of its table, unless it needs a record that was added after them.
    const bool open = record && known.group != no_group && known.group >= first_open_group_;
    const bool displaced = open && names_later_record(known, fields, known.group);
    const std::size_t group = open && !displaced && same_columns ? known.group : no_group;

    SqlRow values;
    values.reserve(fields.size());
    for (Field& field : fields)
        values.push_back(std::move(field.value));
    known.group = take(group, known.insertion, {known.insertion->sql(), std::move(values), known.insertion});
    if (record)
        known.waiting.insert(*id, known.group);
    // A record that cannot join the rows of its table goes after everything added so far, and everything
    // added after it goes after it too: a later row may need it without naming its id, as an amount needs its
    // employee's line of the run.
    if (!record || displaced)
        first_open_group_ = known.group;
    if (++waiting_ == batch_size)
        flush();
}

bool RowWriter::names_later_record(const Table& table, const Fields& fields, std::size_t group) {
    return std::ranges::any_of(table.references, [&](const Reference& reference) {
        const auto* id = fields[reference.field].value.get_if<QString>();
        return id && reference.table->waiting.value(*id, 0) > group;
    });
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
    Table& known = this->table(table);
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
    std::map<std::size_t, Table*> open;
    for (auto& [name, table] : tables_)
        if (table.group != no_group)
            open[table.group] = &table;
    std::vector<Group> kept;
    for (const auto& [index, table] : open) {
        table->group = kept.size();
        kept.push_back({table->insertion, {}});
    }
    groups_ = std::move(kept);
    for (auto& [name, table] : tables_)
        table.waiting.clear();
    first_open_group_ = 0;
    waiting_ = 0;
    failed_ = failed_ || (!batch.entries().empty() && !database_.execute(batch));
}

} // namespace riri
