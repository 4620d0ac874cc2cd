#include "refusals.h"
#include "setup/upgrade.h"

#include <future>

namespace riri {
namespace {

using Outcome = std::string;
/// The SQLSTATE of nothing refused.
const Outcome stored_it = "";

/// A client of the server's own, at whatever level of isolation the database gives its sessions.
class Session {
public:
    explicit Session(const TestDatabase& db)
        : server_(PQconnectdb(qUtf8Printable("dbname=" + db.settings().database)), PQfinish) {
        EXPECT_EQ(PQstatus(server_.get()), CONNECTION_OK) << PQerrorMessage(server_.get());
    }

    /// The SQLSTATE of the first statement that fails, counting a COMMIT that rolls back.
    Outcome run(const QString& sql) {
        const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(server_.get(), qUtf8Printable(sql)),
                                                                   PQclear);
        const ExecStatusType status = PQresultStatus(result.get());
        if (status == PGRES_COMMAND_OK && std::string_view(PQcmdStatus(result.get())) == "ROLLBACK")
            return failed_.empty() ? "rolled back" : failed_;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return stored_it;
        failed_ = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
        return failed_;
    }

private:
    std::unique_ptr<PGconn, decltype(&PQfinish)> server_;
    Outcome failed_;
};

class Isolation : public OneRun {
protected:
    void SetUp() override {
        if (TestDatabase::dbms() != Dbms::PostgreSQL)
            GTEST_SKIP() << "SQLite lets one writer in at a time, and its foreign keys see what he wrote";
    }

    /// Every session that starts from now on runs at this level, unless it says otherwise.
    void make_default(const QString& level) {
        db.execute(QString("ALTER DATABASE \"%1\" SET default_transaction_isolation = '%2'")
                       .arg(db.settings().database, level));
    }

    /// Puts back what a race has removed, and removes what it has added.
    void restore() {
        db.execute("DELETE FROM hr_emp_payroll_item WHERE row_id = '2';"
                   "DELETE FROM hr_emp_payroll WHERE row_id = '2'");
        if (db.count("hr_emp_payroll WHERE row_id = '1'") == 0)
            db.execute("INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id) VALUES ('1', 'r', 'li');"
                       "INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) "
                       "VALUES ('1', 'r', 'li', 'wage')");
        if (db.count("cd_payroll_item WHERE row_id = 'tax'") == 0)
            db.execute("INSERT INTO cd_payroll_item (row_id, item_cd) VALUES ('tax', 'P2')");
        if (db.count("hr_emp WHERE row_id = 'wang'") == 0)
            db.execute("INSERT INTO hr_emp (row_id, emp_num) VALUES ('wang', '2')");
    }

    /// One side of a race: what it sends after it begins its transaction, with the words that begin it.
    struct Side {
        QString sql;
        QString begin = "BEGIN";
    };

    /// The first runs its statements and stays open; the second then runs its own, which may have to wait for
    /// the first, which commits meanwhile. With `looks_first`, the second has taken its snapshot before the
    /// first began. Returns what each was told.
    std::pair<Outcome, Outcome> race(const Side& first, const Side& second, bool looks_first) {
        Session early(db), late(db);
        EXPECT_EQ(late.run(second.begin + (looks_first ? "; SELECT count(*) FROM hr_emp_payroll_item" : "")),
                  stored_it);
        Outcome early_outcome = early.run(first.begin + "; " + first.sql);
        auto late_outcome = std::async(std::launch::async, [&] { return late.run(second.sql); });
        while (late_outcome.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready &&
               db.count("pg_stat_activity WHERE datname = current_database() AND wait_event_type = 'Lock'") ==
                   0) {
        }
        const Outcome committed = early.run("COMMIT");
        if (early_outcome == stored_it)
            early_outcome = committed;
        const Outcome told_late = late_outcome.get();
        const Outcome late_committed = late.run("COMMIT");
        return {early_outcome, told_late == stored_it ? late_committed : told_late};
    }
};

/// Whoever comes second is refused, as a foreign key would refuse him, whatever the level at which either
/// works, and nothing is left naming what is gone.
TEST_F(Isolation, ASaveAndADeletionOfWhatItNamesAreNeverBothStored) {
    const QString amount =
        "INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) "
        "VALUES ('2', 'r', 'li', 'tax')";
    const struct {
        const char* what;
        QString saving;
        QString deleting;
    } races[] = {
        {"item", amount, "DELETE FROM cd_payroll_item WHERE row_id = 'tax'"},
        {"line", amount, "DELETE FROM hr_emp_payroll_item WHERE row_id = '1'; DELETE FROM hr_emp_payroll"},
        {"employee", "INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id) VALUES ('2', 'r', 'wang')",
         "DELETE FROM hr_emp WHERE row_id = 'wang'"},
    };
    const auto refused = testing::AnyOf("23503", "40001");
    // The program begins each of its transactions at the level its checks are written for.
    const QString programs_level = "BEGIN ISOLATION LEVEL READ COMMITTED";
    for (const char* level : {"read committed", "repeatable read", "serializable"}) {
        make_default(level);
        for (const auto& [what, saving, deleting] : races)
            for (const QString& saver : {QString("BEGIN"), programs_level})
                for (const char* order : {"saved first", "deleted first", "deleted after looking"}) {
                    SCOPED_TRACE(std::string(level) + ", " + what + ", " + order + ", " +
                                 saver.toStdString());
                    const Side save{saving, saver};
                    const Side deletion{deleting};
                    const std::string_view ordered(order);
                    const auto [first, second] = ordered == "saved first"     ? race(save, deletion, false)
                                                 : ordered == "deleted first" ? race(deletion, save, false)
                                                                              : race(save, deletion, true);
                    EXPECT_TRUE((first == stored_it) != (second == stored_it)) << first << ' ' << second;
                    EXPECT_THAT(first == stored_it ? second : first, refused);
                    EXPECT_EQ(run_rows_naming_nothing(db), 0);
                    restore();
                }
    }
}

/// The checks of a database of the version before let a clerk at repeatable read remove what rows named, so
/// its upgrade finds what was left naming nothing and is refused until it is gone; then it refuses such a
/// removal.
TEST_F(Isolation, AnOlderDatabaseIsUpgradedOnlyWithoutRowsThatNameNothingAndThenRefusesTheRace) {
    db.execute("DROP FUNCTION cd_payroll_item_check_removed CASCADE;"
               "DELETE FROM cd_payroll_item WHERE row_id = 'wage';"
               "UPDATE sys_schema_version SET version = " +
               QString::number(current_schema_version() - 1));

    const UpgradeResult upgraded = upgrade_schema(db.connection());
    EXPECT_FALSE(upgraded);
    EXPECT_THAT(upgraded.refusal.toStdString(), testing::HasSubstr("1条工资数据的薪资项目已被删除"));
    EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), current_schema_version() - 1);

    db.execute("INSERT INTO cd_payroll_item (row_id, item_cd) VALUES ('wage', 'P1')");
    ASSERT_TRUE(upgrade_schema(db.connection()));
    make_default("repeatable read");
    const auto [saved, deleted] =
        race({"INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) "
              "VALUES ('2', 'r', 'li', 'tax')"},
             {"DELETE FROM cd_payroll_item WHERE row_id = 'tax'"}, false);
    EXPECT_EQ(saved, stored_it);
    EXPECT_EQ(deleted, "23503");
    EXPECT_EQ(run_rows_naming_nothing(db), 0);
}

} // namespace
} // namespace riri
