/*
 * Builds the SQL of an insertion from table and column names, which go into the text just as they
 * are given.
 */
#include "runtime/db/statement_texts.h"

namespace riri::db {

QString insert_text(const QString& table, const QStringList& columns, qsizetype rows, Marks marks) {
    QStringList values;
    // Counts on across the rows, so that no name comes twice: two rows of two columns give "(:v1,
    // :v2), (:v3, :v4)".
    qsizetype place = 0;
    for (qsizetype row = 0; row < rows; ++row) {
        QStringList row_places;
        for (qsizetype column = 0; column < columns.size(); ++column)
            row_places << (marks == Marks::Named ? ":v" + QString::number(++place) : QString("?"));
        values << '(' + row_places.join(", ") + ')';
    }
    return "INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES " + values.join(", ");
}

QString copy_text(const SqlInsertion& into) {
    return "COPY " + into.table() + " (" + into.columns().join(", ") + ") FROM STDIN (FORMAT binary)";
}

QString savepoint_text(SavepointStep step) {
    switch (step) {
    case SavepointStep::Take:
        return "SAVEPOINT bulk";
    case SavepointStep::GoBack:
        // Going back undoes the work since the savepoint but leaves it standing, so it can be gone
        // back to again.
        return "ROLLBACK TO bulk";
    case SavepointStep::Release:
        break;
    }
    return "RELEASE bulk";
}

QString column_probe_text(const SqlInsertion& into) {
    return "SELECT " + into.columns().join(", ") + " FROM " + into.table() + " WHERE false";
}

} // namespace riri::db

namespace riri {

// The statement is made from the members, since the parameters are already moved from. Both must
// therefore be declared before `sql_`.
SqlInsertion::SqlInsertion(QString table, QStringList columns, std::vector<int> cells)
    : table_(std::move(table)), columns_(std::move(columns)), cells_(std::move(cells)),
      sql_(db::insert_text(table_, columns_)) {}

} // namespace riri
