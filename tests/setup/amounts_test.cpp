/*
 * Checks that a payroll amount can name only an employee listed in its run and an item that
 * exists, on SQLite and PostgreSQL alike. One shared routine sends changes that must be refused
 * and then changes that must pass, first to a new database and then to one that `make_amounts_old`
 * has turned back and `upgrade_schema` has brought forward. Further tests cover upgrades refused
 * because of bad rows, the indexes that queries and checks use, and two clerks working at once.
 * `stored` is the common witness that a refusal has changed nothing.
 */
#include "refusals.h"
#include "setup/upgrade.h"

#include <future>

namespace riri {
namespace {

class Amounts : public OneRun {
protected:
    // Lists the keys of four tables in one sorted list, padded with '' to equal width, so two
    // calls compare equal only if no row was added, lost or given other keys. Values such as
    // item_value are not in it and need a check of their own.
    QStringList stored() {
        return db.lines(
            "SELECT 'line', org_payroll_id, emp_id, '' FROM hr_emp_payroll UNION ALL "
            "SELECT 'amount', org_payroll_id, emp_id, payroll_item_id FROM hr_emp_payroll_item UNION ALL "
            "SELECT 'employee', row_id, '', '' FROM hr_emp UNION ALL "
            "SELECT 'item', row_id, '', '' FROM cd_payroll_item ORDER BY 1, 2, 3, 4");
    }

    /// Whatever the form of the amounts table, the database refuses each of these as it would a foreign key,
    /// and lets the right order of the same changes through.
    void expect_amounts_kept_to_their_runs() {
        const bool postgresql = TestDatabase::dbms() == Dbms::PostgreSQL;
        const QStringList before = stored();
        // These rely on the starting rows: 'li' has a line in run 'r' and one amount of item
        // 'wage', while 'wang' is an employee without a line. The third INSERT has one bad row
        // between two good ones, so the statement must fail as a whole and leave neither '2' nor
        // '4' behind.
        std::vector<QString> refused{
            "INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) "
            "VALUES ('2', 'r', 'wang', 'tax')",
            "INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) "
            "VALUES ('2', 'r', 'li', 'gone')",
            "INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) "
            "VALUES ('2', 'r', 'li', 'tax'), ('3', 'other', 'li', 'tax'), ('4', 'r', 'li', 'wage')",
            "UPDATE hr_emp_payroll_item SET emp_id = 'wang'",
            "UPDATE hr_emp_payroll_item SET org_payroll_id = 'other'",
            "UPDATE hr_emp_payroll_item SET payroll_item_id = 'gone'",
            "DELETE FROM hr_emp_payroll",
            "UPDATE hr_emp_payroll SET emp_id = 'wang'",
            "DELETE FROM hr_emp WHERE row_id = 'li'",
            "DELETE FROM cd_payroll_item",
            "UPDATE cd_payroll_item SET row_id = 'pay' WHERE row_id = 'wage'",
        };
        // COPY and TRUNCATE exist only in PostgreSQL. TRUNCATE fires no row-level DELETE triggers,
        // so it needs a check of its own, also when CASCADE spreads it to further tables. Each
        // COPY puts a good row before the bad one.
        if (postgresql)
            refused.insert(
                refused.end(),
                {
                    "COPY hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) FROM STDIN\n"
                    "2\tr\tli\ttax\n3\tr\twang\ttax",
                    "COPY hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) FROM STDIN\n"
                    "2\tr\tli\ttax\n3\tr\tli\tgone",
                    "TRUNCATE hr_emp_payroll",
                    "TRUNCATE hr_emp CASCADE",
                    "TRUNCATE cd_payroll_item CASCADE",
                });
        for (const QString& sql : refused) {
            EXPECT_EQ(outcome(sql), SqlError::ForeignKey) << sql.toStdString();
            // Comparing after every statement also guarantees that the next one starts from the
            // same rows.
            EXPECT_EQ(stored(), before) << sql.toStdString();
        }

        // These run in order, each on the rows that the ones before it left. Amount '3' arrives
        // with item 'tax' and is moved to 'wage' by a later script; only then can 'tax' be
        // deleted, once the amounts of 'wang' are gone too. Rows whose keys are NULL name nothing
        // and pass, as they would with a foreign key.
        std::vector<QString> allowed{
            "INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id) VALUES ('2', 'r', 'wang');"
            "INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) "
            "VALUES ('2', 'r', 'wang', 'tax'), ('3', 'r', 'li', 'tax'), ('4', NULL, NULL, NULL)",
        };
        if (postgresql)
            allowed.push_back(
                "COPY hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) FROM STDIN\n"
                "5\tr\twang\twage\n6\t\\N\t\\N\t\\N");
        allowed.insert(
            allowed.end(),
            {
                "UPDATE hr_emp_payroll_item SET item_value = 1, payroll_item_id = 'wage' WHERE row_id = '3';"
                "UPDATE hr_emp_payroll SET comments = 'x'; UPDATE cd_payroll_item SET name = 'x'",
                "DELETE FROM hr_emp_payroll_item WHERE emp_id = 'wang'; DELETE FROM hr_emp_payroll WHERE emp_id = 'wang';"
                "DELETE FROM hr_emp WHERE row_id = 'wang'; DELETE FROM cd_payroll_item WHERE row_id = 'tax'",
            });
        // Emptying both tables in one statement leaves no amount without its line, whereas
        // emptying the lines alone is refused above.
        if (postgresql)
            allowed.push_back("TRUNCATE hr_emp_payroll_item, hr_emp_payroll");
        allowed.push_back("DELETE FROM hr_emp_payroll_item; DELETE FROM hr_emp_payroll; DELETE FROM hr_emp;"
                          "DELETE FROM cd_payroll_item");
        for (const QString& sql : allowed)
            EXPECT_EQ(outcome(sql), SqlError::None) << sql.toStdString();
    }
};

/// The version that the upgrade which makes them refer to their run's lines starts from.
constexpr int version_before_run_lines = 4;

/// The amounts as the program made them before they referred to their run's lines.
void make_amounts_old(TestDatabase& db) {
    // The index is dropped after the rename because it keeps its name with the renamed table,
    // which would block the new one. `SELECT *` copies by position, so the column order here must
    // match that of the current table. The rebuilt table refers to employees and items separately
    // but not to the run's lines, and the index on the lines is no longer unique, so a test can
    // store a duplicate line.
    db.execute(
        "ALTER TABLE hr_emp_payroll_item RENAME TO amounts_now;"
        "DROP INDEX hr_emp_payroll_item_by_run;"
        "CREATE TABLE hr_emp_payroll_item (row_id VARCHAR(15) NOT NULL PRIMARY KEY, created TIMESTAMP, "
        "created_by VARCHAR(15), last_upd TIMESTAMP, last_upd_by VARCHAR(15), modification_num INTEGER, "
        "org_payroll_id VARCHAR(15), emp_id VARCHAR(15) REFERENCES hr_emp, "
        "payroll_item_id VARCHAR(15) REFERENCES cd_payroll_item, item_value NUMERIC(22,7));"
        "CREATE INDEX hr_emp_payroll_item_by_run ON hr_emp_payroll_item (org_payroll_id, emp_id);"
        "INSERT INTO hr_emp_payroll_item SELECT * FROM amounts_now; DROP TABLE amounts_now;"
        "DROP INDEX hr_emp_payroll_by_run;"
        "CREATE INDEX hr_emp_payroll_by_run ON hr_emp_payroll (org_payroll_id, emp_id);"
        "UPDATE sys_schema_version SET version = " +
        QString::number(version_before_run_lines));
    // Dropping the renamed table removes its own triggers but not the functions, nor the triggers
    // on the lines and items. CASCADE takes those triggers along with their functions.
    if (TestDatabase::dbms() == Dbms::PostgreSQL)
        db.execute(
            "DROP FUNCTION hr_emp_payroll_item_check_added, hr_emp_payroll_item_check_changed, "
            "hr_emp_payroll_check_removed, cd_payroll_item_check_removed, hr_emp_payroll_item_check_emptied "
            "CASCADE");
}

TEST_F(Amounts, NameAnEmployeeOfTheirRunAndAnItemThatStayWhileTheyDo) {
    expect_amounts_kept_to_their_runs();
}

TEST_F(Amounts, AnOlderDatabaseKeepsThemToTheirRunsOnceUpgraded) {
    make_amounts_old(db);
    // A NULL run exempts this amount from the rule although 'wang' has no line, so the upgrade
    // must accept and keep it.
    db.execute("INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) "
               "VALUES ('2', NULL, 'wang', 'tax')");
    const QStringList before = stored();
    // Shows that the older table already checks the employee by itself, even without a run.
    ASSERT_EQ(outcome("INSERT INTO hr_emp_payroll_item (row_id, emp_id) VALUES ('3', 'gone')"),
              SqlError::ForeignKey);

    ASSERT_TRUE(upgrade_schema(db.connection()));
    EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), current_schema_version());
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(db.value("SELECT item_value FROM hr_emp_payroll_item WHERE row_id = '1'"), 1000.25_dec);
    // The shared routine inserts an amount with row_id '2' itself, so this one has to make room
    // for it.
    db.execute("DELETE FROM hr_emp_payroll_item WHERE row_id = '2'");
    expect_amounts_kept_to_their_runs();
}

/// What SQLite sums of a run's wages, it reads from the index of the amounts alone, in a new database and in
/// an older one once upgraded.
TEST_F(Amounts, SQLiteReadsARunsSumsFromTheIndexOfItsAmountsAlone) {
    if (TestDatabase::dbms() != Dbms::SQLite)
        GTEST_SKIP() << "PostgreSQL reads the amounts just saved from their table whatever the index holds";
    // The fourth column of EXPLAIN QUERY PLAN holds the text of a step. SQLite says COVERING only
    // if the index holds every column that the query uses, here including payroll_item_id and
    // item_value. Expecting exactly one step also rules out a separate sort for GROUP BY, since
    // the index yields a run's rows by employee.
    const auto plan = [&] {
        QStringList steps;
        for (const SqlRow& step : db.rows("EXPLAIN QUERY PLAN SELECT emp_id, sum(item_value) "
                                          "FROM hr_emp_payroll_item WHERE org_payroll_id = 'r' "
                                          "AND payroll_item_id IN ('wage') GROUP BY emp_id"))
            steps << step[3].text();
        return steps;
    };
    const QStringList from_index{"SEARCH hr_emp_payroll_item USING COVERING INDEX hr_emp_payroll_item_by_run "
                                 "(org_payroll_id=?)"};
    EXPECT_EQ(plan(), from_index);

    // Puts back the narrower index and sets version 4 + 1 = 5, so the upgrade starts after the
    // step that ties amounts to lines and still has to widen the index.
    db.execute("DROP INDEX hr_emp_payroll_item_by_run;"
               "CREATE INDEX hr_emp_payroll_item_by_run ON hr_emp_payroll_item (org_payroll_id, emp_id);"
               "UPDATE sys_schema_version SET version = " +
               QString::number(version_before_run_lines + 1));
    const QStringList before = stored();
    ASSERT_TRUE(upgrade_schema(db.connection()));
    EXPECT_EQ(plan(), from_index);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), current_schema_version());
}

TEST_F(Amounts, AnOlderDatabaseWhoseRowsBreakTheRuleIsNotUpgradedAndSaysWhy) {
    // The upgrade can fail in two ways. It finds the stray amount itself and explains it in
    // `refusal`, with no database error; or the database rejects the duplicate line with a unique
    // key error, and the text comes from SQLErrText.
    const struct {
        const char* spoil;
        SqlError error;
        const char* told;
    } cases[] = {
        {"INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id) VALUES ('2', 'r', 'wang')",
         SqlError::None, "1条工资数据的职工不在本次工资的职工名单中"},
        {"INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id) VALUES ('2', 'r', 'li')",
         SqlError::UniqueKey, "hr_emp_payroll"},
    };
    for (const auto& [spoil, error, told] : cases) {
        SCOPED_TRACE(spoil);
        // Needed in each round, because the round before ended with a successful upgrade.
        make_amounts_old(db);
        db.execute(spoil);
        const QStringList before = stored();

        const UpgradeResult upgraded = upgrade_schema(db.connection());
        EXPECT_FALSE(upgraded);
        EXPECT_EQ(db.connection().error, error);
        EXPECT_THAT(
            (upgraded.refusal.isEmpty() ? db.connection().SQLErrText : upgraded.refusal).toStdString(),
            testing::HasSubstr(told));
        EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), version_before_run_lines);
        EXPECT_EQ(stored(), before);

        // Removing just the spoiling row must be enough for the upgrade to pass, which shows that
        // the failed attempt left nothing half done. Both rows have the id '2', but in different
        // tables, hence the choice by the statement's beginning.
        db.execute(QString(spoil).startsWith("INSERT INTO hr_emp_payroll_item")
                       ? "DELETE FROM hr_emp_payroll_item WHERE row_id = '2'"
                       : "DELETE FROM hr_emp_payroll WHERE row_id = '2'");
        ASSERT_TRUE(upgrade_schema(db.connection()));
    }
}

/// Amounts that an older version let name what is gone, by SQL or where its keys were not enforced.
struct StrayAmounts {
    const char* spoil;
    /// Of each run, as the clerk is told.
    QStringList told;
};

class OlderAmounts : public Amounts, public testing::WithParamInterface<StrayAmounts> {
protected:
    /// Run "r" becomes 一厂's first of December; 二厂's second of November lists 李 and 王 and pays them tax
    /// and 王 a wage.
    OlderAmounts() {
        // The UPDATE has no WHERE, so it must come before run 's' is inserted. The rows go in
        // while the current checks still apply, so they are consistent until a test spoils them.
        // Run 's' then has three amounts: '2' for 'li' and '3' for 'wang' in tax, and '4' for
        // 'wang' in wage.
        db.execute(R"(
            INSERT INTO cd_org_unit (row_id, org_unit_cd, name) VALUES ('u1', 'U1', '一厂'), ('u2', 'U2', '二厂');
            UPDATE hr_org_payroll SET org_unit_id = 'u1', year = 2026, month = 12, quarter = 1;
            INSERT INTO hr_org_payroll (row_id, org_unit_id, year, month, quarter) VALUES ('s', 'u2', 2026, 11, 2);
            INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id) VALUES ('2', 's', 'li'), ('3', 's', 'wang');
            INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id)
            VALUES ('2', 's', 'li', 'tax'), ('3', 's', 'wang', 'tax'), ('4', 's', 'wang', 'wage'))");
        make_amounts_old(db);
    }

    /// As a client whose keys were not enforced.
    void unchecked(const QString& sql) {
        // The replica role keeps PostgreSQL's ordinary triggers, foreign keys among them, from
        // firing. Either setting lasts for the connection, so it is put back before the upgrade
        // runs.
        const bool postgresql = TestDatabase::dbms() == Dbms::PostgreSQL;
        // SQLite takes the setting only outside a transaction, which a script is.
        ASSERT_TRUE(db.connection().execute(postgresql ? "SET session_replication_role = replica"
                                                       : "PRAGMA foreign_keys = OFF"));
        db.execute(sql);
        ASSERT_TRUE(db.connection().execute(postgresql ? "SET session_replication_role = DEFAULT"
                                                       : "PRAGMA foreign_keys = ON"));
    }
};

TEST_P(OlderAmounts, AreRefusedTheUpgradeWithWhatIsGoneInWhichRunsAndWhatToDo) {
    unchecked(GetParam().spoil);
    const QStringList before = stored();

    const UpgradeResult upgraded = upgrade_schema(db.connection());
    EXPECT_FALSE(upgraded);
    // The whole text is compared, so a run without stray amounts must not appear in it.
    EXPECT_EQ(upgraded.refusal,
              (QStringList{"以下工资中的数据引用了已不存在的内容，数据库未升级，也未作任何改动："} +
               GetParam().told +
               QStringList{"请删除或更正这些数据，或恢复被删除的薪资项目、职工或代码，然后重新启动系统。"})
                  .join('\n'));
    EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), version_before_run_lines);
    EXPECT_EQ(stored(), before);
}

// The expected counts follow from the fixture's rows. Without 'tax', amounts '2' and '3' of run
// 's' are stray, and run 'r', which has only a wage, goes unmentioned. In the third case the lines
// '1' and '3' go as well: amount '1' of 'r' loses its line, and so do '3' and '4' of 's', so
// amount '3' counts under both reasons. In the last, all three amounts of 's' are stray, and the
// run is named by its row id because its unit and period are gone.
INSTANTIATE_TEST_SUITE_P(
    Strays, OlderAmounts,
    testing::Values(
        StrayAmounts{"DELETE FROM cd_payroll_item WHERE row_id = 'tax'",
                     {"二厂 2026年11月 第2次：2条工资数据的薪资项目已被删除。"}},
        StrayAmounts{"DELETE FROM hr_emp_payroll WHERE row_id = '1'",
                     {"一厂 2026年12月 第1次：1条工资数据的职工不在本次工资的职工名单中。"}},
        StrayAmounts{
            "DELETE FROM cd_payroll_item WHERE row_id = 'tax';"
            "DELETE FROM hr_emp_payroll WHERE row_id IN ('1', '3')",
            {"一厂 2026年12月 第1次：1条工资数据的职工不在本次工资的职工名单中。",
             "二厂 2026年11月 第2次：2条工资数据的薪资项目已被删除；2条工资数据的职工不在本次工资的职工名单中。"}},
        // The amounts of a run that is gone with its lines.
        StrayAmounts{
            "DELETE FROM hr_emp_payroll WHERE org_payroll_id = 's'; DELETE FROM hr_org_payroll WHERE row_id = 's'",
            {"已删除的工资（s）：3条工资数据的职工不在本次工资的职工名单中。"}}));

/// A save's checks find each line and employee by its key, however many rows of other runs there are and
/// whatever the planner believes of the rows that they check: none of them reads a whole table. So in a new
/// database, and in one whose checks came before.
TEST_F(Amounts, AreCheckedByTheKeysOfWhatTheyName) {
    if (TestDatabase::dbms() != Dbms::PostgreSQL)
        GTEST_SKIP() << "SQLite keeps them by foreign keys";
    // Makes 2000 employees and 3 × 2000 = 6000 lines in other runs. ANALYZE comes before run 'new'
    // has lines, so the planner's statistics know nothing of the rows that the checks will look
    // for.
    db.execute(R"(
        INSERT INTO hr_emp (row_id, emp_num) SELECT 'e' || n, 'e' || n FROM generate_series(1, 2000) n;
        INSERT INTO hr_org_payroll (row_id) VALUES ('old1'), ('old2'), ('old3'), ('new');
        INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id)
        SELECT run || '-' || n, run, 'e' || n FROM generate_series(1, 2000) n, unnest(ARRAY['old1', 'old2', 'old3']) run;
        ANALYZE hr_emp; ANALYZE hr_emp_payroll)");
    // Stores 2000 lines and 10000 amounts in one transaction that is never committed, so the
    // second call can insert the same ids again.
    const auto tables_read_whole = [&] {
        Transaction clerk;
        db.connect(clerk);
        TransactionGuard work(clerk);
        EXPECT_TRUE(clerk.execute_script(R"(
            INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id)
            SELECT 'new-' || n, 'new', 'e' || n FROM generate_series(1, 2000) n;
            INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
            SELECT 'new-' || n || '-' || item, 'new', 'e' || n, 'wage', item
            FROM generate_series(1, 2000) n, generate_series(1, 5) item)"));
        // This view counts the scans of the current transaction alone, so it has to be read on the
        // same connection before the work ends.
        const auto read = clerk.select_all("SELECT relname, seq_scan FROM pg_stat_xact_user_tables "
                                           "WHERE relname IN ('hr_emp', 'hr_emp_payroll') AND seq_scan > 0");
        QStringList whole;
        for (const SqlRow& table : read.value_or(std::vector<SqlRow>{}))
            whole << table[0].text();
        return whole;
    };
    EXPECT_EQ(tables_read_whole(), QStringList());

    // Replaces the check by one that does nothing, while its triggers stay attached, and steps the
    // version back by one so that the upgrade has something to do.
    db.execute(
        "CREATE OR REPLACE FUNCTION hr_emp_payroll_item_check_added() RETURNS trigger LANGUAGE plpgsql "
        "AS $$ BEGIN RETURN NULL; END $$; UPDATE sys_schema_version SET version = " +
        QString::number(current_schema_version() - 1));
    ASSERT_TRUE(upgrade_schema(db.connection()));
    EXPECT_EQ(tables_read_whole(), QStringList());
    // 'e1' has lines in the old runs but none in 'r'. The refusal proves that the upgrade restored
    // the check; with the empty one, finding no table read whole would mean nothing.
    EXPECT_EQ(
        outcome("INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id) VALUES ('2', 'r', 'e1')"),
        SqlError::ForeignKey);
}

/// A check of a statement's rows holds what it finds, as a foreign key does, so that a clerk who removes an
/// employee's line while another stores his amounts waits for them and is refused, whoever came first.
TEST_F(Amounts, AreKeptToTheirRunsWhileAnotherClerkChangesTheRun) {
    if (TestDatabase::dbms() != Dbms::PostgreSQL)
        GTEST_SKIP() << "SQLite lets one writer in at a time";
    const auto store = [](int id) {
        return QString("INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id) "
                       "VALUES ('%1', 'r', 'li', 'tax')")
            .arg(id);
    };
    const QString remove = "DELETE FROM hr_emp_payroll_item; DELETE FROM hr_emp_payroll";
    // In the first round the removal is refused and undone, so amounts '1' and '2' and the line
    // remain for the second. There the removal comes first and takes them all, and the late amount
    // finds no line. It has its own id '3' so that it cannot clash with '2'.
    for (const auto& [first, second] : {std::pair(store(2), remove), std::pair(remove, store(3))}) {
        SCOPED_TRACE(first.toStdString());
        Transaction clerk, other;
        db.connect(clerk);
        db.connect(other);
        TransactionGuard work(clerk);
        ASSERT_TRUE(clerk.execute_script(first));
        // The second clerk blocks inside the database until the first commits, so he needs a
        // thread of his own. The loop looks every 10 ms and ends once a session waits for a lock,
        // or once the second has finished without waiting; only then does the first commit.
        auto late = std::async(std::launch::async,
                               [&] { return other.execute_script(second) ? SqlError::None : other.error; });
        while (late.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready &&
               db.count("pg_stat_activity WHERE datname = current_database() AND wait_event_type = 'Lock'") ==
                   0) {
        }
        ASSERT_TRUE(work.commit());

        EXPECT_EQ(late.get(), SqlError::ForeignKey);
        EXPECT_EQ(
            db.count("hr_emp_payroll_item amount WHERE NOT EXISTS (SELECT 1 FROM hr_emp_payroll line "
                     "WHERE line.org_payroll_id = amount.org_payroll_id AND line.emp_id = amount.emp_id)"),
            0);
    }
    // The second round's removal was the one that was stored, so no line is left.
    EXPECT_EQ(db.count("hr_emp_payroll"), 0);
}

} // namespace
} // namespace riri
