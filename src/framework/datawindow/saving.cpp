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
/// thousands of new rows, so each column is written to all of them at once.
class Stamp {
public:
    explicit Stamp(DataStore& data) : data_(data) {}

    bool lacks_id(RowPlace place) const {
        return id_ > 0 && data_.GetItem(place.row, id_, place.buffer).is_empty();
    }

    /// The rows take the ids in their order.
    void mark_created(std::span<const RowPlace> places, const IdBlock& ids) {
        const Value first_version = 0;
        for (std::size_t start = 0; start < places.size(); start += rows_at_once) {
            const auto part = places.subspan(start, std::min(rows_at_once, places.size() - start));
            std::vector<Value> given;
            given.reserve(part.size());
            for (std::size_t index = start; index < start + part.size(); ++index)
                given.push_back(ids[qsizetype(index)]);
            set(part, id_, given);
            set(part, created_, {&today_, 1});
            set(part, created_by_, {&user_, 1});
            mark(part, {&first_version, 1});
        }
    }

    /// Counts from the stored version, so that a save that is sent again still raises it by one. A row
    /// that has none gets one, or it would never show that another clerk has changed it.
    void mark_changed(std::span<const RowPlace> places) {
        for (std::size_t start = 0; start < places.size(); start += rows_at_once) {
            const auto part = places.subspan(start, std::min(rows_at_once, places.size() - start));
            std::vector<Value> versions;
            versions.reserve(part.size());
            for (const RowPlace place : part) {
                const Value stored =
                    version_ > 0 ? data_.original_item(place.row, version_, place.buffer) : Value();
                versions.push_back(stored.is_null() ? Value(1) : stored + 1);
            }
            mark(part, versions);
        }
    }

    void erase(RowPlace place) {
        const Value nothing;
        for (const int column : {id_, created_, created_by_, updated_, updated_by_, version_})
            set({&place, 1}, column, {&nothing, 1});
    }

private:
    void mark(std::span<const RowPlace> places, std::span<const Value> versions) {
        set(places, updated_, {&today_, 1});
        set(places, updated_by_, {&user_, 1});
        set(places, version_, versions);
    }

    /// One value for all the places, or one for each.
    void set(std::span<const RowPlace> places, int column, std::span<const Value> values) {
        for (std::size_t start = 0; start < places.size();) {
            const Buffer buffer = places[start].buffer;
            std::vector<Row> rows;
            std::size_t end = start;
            for (; end < places.size() && places[end].buffer == buffer; ++end)
                rows.push_back(places[end].row);
            data_.set_items(rows, column, values.size() == 1 ? values : values.subspan(start, end - start),
                            buffer);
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
    const Value today_ = gu_app_manager->uf_get_sysdate();
    const Value user_ = gu_app_manager->is_user_id;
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
