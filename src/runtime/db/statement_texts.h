#pragma once

#include "runtime/db/driver.h"

/// The statements that this library makes of an insertion. Private to it.
namespace riri::db {

/// How the places of an INSERT's values are marked.
enum class Marks {
    /// ":v1", ":v2" and on, as in a statement of ours.
    Named,
    /// "?", for a statement that the driver binds by position.
    Positional,
};

/// The INSERT of `rows` rows of the insertion's columns.
QString insert_text(const QString& table, const QStringList& columns, qsizetype rows = 1,
                    Marks marks = Marks::Named);
/// The COPY that takes rows of the insertion's columns in the binary form.
QString copy_text(const SqlInsertion& into);
/// The one savepoint of a batch.
QString savepoint_text(SavepointStep step);
/// A SELECT of the insertion's columns that reads no row: its result tells their types.
QString column_probe_text(const SqlInsertion& into);

} // namespace riri::db
