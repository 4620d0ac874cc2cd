/*
 * Sets up a small firm with saved payroll runs and works out from the raw tables what the income
 * reports should show. The constructor stores units, people, pay items and runs, then has the
 * payroll months refreshed, so each test starts from the same finished data. `paid` supplies
 * expected figures through a query of its own, and `cell` reads a report's figure in a form that
 * can be compared as text.
 */
#include "reports/income/income_firm.h"

#include "base/payroll/payroll_figures.h"
#include "driver/grid.h"

namespace riri {

IncomeFirm::IncomeFirm() : AppTest(empty_company()) {
    add_units(db, R"(
        works 02 总厂
          one 0201 一车间
          two 0202 二车间
          fresh 0203 新车间)");
    // The amounts are first listed in a temporary table, an empty copy of the item table's
    // columns, so that slips and cells come from one list. Grouping by run and employee makes one
    // slip for each pair, named after its smallest row: rows 01 and 02, the wage and levy of e1 in
    // o1, give the single slip 01. The type and station are written on the slip, and e6 gets
    // neither.
    db.execute(R"(
        INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES
            ('11', 'STATION_TYPE', '01', '工人'), ('12', 'STATION_TYPE', '02', '干部'),
            ('21', 'STATION', '01', '钳工'), ('22', 'STATION', '02', '车工');
        INSERT INTO hr_emp (row_id, emp_num, name, org_unit_id) VALUES
            ('e1', '001', '张一', 'one'), ('e2', '002', '李二', 'one'), ('e3', '003', '王三', 'one'),
            ('e4', '004', '赵四', 'one'), ('e6', '006', '周六', 'two'), ('e7', '007', '吴七', 'fresh'),
            ('e8', '008', '郑八', 'fresh');
        INSERT INTO cd_payroll_item (row_id, item_cd, name, type_cd, flg_4) VALUES
            ('wage', 'P01', '岗位工资', 'A1', 'Y'), ('levy', 'P03', '单位缴费', 'A1', 'N'),
            ('prize', 'P10', '奖金', 'A2', 'Y');
        INSERT INTO hr_org_payroll (row_id, org_unit_id, type_cd, year, month, quarter, closed_flg) VALUES
            ('o1', 'one', 'A1', 2011, 1, 1, 'Y'), ('o2', 'one', 'A1', 2011, 2, 1, 'Y'),
            ('b2', 'one', 'A2', 2011, 2, 1, 'Y'), ('t2', 'two', 'A1', 2011, 2, 1, 'Y'),
            ('f3', 'fresh', 'A1', 2011, 3, 1, 'Y'), ('o0', 'one', 'A1', 2010, 3, 1, 'Y');
        CREATE TEMPORARY TABLE paid AS
        SELECT row_id, org_payroll_id, emp_id, payroll_item_id, item_value FROM hr_emp_payroll_item WHERE 1 = 0;
        INSERT INTO paid VALUES
            ('01', 'o1', 'e1', 'wage', 1000.25), ('02', 'o1', 'e1', 'levy', 160), ('03', 'o1', 'e2', 'wage', 2000.10),
            ('04', 'o1', 'e3', 'wage', 1500.00),
            ('05', 'o2', 'e1', 'wage', 1000.25), ('06', 'o2', 'e2', 'wage', 2000.10), ('07', 'o2', 'e3', 'wage', 1500.00),
            ('08', 'o2', 'e4', 'wage', 1234.56), ('09', 'b2', 'e1', 'prize', 88.88),
            ('10', 't2', 'e6', 'wage', 3000.01),
            ('11', 'f3', 'e7', 'wage', 800.50), ('12', 'f3', 'e8', 'wage', 900.49),
            ('13', 'o0', 'e1', 'wage', 900.00), ('14', 'o0', 'e2', 'wage', 1800.00);
        INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id, attrib_01, attrib_02)
        SELECT min(row_id), org_payroll_id, emp_id,
               CASE WHEN emp_id IN ('e1', 'e3', 'e7') THEN '11' WHEN emp_id = 'e6' THEN NULL ELSE '12' END,
               CASE WHEN emp_id IN ('e1', 'e2', 'e7') THEN '21' WHEN emp_id = 'e6' THEN NULL ELSE '22' END
        FROM paid GROUP BY org_payroll_id, emp_id;
        INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
        SELECT row_id, org_payroll_id, emp_id, payroll_item_id, item_value FROM paid;
        DROP TABLE paid)");
    // Comes last because it works from the rows stored above. A failure is reported, but the
    // constructor carries on.
    EXPECT_TRUE(refresh_all_payroll_months(db.connection()));
}

IncomeFirm::Paid IncomeFirm::paid(const QString& unit_id, int year, int first_month, int last_month) {
    // The inner query counts each person once a unit and month, so the bonus run adds to 张一's
    // amount but not to the heads; the outer one adds up the heads and counts each month once. For
    // 一车间 in 2011 that is 3 + 4 = 7 heads, 2 months and 4500.35 + 5823.79 = 10324.14, the levy
    // being left out by its flag. The whole works has 10 heads in 3 months, as February counts
    // once for both shops. Without any match the sums are 0, and there is still one row for `at`.
    const SqlRow row =
        db.rows(R"(
        SELECT coalesce(sum(heads), 0), count(DISTINCT month), coalesce(sum(amount), 0) FROM (
            SELECT run.org_unit_id, run.month, count(DISTINCT cell.emp_id) AS heads, sum(cell.item_value) AS amount
            FROM hr_org_payroll run
            JOIN hr_emp_payroll_item cell ON cell.org_payroll_id = run.row_id
            JOIN cd_payroll_item item ON item.row_id = cell.payroll_item_id
            JOIN cd_org_unit payer ON payer.row_id = run.org_unit_id
            JOIN cd_org_unit chosen ON chosen.row_id = :unit
            WHERE item.type_cd IN ('A1', 'A2') AND item.flg_4 = 'Y' AND run.year = :year
              AND run.month BETWEEN :first AND :last
              AND substr(payer.level_num, 1, length(chosen.level_num)) = chosen.level_num
            GROUP BY run.org_unit_id, run.month) paid)",
                {{"unit", unit_id}, {"year", year}, {"first", first_month}, {"last", last_month}})
            .at(0);
    return {row[0].decimal(), row[1].decimal(), row[2].decimal()};
}

QString IncomeFirm::cell(const Grid& report, Row row, const QString& column) {
    // Null is kept apart from a stored zero, and normalizing lets equal amounts with different
    // numbers of decimals read the same.
    const Value value = report.control().GetItem(row, column);
    return value.is_null() ? "~" : value.decimal().normalized().to_string();
}

} // namespace riri
