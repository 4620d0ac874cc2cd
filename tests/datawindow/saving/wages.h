/*
 * Gives tests a store already filled with rows '1' to '3' of U1, where `add` puts a row into the
 * store and `stored` reads the database, so that the two can be compared around a save.
 */
#pragma once

#include "database/test_database.h"
#include "watched_store.h"

namespace riri {

/// A store on a small table, with the three rows of unit U1 retrieved.
struct Wages : testing::Test {
    Wages() {
        db.execute(R"(
            CREATE TABLE unit (id VARCHAR(2), name VARCHAR(20));
            CREATE TABLE wage (row_id VARCHAR(15) NOT NULL PRIMARY KEY, unit VARCHAR(2), name VARCHAR(20) UNIQUE,
                               pay NUMERIC(12,2), paid TIMESTAMP, modification_num INTEGER);
            INSERT INTO unit VALUES ('U1', '一厂'), ('U2', '二厂');
            INSERT INTO wage VALUES ('1', 'U1', 'a', 10.5, '2011-03-01 00:00:00', 0), ('2', 'U1', 'b', 20, NULL, NULL),
                                    ('3', 'U1', 'c', 30, NULL, 0), ('4', 'U2', 'd', 40, NULL, 0))");
        db.connect(sqlca);
        wages.Retrieve("U1");
        // Throws away the events of the retrieval, so that a test's first heard() starts with what
        // the test itself did.
        wages.heard();
    }

    Row add(const QString& id, const QString& name) {
        const Row row = wages.InsertRow();
        wages.SetItem(row, "row_id", id);
        wages.SetItem(row, "name", name);
        return row;
    }
    QString stored(const QString& columns = "row_id, name") {
        return db.lines("SELECT " + columns + " FROM wage WHERE unit = 'U1' ORDER BY row_id").join(' ');
    }

    // Declared before the store, so that it is destroyed after it.
    TestDatabase db;
    WatchedStore wages{"d_wage"};
};

} // namespace riri
