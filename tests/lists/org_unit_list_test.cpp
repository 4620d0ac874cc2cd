/*
 * Places a unit list on a sheet and checks what it takes from the shared store dddw_cd_org_unit.
 * The fixture puts a small tree into the database, the test shares the store, and then the sheet
 * is opened. That order matters, because the list fills itself while it is placed: without the
 * shared store it has neither columns nor items, and a later refresh of the store does not reach
 * it.
 */
#include "base/shared_data/share_datastore.h"
#include "lists/shown_list.h"
#include "lookups/organisation/u_cm_org_unit_list.h"
#include "session/test_session.h"

namespace riri {
namespace {

class w_test_units : public Window {
public:
    w_test_units() : Window(WindowKind::Sheet) { Resize(2000, 1100); }

    Placed<u_cm_org_unit_list> lv_units{this, "lv_units", {40, 40, 1800, 900}};
};

/// Under "总部" two plants, the first with a workshop.
class OrgUnitList : public SessionTest {
protected:
    OrgUnitList() {
        // 二厂 goes in before 一厂, so the order 总部, 一厂, 一车间, 二厂 expected below follows level_num (01,
        // 01.01, 01.01.01, 01.02) and cannot come from the order of insertion.
        db.execute(R"(
            UPDATE cd_org_unit SET level_seq = 1, level_num = '01';
            INSERT INTO cd_org_unit (row_id, org_unit_cd, name, par_org_unit_id, level_seq, level_num,
                                     modification_num)
            SELECT 'P2', '0102', '二厂', row_id, 2, '01.02', 0 FROM cd_org_unit WHERE org_unit_cd = '01';
            INSERT INTO cd_org_unit (row_id, org_unit_cd, name, par_org_unit_id, level_seq, level_num,
                                     modification_num)
            SELECT 'P1', '0101', '一厂', row_id, 2, '01.01', 0 FROM cd_org_unit WHERE org_unit_cd = '01';
            INSERT INTO cd_org_unit (row_id, org_unit_cd, name, par_org_unit_id, level_seq, level_num,
                                     modification_num)
            VALUES ('W1', '010101', '一车间', 'P1', 3, '01.01.01', 0))");
    }
};

TEST_F(OrgUnitList, ItShowsTheSharedUnitsAsTheyWereWhenItWasPlaced) {
    share({"dddw_cd_org_unit"});
    Screen sheet = clerk.open_window<w_test_units>().inspect("org_unit_list");
    const QString top = db.value("SELECT row_id FROM cd_org_unit WHERE org_unit_cd = '01'").text();
    // The columns that the drop-down does not show have no heading object.
    const Shown shown(sheet.control("lv_units"));
    EXPECT_EQ(shown.headings().join('|'), "!|代码|!|!|!|!|单位名称");
    EXPECT_EQ(
        shown.rows(),
        (QStringList{"总部|01|" + top + "||1|01|总部", "一厂|0101|P1|" + top + "|2|01.01|一厂",
                     "一车间|010101|W1|P1|3|01.01.01|一车间", "二厂|0102|P2|" + top + "|2|01.02|二厂"}));
    const auto& units = sheet.control<u_cm_org_unit_list>("lv_units");
    EXPECT_EQ(units.GetItem(3)->Data, Value("W1"));

    // A fifth unit and a refresh of the store leave the open list at its four items.
    db.execute(
        "INSERT INTO cd_org_unit (row_id, org_unit_cd, name, modification_num) VALUES ('N', '02', '新厂', 0)");
    clerk.run([] { gu_share_datastore->uf_refresh_datastore("dddw_cd_org_unit"); });
    EXPECT_EQ(units.TotalItems(), 4);
}

TEST_F(OrgUnitList, WithoutTheSharedUnitsItStaysEmpty) {
    const auto& list = clerk.open_window<w_test_units>().control<u_cm_org_unit_list>("lv_units");
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(list.TotalColumns() + list.TotalItems(), 0);
}

} // namespace
} // namespace riri
