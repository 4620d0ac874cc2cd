/*
 * Keeps one DataStore per lookup list in a registry, so that windows can share its rows instead of
 * each reading their own. A list must be registered with uf_add_datastore before it can be
 * refreshed, shared or filtered; registering reads nothing, so rows come with a later retrieve or
 * copy. Methods that are given a list's name find it through uf_find_datastore, so a refresh or
 * filter acts on the very store that the windows share.
 */
#include "base/shared_data/share_datastore.h"

#include "base/connection/connection_file.h"
#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/window.h"

namespace riri {

std::unique_ptr<u_cm_share_datastore> gu_share_datastore;

// The local connection is tried only when it is wanted; if it fails, the flag is false and the
// lists read through sqlca. The transaction is declared before the flag, so it is already
// constructed when it is connected here.
u_cm_share_datastore::u_cm_share_datastore()
    : ib_fromodbc(wants_local_codes() && connect_local_codes(itr_cd_odbc)) {}

int u_cm_share_datastore::uf_add_datastore(const QString& data_object, bool retrieve) {
    if (!uf_find_datastore(data_object)) {
        const QString name = data_object.toLower();
        auto store = std::make_unique<DataStore>(name);
        store->SetTransObject(ib_fromodbc ? itr_cd_odbc : sqlca);
        // Growth of the vector moves the unique_ptr, not the DataStore, so pointers from
        // uf_find_datastore stay valid.
        lists_.push_back({name, retrieve, std::move(store)});
    }
    return static_cast<int>(lists_.size());
}

DataStore* u_cm_share_datastore::uf_find_datastore(const QString& data_object) const {
    const auto list = std::ranges::find(lists_, data_object.toLower(), &SharedList::name);
    return list == lists_.end() ? nullptr : list->store.get();
}

void u_cm_share_datastore::uf_refresh_all() {
    show_hourglass();
    const Ref<Window> popup = OpenWithParm("w_cm_waiting", "正在检索共享数据，请等待...");
    uf_refresh_all_mute();
    if (popup)
        popup->Close();
}

void u_cm_share_datastore::uf_refresh_all_mute() {
    // By index: a window that shares a list hears of its new rows, and may register another.
    for (std::size_t index = 0; index < lists_.size(); ++index)
        if (lists_[index].refreshed_with_all)
            lists_[index].store->Retrieve();
}

void u_cm_share_datastore::uf_refresh_datastore(const QString& data_object) {
    uf_retrieve_count(data_object);
}

Row u_cm_share_datastore::uf_retrieve_count(const QString& data_object) {
    DataStore* list = uf_find_datastore(data_object);
    return list ? list->Retrieve() : 0;
}

int u_cm_share_datastore::uf_datawindow_share_data(DataStore& target, const QString& data_object) const {
    if (DataStore* list = uf_find_datastore(data_object))
        return list->ShareData(target);
    MessageBox("提示", "共享数据存储没有建立!");
    return -1;
}

int u_cm_share_datastore::uf_child_share_data(DataStore& target, const QString& column) const {
    DataStore* child = target.GetChild(column);
    return child ? uf_datawindow_share_data(*child, target.Describe(column + ".dddw.name")) : -1;
}

void u_cm_share_datastore::uf_filter_datastore(const QString& data_object, const QString& filter) {
    if (DataStore* list = uf_find_datastore(data_object)) {
        list->SetFilter(filter);
        list->Filter();
    }
}

bool u_cm_share_datastore::uf_add_filter_datastore(const QString& source, const QString& copy,
                                                   const QString& filter) {
    DataStore* from = uf_find_datastore(source);
    // SetFilter is tried last, so the earlier refusals leave the source's filter alone. Copying a
    // list onto itself is refused because Reset would empty it before its rows were copied.
    if (!from || from == uf_find_datastore(copy) || from->SetFilter(filter) != 1)
        return false;
    uf_add_datastore(copy, false);
    DataStore& to = *uf_find_datastore(copy);
    from->Filter();
    to.Reset();
    // After Filter the primary buffer holds just the rows that pass, so all of it is copied.
    from->RowsCopy(1, from->RowCount(), Buffer::Primary, to, 1);
    uf_filter_datastore(source, "");
    return true;
}

} // namespace riri
