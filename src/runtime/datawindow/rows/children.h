#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/datawindow/definition.h"

#include <map>

namespace riri::dw {

/// The stores within a store: the lists of its drop-down columns, and its nested reports.
class Children {
public:
    /// A list belongs to a column, however often that is placed, and is named by its object.
    using ListKey = std::pair<int, QString>;

    struct ReportState {
        QString name;
        std::vector<Value> asked_with;
        FullState state;
    };
    struct State {
        std::map<ListKey, FullState> lists;
        std::vector<ReportState> reports;
    };

    explicit Children(StoreCore& core);
    ~Children();

    /// Null unless the object is a drop-down DataWindow whose list exists.
    DataStore* list(const Object& column);
    /// What the object's list or code table shows for a value, if it has that value.
    std::optional<QString> label(const Object& column, const Value& value);
    /// All that the object's list or code table can show, in no order.
    QStringList labels(const Object& column);

    /// The store that shows the first row's report, whether or not it has been retrieved.
    DataStore* first_report(const Object& report);
    /// Rows that give a report the same arguments see the same store.
    DataStore* report(const Object& report, Row row);
    /// Reads them all now, so that a failure shows at once and a copy needs no database.
    [[nodiscard]] bool retrieve_reports();
    /// Drops the rows of every report, which then stay empty until the next `retrieve_reports`.
    void empty_reports();

    State state() const;
    void set_state(const State& state);
    void clear();

private:
    class List;
    class Report;

    List* list_of(const ListKey& key);
    Report* report_for(const Object& report, Row row);

    StoreCore& core_;
    std::map<ListKey, std::unique_ptr<List>> lists_;
    std::map<QString, std::vector<std::unique_ptr<Report>>> reports_;
};

} // namespace riri::dw
