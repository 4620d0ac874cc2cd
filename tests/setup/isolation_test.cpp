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
    explicit Session(const TestDatabase& db, const QString& role = {})
        : server_(PQconnectdb(qUtf8Printable("dbname=" + db.settings().database +
                                             (role.isEmpty() ? QString() : " user=" + role))),
                  PQfinish) {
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
        const std::pair<const char*, const char*> kept[] = {
            {"cd_payroll_item WHERE row_id = 'wage'",
             "INSERT INTO cd_payroll_item (row_id, item_cd) VALUES ('wage', 'P1')"},
            {"cd_payroll_item WHERE row_id = 'tax'",
             "INSERT INTO cd_payroll_item (row_id, item_cd) VALUES ('tax', 'P2')"},
            {"hr_emp WHERE row_id = 'wang'", "INSERT INTO hr_emp (row_id, emp_num) VALUES ('wang', '2')"},
            {"hr_emp_payroll WHERE row_id = '1'",
             "INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id) VALUES ('1', 'r', 'li')"},
            {"hr_emp_payroll_item WHERE row_id = '1'",
             "INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) "
             "VALUES ('1', 'r', 'li', 'wage')"},
        };
        for (const auto& [row, insert] : kept)
            if (db.count(row) == 0)
                db.execute(insert);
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

/// A clerk who may change every table of the company but owns none, and whose search_path, a role's default,
/// finds a schema of his own name before the company's.
class AnotherRole : public Isolation {
protected:
    void SetUp() override {
        Isolation::SetUp();
        if (IsSkipped())
            return;
        clerk = db.settings().database + "_clerk";
        db.execute(QString("CREATE ROLE %1 LOGIN; CREATE SCHEMA %1 AUTHORIZATION %1;"
                           "GRANT ALL ON ALL TABLES IN SCHEMA public TO %1")
                       .arg(clerk));
    }
    void TearDown() override {
        if (!clerk.isEmpty())
            db.execute(QString("DROP OWNED BY %1; DROP ROLE %1").arg(clerk));
    }

    /// What the clerk is told of his transaction at `level`, in which he runs each of `statements` in turn
    /// until one fails, and then commits.
    Outcome as_the_clerk(const char* level, const QStringList& statements) {
        Session session(db, clerk);
        Outcome told = session.run(QString("BEGIN ISOLATION LEVEL ") + level);
        for (const QString& sql : statements)
            if (told == stored_it && !sql.isEmpty())
                told = session.run(sql);
        return told == stored_it ? session.run("COMMIT") : told;
    }

    QString clerk;
};

/// Nothing that a session puts before the company's tables, nor a policy that narrows what it sees of them,
/// changes what a check finds, so each change is refused, or let through, as a foreign key would at any
/// level.
TEST_F(AnotherRole, SeesTheCompanysRowsWhateverStandsBeforeThemForHim) {
    // {table} is the table that the check reads, {rows} what the clerk puts into his own table of that name,
    // {clerk} the clerk.
    const struct {
        const char* what;
        QString by_clerk;
        QString by_owner;
    } hidings[] = {
        {"temporary table", "CREATE TEMP TABLE {table} (LIKE public.{table}); {rows}", ""},
        {"table of his own schema", "CREATE TABLE {table} (LIKE public.{table}); {rows}", ""},
        {"row policy", "",
         "ALTER TABLE {table} ENABLE ROW LEVEL SECURITY; CREATE POLICY hidden ON {table} TO {clerk} USING (false)"},
    };
    const auto amount = [](const char* item) {
        return QString(
                   "INSERT INTO public.hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) "
                   "VALUES ('2', 'r', 'li', '%1')")
            .arg(item);
    };
    const struct {
        const char* what;
        QString change;
        const char* read;
        const char* rows;
        Outcome as_a_key;
    } changes[] = {
        {"deleting an item", "DELETE FROM public.cd_payroll_item WHERE row_id = 'wage'",
         "hr_emp_payroll_item", "", "23503"},
        {"emptying the lines", "TRUNCATE public.hr_emp_payroll", "hr_emp_payroll_item", "", "23503"},
        {"adding an amount", amount("made up"), "cd_payroll_item",
         "INSERT INTO cd_payroll_item (row_id) VALUES ('made up')", "23503"},
        {"adding a line",
         "INSERT INTO public.hr_emp_payroll (row_id, org_payroll_id, emp_id) VALUES ('2', 'r', 'made up')",
         "hr_emp", "INSERT INTO hr_emp (row_id) VALUES ('made up')", "23503"},
        {"adding an amount of an item he does not see", amount("tax"), "cd_payroll_item", "", stored_it},
    };
    for (const char* level : {"READ COMMITTED", "REPEATABLE READ", "SERIALIZABLE"})
        for (const auto& hiding : hidings)
            for (const auto& [what, change, read, rows, as_a_key] : changes) {
                SCOPED_TRACE(std::string(level) + ", " + hiding.what + ", " + what);
                const auto hidden = [&](QString sql) {
                    return sql.replace("{table}", read).replace("{rows}", rows).replace("{clerk}", clerk);
                };
                if (!hiding.by_owner.isEmpty())
                    db.execute(hidden(hiding.by_owner));
                EXPECT_EQ(as_the_clerk(level, {hidden(hiding.by_clerk), change}), as_a_key);
                EXPECT_EQ(run_rows_naming_nothing(db), 0);
                db.execute(hidden(
                    "DROP POLICY IF EXISTS hidden ON {table}; ALTER TABLE {table} DISABLE ROW LEVEL SECURITY;"
                    "DROP TABLE IF EXISTS {clerk}.{table}"));
                restore();
            }
}

} // namespace
} // namespace riri
