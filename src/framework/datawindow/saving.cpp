// Adding, deleting, stamping and saving rows, and what the clerk is told when the database refuses.

#include "base/messages/messages.h"
#include "base/session/app_manager.h"
#include "framework/datawindow/save_transaction.h"
#include "framework/datawindow/u_cm_dw.h"
#include "runtime/datawindow/definition.h"

namespace riri {
namespace {

struct RowPlace {
    Row row;
    Buffer buffer;
};

/// Writes the key and the audit columns of one save, which all its rows share. A large run has hundreds of
/// thousands of new rows, so the columns of many rows are written at once, in one pass over them.
class Stamp {
public:
    explicit Stamp(DataStore& data) : data_(data) {}

    bool lacks_id(RowPlace place) const {
        // An empty id is as good as none.
        return id_ != 0 && data_.text_size(place.row, id_, place.buffer) == 0;
    }

    /// The rows take the ids in their order.
    void mark_created(std::span<const RowPlace> places, const IdBlock& ids) {
        for_each_run(places, [&](std::span<const Row> rows, Buffer buffer, std::size_t first) {
            set(rows, buffer,
                {{.column = id_, .ids = &ids, .first_id = qsizetype(first)},
                 {created_, {&today_, 1}},
                 {created_by_, {&user_, 1}},
                 {updated_, {&today_, 1}},
                 {updated_by_, {&user_, 1}},
                 {version_, {&first_version_, 1}}});
        });
    }

    /// Counts from the stored version, so that a save that is sent again still raises it by one. A row
    /// that has none gets one, or it would never show that another clerk has changed it.
    void mark_changed(std::span<const RowPlace> places) {
        std::vector<Value> versions;
        for_each_run(places, [&](std::span<const Row> rows, Buffer buffer, std::size_t) {
            versions.clear();
            for (const Row row : rows) {
                const Value stored = version_ > 0 ? data_.original_item(row, version_, buffer) : Value();
                versions.emplace_back(stored.is_null() ? Value(1) : stored + 1);
            }
            set(rows, buffer, {{updated_, {&today_, 1}}, {updated_by_, {&user_, 1}}, {version_, versions}});
        });
    }

    void erase(RowPlace place) {
        const Value nothing;
        for (const int column : {id_, created_, created_by_, updated_, updated_by_, version_})
            data_.set_items({&place.row, 1}, column, {&nothing, 1}, place.buffer);
    }

private:
    /// A column that the rows lack is passed over.
    void set(std::span<const Row> rows, Buffer buffer, std::vector<DataStore::ColumnValues> columns) {
        std::erase_if(columns, [](const DataStore::ColumnValues& values) { return values.column == 0; });
        std::ignore = data_.set_items(rows, columns, buffer);
    }

    /// Calls `take(rows, buffer, first)` for the places in parts of one buffer, `first` being the index of
    /// the part's first place.
    static void for_each_run(std::span<const RowPlace> places, const auto& take) {
        std::vector<Row> rows;
        for (std::size_t start = 0; start < places.size();) {
            const Buffer buffer = places[start].buffer;
            rows.clear();
            std::size_t end = start;
            for (; end < places.size() && end - start < rows_at_once && places[end].buffer == buffer; ++end)
                rows.push_back(places[end].row);
            take(std::span<const Row>(rows), buffer, start);
            start = end;
        }
    }

    /// Enough for the calls not to count, without a second copy of a large run's ids.
    static constexpr std::size_t rows_at_once = 4096;

    DataStore& data_;
    const int id_ = data_.column_number("row_id");
    const int created_ = data_.column_number("created");
    const int created_by_ = data_.column_number("created_by");
    const int updated_ = data_.column_number("last_upd");
    const int updated_by_ = data_.column_number("last_upd_by");
    const int version_ = data_.column_number("modification_num");
    const Value today_{gu_app_manager->uf_get_sysdate()};
    const Value user_{gu_app_manager->is_user_id};
    const Value first_version_{0};
};

QString explain(const DbError& error, const Transaction& transaction) {
    if (error.sqldbcode == DbError::row_changed)
        return "您在更新数据时已有其它用户更新相关表。\r\n为保证数据一致性，您将不能保存当前更新。\r\n"
               "建议退出，然后重新操作。\r\n" +
               error.sqlerrtext;
    if (transaction.settings().dbms.isEmpty())
        return "到数据库服务器的连接参数丢失，请先关闭，然后重新启动系统。\r\n" + error.sqlerrtext;
    return database_error_text(error.kind, error.sqlerrtext);
}

} // namespace

void u_cm_dw::ue_addrow() {
    on_ue_preadd();
    if (const Row row = InsertRow(); row > 0) {
        ScrollToRow(row);
        SetFocus();
    }
}

void u_cm_dw::ue_delrow() {
    if (DeleteRow(0) == 1)
        ScrollToRow(1);
}

void u_cm_dw::ue_pasterow() {
    if (RowCount() == 0)
        return on_ue_addrow();
    const Row copy = RowCount() + 1;
    if (RowsCopy(GetRow(), GetRow(), Buffer::Primary, *this, copy) != 1)
        return;
    if (ib_autosetrowidvalue)
        Stamp(*this).erase({copy, Buffer::Primary});
    ScrollToRow(copy);
}

void u_cm_dw::uf_restore() {
    undo_changes();
}

int u_cm_dw::ue_save() {
    const bool saved = (is_checked_for_save(*this) || accept_and_check()) && on_ue_presave() == 1 &&
                       Update(true, false) == 1;
    return saved ? 1 : -1;
}

int u_cm_dw::ue_presave() {
    if (!ib_autosetrowidvalue)
        return 1;

    Stamp stamp(*this);
    std::vector<RowPlace> without_id, changed;
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
        for (Row row = 1; row <= row_count(buffer); ++row) {
            if (stamp.lacks_id({row, buffer}))
                without_id.push_back({row, buffer});
            else if (GetItemStatus(row, 0, buffer) == ItemStatus::DataModified)
                changed.push_back({row, buffer});
        }
    stamp.mark_changed(changed);
    if (without_id.empty())
        return 1;

    const IdBlock ids =
        gu_app_manager->uf_get_form_ids(definition().update_table + "_SEQ", std::ssize(without_id));
    if (ids.isEmpty()) {
        report_after_transaction(
            [kind = sqlca.error, text = sqlca.SQLErrText] { show_database_error(kind, text); });
        return -1;
    }
    stamp.mark_created(without_id, ids);
    return 1;
}

int u_cm_dw::dberror(const DbError& error) {
    report_after_transaction([self = Ref(this), text = explain(error, transaction()),
                              record = GetRowIdFromRow(error.row, error.buffer)] {
        show_notice(text, Icon::Exclamation);
        if (self)
            self->show_record(record);
    });
    return 1;
}

} // namespace riri
