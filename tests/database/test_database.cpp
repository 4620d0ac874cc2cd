/*
 * Gives a test a SQLite file or a PostgreSQL database of its own and turns failed calls on it into
 * exceptions. The state first makes the database, empty or as a copy of a template, and then opens
 * the test's connection to it. Templates are shared between processes: whoever finds one missing
 * builds it under a lock and under another name, and renames it once it is whole. The destructor
 * closes the connections before it drops a PostgreSQL database, and the query helpers all go
 * through that one connection.
 */
#include "database/test_database.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <stdexcept>

namespace riri {
namespace {

/// Templates of other fingerprints may serve another checkout, and are cleared away only when this old.
constexpr std::chrono::hours template_lifetime{24};

// Throws the type that the destructor of TestDatabase catches, so a complaint raised while
// dropping is reported too.
void require(bool holds, const QString& complaint) {
    if (!holds)
        throw std::runtime_error(("Test database: " + complaint).toStdString());
}

// The transaction comes by reference, and its error text is read here, after the call that gave
// `succeeded` has ended.
void check(bool succeeded, const Transaction& transaction, const QString& what) {
    require(succeeded, what + ": " + transaction.SQLErrText);
}

void open(Transaction& transaction, const ConnectionSettings& settings) {
    check(transaction.connect(settings), transaction, "connecting to " + settings.database);
}

// A variable that is set but empty counts as missing.
QString variable(const char* name) {
    require(!qEnvironmentVariableIsEmpty(name), QString("%1 is not set; ./test.sh sets it").arg(name));
    return qEnvironmentVariable(name);
}

// The name goes into SQL unquoted, where PostgreSQL folds capitals, while `exists` compares it
// exactly, so it has to be lower-case. 16 digits of the hash keep it short: with "_new" it takes
// 35 characters besides `contents.name`, out of the 63 that PostgreSQL allows.
QString template_name(const DatabaseTemplate& contents) {
    const QByteArray digest = QCryptographicHash::hash(contents.fingerprint, QCryptographicHash::Sha256);
    return QString("riri_template_%1_%2").arg(contents.name, digest.toHex().left(16));
}

// PostgreSQL refuses to rename a database that has sessions, and the caller renames next, so the
// builder must not outlive this call.
void build(const DatabaseTemplate& contents, const ConnectionSettings& settings) {
    Transaction builder;
    open(builder, settings);
    check(contents.build(builder), builder, "building the template " + contents.name);
}

ConnectionSettings create_file(const QString& path) {
    // WriteOnly truncates, so what an interrupted build left behind is emptied. SQLite takes a
    // file of no bytes for an empty database.
    require(QFile(path).open(QIODevice::WriteOnly), "cannot create " + path);
    return {"SQLite", path};
}

ConnectionSettings copy_file(const DatabaseTemplate& contents, const QString& path) {
    const QDir shelf(QDir::temp().filePath("riri-templates-" + qEnvironmentVariable("USER")));
    const QString master = shelf.filePath(template_name(contents) + ".db");
    QLockFile lock(master + ".lock");
    // A build may outlast the 30 seconds after which Qt would by default take the lock for stale.
    // 0 switches off that limit by age.
    lock.setStaleLockTime(0);
    // Looking without the lock is enough, as a file gets this name only when it is whole.
    if (!QFile::exists(master)) {
        require(shelf.mkpath(".") && lock.lock(), "cannot lock " + master);
        const auto expired = QDateTime::currentDateTime().addDuration(-template_lifetime);
        // The sweep runs only when a template is missing, and under the lock. The pattern passes
        // over ".db.new" and ".db.lock".
        for (const QFileInfo& old : shelf.entryInfoList({"*.db"}))
            if (old.lastModified() < expired)
                QFile::remove(old.filePath());
    }
    // Whoever held the lock before has probably built it.
    if (!QFile::exists(master)) {
        // An interrupted build leaves only the ".new" file, which the next build starts afresh.
        build(contents, create_file(master + ".new"));
        require(QFile::rename(master + ".new", master), "cannot store " + master);
    }
    require(QFile::copy(master, path), "cannot copy " + master);
    return {"SQLite", path};
}

/// The PostgreSQL server, as its administrator sees it.
class Server {
public:
    Server() { open(admin_, settings("postgres")); }

    static ConnectionSettings settings(const QString& database) {
        return {
            "PostgreSQL", database, variable("PGUSER"), {}, variable("PGHOST") + ':' + variable("PGPORT")};
    }

    void create(const QString& name) {
        // Only template0 may be copied with another encoding or locale than its own. Locale C
        // sorts by bytes, whatever the server's own setting.
        run("CREATE DATABASE " + name + " TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C'");
    }

    void copy(const DatabaseTemplate& contents, const QString& name) {
        const QString master = template_name(contents);
        if (!exists(master))
            build_once(contents, master);
        // PostgreSQL copies a database only while nobody else is connected to it, so nothing
        // should connect to a finished template.
        run("CREATE DATABASE " + name + " TEMPLATE " + master);
    }

    // FORCE ends sessions that are still open, which would otherwise make the drop fail. A name
    // that does not exist is no error, as `build_once` needs for its draft.
    void drop(const QString& name) { run("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)"); }

private:
    void run(const QString& sql, const SqlArguments& arguments = {}) {
        check(admin_.execute(sql, arguments), admin_, sql);
    }

    bool exists(const QString& name) {
        return admin_.select_one("SELECT 1 FROM pg_database WHERE datname = :name", {{"name", name}})
            .has_value();
    }

    /// The lock ends with this connection. A template gets its name only when it is whole.
    void build_once(const DatabaseTemplate& contents, const QString& master) {
        // Waiting for another process to build can take longer than a timeout set on the server; 0
        // waits without limit.
        run("SET lock_timeout = 0");
        // The lock is on a number hashed from the name. Two names with the same hash would merely
        // wait for each other.
        run("SELECT pg_advisory_lock(hashtext(:name))", {{"name", master}});
        // Whoever had to wait for the lock finds the template finished here.
        if (exists(master))
            return;
        const QString draft = master + "_new";
        drop(draft);
        create(draft);
        build(contents, settings(draft));
        run("ALTER DATABASE " + draft + " RENAME TO " + master);
    }

    Transaction admin_;
};

} // namespace

struct TestDatabase::State {
    /// Without contents the database is bare.
    explicit State(const DatabaseTemplate* contents) {
        // The folder is needed with PostgreSQL too, since `ini_file` writes into it.
        require(folder.isValid(), folder.errorString());
        if (dbms() == Dbms::SQLite) {
            const QString path = folder.filePath("test.db");
            settings = contents ? copy_file(*contents, path) : create_file(path);
        } else {
            // Id128 gives 32 hexadecimal digits without braces or hyphens, so the name needs no
            // quotes in SQL.
            settings = Server::settings("riri_test_" + QUuid::createUuid().toString(QUuid::Id128));
            contents ? Server().copy(*contents, settings.database) : Server().create(settings.database);
        }
        open(connection, settings);
    }

    // Members are destroyed in reverse order, so the connection goes before the folder that holds
    // its SQLite file.
    QTemporaryDir folder;
    ConnectionSettings settings;
    Transaction connection;
};

TestDatabase::TestDatabase(Start start) : state_(std::make_unique<State>(nullptr)) {
    if (start == Start::Prepared)
        check(connection().prepare_new_database(), connection(), "preparing");
}

TestDatabase::TestDatabase(const DatabaseTemplate& contents) : state_(std::make_unique<State>(&contents)) {}

TestDatabase::~TestDatabase() {
    if (sqlca.settings().database == settings().database)
        sqlca.disconnect();
    connection().disconnect();
    // An exception that left a destructor would end the whole test program, so a failed drop is
    // reported as a failure of the test.
    try {
        if (dbms() == Dbms::PostgreSQL)
            Server().drop(settings().database);
    } catch (const std::runtime_error& failure) {
        ADD_FAILURE() << failure.what();
    }
}

Dbms TestDatabase::dbms() {
    const QString name = variable("RIRI_TEST_DBMS");
    require(name == "SQLite" || name == "PostgreSQL", "RIRI_TEST_DBMS must be SQLite or PostgreSQL");
    return name == "SQLite" ? Dbms::SQLite : Dbms::PostgreSQL;
}

const ConnectionSettings& TestDatabase::settings() const {
    return state_->settings;
}

QString TestDatabase::folder() const {
    return state_->folder.path();
}

QString TestDatabase::ini_file() const {
    QFile file(state_->folder.filePath("dbconnect.INI"));
    // Written on the first call only; later calls give the same path and leave the file as it is.
    if (!file.exists()) {
        const QString text =
            QString("[database]\ndbms=%1\ndatabase=%2\nlogid=%3\nservername=%4\n")
                .arg(settings().dbms, settings().database, settings().login, settings().server);
        require(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0, file.errorString());
    }
    return file.fileName();
}

void TestDatabase::connect(Transaction& transaction) const {
    open(transaction, settings());
}

Transaction& TestDatabase::connection() {
    return state_->connection;
}

void TestDatabase::execute(const QString& sql, const SqlArguments& arguments) {
    check(arguments.empty() ? connection().execute_script(sql) : connection().execute(sql, arguments),
          connection(), sql);
}

std::int64_t TestDatabase::count(const QString& from, const SqlArguments& arguments) {
    // `from` is pasted in as it stands, which is why it can carry a WHERE clause.
    return value("SELECT count(*) FROM " + from, arguments).integer();
}

Value TestDatabase::value(const QString& sql, const SqlArguments& arguments) {
    const auto found = rows(sql, arguments);
    // No row is as much an error as two, so `found[0]` exists below.
    require(found.size() == 1, QString::number(found.size()) + " rows from " + sql);
    return found[0][0];
}

std::vector<SqlRow> TestDatabase::rows(const QString& sql, const SqlArguments& arguments) {
    auto found = connection().select_all(sql, arguments);
    // No value means that the query failed, while a query that finds nothing gives an empty
    // vector.
    check(found.has_value(), connection(), sql);
    return std::move(*found);
}

QStringList TestDatabase::lines(const QString& sql, const SqlArguments& arguments) {
    QStringList lines;
    for (const SqlRow& row : rows(sql, arguments)) {
        QStringList texts;
        for (const Value& value : row)
            texts << value.text();
        lines << texts.join(u'|');
    }
    return lines;
}

} // namespace riri
