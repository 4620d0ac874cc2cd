#include "base/units/unit_levels.h"
#include "database/test_database.h"

#include <gmock/gmock.h>

namespace riri {
namespace {

class UnitLevels : public testing::Test {
protected:
    UnitLevels() {
        db.execute(
            "CREATE TABLE cd_org_unit (row_id VARCHAR(15) PRIMARY KEY, par_org_unit_id VARCHAR(15), "
            "org_unit_cd VARCHAR(30), name VARCHAR(60), level_seq NUMERIC(10), level_num VARCHAR(30))");
    }

    /// Units "1" to `count`, each under the parent given for its number.
    void plant(int count, const std::function<Value(int)>& parent_of) {
        SqlBatch units;
        units.add("DELETE FROM cd_org_unit", {});
        for (int number = 1; number <= count; ++number)
            units.add("INSERT INTO cd_org_unit (row_id, name, par_org_unit_id) VALUES (:id, :id, :parent)",
                      {number, parent_of(number)});
        ASSERT_TRUE(db.connection().execute(units));
    }

    bool refresh() { return CD_REFRESH_UNIT_LEVEL(db.connection()); }
    QStringList levels() {
        return db.lines("SELECT row_id, level_seq, level_num FROM cd_org_unit ORDER BY 3");
    }

    TestDatabase db;
};

TEST_F(UnitLevels, SiblingsAreNumberedByCodeAndFollowAMove) {
    db.execute(
        "INSERT INTO cd_org_unit (row_id, par_org_unit_id, org_unit_cd) VALUES "
        "('a', 'top', '2'), ('b', 'top', '10'), ('c', 'a', '3'), ('top', NULL, '1'), ('lost', 'gone', '9')");
    ASSERT_TRUE(refresh());
    EXPECT_THAT(levels(),
                testing::ElementsAre("top|1|001", "b|2|001001", "a|2|001002", "c|3|001002001", "lost|1|002"));

    db.execute("UPDATE cd_org_unit SET par_org_unit_id = NULL WHERE row_id = 'a'");
    ASSERT_TRUE(refresh());
    EXPECT_THAT(levels(),
                testing::ElementsAre("top|1|001", "b|2|001001", "a|1|002", "c|2|002001", "lost|1|003"));
}

TEST_F(UnitLevels, ALoopOrAnOverflowIsAnErrorThatChangesNothing) {
    const struct {
        int most;
        std::function<Value(int)> parent_of;
        const char* complaint;
    } trees[] = {
        {2, [](int number) { return number == 1 ? 0 : 5 - number; }, "循环"},
        {10, [](int number) { return number - 1; }, "10 级"},
        {999, [](int) { return Value(); }, "999 个"},
    };
    for (const auto& [most, parent_of, complaint] : trees) {
        plant(most, parent_of);
        EXPECT_TRUE(refresh()) << complaint;
        plant(most + 1, parent_of);
        EXPECT_FALSE(refresh()) << complaint;
        EXPECT_THAT(db.connection().SQLErrText.toStdString(), testing::HasSubstr(complaint));
        EXPECT_EQ(db.count("cd_org_unit WHERE level_num IS NOT NULL"), 0);
    }
}

} // namespace
} // namespace riri
