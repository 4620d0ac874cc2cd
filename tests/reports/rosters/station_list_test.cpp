/*
 * Drives the screen that lists employees' certificates by unit and station against a small company
 * built in SQL. The fixture's constructor fills the database before a test opens the sheet. One
 * test checks which rows a query finds and what it refuses, the other what the export writes for
 * the same rows. Boxes are announced to the clerk before the click that raises them, so the order
 * of those lines matters.
 */
#include "reports/rosters/exported.h"

namespace riri {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

/// Two stations called 电工 and one 钳工, held in 一车间 and in 一班 below it.
///
///     001 张三  一车间  电工 (01)  two certificates
///     002 李四  一车间  电工 (02)  one certificate
///     003 王五  一车间  电工 (01)  none
///     004 赵六  一班    电工 (01)  one certificate
class StationList : public AppTest {
protected:
    StationList() : AppTest(empty_company()) {
        // The two 电工 go in with 02 before 01, so the order of insertion differs from the order of
        // codes. 赵六 holds station 01 too, but in 一班, which lets a query on 一车间 show whether it
        // reaches into the unit below.
        add_units(db, R"(
            one 02 一车间
              team 0201 一班)");
        db.execute(R"(
            INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES
                ('e2', 'STATION', '02', '电工'), ('e1', 'STATION', '01', '电工'), ('f', 'STATION', '03', '钳工'),
                ('college', 'EDUCATION', 'E01', '大专');
            INSERT INTO hr_emp (row_id, emp_num, name, sex_flg, birth_dt, education_id, station_dt, org_unit_id, station_id) VALUES
                ('zhang', '001', '张三', 'M', '1980-07-04 00:00:00', 'college', '2013-08-09 00:00:00', 'one', 'e1'),
                ('li', '002', '李四', 'F', NULL, NULL, NULL, 'one', 'e2'),
                ('wang', '003', '王五', 'M', NULL, NULL, NULL, 'one', 'e1'),
                ('zhao', '004', '赵六', 'M', NULL, NULL, NULL, 'team', 'e1');
            INSERT INTO hr_emp_trn (row_id, emp_id, end_dt, papers_num, papers_unit, grade_cd) VALUES
                ('1', 'zhang', '2024-06-30 00:00:00', 'A-1', '市劳动局', '初级'), ('2', 'zhang', NULL, 'A-2', NULL, '中级'),
                ('3', 'li', NULL, 'B-1', NULL, NULL), ('4', 'zhao', NULL, 'C-1', NULL, NULL))");
    }

    Screen open_list() { return open_hidden("ue_query_special_emp"); }

    static QStringList certificates(Screen& sheet) { return sheet.grid("dw_mgrid").texts("papers_num"); }
};

TEST_F(StationList, EachOfTwoStationsOfOneNameListsItsOwnCertifiedEmployees) {
    Screen sheet = open_list();
    // A name alone cannot tell the two 电工 apart; the queries below do it by the certificates they
    // return.
    EXPECT_EQ(sheet.items("ddlb_1"), (QStringList{"电工", "电工", "钳工"}));
    // The unit is asked for first. Once 一车间 is chosen the same button asks for the station
    // instead.
    clerk.expect_box("请选择单位");
    sheet.click("pb_query");
    sheet.click_item("tv_1", "一车间");
    clerk.expect_box("请选择工种");
    sheet.click("pb_query");

    sheet.pick("ddlb_1", "电工").click("pb_query");
    // 张三 has two certificates and so two rows. 王五 holds the same station but has none and gets no
    // row, and 赵六's C-1 stays out because he belongs to 一班.
    EXPECT_THAT(certificates(sheet), UnorderedElementsAreArray({"A-1", "A-2"}));
    Grid list = sheet.grid("dw_mgrid");
    EXPECT_EQ(list.text("t_org_unit"), "一车间");
    EXPECT_EQ(list.text("t_station"), "电工");

    // The second 电工 is one step up from 钳工.
    sheet.pick("ddlb_1", "钳工").press(Key::Up).click("pb_query");
    EXPECT_EQ(certificates(sheet), QStringList{"B-1"});

    // Nobody holds 钳工, so the row left by the last query must go, while the heading still moves on
    // to the new station.
    sheet.pick("ddlb_1", "钳工");
    clerk.expect_box("未查到信息");
    sheet.click("pb_query");
    EXPECT_EQ(list.row_count(), 0);
    EXPECT_EQ(list.text("t_station"), "钳工");
    sheet.inspect();
}

TEST_F(StationList, TheExportWritesEachCertificateAsShown) {
    Screen sheet = open_list().click_item("tv_1", "一车间");
    sheet.pick("ddlb_1", "电工").click("pb_query");
    Grid list = sheet.grid("dw_mgrid");
    // The export is compared as exact text, so the rows are first put in a fixed order, A-1 before
    // A-2.
    list.control().SetSort("papers_num A");
    list.control().Sort();

    // Codes and keys come out as the words on screen (M as 男, college as 大专) and dates without
    // their time. A NULL leaves an empty field between its tabs, as the end date and the issuer of
    // A-2 do.
    EXPECT_EQ(exported_text(clerk, sheet, db.folder() + "/certificates.txt", No),
              "001\t张三\t男\t1980-07-04\t大专\t2013-08-09\t2024-06-30\tA-1\t市劳动局\t初级\t\t\r\n"
              "001\t张三\t男\t1980-07-04\t大专\t2013-08-09\t\tA-2\t\t中级\t\t\r\n");
}

} // namespace
} // namespace riri
