-- The income views as they were before the reports read summed figures: the upgrade's test puts them back, and
-- the tests recount the figures with them. Keep them as they stand.

-- Income by employee and year: wages (a1) and bonus (a2) of each month, and the total.
CREATE VIEW hr_emp_payroll_year_stat_v AS
SELECT emp.row_id AS emp_id, emp.emp_num, emp.name, run.year,
       coalesce(sum(item_value) FILTER (WHERE month = 1 AND item.type_cd = 'A1'), 0) AS m1_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 1 AND item.type_cd = 'A2'), 0) AS m1_a2,
       coalesce(sum(item_value) FILTER (WHERE month = 2 AND item.type_cd = 'A1'), 0) AS m2_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 2 AND item.type_cd = 'A2'), 0) AS m2_a2,
       coalesce(sum(item_value) FILTER (WHERE month = 3 AND item.type_cd = 'A1'), 0) AS m3_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 3 AND item.type_cd = 'A2'), 0) AS m3_a2,
       coalesce(sum(item_value) FILTER (WHERE month = 4 AND item.type_cd = 'A1'), 0) AS m4_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 4 AND item.type_cd = 'A2'), 0) AS m4_a2,
       coalesce(sum(item_value) FILTER (WHERE month = 5 AND item.type_cd = 'A1'), 0) AS m5_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 5 AND item.type_cd = 'A2'), 0) AS m5_a2,
       coalesce(sum(item_value) FILTER (WHERE month = 6 AND item.type_cd = 'A1'), 0) AS m6_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 6 AND item.type_cd = 'A2'), 0) AS m6_a2,
       coalesce(sum(item_value) FILTER (WHERE month = 7 AND item.type_cd = 'A1'), 0) AS m7_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 7 AND item.type_cd = 'A2'), 0) AS m7_a2,
       coalesce(sum(item_value) FILTER (WHERE month = 8 AND item.type_cd = 'A1'), 0) AS m8_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 8 AND item.type_cd = 'A2'), 0) AS m8_a2,
       coalesce(sum(item_value) FILTER (WHERE month = 9 AND item.type_cd = 'A1'), 0) AS m9_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 9 AND item.type_cd = 'A2'), 0) AS m9_a2,
       coalesce(sum(item_value) FILTER (WHERE month = 10 AND item.type_cd = 'A1'), 0) AS m10_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 10 AND item.type_cd = 'A2'), 0) AS m10_a2,
       coalesce(sum(item_value) FILTER (WHERE month = 11 AND item.type_cd = 'A1'), 0) AS m11_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 11 AND item.type_cd = 'A2'), 0) AS m11_a2,
       coalesce(sum(item_value) FILTER (WHERE month = 12 AND item.type_cd = 'A1'), 0) AS m12_a1,
       coalesce(sum(item_value) FILTER (WHERE month = 12 AND item.type_cd = 'A2'), 0) AS m12_a2,
       coalesce(sum(item_value), 0) AS sum_value
FROM hr_org_payroll run
CROSS JOIN hr_emp_payroll_item cell
CROSS JOIN cd_payroll_item item
CROSS JOIN hr_emp emp
WHERE cell.org_payroll_id = run.row_id AND item.row_id = cell.payroll_item_id AND emp.row_id = cell.emp_id
  AND item.type_cd IN ('A1', 'A2') AND item.flg_4 = 'Y'
GROUP BY emp.row_id, emp.emp_num, emp.name, run.year;

-- Head count and income by unit, month, employee type and station. An employee whom a unit paid several times in a
-- month counts once, under the type and station of the latest of those runs.
CREATE VIEW hr_payroll_year_stat_v AS
SELECT run.org_unit_id, run.year AS payroll_year, run.month AS payroll_month,
       emp_type.row_id AS type_rowid, emp_type.item_cd AS emp_type_cd, emp_type.name AS emp_type_name,
       station.row_id AS station_rowid, station.item_cd AS station_cd, station.name AS station_name,
       count(DISTINCT cell.emp_id) AS emp_count, coalesce(sum(cell.item_value), 0) AS payroll_sum
FROM hr_org_payroll run
CROSS JOIN hr_emp_payroll_item cell
CROSS JOIN cd_payroll_item item
CROSS JOIN hr_org_payroll any_run
CROSS JOIN hr_emp_payroll payee
LEFT JOIN cd_emp_lov emp_type ON emp_type.row_id = payee.attrib_01
LEFT JOIN cd_emp_lov station ON station.row_id = payee.attrib_02
WHERE cell.org_payroll_id = run.row_id AND item.row_id = cell.payroll_item_id
  AND item.type_cd IN ('A1', 'A2') AND item.flg_4 = 'Y'
  AND (any_run.org_unit_id, any_run.year, any_run.month) = (run.org_unit_id, run.year, run.month)
  AND payee.org_payroll_id = any_run.row_id AND payee.emp_id = cell.emp_id
  AND NOT EXISTS (
      SELECT 1
      FROM hr_org_payroll later_run
      CROSS JOIN hr_emp_payroll later
      WHERE (later_run.org_unit_id, later_run.year, later_run.month) = (run.org_unit_id, run.year, run.month)
        AND later_run.row_id > any_run.row_id AND later.org_payroll_id = later_run.row_id
        AND later.emp_id = payee.emp_id)
GROUP BY run.org_unit_id, run.year, run.month,
         emp_type.row_id, emp_type.item_cd, emp_type.name, station.row_id, station.item_cd, station.name;
