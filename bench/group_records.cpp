/*
 * Adds personal attributes, movements between units and three months of attendance to the group's
 * employees, all derived from the employee number so that expected figures can be computed without
 * reading the tables. Each step first inserts the list entries that its rows refer to, then fills
 * the rows with one statement. The database is settled again at the end, because these rows come
 * after the base class has done so.
 */
#include "group_records.h"

#include "base/attendance/attendance_figures.h"

namespace riri {

GroupRecords::GroupRecords() {
    add_attributes();
    add_movements();
    add_attendance();
    let_database_settle();
}

// Relies on `is_retired` agreeing with the UPDATE in `add_attributes`, which retires every
// twentieth employee: 1,000 of 20,000, leaving 19,000.
int GroupRecords::in_service() {
    int count = 0;
    for (int employee = 1; employee <= employees; ++employee)
        count += is_retired(employee) ? 0 : 1;
    return count;
}

void GroupRecords::add_attributes() {
    db.execute(R"(INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name, lov_flg) VALUES
                      ('retired', 'EMP_STATUS', '02', '退休', 'B'),
                      ('e0', 'EDUCATION', '1', '博士', NULL), ('e1', 'EDUCATION', '2', '硕士', NULL),
                      ('e2', 'EDUCATION', '3', '本科', NULL), ('e3', 'EDUCATION', '4', '大专', NULL),
                      ('e4', 'EDUCATION', '5', '中专', NULL),
                      ('k0', 'SKILL', '1', '初级工', NULL), ('k1', 'SKILL', '2', '中级工', NULL),
                      ('k2', 'SKILL', '3', '高级工', NULL))");
    // The remainders form the row ids inserted above, so `educations` can be at most 5 and
    // `skills` at most 3. Ages run from 18 to 62: employee 40 is 18 + 40 = 58 and, as a multiple
    // of 20, retired.
    db.execute(QString(R"(UPDATE hr_emp SET
                              education_id = 'e' || CAST(CAST(emp_num AS INTEGER) % %1 AS VARCHAR(1)),
                              skill_id = 'k' || CAST(CAST(emp_num AS INTEGER) % %2 AS VARCHAR(1)),
                              age = 18 + CAST(emp_num AS INTEGER) % 45,
                              emp_status_id = CASE CAST(emp_num AS INTEGER) % 20 WHEN 0 THEN 'retired'
                                              ELSE 'serving' END)")
                   .arg(educations)
                   .arg(skills));
}

void GroupRecords::add_movements() {
    db.execute(R"(INSERT INTO cd_swap_type (row_id, item_cd, name, flag) VALUES
                      ('arrival', '01', '调入', '1'), ('departure', '02', '调出', '2'),
                      ('transfer', '03', '内部调动', '0'))");
    // Every fourth employee moves once, on the 15th of a month. Number 100 gives 100 / 4 % 3 + 1 =
    // 2, a departure, and 100 / 12 % 12 = 8 months after January, so September. The numbers 96,
    // 100 and 104 share that month and cover the three kinds, which keeps the kinds level within a
    // month. An arrival has no unit it came from, a departure none it goes to, and a transfer
    // leads from the employee's unit to the group itself.
    db.execute(QString(R"(
        INSERT INTO hr_emp_swap (row_id, emp_id, swap_type_id, swap_dt, from_unit_id, from_unit_name, to_unit_id,
                                 to_unit_name)
        SELECT emp.row_id, emp.row_id, kind.row_id, add_months(:first, CAST(emp.emp_num AS INTEGER) / 12 % 12),
               CASE kind.row_id WHEN 'arrival' THEN NULL ELSE unit.row_id END,
               CASE kind.row_id WHEN 'arrival' THEN NULL ELSE unit.name END,
               CASE kind.row_id WHEN 'arrival' THEN unit.row_id WHEN 'transfer' THEN root.row_id END,
               CASE kind.row_id WHEN 'arrival' THEN unit.name WHEN 'transfer' THEN root.name END
        FROM hr_emp emp
        JOIN cd_org_unit unit ON unit.row_id = emp.org_unit_id
        JOIN cd_org_unit root ON root.row_id = :root
        JOIN cd_swap_type kind ON kind.item_cd = '0' || CAST(CAST(emp.emp_num AS INTEGER) / 4 % 3 + 1 AS VARCHAR(1))
        WHERE CAST(emp.emp_num AS INTEGER) % 4 = 0)"),
               {{"first", DateTime{QDate(year, 1, 15)}}, {"root", id_of(root())}});
}

void GroupRecords::add_attendance() {
    db.execute(R"(INSERT INTO cd_assess_item (row_id, item_cd, name, measure_unit, assess_flag) VALUES
                      ('overtime', '01', '加班', '小时', '0'), ('leave', '02', '事假', '天', '0'))");
    // Covers the first `days` days of January, February and March, with the same amounts in each
    // month, as `m` is not part of the formula. In the id the month stands above two digits for
    // day and item, so d * 2 + 1 must stay below 100. For employee 5 on 3 March (m = 2, d = 2) the
    // overtime is number 5204 with 7 % 4 = 3 hours, and the leave 5205 with half a day.
    db.execute(QString(R"(
        WITH RECURSIVE days(d) AS (SELECT 0 UNION ALL SELECT d + 1 FROM days WHERE d + 1 < %1),
                       months(m) AS (SELECT 0 UNION ALL SELECT m + 1 FROM months WHERE m + 1 < 3)
        INSERT INTO aa_day_assess (row_id, emp_id, assess_item_id, mark_dt, assess_sum)
        SELECT %2, hr_emp.row_id, item.row_id, add_days(add_months(:first, m), d),
               CASE item.row_id WHEN 'overtime' THEN (CAST(emp_num AS INTEGER) + d) % 4
                                ELSE (CAST(emp_num AS INTEGER) * 3 + d) % 2 * 0.5 END
        FROM hr_emp, months, days, cd_assess_item item)")
                   .arg(days)
                   .arg(id_sql("CAST(emp_num AS INTEGER) * 1000 + m * 100 + d * 2 + "
                               "CASE item.row_id WHEN 'overtime' THEN 0 ELSE 1 END")),
               {{"first", DateTime{QDate(year, 1, 1)}}});
    // Has to follow the INSERT, which writes the daily rows directly, for the refresh to find
    // them.
    EXPECT_TRUE(refresh_all_attendance_months(db.connection()));
}

} // namespace riri
