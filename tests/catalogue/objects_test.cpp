// Checks every stored DataWindow object of every library against the schema and against the other objects.

#include "company/company.h"
#include "runtime/datawindow/datastore.h"
#include "runtime/datawindow/definition_store.h"

#include <gmock/gmock.h>

namespace riri {
namespace {

/// Collects what is wrong with one object.
class ObjectCheck {
public:
    // Each check runs here, so faults is complete as soon as the object is built. The store takes
    // the definition first because the sort and the expressions are tested against that store. A
    // failed check does not stop the later ones, so one object can report several faults.
    ObjectCheck(const Definition& definition, Transaction& database) : definition_(definition) {
        require(store_.Create(definition) == 1, "no DataStore takes it");
        check_select(database);
        check_update(database);
        check_ordering();
        for (const dw::Column& column : definition.columns)
            check_expression(column.name, column.validation);
        for (const dw::Object& object : definition.objects)
            check_object(object);
    }

    QStringList faults;

private:
    bool require(bool holds, const QString& fault) {
        if (!holds)
            faults << fault;
        return holds;
    }

    void check_select(Transaction& database) {
        if (definition_.select.isEmpty())
            return;
        // A cross-tab's SELECT fills its source columns, from which its own are built; the columns that an
        // update only writes are not read.
        const auto filled = static_cast<std::size_t>(
            definition_.crosstab ? std::ssize(definition_.crosstab->source)
                                 : std::ranges::count_if(definition_.columns, &dw::Column::retrieved));
        // With five columns of which one is only written, a SELECT that returns five columns is a
        // fault, for four are filled.
        const auto columns = database.describe(definition_.select);
        if (require(columns.has_value(), "its SELECT is refused: " + database.SQLErrText))
            require(columns->size() == filled,
                    QString("it selects %1 columns into %2").arg(columns->size()).arg(filled));
    }

    void check_update(Transaction& database) {
        if (definition_.update_table.isEmpty())
            return;
        require(std::ranges::any_of(definition_.columns, &dw::Column::key), "it updates without a key");
        // Key columns are asked for even when they are not updatable, so a key that the table
        // lacks is found too. With the field names row_id and name on cd_org_unit, the statement
        // is SELECT row_id, name FROM cd_org_unit.
        QStringList fields;
        for (const dw::Column& column : definition_.columns)
            if (column.updatable || column.key)
                fields << column.field_name();
        const auto columns =
            database.describe("SELECT " + fields.join(", ") + " FROM " + definition_.update_table);
        require(columns.has_value(), "it updates what is not there: " + database.SQLErrText);
    }

    // An empty sort goes to SetSort as well and has to be accepted there, whereas an empty filter
    // or group expression is passed over.
    void check_ordering() {
        require(store_.SetSort(definition_.sort) == 1, "bad sort: " + definition_.sort);
        check_expression("filter", definition_.filter);
        for (const dw::Group& group : definition_.groups)
            for (const QString& by : group.by)
                check_expression("group", by);
    }

    void check_expression(const QString& owner, const QString& text) {
        if (text.isEmpty())
            return;
        // The text is compiled against the object's own store. The three-part arg fills its places
        // in one pass, so a %1 within the expression stays as it is.
        const Expression expression = store_.compile(text);
        require(expression.is_valid(), QString("%1: %2 in %3").arg(owner, expression.error(), text));
    }

    void check_object(const dw::Object& object) {
        check_expression(object.name, object.expression);
        for (const QString& text : object.expressions | std::views::values)
            check_expression(object.name, text);
        for (const QString& text : object.arguments)
            check_expression(object.name, text);
        if (object.kind == dw::Object::Kind::Report && !object.data_object.isEmpty())
            check_nested_report(object);
        if (object.edit.style == dw::Edit::Style::DropDownDataWindow && !object.edit.list_object.isEmpty())
            check_drop_down(object);
    }

    // The arguments are counted only if the object passes some: two passed to a report that
    // declares three is a fault, none passed is not.
    void check_nested_report(const dw::Object& object) {
        const auto [report, error] = stored_definition(object.data_object);
        if (require(report.has_value(), object.name + ": " + error) && !object.arguments.isEmpty())
            require(std::ssize(report->arguments) == object.arguments.size(),
                    object.name + " passes the wrong number of arguments");
    }

    void check_drop_down(const dw::Object& object) {
        const auto [list, error] = stored_definition(object.edit.list_object);
        if (!require(list.has_value(), object.name + ": " + error))
            return;
        // Either a column or another object of that name will do. An empty name is looked up too.
        for (const QString& column : {object.edit.data_column, object.edit.display_column})
            require(list->column_number(column) > 0 || list->object(column),
                    QString("%1: %2 has no column %3").arg(object.name, object.edit.list_object, column));
    }

    // Held by reference, so the definition has to outlive the check.
    const Definition& definition_;
    DataStore store_;
};

TEST(StoredObjects, FitTheSchemaAndFindWhatTheyName) {
    TestDatabase db{empty_company()};
    const QStringList names = stored_definition_names();
    // Without one known name an empty list would pass, as the loop would check nothing.
    ASSERT_THAT(names, testing::Contains("d_cm_status_bar"));
    for (const QString& name : names) {
        // Both arms of the conditional below give a list of their own, which the loop keeps after
        // the ObjectCheck is gone. A definition that cannot be had counts as one fault, its error.
        const auto [definition, error] = stored_definition(name);
        for (const QString& fault :
             definition ? ObjectCheck(*definition, db.connection()).faults : QStringList(error))
            ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString();
    }
}

} // namespace
} // namespace riri
