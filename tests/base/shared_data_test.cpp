#include "base/shared_data/lookups.h"
#include "runtime/os/ini_file.h"
#include "session/test_session.h"

#include <QFile>

namespace riri {
namespace {

class SharedData : public SessionTest {
protected:
    SharedData() {
        db.execute(
            "UPDATE sg_user SET sgroup_id = NULL; DELETE FROM sg_group_privilege; DELETE FROM sg_group;"
            "INSERT INTO sg_group (sgroup_id, sgroup_name) "
            "VALUES ('AB01', '工资组'), ('ab', '人事组'), ('o''ab', '工会')");
        share({"dddw_test_groups"});
    }

    u_cm_share_datastore& lists = *gu_share_datastore;
    DataStore& groups() { return *lists.uf_find_datastore("DDDW_Test_Groups"); }
    const st_cm_fastfind_parm question{"dddw_test_groups", "sgroup_id", "sgroup_name"};
};

TEST_F(SharedData, ADropDownFollowsTheRefreshesAndFiltersOfItsList) {
    EXPECT_EQ(lists.uf_add_datastore("DDDW_TEST_GROUPS", false), 1);
    EXPECT_EQ(lists.uf_add_datastore("dddw_no_such_object"), 2);
    DataStore wages("d_test_wages");
    ASSERT_EQ(lists.uf_child_share_data(wages, "group_id"), 1);
    EXPECT_EQ(lists.uf_child_share_data(wages, "name"), -1);
    const DataStore& offered = *wages.GetChild("group_id");

    db.execute("INSERT INTO sg_group (sgroup_id, sgroup_name) VALUES ('zz', '新组')");
    EXPECT_EQ(offered.RowCount(), 3);
    clerk.run([&] { lists.uf_refresh_all(); });
    EXPECT_EQ(offered.RowCount(), 4);
    EXPECT_FALSE(clerk.is_open("w_cm_waiting"));

    lists.uf_filter_datastore("dddw_test_groups", "letters = 2");
    lists.uf_refresh_all_mute();
    EXPECT_EQ(offered.RowCount(), 2);

    clerk.expect_box("共享数据存储没有建立!").run([&] {
        EXPECT_EQ(lists.uf_datawindow_share_data(wages, "other"), -1);
    });
}

TEST_F(SharedData, AFilteredCopySurvivesRefreshesAndNeverHarmsItsSource) {
    EXPECT_FALSE(lists.uf_add_filter_datastore("unknown", "dddw_test_some_groups", ""));
    EXPECT_FALSE(lists.uf_add_filter_datastore("dddw_test_groups", "DDDW_TEST_GROUPS", "letters = 2"));
    EXPECT_FALSE(lists.uf_add_filter_datastore("dddw_test_groups", "dddw_test_some_groups", "letters = "));
    EXPECT_EQ(lists.uf_find_datastore("dddw_test_some_groups"), nullptr);

    EXPECT_TRUE(lists.uf_add_filter_datastore("dddw_test_groups", "dddw_test_some_groups", "letters = 4"));
    EXPECT_TRUE(lists.uf_add_filter_datastore("dddw_test_groups", "dddw_test_some_groups", "letters = 2"));
    EXPECT_EQ(groups().RowCount(), 3);
    lists.uf_refresh_all_mute();
    EXPECT_EQ(lists.uf_find_datastore("dddw_test_some_groups")->RowCount(), 1);
}

TEST_F(SharedData, TheLocalCodeDatabaseIsUsedOnlyIfAskedForAndThere) {
    const QString file = db.folder() + "/codes.db";
    const IniFile ini(db.ini_file());
    const auto rows_with = [&](const QString& wish) {
        EXPECT_TRUE(ini.set("Application", "CD_CODES_FROM_LOCAL", wish));
        u_cm_share_datastore cache;
        cache.uf_add_datastore("dddw_test_groups");
        return cache.uf_retrieve_count("dddw_test_groups");
    };
    ASSERT_TRUE(ini.set("LOCALDATA_KOLMS_CD", "DBMS", "SQLite") &&
                ini.set("LOCALDATA_KOLMS_CD", "DbParm", file));
    EXPECT_EQ(rows_with("YES"), 3);

    Transaction local;
    ASSERT_TRUE(QFile(file).open(QFile::WriteOnly) && local.connect({.dbms = "SQLite", .database = file}));
    ASSERT_TRUE(local.execute("CREATE TABLE sg_group AS SELECT 'L' AS sgroup_id, '本地' AS sgroup_name"));
    EXPECT_EQ(rows_with("YES"), 1);
    EXPECT_EQ(rows_with("yes"), 3);
}

TEST_F(SharedData, AnIdGivesTheValueOfAnotherColumn) {
    EXPECT_EQ(gf_cm_get_value_from_id("dddw_test_groups", "sgroup_id", "sgroup_name", "o'ab"), "工会");
    EXPECT_EQ(gf_cm_get_value_from_id("dddw_test_groups", "sgroup_id", "letters", "ab"), 2);
    EXPECT_TRUE(gf_cm_get_value_from_id("dddw_test_groups", "sgroup_id", "sgroup_name", "AB").is_null());
    EXPECT_TRUE(gf_cm_get_value_from_id("dddw_test_groups", "letters", "sgroup_name", "2").is_null());
    EXPECT_TRUE(gf_cm_get_value_from_id("unknown", "sgroup_id", "sgroup_name", "ab").is_null());
}

TEST_F(SharedData, TheFindersCompleteOneMatchAndAskAboutSeveral) {
    auto parm = question;
    EXPECT_EQ(gf_cm_fastfind("O'", parm), 1);
    EXPECT_EQ(parm.id_col + parm.name_col, "o'ab工会");

    parm = question;
    EXPECT_EQ(gf_cm_fastfind("b", parm), 0);
    EXPECT_EQ(parm.id_col, "sgroup_id");
    EXPECT_EQ(gf_cm_fastfindid_fromname("组", parm), 0);
    EXPECT_EQ(parm.id_col + parm.name_col, "");
    for (st_cm_fastfind_parm faulty :
         {st_cm_fastfind_parm{"unknown", "sgroup_id"}, {"dddw_test_groups", "no_column"}})
        EXPECT_EQ(gf_cm_fastfind("", faulty), 0);

    const auto find_two = [&] { EXPECT_EQ(gf_cm_fastfind("ab", parm = question), 2); };
    clerk.run(find_two);
    EXPECT_EQ(groups().RowCount(), 3);
    clerk.dialog().press(Key::Down).click("pb_ok");
    EXPECT_EQ(parm.id_col, "ab");

    clerk.run(find_two).dialog().close();
    EXPECT_EQ(parm.id_col, "");
    EXPECT_EQ(parm.ds_data, nullptr);
}

} // namespace
} // namespace riri
