#include "database/test_database.h"
#include "setup/row_writer.h"

#include <gmock/gmock.h>

namespace riri {
namespace {

TEST(RowWriters, ARecordGoesAfterTheRecordThatItNamesThoughAnEarlierRowOfAnotherTableHasItsId) {
    TestDatabase db;
    const QString audit =
        "created TIMESTAMP, created_by VARCHAR(15), last_upd TIMESTAMP, last_upd_by VARCHAR(15), "
        "modification_num INTEGER";
    db.execute("CREATE TABLE unit (row_id VARCHAR(15) PRIMARY KEY, " + audit +
               ");"
               "CREATE TABLE emp (row_id VARCHAR(15) PRIMARY KEY, unit_id VARCHAR(15) REFERENCES unit, " +
               audit + ")");
    Transaction clerk;
    db.connect(clerk);
    RowWriter writer(clerk, QDate(2026, 12, 1));

    // Each table draws its own ids, so that the second unit and the second employee share theirs.
    writer.add_record("emp", {{"unit_id", {}}});
    writer.add_record("unit", {});
    const QString unit = writer.add_record("unit", {});
    const QString employee = writer.add_record("emp", {{"unit_id", {}}});
    ASSERT_EQ(unit, employee);
    writer.add_record("emp", {{"unit_id", unit}});

    ASSERT_TRUE(writer.finish()) << clerk.SQLErrText.toStdString();
    EXPECT_EQ(db.count("emp WHERE unit_id = :unit", {{"unit", unit}}), 1);
}

} // namespace
} // namespace riri
