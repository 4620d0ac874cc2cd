-- Views. Income is what the wage and bonus items that count as such (flg_4) paid in any saved run, audited or not.

-- The name that a movement records for a unit, cut to fit there.
CREATE VIEW cd_org_unit_name_v AS
SELECT row_id, org_unit_cd, name, substr(coalesce(alias_name, name), 1, 60) AS alias_name
FROM cd_org_unit;

-- Income by employee and year: wages (a1) and bonus (a2) of each month, and the total.
CREATE VIEW hr_emp_payroll_year_stat_v AS
SELECT paid.emp_id, emp.emp_num, emp.name, paid.year,
       sum(CASE WHEN paid.month = 1 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m1_a1,
       sum(CASE WHEN paid.month = 1 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m1_a2,
       sum(CASE WHEN paid.month = 2 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m2_a1,
       sum(CASE WHEN paid.month = 2 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m2_a2,
       sum(CASE WHEN paid.month = 3 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m3_a1,
       sum(CASE WHEN paid.month = 3 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m3_a2,
       sum(CASE WHEN paid.month = 4 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m4_a1,
       sum(CASE WHEN paid.month = 4 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m4_a2,
       sum(CASE WHEN paid.month = 5 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m5_a1,
       sum(CASE WHEN paid.month = 5 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m5_a2,
       sum(CASE WHEN paid.month = 6 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m6_a1,
       sum(CASE WHEN paid.month = 6 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m6_a2,
       sum(CASE WHEN paid.month = 7 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m7_a1,
       sum(CASE WHEN paid.month = 7 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m7_a2,
       sum(CASE WHEN paid.month = 8 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m8_a1,
       sum(CASE WHEN paid.month = 8 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m8_a2,
       sum(CASE WHEN paid.month = 9 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m9_a1,
       sum(CASE WHEN paid.month = 9 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m9_a2,
       sum(CASE WHEN paid.month = 10 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m10_a1,
       sum(CASE WHEN paid.month = 10 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m10_a2,
       sum(CASE WHEN paid.month = 11 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m11_a1,
       sum(CASE WHEN paid.month = 11 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m11_a2,
       sum(CASE WHEN paid.month = 12 AND paid.type_cd = 'A1' THEN paid.amount ELSE 0 END) AS m12_a1,
       sum(CASE WHEN paid.month = 12 AND paid.type_cd = 'A2' THEN paid.amount ELSE 0 END) AS m12_a2,
       sum(paid.amount) AS sum_value
FROM (SELECT cell.emp_id, run.year, run.month, item.type_cd, coalesce(sum(cell.item_value), 0) AS amount
      FROM hr_org_payroll run
      JOIN hr_emp_payroll_item cell ON cell.org_payroll_id = run.row_id
      JOIN cd_payroll_item item ON item.row_id = cell.payroll_item_id
      WHERE item.type_cd IN ('A1', 'A2') AND item.flg_4 = 'Y'
      GROUP BY cell.emp_id, run.year, run.month, item.type_cd) paid
JOIN hr_emp emp ON emp.row_id = paid.emp_id
GROUP BY paid.emp_id, emp.emp_num, emp.name, paid.year;

-- Head count and income by unit, month, employee type and station. An employee whom a unit paid several times in a
-- month counts once, under the type and station of the run that was saved last.
CREATE VIEW hr_payroll_year_stat_v AS
SELECT paid.org_unit_id, paid.year AS payroll_year, paid.month AS payroll_month,
       emp_type.row_id AS type_rowid, emp_type.item_cd AS emp_type_cd, emp_type.name AS emp_type_name,
       station.row_id AS station_rowid, station.item_cd AS station_cd, station.name AS station_name,
       count(*) AS emp_count, sum(paid.amount) AS payroll_sum
FROM (SELECT run.org_unit_id, run.year, run.month, max(payee.row_id) AS last_payee_id,
             coalesce(sum(cell.item_value), 0) AS amount
      FROM hr_org_payroll run
      JOIN hr_emp_payroll payee ON payee.org_payroll_id = run.row_id
      JOIN hr_emp_payroll_item cell ON cell.org_payroll_id = run.row_id AND cell.emp_id = payee.emp_id
      JOIN cd_payroll_item item ON item.row_id = cell.payroll_item_id
      WHERE item.type_cd IN ('A1', 'A2') AND item.flg_4 = 'Y'
      GROUP BY run.org_unit_id, run.year, run.month, payee.emp_id) paid
JOIN hr_emp_payroll payee ON payee.row_id = paid.last_payee_id
LEFT JOIN cd_emp_lov emp_type ON emp_type.row_id = payee.attrib_01
LEFT JOIN cd_emp_lov station ON station.row_id = payee.attrib_02
GROUP BY paid.org_unit_id, paid.year, paid.month,
         emp_type.row_id, emp_type.item_cd, emp_type.name, station.row_id, station.item_cd, station.name;
