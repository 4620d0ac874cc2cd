#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/datawindow/definition.h"

#include <gmock/gmock.h>

namespace riri {

/// A column's texts from the first row of a buffer to the last, parted by blanks.
inline QString texts(const DataStore& store, const ColumnRef& column, Buffer buffer = Buffer::Primary) {
    QStringList all;
    for (Row row = 1; row <= store.row_count(buffer); ++row)
        all << store.GetItem(row, column, buffer).text();
    return all.join(' ');
}

/// Writes down its events, and lets a test supply their scripts.
class WatchedStore : public DataStore {
public:
    using DataStore::DataStore;

    /// What happened since the last call, parted by "; ".
    QString heard() { return std::exchange(events_, {}).join("; "); }

    /// By the event's name.
    std::map<QString, std::function<int()>> scripts;
    DbError last_error;

    void rowfocuschanged(Row row) override { note("rowfocuschanged", {row}); }
    int rowfocuschanging(Row from, Row to) override { return note("rowfocuschanging", {from, to}); }
    int itemchanged(Row row, const QString& column, const QString& data) override {
        return note("itemchanged", {row, column, data});
    }
    int itemerror(Row row, const QString& column, const QString& data) override {
        return note("itemerror", {row, column, data});
    }
    void itemfocuschanged(Row row, const QString& column) override {
        note("itemfocuschanged", {row, column});
    }
    int retrievestart() override { return note("retrievestart"); }
    int retrieverow(Row) override { return run("retrieverow"); }
    void retrieveend(Row count) override { note("retrieveend", {count}); }
    int updatestart() override { return run("updatestart"); }
    int dberror(const DbError& error) override {
        last_error = error;
        return note("dberror");
    }

protected:
    void show_message(const QString&, const QString&) override { note("message"); }

private:
    int note(const QString& event, std::initializer_list<Value> arguments = {}) {
        events_ << event;
        for (const Value& argument : arguments)
            events_.back() += ' ' + argument.text();
        return run(event);
    }
    int run(const QString& event) {
        const auto found = scripts.find(event);
        // A copy, since a script may destroy this store.
        return found == scripts.end() ? 0 : std::function(found->second)();
    }

    QStringList events_;
};

} // namespace riri
