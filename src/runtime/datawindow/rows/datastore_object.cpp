// The DataStore's object, its children and copies, and its dealings with the database.

#include "runtime/datawindow/definition_store.h"
#include "runtime/datawindow/definition_text.h"
#include "runtime/datawindow/properties.h"
#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/datawindow/rows/change_writer.h"
#include "runtime/datawindow/rows/ordering.h"
#include "runtime/datawindow/rows/store_core.h"

#include <QDebug>

namespace riri {

// Holds what `become` needs to rebuild a store: the object, its rows, the retrieval arguments and
// the state of the children. The transaction, the selection and the focus are not part of it.
struct FullState::Content {
    QString data_object;
    Definition definition;
    dw::RowSet rows;
    std::vector<Value> arguments;
    dw::Children::State children;
};

namespace {

// The answer from the updatestart event that stops Update before anything is written.
constexpr int refuse_update = 1;

// Puts a definition, or none, into the core and arranges any rows that are there straight after
// the load, sorting before filtering. The move is announced even without rows, because the earlier
// ones are gone.
void start_with(StoreCore& core, QString name, std::optional<Definition> definition) {
    core.load(std::move(name), std::move(definition));
    if (core.rows().count() > 0) {
        dw::sort_rows(core);
        dw::filter_rows(core);
    }
    core.rows_moved();
}

/// The "coltype" of a computed field, which only its compiled expression knows.
std::optional<QString> computed_type(StoreCore& core, const QString& property) {
    static const QString suffix = ".coltype";
    // Only names ending in the suffix are looked up: "total.coltype" is cut to "total" before the
    // slot is sought. Everything else ends in nullopt, meaning no answer from here.
    const auto slot =
        property.endsWith(suffix) ? core.formulas.slot(property.chopped(suffix.size())) : std::nullopt;
    if (!slot)
        return std::nullopt;
    // Several types share a name: booleans count as numbers and plain dates as datetime. Whatever
    // is not listed is described as text of 255 characters.
    switch (slot->type) {
    case ExpressionType::Number:
    case ExpressionType::Boolean:
        return "number";
    case ExpressionType::Date:
    case ExpressionType::DateTime:
        return "datetime";
    case ExpressionType::Time:
        return "time";
    default:
        return "char(255)";
    }
}

} // namespace

// The core is shared so that a method can hold its own reference through a call that may end the
// DataStore.
DataStore::DataStore() : core_(std::make_shared<StoreCore>(*this)) {}

DataStore::DataStore(const QString& data_object) : DataStore() {
    SetDataObject(data_object);
}

DataStore::~DataStore() {
    // The core may outlive this object while such a method is still running, so it has to be told
    // that its store is gone.
    core_->store_destroyed();
}

int DataStore::SetDataObject(const QString& name) {
    // An empty name is not looked up. It unloads the present object and returns -1.
    DefinitionResult found = name.isEmpty() ? DefinitionResult() : stored_definition(name);
    if (!found.error.isEmpty())
        qWarning().noquote() << found.error;
    const int result = found.definition ? 1 : -1;
    // Runs on failure too, so a name that cannot be loaded leaves the store without an object
    // instead of keeping the old one.
    start_with(*core_, name, std::move(found.definition));
    return result;
}

const QString& DataStore::DataObject() const {
    return core_->data_object;
}

// Text that does not parse returns -1 and leaves the present object in place, unlike a failed
// SetDataObject. The error is written on success as well, which clears what the caller's string
// held.
int DataStore::Create(const QString& syntax, QString* error) {
    DefinitionResult parsed = parse_definition_text(syntax);
    if (error)
        *error = parsed.error;
    return parsed.definition ? Create(*std::move(parsed.definition)) : -1;
}

int DataStore::Create(Definition definition) {
    // The data object's name is kept. It is passed by value, so the core can replace its own copy
    // during the load.
    start_with(*core_, core_->data_object, std::move(definition));
    return 1;
}

bool DataStore::has_object() const {
    return core_->has_object;
}

const Definition& DataStore::definition() const {
    return core_->definition;
}

void DataStore::modify(const std::function<void(Definition&)>& change) {
    if (!has_object())
        return;
    change(core_->definition);
    // The callback may have changed anything, so the structure is reported as changed without
    // looking.
    core_->definition_changed(true);
}

QString DataStore::Describe(const QString& request) const {
    if (!has_object())
        return "!";
    return dw::describe(definition(), request,
                        {.evaluate =
                             [this](const QString& text, std::int64_t row) {
                                 // Describe counts rows in 64 bits. A number that does not fit a
                                 // Row becomes 0 instead of being cut to some other row.
                                 return Evaluate(text, std::in_range<Row>(row) ? static_cast<Row>(row) : 0);
                             },
                         .get = [this](const QString& name) { return computed_type(*core_, name); }});
}

QString DataStore::Modify(const QString& assignments) {
    if (!has_object())
        return "There is no DataWindow object.";
    const dw::Modified result =
        dw::modify(core_->definition, assignments,
                   {.accepts = [this](const QString& text) { return compile(text).is_valid(); }});
    // Reported even when an error is returned, with the structure flag telling the core how far
    // the change reaches.
    core_->definition_changed(result.structure_changed);
    return result.error;
}

QString DataStore::GetSQLSelect() const {
    return definition().select;
}

int DataStore::SetSQLSelect(const QString& select) {
    if (!has_object() || select.trimmed().isEmpty())
        return -1;
    core_->definition.select = select;
    return 1;
}

int DataStore::column_count() const {
    return static_cast<int>(definition().columns.size());
}

int DataStore::column_number(const ColumnRef& column) const {
    return core_->column_number(column);
}

QString DataStore::column_name(const ColumnRef& column) const {
    const int number = column_number(column);
    return number > 0 ? definition().columns[number - 1].name : QString();
}

int DataStore::SetTransObject(Transaction& transaction) {
    // Only the address is kept, so the transaction must outlive its use here. It is kept even when
    // there is no object and the result is -1.
    core_->transaction = &transaction;
    return has_object() ? 1 : -1;
}

Transaction& DataStore::transaction() const {
    return *core_->transaction;
}

Row DataStore::Retrieve(std::vector<Value> arguments) {
    return core_->retrieve(std::move(arguments));
}

const std::vector<Value>& DataStore::retrieval_arguments() const {
    return core_->arguments;
}

// Pending entries are accepted first so that their text is among the changes written. Then the
// updatestart event may refuse, and only after that does the writer run.
int DataStore::Update(bool accept_text, bool reset_flags) {
    // Accepting entries and raising events can run code that destroys this DataStore, so the later
    // steps go through this reference.
    const auto core = core_;
    if (!core->has_object || (accept_text && !core->accept_entries()) ||
        core->store().raise_updatestart() == refuse_update)
        return -1;
    if (auto error = dw::ChangeWriter(*core).write()) {
        core->report_error(*std::move(error));
        return -1;
    }
    // Without reset_flags the caller has to call ResetUpdate later, or the rows still count as
    // modified. After a failed write this line is not reached.
    return reset_flags ? core->store().ResetUpdate() : 1;
}

int DataStore::ShareData(DataStore& secondary) {
    if (!has_object() || !secondary.has_object() || !dw::columns_match(definition(), secondary.definition()))
        return -1;
    // Stores that already share are left alone and count as success. Otherwise only the secondary
    // gives up its rows and is told of it.
    if (!shares_rows_with(secondary)) {
        secondary.core_->share_rows_of(*core_);
        secondary.core_->rows_replaced();
    }
    return 1;
}

int DataStore::ShareDataOff() {
    if (!has_object())
        return -1;
    // The list of sharers includes this store, so a size of 1 means that its rows are already its
    // own.
    if (core_->sharers().size() > 1) {
        core_->take_own_rows();
        core_->rows_replaced();
    }
    return 1;
}

bool DataStore::shares_rows_with(const DataStore& other) const {
    // Stores that share rows have one list of sharers between them, so comparing addresses is
    // enough.
    return &core_->sharers() == &other.core_->sharers();
}

DataStore* DataStore::GetChild(const ColumnRef& column) const {
    const dw::Object* object = core_->object(column);
    if (!object)
        return nullptr;
    // A report column can have one report for each row and this gives the first; nested_report
    // picks one by row. Any other object gives its list.
    return object->kind == dw::Object::Kind::Report ? core_->children.first_report(*object)
                                                    : core_->children.list(*object);
}

DataStore* DataStore::filled_child(const ColumnRef& column) const {
    DataStore* child = GetChild(column);
    // The call is made for its effect on the child alone, and its result is dropped.
    if (child)
        child->core_->rows();
    return child;
}

DataStore* DataStore::nested_report(const QString& name, Row row) const {
    const dw::Object* object = core_->object(name);
    return object && object->kind == dw::Object::Kind::Report ? core_->children.report(*object, row)
                                                              : nullptr;
}

// Copies everything, so later changes to the store do not reach the state. Without an object the
// state stays empty, and SetFullState answers -1 to it.
FullState DataStore::GetFullState() const {
    FullState state;
    if (has_object())
        state.content_ = std::make_shared<FullState::Content>(DataObject(), definition(), core_->rows(),
                                                              core_->arguments, core_->children.state());
    return state;
}

int DataStore::SetFullState(const FullState& state) {
    return state.is_empty() ? -1 : become(*state.content_);
}

int DataStore::SetFullState(FullState&& state) {
    // The content may be moved out only by its sole owner, since another FullState sharing it
    // would be left gutted. An empty state has a count of 0 and also goes to the copying overload,
    // which refuses it.
    if (state.content_.use_count() != 1)
        return SetFullState(std::as_const(state));
    const std::shared_ptr<FullState::Content> content = std::exchange(state.content_, nullptr);
    return become(std::move(*content));
}

// The rows come in the order and buffers they were saved in, so they are not sorted or filtered
// again as in start_with. Arguments and children follow the load, and the move is announced once
// all of it is in place.
int DataStore::become(FullState::Content content) {
    core_->load(std::move(content.data_object), std::move(content.definition), std::move(content.rows));
    core_->arguments = std::move(content.arguments);
    core_->children.set_state(content.children);
    core_->rows_moved();
    return 1;
}

} // namespace riri
