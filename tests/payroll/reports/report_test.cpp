/*
 * Drives the payroll report sheets as a clerk would, and builds a small company whose figures can
 * be added up by hand. A test opens a sheet for a unit and month, picks a choice and queries, then
 * reads the result back from an exported text file. Opening a sheet only fills in its fields, so
 * the query must follow before there is anything to export. The export helpers share the fixture's
 * clerk and database folder, and they announce the expected box and file dialog before the click
 * that raises them.
 */
#include "payroll/reports/report_test.h"

#include <QFile>
#include <QStringDecoder>

namespace riri {

Screen ReportTest::open_report(const QString& entry, const QString& unit_path, const QString& month) {
    Screen sheet = clerk.open("工资保险", entry);
    // The "1" is the run number, so amounts of a second run in the same month stay out of the
    // report.
    return sheet.enter("em_1", month).enter("em_2", "1").click_item("tv_1", unit_path);
}

void ReportTest::query(Screen& sheet, const QString& choice) {
    // The bank list is narrowed by account type and the other sheets by payroll structure, so the
    // title decides which drop-down there is to pick from.
    if (sheet.title() == "银行报盘")
        sheet.form("dw_accounts_type").pick("accounts_type_id", choice);
    else
        sheet.form("dw_select").pick("payroll_cfg_id", choice);
    sheet.click("pb_query");
}

QByteArray ReportTest::exported_file(Screen& sheet, Answer with_headings) {
    QFile file(db.folder() + "/export.txt");
    // A file left by an earlier export would let the open below succeed even if this click wrote
    // nothing.
    file.remove();
    clerk.expect_box(testing::HasSubstr("需要导出标题"), with_headings).expect_file_dialog(file.fileName());
    sheet.click("pb_1");
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this method has
    // to return one. After a failed open the caller gets an empty array.
    EXPECT_TRUE(file.open(QFile::ReadOnly));
    return file.readAll();
}

QStringList ReportTest::exported_lines(Screen& sheet) {
    // The 𠮷 in 王𠮷 lies outside the Basic Multilingual Plane and takes four bytes in GB18030, so
    // that name also tests the encoding.
    QString text = QStringDecoder("GB18030")(exported_file(sheet, No));
    // A row that ends in a TAB keeps a closing "|", while the last line break adds no empty entry.
    return text.replace('\t', '|').split("\r\n", Qt::SkipEmptyParts);
}

TwoShops::TwoShops() : ReportTest(empty_company()) {
    // Indentation makes the two shops children of 总厂, with 外厂 beside it. 二车间 comes first despite
    // its higher code, so a report that lists units as inserted would show them in the wrong
    // order.
    add_units(db, R"(
        works 02 总厂
          two 0202 二车间
          one 0201 一车间
        other 03 外厂)");
    // The quarter column holds the run number: 'second' differs from 'one' there. WHERE 1 = 0
    // makes paid an empty table with the columns of the item table. Both payroll tables are filled
    // from it, so each run and employee with amounts gets exactly one hr_emp_payroll row: paid
    // rows 02, 03 and 04 become one row with id 02. Only 李四 is given type 12 (干部) and only 赵六
    // station 22 (车工), which the summary's filters rely on. Changing an amount here changes totals
    // expected in several tests.
    db.execute(R"(
        INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES
            ('11', 'STATION_TYPE', '01', '工人'), ('12', 'STATION_TYPE', '02', '干部'),
            ('21', 'STATION', '01', '钳工'), ('22', 'STATION', '02', '车工');
        INSERT INTO hr_emp (row_id, emp_num, name, org_unit_id) VALUES
            ('zhao', '004', '赵六', 'two'), ('li', '002', '李四', 'one'),
            ('zhang', '001', '张三', 'two'), ('wang', '003', '王𠮷', NULL);
        INSERT INTO cd_accounts_type (row_id, item_cd, name) VALUES ('card', '01', '工资卡'), ('fund', '02', '公积金');
        INSERT INTO hr_emp_accounts (row_id, emp_id, org_unit_id, accounts_type_id, current_flag, start_dt, accounts_num) VALUES
            ('1', 'zhang', 'two', 'card', 'Y', NULL, '6222000000000000001'),
            ('2', 'zhang', 'one', 'card', 'Y', '2011-01-01 00:00:00', 'former unit'),
            ('3', 'li', 'one', 'card', 'Y', '2010-06-01 00:00:00', '0002'),
            ('4', 'li', 'one', 'card', 'Y', '2009-01-01 00:00:00', 'older'),
            ('5', 'li', 'one', 'card', 'Y', NULL, 'undated'),
            ('6', 'wang', 'works', 'card', 'Y', NULL, 'lower id'), ('7', 'wang', 'works', 'card', 'Y', NULL, '0003'),
            ('8', 'zhao', 'two', 'card', 'N', NULL, 'closed'), ('9', 'zhao', 'two', 'fund', 'Y', NULL, '0004');
        INSERT INTO cd_payroll_item (row_id, item_cd, name) VALUES
            ('net', 'P02', '实发工资'), ('post', 'P01', '岗位工资'), ('levy', 'P03', '单位缴费'), ('prize', 'P10', '奖金');
        INSERT INTO cd_payroll_cfg (row_id, type_cd, name) VALUES
            ('bonus', 'A2', '季度奖'), ('wages', 'A1', '月工资'), ('pension', 'B1', '养老金');
        INSERT INTO cd_payroll_cfg_item (row_id, payroll_cfg_id, payroll_item_id, seq_num, flg_1) VALUES
            ('1', 'wages', 'net', 10, 'Y'), ('2', 'wages', 'post', 20, 'Y'), ('3', 'wages', 'levy', 30, 'N'),
            ('4', 'bonus', 'prize', 10, 'Y');
        INSERT INTO hr_org_payroll (row_id, org_unit_id, payroll_cfg_id, type_cd, year, month, quarter, closed_flg) VALUES
            ('works', 'works', 'wages', 'A1', 2011, 3, 1, 'Y'), ('one', 'one', 'wages', 'A1', 2011, 3, 1, 'C'),
            ('two', 'two', 'wages', 'A1', 2011, 3, 1, 'N'), ('other', 'other', 'wages', 'A1', 2011, 3, 1, 'Y'),
            ('bonus', 'one', 'bonus', 'A2', 2011, 3, 1, 'Y'), ('second', 'one', 'wages', 'A1', 2011, 3, 2, 'Y'),
            ('february', 'one', 'wages', 'A1', 2011, 2, 1, 'Y'), ('last year', 'one', 'wages', 'A1', 2010, 3, 1, 'Y'),
            ('pension', 'one', 'pension', 'B1', 2011, 3, 1, 'Y');
        CREATE TEMPORARY TABLE paid AS
        SELECT row_id, org_payroll_id, emp_id, payroll_item_id, item_value FROM hr_emp_payroll_item WHERE 1 = 0;
        INSERT INTO paid VALUES
            ('01', 'works', 'wang', 'post', 50),
            ('02', 'one', 'zhang', 'post', 1000.25), ('03', 'one', 'zhang', 'net', 900.05), ('04', 'one', 'zhang', 'levy', 160),
            ('05', 'one', 'li', 'post', 2000), ('06', 'one', 'li', 'net', 1800.44),
            ('07', 'two', 'zhang', 'post', 0.10), ('08', 'two', 'zhang', 'net', 100.20),
            ('09', 'two', 'zhao', 'post', 300), ('10', 'two', 'zhao', 'net', 270),
            ('11', 'other', 'zhang', 'net', 7000), ('12', 'bonus', 'li', 'prize', 88.88), ('13', 'second', 'li', 'net', 5),
            ('14', 'february', 'li', 'net', 1000), ('15', 'last year', 'li', 'net', 9000);
        INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id, attrib_01, attrib_02)
        SELECT min(row_id), org_payroll_id, emp_id, CASE emp_id WHEN 'li' THEN '12' ELSE '11' END,
               CASE emp_id WHEN 'zhao' THEN '22' ELSE '21' END
        FROM paid GROUP BY org_payroll_id, emp_id;
        INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
        SELECT row_id, org_payroll_id, emp_id, payroll_item_id, item_value FROM paid;
        DROP TABLE paid)");
}

} // namespace riri
