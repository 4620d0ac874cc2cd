#pragma once

#include "database/test_database.h"

#include <gmock/gmock.h>

namespace riri {

/// A small table with a column of each type, and a clerk connected to it.
class PayTable : public testing::Test {
protected:
    PayTable() {
        db.execute(R"(
            CREATE TABLE unit (id VARCHAR(15) PRIMARY KEY);
            CREATE TABLE pay (id VARCHAR(15) NOT NULL PRIMARY KEY, unit_id VARCHAR(15) REFERENCES unit,
                              name VARCHAR(30), days INTEGER CHECK (days <= 31), amount NUMERIC(15,2),
                              paid TIMESTAMP, photo BYTEA))");
        db.connect(clerk);
    }

    static bool add(Transaction& transaction, const Value& id) {
        return transaction.execute("INSERT INTO pay (id) VALUES (:id)", {{"id", id}});
    }

    static bool on_sqlite() { return TestDatabase::dbms() == Dbms::SQLite; }

    TestDatabase db;
    Transaction clerk;
};

} // namespace riri
