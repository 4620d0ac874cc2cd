/*
 * Keeps the stores that hang on a parent store: the lists behind drop-down columns and the nested
 * reports. Both are made on first use and kept in maps, lists by column and list object, reports
 * by object name with one store for each set of arguments. Lists turn codes into labels through a
 * cached map, while `report_for` finds or retrieves the report that a parent row calls for.
 * `retrieve_reports` makes the reports stale and fetches them anew, and `state` and `set_state`
 * carry loaded children from one holder to another.
 */
#include "runtime/datawindow/rows/children.h"

#include "runtime/datawindow/rows/store_core.h"

#include <QDebug>

namespace riri::dw {

namespace {

/// Lets a number find its entry in a list of texts, and 1.00 find 1.
QString code_of(const Value& value) {
    return value.kind() == Value::Kind::Decimal ? value.decimal().normalized().to_string() : value.text();
}

} // namespace

/// A drop-down's rows, with a map from codes to labels that lasts until they change.
class Children::List : public DataStore {
public:
    List(StoreCore& parent, const QString& name) : DataStore(name), parent_(parent) {
        SetTransObject(*parent.transaction);
        // `state` takes a list with this still set as not loaded and leaves it out.
        StoreCore::of(*this).retrieves_on_first_use = true;
    }

    std::optional<QString> label(const Edit& edit, const Value& value) {
        const QHash<QString, QString>& labels = labels_for(edit);
        const auto found = labels.constFind(code_of(value));
        return found == labels.cend() ? std::nullopt : std::optional(*found);
    }

    // In the order of the hash, not of the rows, and with one label for each code.
    QStringList labels(const Edit& edit) { return labels_for(edit).values(); }

protected:
    // The map is dropped before the parent is told, so that labels it asks for are read from the
    // new rows.
    void rows_changed() override {
        labels_.reset();
        parent_.show_rows();
    }
    void definition_changed() override { labels_.reset(); }
    // A list is often first needed while its parent is being painted, where no message box may open.
    void show_message(const QString&, const QString& text) override { qWarning() << DataObject() << text; }

private:
    const QHash<QString, QString>& labels_for(const Edit& edit) {
        // The map serves one pair of columns at a time. An edit that names another pair has it
        // read again.
        if (!labels_ || data_column_ != edit.data_column || display_column_ != edit.display_column) {
            data_column_ = edit.data_column;
            display_column_ = edit.display_column;
            labels_ = read_labels();
        }
        return *labels_;
    }

    QHash<QString, QString> read_labels() {
        StoreCore& core = StoreCore::of(*this);
        const auto data = core.formulas.slot(data_column_);
        const auto display = core.formulas.slot(display_column_);
        QHash<QString, QString> labels;
        // An unknown column gives an empty map, which is kept like any other until the rows or the
        // definition change.
        if (!data || !display)
            return labels;
        // From the back, so that the first of two equal codes wins, and a shown row over a hidden one.
        for (const Buffer buffer : {Buffer::Filter, Buffer::Primary}) {
            const RowsView rows(core, core.rows().in(buffer));
            // `insert` overwrites: with code A in rows 1 and 3, row 3 goes in first and row 1 then
            // replaces its label.
            for (Row row = rows.row_count(); row >= 1; --row)
                labels.insert(code_of(rows.value(data->id, row)), rows.value(display->id, row).text());
        }
        return labels;
    }

    StoreCore& parent_;
    QString data_column_;
    QString display_column_;
    // Unset means still to be read; an empty map is a valid answer.
    std::optional<QHash<QString, QString>> labels_;
};

/// A nested report, whose database errors are its parent's.
class Children::Report : public DataStore {
public:
    enum class Contents { Stale, Retrieved, Failed };

    Report(StoreCore& parent, const QString& name) : DataStore(name), parent_(parent) {}

    void retrieve_for(std::vector<Value> arguments) {
        // Copied before `arguments` is moved away, as `report_for` compares later requests with
        // it.
        asked_with = arguments;
        SetTransObject(*parent_.transaction);
        // Set before `Retrieve`, so that a call that comes back to `report_for` meanwhile finds
        // the report by its arguments and does not retrieve it a second time.
        contents = Contents::Retrieved;
        if (Retrieve(std::move(arguments)) < 0)
            contents = Contents::Failed;
    }
    int dberror(const DbError& error) override {
        // Kept until `retrieve_reports` hands it to the parent.
        failure = error;
        return 1;
    }

    Contents contents = Contents::Stale;
    std::vector<Value> asked_with;
    DbError failure;

protected:
    void rows_changed() override { parent_.show_rows(); }

private:
    StoreCore& parent_;
};

Children::Children(StoreCore& core) : core_(core) {}
Children::~Children() = default;

// A list whose object could not be had stays in the map and is answered as null, without another
// attempt until `clear`.
Children::List* Children::list_of(const ListKey& key) {
    auto& list = lists_[key];
    if (!list)
        list = std::make_unique<List>(core_, key.second);
    return list->has_object() ? list.get() : nullptr;
}

DataStore* Children::list(const Object& column) {
    if (column.kind != Object::Kind::Column || column.edit.style != Edit::Style::DropDownDataWindow)
        return nullptr;
    // Objects that show the same column with the same list share one store and its rows.
    return list_of({column.column, column.edit.list_object});
}

// A list store goes before the fixed codes, which are used only where there is none. Nothing is
// answered for a null value or an unknown code.
std::optional<QString> Children::label(const Object& column, const Value& value) {
    if (value.is_null())
        return std::nullopt;
    // The cast holds because `list` hands out nothing but what `list_of` made.
    if (auto* entries = static_cast<List*>(list(column)))
        return entries->label(column.edit, value);
    if (column.edit.codes.empty())
        return std::nullopt;
    const auto code = std::ranges::find(column.edit.codes, code_of(value), &Code::data);
    return code == column.edit.codes.end() ? std::nullopt : std::optional(code->display);
}

QStringList Children::labels(const Object& column) {
    if (auto* entries = static_cast<List*>(list(column)))
        return entries->labels(column.edit);
    QStringList shown;
    for (const Code& code : column.edit.codes)
        shown << code.display;
    return shown;
}

// Makes the first store of a report without retrieving it. From then on the vector for that name
// is never empty, which `retrieve_reports` relies on.
DataStore* Children::first_report(const Object& report) {
    auto& stores = reports_[report.name];
    if (stores.empty())
        stores.push_back(std::make_unique<Report>(core_, report.data_object));
    return stores.front()->has_object() ? stores.front().get() : nullptr;
}

// Parent rows with equal arguments share a store: rows with the arguments 7, 8 and 7 need two
// stores and two retrievals.
Children::Report* Children::report_for(const Object& report, Row row) {
    if (!first_report(report))
        return nullptr;
    std::vector<Value> arguments;
    for (const QString& argument : report.arguments)
        arguments.push_back(core_.formulas.remembered(argument).evaluate(RowsView(core_), row));
    // A report that names no arguments is retrieved with the parent's own.
    if (report.arguments.isEmpty())
        arguments = core_.arguments;

    auto& stores = reports_[report.name];
    // A stale store is free to take any arguments. A failed one matches by its arguments like a
    // retrieved one, and so is not asked again for each row or painting.
    const auto found = std::ranges::find_if(stores, [&](const auto& store) {
        return store->contents == Report::Contents::Stale || store->asked_with == arguments;
    });
    Report& store = found != stores.end()
                        ? **found
                        : *stores.emplace_back(std::make_unique<Report>(core_, report.data_object));
    if (store.contents == Report::Contents::Stale)
        store.retrieve_for(std::move(arguments));
    return &store;
}

DataStore* Children::report(const Object& report, Row row) {
    return report_for(report, row);
}

bool Children::retrieve_reports() {
    for (auto& [name, stores] : reports_) {
        // One store of each report is kept for reuse, the others go, and pointers to them with
        // them.
        stores.resize(1);
        // A report without a SELECT has nothing to fetch its rows from again, so they are left in
        // place.
        if (!stores.front()->definition().select.isEmpty())
            stores.front()->Reset();
        stores.front()->contents = Report::Contents::Stale;
    }
    for (const Object& object : core_.definition.objects) {
        if (object.kind != Object::Kind::Report)
            continue;
        // A report outside the bands that follow the rows is retrieved once, for row 1.
        const Row rows = object.band.follows_rows() ? core_.rows().count() : 1;
        for (Row row = 1; row <= rows; ++row) {
            if (const Report* store = report_for(object, row);
                store && store->contents == Report::Contents::Failed) {
                // The first failure ends the run; reports after it stay as they are.
                core_.report_error(store->failure);
                return false;
            }
        }
    }
    return true;
}

// Arguments and contents marks stay, so an emptied report still answers for its arguments and is
// not fetched until it is made stale again.
void Children::empty_reports() {
    for (auto& [name, stores] : reports_)
        for (const auto& store : stores)
            store->Reset();
}

// Lists that nobody has used and reports that are stale or failed are left out.
Children::State Children::state() const {
    State state;
    for (const auto& [key, list] : lists_)
        if (!StoreCore::of(*list).retrieves_on_first_use)
            state.lists[key] = list->GetFullState();
    for (const auto& [name, stores] : reports_)
        for (const auto& store : stores)
            if (store->contents == Report::Contents::Retrieved)
                state.reports.push_back({name, store->asked_with, store->GetFullState()});
    return state;
}

void Children::set_state(const State& state) {
    for (const auto& [key, rows] : state.lists)
        if (List* list = list_of(key))
            list->SetFullState(rows);
    for (const ReportState& report : state.reports) {
        // Added behind any stores already there, which `report_for` would find first for the same
        // arguments.
        Report& store = *reports_[report.name].emplace_back(std::make_unique<Report>(core_, QString()));
        store.SetFullState(report.state);
        store.asked_with = report.asked_with;
        // Marks the rows as fetched, so that the next request with these arguments does not go to
        // the database.
        store.contents = Report::Contents::Retrieved;
    }
}

// Destroys the stores, so pointers answered by `list`, `first_report` or `report` must not be used
// afterwards.
void Children::clear() {
    lists_.clear();
    reports_.clear();
}

} // namespace riri::dw
