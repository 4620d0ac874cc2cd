#include "setup/row_writer.h"

#include "setup/base_rows.h"

namespace riri {
namespace {

constexpr std::size_t batch_size = 5000;
constexpr qsizetype fewest_ids_drawn = 10;
constexpr qsizetype most_ids_drawn = 50'000;

QString text(std::string_view name) {
    return QString::fromLatin1(name.data(), std::ssize(name));
}

QString insert_statement(std::string_view table, const std::vector<std::string_view>& columns) {
    QStringList names;
    for (const auto column : columns)
        names << text(column);
    return QString("INSERT INTO %1 (%2) VALUES (:%3)").arg(text(table), names.join(", "), names.join(", :"));
}

} // namespace

QString RowWriter::add_record(std::string_view table, Fields fields) {
    const QString id = next_id(table);
    fields.insert(fields.end(), {{"row_id", id},
                                 {"created", today_},
                                 {"created_by", admin_user},
                                 {"last_upd", today_},
                                 {"last_upd_by", admin_user},
                                 {"modification_num", 0}});
    add_row(table, std::move(fields));
    return id;
}

void RowWriter::add_row(std::string_view table, Fields fields) {
    Table& known = tables_[table];
    if (!std::ranges::equal(known.columns, fields, {}, {}, &Field::column)) {
        known.columns.clear();
        std::ranges::transform(fields, std::back_inserter(known.columns), &Field::column);
        known.insert = insert_statement(table, known.columns);
    }

    SqlRow values;
    values.reserve(fields.size());
    for (Field& field : fields)
        values.push_back(std::move(field.value));
    execute(known.insert, std::move(values));
}

void RowWriter::execute(QString sql, SqlRow values) {
    waiting_.add(std::move(sql), std::move(values));
    if (waiting_.entries().size() == batch_size)
        flush();
}

QString RowWriter::next_id(std::string_view table) {
    Table& known = tables_[table];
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
    failed_ = failed_ || !database_.execute(waiting_);
    waiting_ = {};
}

} // namespace riri
