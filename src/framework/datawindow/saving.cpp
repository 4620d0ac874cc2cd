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

/// Writes the key and the audit columns of one save, which all its rows share.
class Stamp {
public:
    explicit Stamp(DataStore& data) : data_(data) {}

    bool lacks_id(RowPlace place) const {
        return id_ > 0 && data_.GetItem(place.row, id_, place.buffer).is_empty();
    }

    void mark_created(RowPlace place, const QString& id) {
        set(place, id_, id);
        set(place, created_, today_);
        set(place, created_by_, user_);
        mark(place, 0);
    }

    /// Counts from the stored version, so that a save that is sent again still raises it by one. A row
    /// that has none gets one, or it would never show that another clerk has changed it.
    void mark_changed(RowPlace place) {
        const Value stored = version_ > 0 ? data_.original_item(place.row, version_, place.buffer) : Value();
        mark(place, stored.is_null() ? Value(1) : stored + 1);
    }

    void erase(RowPlace place) {
        for (const int column : {id_, created_, created_by_, updated_, updated_by_, version_})
            set(place, column, Value());
    }

private:
    void mark(RowPlace place, const Value& version) {
        set(place, updated_, today_);
        set(place, updated_by_, user_);
        set(place, version_, version);
    }
    void set(RowPlace place, int column, const Value& value) {
        data_.SetItem(place.row, column, value, place.buffer);
    }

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
    std::vector<RowPlace> without_id;
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
        for (Row row = 1; row <= row_count(buffer); ++row) {
            if (stamp.lacks_id({row, buffer}))
                without_id.push_back({row, buffer});
            else if (GetItemStatus(row, 0, buffer) == ItemStatus::DataModified)
                stamp.mark_changed({row, buffer});
        }
    if (without_id.empty())
        return 1;

    const IdBlock ids =
        gu_app_manager->uf_get_form_ids(definition().update_table + "_SEQ", std::ssize(without_id));
    if (ids.isEmpty()) {
        report_after_transaction(
            [kind = sqlca.error, text = sqlca.SQLErrText] { show_database_error(kind, text); });
        return -1;
    }
    for (qsizetype index = 0; const RowPlace place : without_id)
        stamp.mark_created(place, ids[index++]);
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
