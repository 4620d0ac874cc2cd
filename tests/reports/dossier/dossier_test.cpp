/*
 * Drives the personnel dossier sheet: a unit picked in the tree fills the list dw_1, the current
 * row of the list decides the employee, and the page shown in tab_1 holds that employee's records.
 * The pages table ties each page to its database table, so that one loop can compare them all with
 * plain queries. The fixture adds its records in the constructor, before a sheet is opened.
 * Further tests cover units without employees, the printed page and a clerk without the print
 * right.
 */
#include "app/app_test.h"
#include "driver/printout.h"

#include <QStringEncoder>

namespace riri {
namespace {

/// A clerk reading the dossiers of 装配车间 in the sample company, whose first two employees have also been
/// trained, and the first has been punished before he was rewarded. 质检科 is a new unit of 一厂 that nobody
/// works in yet.
class Dossier : public AppTest {
protected:
    static inline const QString workshop = "青禾集团 > 一厂 > 装配车间";
    static inline const QString empty_unit = "青禾集团 > 一厂 > 质检科";

    Dossier() {
        // The new unit hangs under 0102: one level deeper, its path code being the parent's
        // followed by 003.
        db.execute(R"(
            INSERT INTO cd_org_unit (row_id, par_org_unit_id, org_unit_cd, name, level_seq, level_num)
            SELECT 'quality', row_id, '010203', '质检科', level_seq + 1, level_num || '003'
            FROM cd_org_unit WHERE org_unit_cd = '0102')");
        const QStringList staff = workshop_staff();
        // The two employees are trained in different modes, so a page that showed the other one's
        // records would not match.
        db.execute(R"(
            INSERT INTO hr_emp_trn (row_id, emp_id, trn_type_cd, trn_mode_cd, trn_content) VALUES
                ('t1', :first, '0', '1', '钳工'), ('t2', :second, '1', '0', '焊接'),
                ('t3', :first, '1', '2', '安全'))",
                   {{"first", staff[0]}, {"second", staff[1]}});
        // The punishment has the lower row_id, but the page is expected to put the reward first,
        // so a page read in row_id order would not match.
        db.execute(R"(
            INSERT INTO hr_emp_ep (row_id, emp_id, type_cd, reason) VALUES
                ('e1', :first, '处分', '迟到'), ('e2', :first, '奖励', '节能'))",
                   {{"first", staff[0]}});
    }

    /// In the order of the list.
    QStringList workshop_staff() {
        // Ordered by number as the list is, so that staff[0] is the employee in row 1.
        return db.lines("SELECT e.row_id FROM hr_emp e JOIN cd_org_unit u ON u.row_id = e.org_unit_id "
                        "WHERE u.name = '装配车间' ORDER BY e.emp_num");
    }

    Screen open() { return clerk.open("查询统计", "职工档案报表"); }
};

QByteArray gbk(const QString& text) {
    return QStringEncoder("GB18030").encode(text);
}

/// Of each page: the table, the column that holds the employee, one column that the page shows, and how the
/// database names what that column holds.
struct Page {
    const char* caption;
    const char* grid;
    QString table;
    QString owner;
    // The column's name in the grid, while shown is an SQL expression over the alias r that gives
    // the text displayed there.
    QString column;
    QString shown;
};

// Both templates take a column name for %1 and turn the key in that column of r into a name. They
// must stay above pages, whose initialisers use them, because such objects are initialised in the
// order of their definition within a source file.
const QString code_name = "(SELECT c.name FROM cd_emp_lov c WHERE c.row_id = r.%1)";
const QString unit_name = "(SELECT u.name FROM cd_org_unit u WHERE u.row_id = r.%1)";

const Page pages[] = {
    {"基本信息", "dw_grid10", "hr_emp", "row_id", "org_unit_id", unit_name.arg("org_unit_id")},
    {"学历档案", "dw_grid1", "hr_emp_education", "emp_id", "education_id", code_name.arg("education_id")},
    {"履历档案", "dw_grid2", "hr_emp_resume", "emp_id", "motif", "r.motif"},
    {"社会关系", "dw_grid3", "hr_emp_relation", "emp_id", "sex_flg",
     "(SELECT s.name FROM sys_lov s WHERE s.type_cd = 'HR_EMP.SEX_FLG' AND s.lov_cd = r.sex_flg)"},
    {"职务档案", "dw_grid4", "hr_emp_postn", "emp_id", "postn_id", code_name.arg("postn_id")},
    {"职称档案", "dw_grid5", "hr_emp_duty", "emp_id", "duty_id", code_name.arg("duty_id")},
    {"流动台帐", "dw_grid6", "hr_emp_swap", "emp_id", "swap_type_id",
     "(SELECT t.name FROM cd_swap_type t WHERE t.row_id = r.swap_type_id)"},
    {"奖惩档案", "dw_grid7", "hr_emp_ep", "emp_id", "type_cd", "r.type_cd"},
    {"合同档案", "dw_grid8", "hr_emp_contract", "emp_id", "contract_type_id",
     "(SELECT c.name FROM cd_contract_type c WHERE c.row_id = r.contract_type_id)"},
    {"出国档案", "dw_grid9", "hr_emp_abroad", "emp_id", "reason_desc", "r.reason_desc"},
    {"培训档案", "dw_grid11", "hr_emp_trn", "emp_id", "trn_mode_cd",
     "(SELECT s.name FROM sys_lov s WHERE s.type_cd = 'HR_TRN_PLAN_ITEM.TRN_MODE_CD' "
     "AND s.lov_cd = r.trn_mode_cd)"},
    {"工资档案", "dw_grid12", "hr_emp_payroll_variation", "emp_id", "emp_id",
     "(SELECT e.name FROM hr_emp e WHERE e.row_id = r.emp_id)"},
    {"其它档案", "dw_grid13", "hr_emp_variation", "emp_id", "reason_desc", "r.reason_desc"},
};

TEST_F(Dossier, EveryPageShowsExactlyTheCurrentEmployeesRecordsAndNamesThem) {
    Screen sheet = open();
    Grid employees = sheet.grid("dw_1");
    EXPECT_EQ(sheet.text("tab_1"), "基本信息");
    EXPECT_EQ(employees.row_count(), 0);
    EXPECT_EQ(sheet.grid("dw_grid10").row_count(), 0);

    sheet.click_item("tv_1", workshop);
    const QStringList staff = workshop_staff();
    ASSERT_GE(staff.size(), 4);
    ASSERT_EQ(employees.row_count(), staff.size());

    for (const Page& page : pages) {
        SCOPED_TRACE(page.caption);
        sheet.select_page("tab_1", page.caption);
        const Grid records = sheet.grid(page.grid);
        int shown_records = 0;
        // Going from 4 down to 1 makes each click after the first move to another row, even across
        // a change of page: one page ends on row 1 and the next begins on row 4.
        for (Row employee = 4; employee >= 1; --employee) {
            employees.click_row(employee);
            const QString id = staff[int(employee) - 1];
            QStringList expected = db.lines("SELECT " + page.shown + " FROM " + page.table + " r WHERE r." +
                                                page.owner + " = :id ORDER BY r.row_id",
                                            {{"id", id}});
            // This page is ordered by type, descending by GBK bytes, which puts 奖励 before 处分; the
            // stable sort keeps row_id order within a type.
            if (page.table == "hr_emp_ep")
                std::ranges::stable_sort(expected, std::greater{}, gbk);
            EXPECT_EQ(records.texts(page.column), expected) << employees.text(employee, "name").toStdString();
            EXPECT_EQ(records.text("t_emp_name"), employees.text(employee, "name"));
            EXPECT_EQ(records.text("t_unit_name"), "装配车间");
            EXPECT_TRUE(records.selected_rows().empty());
            shown_records += int(records.row_count());
        }
        // An employee may have no record on a page, and then two empty lists agree; the sum makes
        // sure that at least one record was compared.
        EXPECT_GT(shown_records, 0);
    }

    // A page shown before is read again, for the employee who is current now.
    employees.click_row(2);
    // The click on row 2 came while another page was shown, so this page has to catch up when it
    // is selected.
    sheet.select_page("tab_1", "流动台帐");
    EXPECT_EQ(sheet.grid("dw_grid6").row_count(),
              db.count("hr_emp_swap WHERE emp_id = :id", {{"id", staff[1]}}));
    EXPECT_EQ(sheet.grid("dw_grid6").text("t_emp_name"), employees.text(2, "name"));

    // The search bar moves the list as a click does, and the page follows.
    const QString third = employees.text(3, "name");
    sheet.grid("uo_1.dw_editfilter").type("srm", third);
    ASSERT_EQ(employees.text("name"), third);
    EXPECT_EQ(sheet.grid("dw_grid6").row_count(),
              db.count("hr_emp_swap WHERE emp_id = :id", {{"id", staff[2]}}));
    EXPECT_EQ(sheet.grid("dw_grid6").text("t_emp_name"), third);
}

TEST_F(Dossier, AUnitWithoutEmployeesOrTheRootEmptiesTheListAndThePageShown) {
    Screen sheet = open();
    Grid employees = sheet.grid("dw_1");
    for (const QString& unit : {empty_unit, QString("组织机构")}) {
        SCOPED_TRACE(unit.toStdString());
        // Each pass starts from a filled list and page, or finding them empty afterwards would
        // prove nothing.
        sheet.click_item("tv_1", workshop).select_page("tab_1", "履历档案");
        ASSERT_GT(sheet.grid("dw_grid2").row_count(), 0);

        sheet.click_item("tv_1", unit);
        EXPECT_EQ(employees.row_count(), 0);
        EXPECT_EQ(sheet.grid("dw_grid2").row_count(), 0);
        EXPECT_EQ(sheet.grid("dw_grid2").text("t_emp_name"), "");
        // A page that was hidden when the list was emptied must not bring back the former
        // employee.
        sheet.select_page("tab_1", "基本信息");
        EXPECT_EQ(sheet.grid("dw_grid10").row_count(), 0);
    }
    EXPECT_EQ(sheet.grid("dw_grid10").text("t_unit_name"), "");

    sheet.click_item("tv_1", "青禾集团 > 一厂");
    // Only employees placed in 一厂 itself are listed, not those of its workshops, unlike the count
    // reports, which take in the subtree.
    EXPECT_EQ(employees.row_count(), db.count("hr_emp e JOIN cd_org_unit u ON u.row_id = e.org_unit_id "
                                              "WHERE u.org_unit_cd = '0102'"));
}

TEST_F(Dossier, APrintedPageNamesTheEmployeeWhoseRecordsItHolds) {
    Screen sheet = open().click_item("tv_1", workshop).select_page("tab_1", "履历档案");
    Grid employees = sheet.grid("dw_1");
    employees.click_row(3);
    const QString name = employees.text(3, "name");
    EXPECT_TRUE(sheet.is_enabled("pb_print"));

    sheet.click("pb_print");
    EXPECT_EQ(clerk.dialog().title(), "履历档案表  预览");
    const QStringList printed = Printout::from_preview(clerk).lines(1);
    ASSERT_GE(printed.size(), 3);
    EXPECT_EQ(printed[0], "履历档案表");
    EXPECT_EQ(printed[1], "单位: 装配车间 姓名: " + name);
    // Three lines are not records: the title, the unit with the name, and one more. The rest must
    // match the grid's rows in number, so the records have to fit on the first page.
    EXPECT_EQ(printed.size() - 3, sheet.grid("dw_grid2").row_count());

    sheet.click("pb_exit");
    EXPECT_FALSE(sheet.is_open());
}

TEST_F(Dossier, WithoutThePrintRightTheClerkCanOnlyReadAndLeave) {
    // The user gets use and retrieve on this entry but no print right. The new login comes before
    // the sheet is opened, so that it opens under these rights.
    add_user("reader", {{"m_query_emp_dossier", "use retrieve"}});
    log_in_again("reader");
    Screen sheet = open().click_item("tv_1", workshop);
    EXPECT_FALSE(sheet.is_enabled("pb_print"));
    EXPECT_EQ(sheet.grid("dw_grid10").row_count(), 1);
    sheet.click("pb_exit");
    EXPECT_FALSE(sheet.is_open());
}

} // namespace
} // namespace riri
