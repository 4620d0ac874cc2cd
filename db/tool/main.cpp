// riri-db: sets up the database that the connection file in the current folder names.

#include "admin_password.h"
#include "base/connection/connection_file.h"
#include "setup/create_database.h"
#include "setup/upgrade.h"

#include <QCommandLineParser>
#include <QFile>

#include <iostream>

namespace riri {
namespace {

constexpr int most_employees = 100'000;

// Returns the exit status, so that a caller can report and leave in one statement.
int fail(const QString& reason) {
    std::cerr << "riri-db: " << qPrintable(reason) << '\n';
    return EXIT_FAILURE;
}

int refuse_used_database() {
    return fail("the database already holds tables; nothing was changed");
}

/// Connecting never makes a SQLite file, so this does. Returns its name, if there was one to make.
std::optional<QString> make_missing_file(const ConnectionSettings& settings) {
    // For another DBMS nothing is made, and `create` goes on to `set_up`, which reports the failed
    // connection.
    if (settings.dbms.compare("SQLite", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QFile file(settings.database.isEmpty() ? settings.parameters : settings.database);
    // NewOnly fails when the file exists, so a file that is there but could not be connected to is
    // neither emptied here nor removed later by `create`.
    return file.open(QIODevice::NewOnly) ? std::optional(file.fileName()) : std::nullopt;
}

// The status returned also decides in `create` whether a newly made file is kept, so each failure
// here must return something other than EXIT_SUCCESS.
int set_up(Transaction& database, const std::optional<SampleOptions>& sample) {
    if (!database.is_connected())
        return fail("cannot connect to the database: " + database.SQLErrText);
    // Said before anybody is asked for a password.
    if (!database.table_names().value_or(QStringList()).isEmpty())
        return refuse_used_database();

    const auto password = first_admin_password(*database.dbms());
    if (!password)
        return EXIT_FAILURE;

    const SetupResult result = create_database(database, {*password, sample});
    // `create_database` judges emptiness for itself; tables may have appeared while the password
    // was being typed.
    if (result.outcome == SetupResult::Outcome::NotEmpty)
        return refuse_used_database();
    if (!result)
        return fail("nothing was created: " + result.error);

    std::cout << "The database is ready. Log in as admin"
              << (password->isEmpty() ? " with an empty password, and then change it.\n" : ".\n");
    if (sample)
        std::cout
            << "The sample company also has the user clerk, with the password clerk and fewer rights.\n";
    return EXIT_SUCCESS;
}

int create(const std::optional<SampleOptions>& sample) {
    if (!QFile::exists(gs_ini_file_name))
        return fail("there is no " + gs_ini_file_name + " in this folder");

    Transaction database;
    // Nothing in `new_file` means either that the connection succeeded or that there was no file
    // to make; `set_up` tells the two apart by `is_connected`.
    const auto new_file = connect_database(database) ? std::nullopt : make_missing_file(database.settings());
    if (!new_file)
        return set_up(database, sample);

    // The first attempt failed for want of the file, so the connection is tried again now that it
    // exists.
    const int status = connect_database(database) ? set_up(database, sample) : fail(database.SQLErrText);
    // Disconnected before the removal below, so that the file is no longer in use when it goes.
    database.disconnect();
    // Only a file that this run made is removed, so a failed run leaves no empty database behind.
    if (status != EXIT_SUCCESS)
        QFile::remove(*new_file);
    return status;
}

/// Of a database that this version of the program has used: another version may count otherwise.
int recount() {
    if (!QFile::exists(gs_ini_file_name))
        return fail("there is no " + gs_ini_file_name + " in this folder");
    Transaction database;
    if (!connect_database(database))
        return fail("cannot connect to the database: " + database.SQLErrText);

    // Opened before the version row is held, so that the hold, the recount and the commit belong
    // to one transaction.
    TransactionGuard work(database);
    const auto tables = database.table_names();
    if (!tables)
        return fail("nothing was changed: " + database.SQLErrText);
    if (tables->isEmpty())
        return fail("the database holds no tables; nothing was changed");
    // Held, as an upgrade holds it, so that the version stays what it was found to be.
    const bool versioned =
        tables->contains("sys_schema_version") && database.hold_rows("sys_schema_version", "1 = 1");
    const Lookup version = versioned ? database.look_up("SELECT version FROM sys_schema_version") : Lookup();
    // Only an equal version passes the two checks: with twelve upgrades the current version is 12,
    // so a stored 11 is refused here and a stored 13 just below.
    if (!version.found() || version.value.integer() < current_schema_version())
        return fail("the database is of an earlier version or of another program; start the program once, "
                    "and then recount");
    if (version.value.integer() > current_schema_version())
        return fail("the database is of a later version; recount with that version's riri-db");
    // The commit is reached only when the recount has succeeded.
    if (!recount_figures(database) || !work.commit())
        return fail("nothing was changed: " + database.SQLErrText);
    std::cout << "The summed figures were worked out anew from the stored runs and daily records.\n";
    return EXIT_SUCCESS;
}

int run(const QStringList& arguments) {
    const QCommandLineOption sample("sample", "Add the made-up sample company.");
    // The default comes from SampleOptions, so `--sample` alone passes the range check below and
    // gets the usual number of employees.
    const QCommandLineOption employees("employees", "Give the sample company N employees; implies --sample.",
                                       "N", QString::number(SampleOptions().employees));
    QCommandLineParser parser;
    parser.setApplicationDescription("Sets up the empty database that " + gs_ini_file_name +
                                     " in this folder names, or recounts its figures.\n"
                                     "RIRI_ADMIN_PASSWORD gives the first password of the user admin.");
    parser.addHelpOption();
    parser.addOptions({sample, employees});
    parser.addPositionalArgument("create", "Create the tables and the base rows.");
    parser.addPositionalArgument("recount", "Work out the summed figures of the reports anew from the stored "
                                            "runs and daily records, after rows were loaded by other means.");
    // Ends the program itself after `--help` or an unknown option, so the code below sees only
    // options that were declared.
    parser.process(arguments);

    // The whole list is compared, so a missing, extra or misspelt word matches neither command and
    // leads to the usage message. So does `recount` with a sample option.
    const bool creating = parser.positionalArguments() == QStringList{"create"};
    const bool recounting = parser.positionalArguments() == QStringList{"recount"};
    if (recounting && !parser.isSet(sample) && !parser.isSet(employees))
        return recount();
    if (!creating)
        return fail("usage: riri-db create [--sample] [--employees N], or riri-db recount");
    // toInt gives 0 for text that is not a number, so "12x" is refused by the same range check as
    // 0; 100000 passes and 100001 does not.
    const int count = parser.value(employees).toInt();
    if (count < 1 || count > most_employees)
        return fail(QString("--employees takes a number from 1 to %1").arg(most_employees));

    if (parser.isSet(sample) || parser.isSet(employees))
        return create(SampleOptions{.employees = count});
    return create(std::nullopt);
}

} // namespace
} // namespace riri

int main(int argc, char** argv) {
    // Must exist before `arguments()` is read, which takes the command line from it.
    const QCoreApplication application(argc, argv);
    return riri::run(QCoreApplication::arguments());
}
