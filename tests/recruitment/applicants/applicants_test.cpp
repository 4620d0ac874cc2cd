/*
 * Works through the sheet for job applications as a user does: adding a row, filling it from an
 * employee or by hand, saving it, marking its success and querying again. The grid and the form
 * show names from the code table while the database holds codes, so the tests read both sides. One
 * pending application is there from the start and is counted in every query.
 */
#include "app/app_test.h"
#include "recruitment/application_dates.h"
#include "runtime/os/ini_file.h"

namespace riri {
namespace {

using testing::HasSubstr;

/// An employee whose number is longer than 15, with nationality, education, political status and post
/// stored as entries of the code table; the entry "n1" stands beside one whose code is "n1". 老李 has
/// applied before.
class Applicants : public AppTest {
protected:
    Applicants() : AppTest(empty_company()) {
        add_units(db, R"(
            works 02 总厂
              one 0201 一车间)");
        db.execute(R"(
            INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES
                ('n1', 'NATION', '01', '汉族'), ('n2', 'NATION', 'n1', '回族'),
                ('e1', 'EDUCATION', 'E01', '大专'), ('p1', 'POLITY', 'P01', '党员'),
                ('s1', 'STATION', 'S01', '钳工'), ('s2', 'STATION', 'S02', '车工'),
                ('r1', 'REGISTER_ADDR', 'R01', '本市城东区');
            INSERT INTO hr_emp (row_id, emp_num, name, sex_flg, nationality_id, birth_dt, idcard_num, education_id,
                                polity_id, register_addr, station_dt, org_unit_id, station_id, modification_num) VALUES
                ('wang', '2005000000000000017', '王明', 'M', 'n1', '1980-12-31 00:00:00', '110101198012310017',
                 'e1', 'p1', 'R01', '2001-07-01 00:00:00', 'one', 's1', 0);
            INSERT INTO er_rec_person (row_id, name, emp_id, succeed_flag, flag, modification_num) VALUES
                ('old', '老李', '1001', '0', '0', 0))");
    }

    Screen open_applicants() { return clerk.open("人才超市", "人员应聘"); }

    /// Lists every pending application.
    void query(Screen& sheet, int found) {
        // The dialog is confirmed without a condition, which raises two questions: whether to go
        // on without one, and whether to list the records found. The second names their number, so
        // a wrong count fails here, before the grid is looked at.
        sheet.click("pb_query");
        clerk.expect_box(HasSubstr("尚未选择任何查询条件"), Yes)
            .expect_box("共有" + QString::number(found) + "条记录满足条件，是否继续查询？", Yes);
        clerk.dialog().click("pb_ok");
    }

    void save(Screen& sheet) {
        // The answer must be lined up before the click, because saving asks for it at once.
        clerk.expect_box("是否保存数据？", Yes);
        sheet.click("pb_save");
    }

    static QString midnight(QDate day) { return day.toString("yyyy-MM-dd") + " 00:00:00"; }
};

TEST_F(Applicants, AnApplicationFilledFromAnEmployeeShowsTheCodesByNameAndSucceedsOnce) {
    Screen sheet = open_applicants();
    query(sheet, 1);
    sheet.click("pb_add");
    Grid list = sheet.grid("dw_grid");
    clerk.expect_box("不存在该员工，请重新输入!");
    // An unknown number is refused and fills nothing in, so the same row can take the right number
    // next.
    list.enter(2, "emp_id", "9999");
    EXPECT_EQ(list.text(2, "name"), "");
    // The number has 17 digits and must come through whole, both when the employee is looked up
    // and when the application is saved.
    list.enter(2, "emp_id", "2005000000000000017");
    EXPECT_EQ(list.text(2, "nationality_id"), "汉族");
    EXPECT_EQ(list.text(2, "education_id"), "大专");
    EXPECT_EQ(list.text(2, "polity_id"), "党员");
    EXPECT_EQ(list.text(2, "station_id"), "钳工");
    EXPECT_EQ(list.text(2, "old_dept"), "一车间");
    list.pick(2, "new_dept", "总厂").pick(2, "station1", "车工").type(2, "station", "3000");

    // The form shows the row just filled in the grid, so its columns must give names as well.
    Grid form = sheet.select_page("tab_single", "编辑").form("dw_form");
    for (const auto& [column, name] : {std::pair{"nationality_id", "汉族"},
                                       {"education_id", "大专"},
                                       {"polity_id", "党员"},
                                       {"station_id", "钳工"},
                                       {"register_addr", "本市城东区"}})
        EXPECT_EQ(form.text(column), name) << column;
    save(sheet);

    // The employee refers to code entries by row id, but the application stores their codes: "n1"
    // becomes "01" and "e1" becomes "E01". The age is the difference of the calendar years, even
    // for a birthday on 31 December. The application runs from today to the same day a year on.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(
        db.lines("SELECT emp_id, nationality_id, education_id, polity_id, station_id, register_addr, age, "
                 "sq_qdt, sq_sdt, flag, succeed_flag FROM er_rec_person WHERE name = '王明'"),
        QStringList{QStringList({"2005000000000000017", "01", "E01", "P01", "S01", "R01",
                                 QString::number(today.year() - 1980), midnight(today),
                                 midnight(one_year_after(today)), "0", "0"})
                        .join('|')});

    sheet.select_page("tab_single", "浏览");
    list.click_row(2);
    clerk.expect_box("应聘成功!");
    sheet.click("pb_flg");
    // The row stays in the grid after its success and disappears with the next query, which finds
    // just the earlier applicant.
    EXPECT_EQ(list.row_count(), 2);
    query(sheet, 1);
    EXPECT_EQ(list.texts("name"), QStringList{"老李"});
}

TEST_F(Applicants, AResultForAnUnsavedApplicationFails) {
    Screen sheet = open_applicants().click("pb_add");
    // Filled in but not saved, the application has no row in the table that could be marked as
    // successful.
    sheet.grid("dw_grid").enter(1, "emp_id", "2005000000000000017");
    clerk.expect_box("更新应聘结果失败!");
    sheet.click("pb_flg");
    EXPECT_EQ(db.value("SELECT count(*) FROM er_rec_person WHERE succeed_flag = '1'").text(), "0");
}

TEST_F(Applicants, AnApplicationTypedWithoutANumberIsPendingAndItsAgeFollowsTheBirthday) {
    Screen sheet = open_applicants().click("pb_add");
    Grid list = sheet.grid("dw_grid");
    // 回族 has the code "n1", which is also the row id of 汉族. The saved value must be that code, and
    // it must not be taken for a row id and turned into "01".
    list.type(1, "name", "张三").pick(1, "sex_flg", "女").pick(1, "nationality_id", "回族");
    list.pick(1, "register_addr", "本市城东区").pick(1, "old_dept", "一车间").pick(1, "new_dept", "总厂");
    list.pick(1, "station_id", "钳工").pick(1, "station1", "车工").type(1, "station", "2500");
    list.enter(1, "sq_sdt", "2030年01月01日");
    list.enter(1, "birthday", "1990年06月01日");
    EXPECT_EQ(list.text(1, "age"), QString::number(QDate::currentDate().year() - 1990));
    // Clearing the birthday has to clear the age too, or a figure without a basis would be saved.
    list.enter(1, "birthday", "");
    EXPECT_EQ(list.text(1, "age"), "");
    save(sheet);

    EXPECT_EQ(db.lines("SELECT nationality_id, succeed_flag FROM er_rec_person WHERE name = '张三'"),
              QStringList{"n1|0"});
    // The application saved without an employee number counts as pending beside the earlier one.
    query(sheet, 2);
    EXPECT_EQ(list.row_count(), 2);
}

TEST_F(Applicants, TheRelativesHeadingsNameTheGroup) {
    for (const QString company : {"", "青禾集团"}) {
        // The company name is written before the sheet is opened, and the sheet is closed at the
        // end of each round, so that the next one opens with the new name. An empty name gives the
        // general word 集团.
        ASSERT_TRUE(IniFile(db.ini_file()).set("Application", "CompanyName", company));
        Screen sheet = open_applicants();
        const QString group = company.isEmpty() ? "集团" : company;
        EXPECT_EQ(sheet.grid("dw_grid").control().Describe("qs_flag_t.text"), group + "有无亲属任职");
        EXPECT_EQ(sheet.grid("dw_form").control().Describe("nexus_qs_t.text"), group + "亲属关系:");
        sheet.close();
    }
}

} // namespace
} // namespace riri
