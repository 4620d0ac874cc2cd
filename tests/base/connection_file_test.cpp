#include "base/connection/remembered_users.h"
#include "base/connection/scramble.h"
#include "database/test_database.h"
#include "runtime/value/gbk.h"

#include <gmock/gmock.h>

namespace riri {
namespace {

using testing::ElementsAre;

class ConnectionFile : public testing::Test {
protected:
    ~ConnectionFile() override { set_scramble_constant(default_scramble_constant); }

    void set(const QString& section, const QString& key, const QString& value) {
        ASSERT_TRUE(IniFile(file).set(section, key, value));
    }

    TestDatabase db;
    const QString file = db.ini_file();
    Transaction transaction;
};

TEST_F(ConnectionFile, NamesTheDatabaseAndAMissingOneConnectsNothing) {
    EXPECT_FALSE(connect_database(transaction, db.folder() + "/none.INI"));
    ASSERT_TRUE(connect_database(transaction, file));
    EXPECT_EQ(transaction.table_names(), QStringList("sc_sequence"));

    set("database", "LogPassWord", "hunter2");
    set("database", "database", "no_such_database");
    EXPECT_FALSE(connect_database(transaction, file));
    EXPECT_FALSE(transaction.SQLErrText.contains("hunter2"));
}

TEST_F(ConnectionFile, LocalCodesNeedTheirSectionAndAnExactYes) {
    EXPECT_FALSE(connect_local_codes(transaction, file));
    set("LOCALDATA_KOLMS_CD", "DBMS", db.settings().dbms);
    set("LOCALDATA_KOLMS_CD", "DbParm",
        (db.dbms() == Dbms::SQLite ? "" : "dbname=") + db.settings().database);
    ASSERT_TRUE(connect_local_codes(transaction, file));
    EXPECT_EQ(transaction.table_names(), QStringList("sc_sequence"));

    for (const QString value : {"yes", "YES"}) {
        set("Application", "CD_CODES_FROM_LOCAL", value);
        EXPECT_EQ(wants_local_codes(file), value == "YES");
    }
}

TEST_F(ConnectionFile, UsersAreRememberedOnceEachAndPerSection) {
    const RememberedUsers login("Application", file), module("m_payroll", file);
    for (const char* code : {"A10", "A1", "A10"})
        login.remember(code);
    EXPECT_THAT(login.codes(), ElementsAre("A10", "A1"));
    EXPECT_EQ(login.last(), "A10");

    set("m_payroll", "UserCount", "2");
    set("m_payroll", "UserName2", "B");
    module.remember("A1");
    EXPECT_THAT(module.codes(), ElementsAre("", "B", "A1"));
    EXPECT_EQ(IniFile(file).text("m_payroll", "UserName3"), "A1");
}

TEST_F(ConnectionFile, AnyPasswordSurvivesScramblingAndStorageUnderAnyConstant) {
    QString password = "口令一龥，é𠮷\t";
    for (char character = ' '; character <= '~'; ++character)
        password += QChar(character);

    QSet<QString> forms{password};
    for (const char* constant : {"159", "200", "255", "-3"}) {
        set("database", "ScrambleConstant", constant);
        ASSERT_TRUE(connect_database(transaction, file));
        const QString scrambled = gf_cm_encrypt(password);
        EXPECT_EQ(gbk::length(scrambled), gbk::length(password));
        EXPECT_EQ(gf_cm_decode(db.value("SELECT :text", {{"text", scrambled}})), password);
        forms << scrambled;
    }
    EXPECT_EQ(forms.size(), 5);
}

// Stored passwords depend on it.
TEST(Scrambling, TheDefaultFormNeverChanges) {
    EXPECT_EQ(gf_cm_encrypt("Az 1"), "^% n");
    EXPECT_EQ(gf_cm_decode(Value()), "");
}

TEST_F(ConnectionFile, TheGroupIsNamedByTheApplicationSection) {
    EXPECT_EQ(company_name(file), "集团");
    set("Application", "CompanyName", "青禾集团");
    EXPECT_EQ(company_name(file), "青禾集团");
}

} // namespace
} // namespace riri
