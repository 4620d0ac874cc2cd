#include "setup/schema.h"

#include <QFile>
#include <QRegularExpression>

namespace riri {
namespace {

/// Each refers only to those before it.
constexpr const char* areas[] = {
    "version",          "system",         "codes",       "rights",         "employees",
    "employee_indexes", "employee_names", "history",     "payroll",        "lines",
    "amounts",          "run_checks",     "income",      "income_indexes", "assessment",
    "attendance",       "training",       "recruitment", "ledger",         "views"};

QString path_of(const QString& area, const char* database = "") {
    return QString(":/schema/%1%2.sql").arg(area, database);
}

QString read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("The schema file %s was not compiled in", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

/// An area written for each database apart is "<area>.sqlite.sql" and "<area>.postgresql.sql"; where only
/// one of them exists, the other database has nothing of it.
QString source(const QString& area, Dbms dbms) {
    const char* own = dbms == Dbms::PostgreSQL ? ".postgresql" : ".sqlite";
    const char* other = dbms == Dbms::PostgreSQL ? ".sqlite" : ".postgresql";
    if (QFile::exists(path_of(area, own)))
        return read(path_of(area, own));
    return QFile::exists(path_of(area, other)) ? QString() : read(path_of(area));
}

void expand_column_groups(QString& script) {
    // A group reaches from the comment that names it to the next empty line.
    const QRegularExpression group(R"(^-- (\{\w+\})\n(.+(?:\n.+)*))", QRegularExpression::MultilineOption);
    for (const auto& match : group.globalMatch(read(path_of("column_groups"))))
        script.replace(match.captured(1), match.captured(2));
}

/// SQLite takes a declared width for a mere hint, so each becomes a check that refuses what PostgreSQL does.
void enforce_widths(QString& script) {
    const std::pair<const char*, const char*> checks[] = {
        {R"(VARCHAR\((\d+)\))", R"(length(\2) <= \3)"},
        {R"(NUMERIC\((\d+),(\d+)\))", R"(abs(\2) < 1e\3 / 1e\4)"},
        {"INTEGER", R"(\2 BETWEEN -2147483648 AND 2147483647)"},
        {"BIGINT", R"(\2 BETWEEN -9223372036854775808 AND 9223372036854775807)"},
    };
    for (const auto& [type, check] : checks) {
        const QRegularExpression column(QString(R"(^( *(\w+) +%1))").arg(type),
                                        QRegularExpression::MultilineOption);
        script.replace(column, QString(R"(\1 CHECK (%1))").arg(check));
    }
}

QString for_database(QString script, Dbms dbms) {
    expand_column_groups(script);

    // Texts sort by byte whatever the server's locale, as they do on SQLite.
    if (dbms == Dbms::PostgreSQL)
        script.replace(QRegularExpression(R"(\b(VARCHAR(?:\(\d+\))?))"), R"(\1 COLLATE "C")");
    else
        enforce_widths(script);
    return script;
}

} // namespace

QString schema_script(Dbms dbms) {
    QString script;
    for (const char* area : areas)
        script += source(area, dbms);
    return for_database(script, dbms);
}

QString schema_script(Dbms dbms, const QString& area) {
    return for_database(source(area, dbms), dbms);
}

} // namespace riri
