#include "base/connection/scramble.h"
#include "company/company.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using testing::HasSubstr;

namespace riri {
namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome riri_db(const QString& folder, const QStringList& arguments, const std::optional<QString>& password) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("RIRI_ADMIN_PASSWORD");
    if (password)
        environment.insert("RIRI_ADMIN_PASSWORD", *password);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(RIRI_DB_PROGRAM, arguments);
    EXPECT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAll().toStdString()};
}

class RiriDb : public testing::Test {
protected:
    RiriDb() { db.ini_file(); }

    Outcome run(const QStringList& arguments, const std::optional<QString>& password = "秘密 word") {
        return riri_db(db.folder(), arguments, password);
    }
    QStringList tables() { return db.connection().table_names().value(); }
    QString password_of(const QString& user) {
        return gf_cm_decode(
            db.value("SELECT suser_password FROM sg_user WHERE suser_id = :id", {{"id", user}}));
    }

    TestDatabase db{TestDatabase::Start::Bare};
};

TEST_F(RiriDb, CreatesADatabaseThatOnlyTheAdministratorCanEnterWithEveryRight) {
    const Outcome outcome = run({"create"});
    ASSERT_EQ(outcome.status, 0) << outcome.output;

    EXPECT_EQ(
        db.lines("SELECT suser_id, level_seq, level_num FROM sg_user JOIN cd_org_unit ON row_id = sdept_id"),
        QStringList{"admin|1|001"});
    EXPECT_EQ(password_of("admin"), "秘密 word");
    EXPECT_EQ(db.value(R"(
        SELECT count(DISTINCT smodule_object)
        FROM sg_user JOIN sg_group_privilege USING (sgroup_id) JOIN sg_module USING (smodule_id)
        WHERE sapp_id = 'HM' AND spriv_use || spriv_entry || spriv_retrieve || spriv_update || spriv_delete
                                 || spriv_print || spriv_audit || spriv_other = 'YYYYYYYY')"),
              70);
    EXPECT_EQ(db.value("SELECT count(DISTINCT type_cd) FROM sys_lov"), 9);
    EXPECT_EQ(db.count("hr_emp"), 0);
}

TEST_F(RiriDb, ASecondCreateIsRefusedAndChangesNothing) {
    ASSERT_EQ(run({"create", "--sample", "--employees", "7"}).status, 0);
    const QStringList counters = db.lines("SELECT * FROM sc_sequence ORDER BY name");

    const Outcome outcome = run({"create", "--sample"}, "another");

    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.output, HasSubstr("already holds tables"));
    EXPECT_EQ(db.count("hr_emp"), 7);
    EXPECT_EQ(db.lines("SELECT * FROM sc_sequence ORDER BY name"), counters);
    EXPECT_EQ(password_of("admin"), "秘密 word");
    EXPECT_EQ(password_of("clerk"), "clerk");
}

TEST_F(RiriDb, SomebodyElsesDatabaseIsLeftAlone) {
    db.execute("CREATE TABLE invoices (id INTEGER)");

    EXPECT_EQ(create_database(db.connection(), {}).outcome, SetupResult::Outcome::NotEmpty);
    EXPECT_EQ(tables(), QStringList{"invoices"});
}

TEST_F(RiriDb, BadArgumentsAndUnusablePasswordsCreateNothing) {
    for (const QStringList& arguments :
         std::vector<QStringList>{{}, {"drop"}, {"create", "--employees", "many"}, {"create", "--force"}})
        EXPECT_NE(run(arguments).status, 0) << qPrintable(arguments.join(' '));
    for (const QString& password : {QString("-1"), QString(25, 'x')})
        EXPECT_NE(run({"create"}, password).status, 0) << qPrintable(password);
    EXPECT_EQ(tables(), QStringList());
}

TEST_F(RiriDb, OnlyOnSQLiteMayTheFirstPasswordBeEmpty) {
    const Outcome outcome = run({"create"}, std::nullopt);

    if (TestDatabase::dbms() == Dbms::SQLite) {
        EXPECT_EQ(password_of("admin"), "");
    } else {
        EXPECT_THAT(outcome.output, HasSubstr("RIRI_ADMIN_PASSWORD"));
        EXPECT_NE(run({"create"}, "").status, 0);
        EXPECT_EQ(tables(), QStringList());
    }
}

TEST_F(RiriDb, AFailureHalfwayLeavesTheDatabaseEmptyAndFitForAnotherTry) {
    if (TestDatabase::dbms() == Dbms::SQLite) {
        ASSERT_TRUE(db.connection().select_one("PRAGMA max_page_count = 250"));
    }
    const QString too_long_for_postgres(25, 'x');

    const SetupResult result = create_database(db.connection(), {too_long_for_postgres, test_sample});

    EXPECT_EQ(result.outcome, SetupResult::Outcome::Failed);
    EXPECT_NE(result.error, "");
    EXPECT_EQ(tables(), QStringList());
    EXPECT_EQ(run({"create"}).status, 0);
}

TEST(RiriDbFile, AMissingSQLiteFileIsMadeAndKeptOnlyOnSuccess) {
    const QTemporaryDir folder;
    QFile ini(folder.filePath("dbconnect.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[database]\ndbms=sqlite\ndatabase=riri.db\n");
    ini.close();

    EXPECT_NE(riri_db(folder.path(), {"create"}, "-1").status, 0);
    EXPECT_FALSE(QFile::exists(folder.filePath("riri.db")));
    EXPECT_EQ(riri_db(folder.path(), {"create"}, std::nullopt).status, 0);
    EXPECT_GT(QFile(folder.filePath("riri.db")).size(), 0);
}

} // namespace
} // namespace riri
