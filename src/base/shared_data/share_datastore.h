#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/db/transaction.h"

namespace riri {

/// The lookup lists, each read once for all the windows and drop-downs that share its rows. A list goes by
/// the name of its DataWindow object, in any case.
class u_cm_share_datastore {
public:
    /// Reads from the workstation's own code database if the connection file asks for it, else from `sqlca`.
    u_cm_share_datastore();

    /// Registers a list, once, without reading it; `retrieve` says whether the refreshes of all lists do.
    /// Answers the number of lists.
    int uf_add_datastore(const QString& data_object, bool retrieve = true);
    /// Null if it is not registered.
    DataStore* uf_find_datastore(const QString& data_object) const;

    /// Behind a please-wait popup.
    void uf_refresh_all();
    void uf_refresh_all_mute();
    void uf_refresh_datastore(const QString& data_object);
    /// Reads the list again: its rows, -1 for a failure, 0 if it is not registered.
    Row uf_retrieve_count(const QString& data_object);

    // These answer 1 or -1, and tell the user of a list that is not registered.

    int uf_datawindow_share_data(DataStore& target, const QString& data_object) const;
    /// Gives the drop-down of that column the list that it names.
    int uf_child_share_data(DataStore& target, const QString& column) const;

    /// Every window that shares the list sees the filter, until another is set.
    void uf_filter_datastore(const QString& data_object, const QString& filter);
    /// Fills the list `copy`, registering it if need be, with the rows of `source` that pass the filter, and
    /// leaves `source` unfiltered. False, with nothing changed, for a bad filter or source.
    bool uf_add_filter_datastore(const QString& source, const QString& copy, const QString& filter);

private:
    struct SharedList {
        QString name;
        bool refreshed_with_all;
        std::unique_ptr<DataStore> store;
    };

    Transaction itr_cd_odbc;
    bool ib_fromodbc;
    std::vector<SharedList> lists_;
};

/// Lives from the application's `open` to its `close`.
extern std::unique_ptr<u_cm_share_datastore> gu_share_datastore;

} // namespace riri
