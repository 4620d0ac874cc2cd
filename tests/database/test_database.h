#pragma once

#include "runtime/db/transaction.h"

namespace riri {

/// Contents that are built once and then copied for each test, across test programs and runs.
struct DatabaseTemplate {
    /// A short word of lower-case letters.
    QString name;
    /// Any bytes that change whenever `build` would give something else.
    QByteArray fingerprint;
    /// Fills a database that is wholly empty, so it starts with `prepare_new_database`.
    std::function<bool(Transaction&)> build;
};

/// A database of a test's own, of the kind named by RIRI_TEST_DBMS, removed at the end. PostgreSQL is the
/// server in PGHOST, PGPORT and PGUSER. Whatever goes wrong in here throws, and so fails the test.
class TestDatabase {
public:
    enum class Start {
        /// No tables of the application, but ids and the supplied functions work.
        Prepared,
        /// As an administrator hands it over: nothing in it.
        Bare,
    };

    explicit TestDatabase(Start start = Start::Prepared);
    explicit TestDatabase(const DatabaseTemplate& contents);
    /// Also disconnects `sqlca`, if that is connected to this database.
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    static Dbms dbms();
    const ConnectionSettings& settings() const;
    /// A temporary folder that goes with the database.
    QString folder() const;
    /// The path of a dbconnect.INI in `folder()` that names this database.
    QString ini_file() const;

    /// Connects a further transaction, such as `sqlca`.
    void connect(Transaction& transaction) const;
    /// The test's own connection, which the calls below use. It sees only what others have committed.
    Transaction& connection();

    /// One statement with arguments, or without them several parted by ";".
    void execute(const QString& sql, const SqlArguments& arguments = {});
    /// `count("hr_emp")`, `count("hr_emp WHERE name = :name", {{"name", "张三"}})`
    std::int64_t count(const QString& from, const SqlArguments& arguments = {});
    /// The first column of the only row.
    Value value(const QString& sql, const SqlArguments& arguments = {});
    std::vector<SqlRow> rows(const QString& sql, const SqlArguments& arguments = {});
    /// Each row as its texts joined by "|", with "" for null: `{"001|张三|1500.25", ...}`.
    QStringList lines(const QString& sql, const SqlArguments& arguments = {});

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace riri
