#include "database/test_database.h"
#include "setup/row_writer.h"

#include <gmock/gmock.h>

namespace riri {
namespace {

/// Tables with the columns that every record gets, and a writer into them.
class Writing : public testing::Test {
protected:
    /// Each table, with its columns beyond the id and the audit columns.
    void make_tables(const std::vector<std::pair<QString, QString>>& tables) {
        QStringList statements;
        for (const auto& [name, columns] : tables)
            statements << "CREATE TABLE " + name +
                              " (row_id VARCHAR(15) PRIMARY KEY, created TIMESTAMP, created_by VARCHAR(15), "
                              "last_upd TIMESTAMP, last_upd_by VARCHAR(15), modification_num INTEGER" +
                              (columns.isEmpty() ? QString() : ", " + columns) + ")";
        db.execute(statements.join(";"));
        db.connect(clerk);
    }

    TestDatabase db;
    Transaction clerk;
    RowWriter writer{clerk, QDate(2026, 12, 1)};
};

using RowWriters = Writing;

TEST_F(RowWriters, ARecordGoesAfterTheRecordThatItNamesThoughAnEarlierRowOfAnotherTableHasItsId) {
    make_tables({{"unit", ""}, {"emp", "unit_id VARCHAR(15) REFERENCES unit"}});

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

TEST_F(RowWriters, TheRecordsOfATableGoTogetherThoughAWaitingRecordOfAnotherTableHasTheIdThatTheyName) {
    make_tables({{"unit", ""}, {"post", ""}, {"emp", "unit_id VARCHAR(15) REFERENCES unit"}});

    // The unit's id is also that of the first post, which waits after the first employee.
    const QString unit = writer.add_record("unit", {});
    for (int employee = 1; employee <= 5; ++employee) {
        writer.add_record("emp", {{"unit_id", unit}});
        writer.add_record("post", {});
    }

    ASSERT_TRUE(writer.finish()) << clerk.SQLErrText.toStdString();
    EXPECT_EQ(db.count("emp"), 5);
    EXPECT_EQ(writer.groups_sent(), 3);
}

/// An employee is written with the columns that he has, and his notes name him.
TEST_F(RowWriters, RecordsOfTheSameColumnsGoTogetherThoughTheColumnsOfTheRecordsThatTheyNameVary) {
    make_tables({{"unit", ""},
                 {"emp", "unit_id VARCHAR(15) REFERENCES unit, name VARCHAR(15)"},
                 {"note", "emp_id VARCHAR(15) REFERENCES emp"}});

    const QString unit = writer.add_record("unit", {});
    for (int employee = 1; employee <= 20; ++employee) {
        RowWriter::Fields fields = {{"unit_id", unit}};
        if (employee % 2 == 0)
            fields.push_back({"name", "张三"});
        writer.add_record("note", {{"emp_id", writer.add_record("emp", std::move(fields))}});
    }

    ASSERT_TRUE(writer.finish()) << clerk.SQLErrText.toStdString();
    EXPECT_EQ(db.count("note"), 20);
    // The first note of an employee with a name waits for him, and the rest follow the employees of their
    // kind.
    EXPECT_EQ(writer.groups_sent(), 8);
}

/// An amount needs its employee's line of the run, which it names by the run and the employee rather than by
/// the line's id.
class LinesAndAmounts : public Writing {
protected:
    LinesAndAmounts() {
        make_tables(
            {{"station", ""},
             {"post", ""},
             {"line", "run VARCHAR(15), emp VARCHAR(15), place_id VARCHAR(15), UNIQUE (run, emp)"},
             {"amount",
              "run VARCHAR(15), emp VARCHAR(15), FOREIGN KEY (run, emp) REFERENCES line (run, emp)"}});
    }

    void pay(const QString& employee, const QString& place) {
        writer.add_record("line", {{"run", "r"}, {"emp", employee}, {"place_id", place}});
        writer.add_record("amount", {{"run", "r"}, {"emp", employee}});
    }
};

/// A line that has to wait for a record added after the earlier lines takes the amounts after it with it.
TEST_F(LinesAndAmounts, AnAmountGoesAfterALineThatWaitedForALaterRecord) {
    const QString station = writer.add_record("station", {});
    pay("a", station);
    // The first post is written after the rows so far, and so is the line that names it.
    pay("b", writer.add_record("post", {}));
    pay("c", station);

    ASSERT_TRUE(writer.finish()) << clerk.SQLErrText.toStdString();
    EXPECT_EQ(db.count("amount"), 3);
}

/// The writer sends what it holds every 20,000 rows; here that falls between a line and its amount.
TEST_F(LinesAndAmounts, AnAmountGoesAfterItsLineWhereTheRowsAreSentBetweenThem) {
    const QString station = writer.add_record("station", {});
    for (int employee = 1; employee <= 10'001; ++employee)
        pay(QString::number(employee), station);

    ASSERT_TRUE(writer.finish()) << clerk.SQLErrText.toStdString();
    EXPECT_EQ(db.count("amount"), 10'001);
}

} // namespace
} // namespace riri
