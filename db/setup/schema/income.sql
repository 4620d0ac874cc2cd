-- Payroll income summed as the runs stand. Income is what the wage (A1) and bonus (A2) items that count as such
-- (flg_4) paid in any saved run, audited or not. Every save and deletion of a run works out its unit's month here
-- anew in its own transaction, and a change of what counts works out the months that it touches; nothing else
-- writes these tables. Their indexes are in income_indexes.sql.

-- A year of runs, whose row is held while any of its figures are worked out, so that two saves take turns.
CREATE TABLE hr_payroll_stat_year (
    year INTEGER NOT NULL PRIMARY KEY
);

-- What a unit's runs of a month paid an employee: wages, bonus and both. The type and station are those of the
-- latest of those runs that lists the employee (org_payroll_id), or null with it where none does.
CREATE TABLE hr_emp_payroll_month (
    org_unit_id    VARCHAR(15),
    year           INTEGER,
    month          INTEGER,
    emp_id         VARCHAR(15),
    org_payroll_id VARCHAR(15),
    emp_type_id    VARCHAR(15),
    station_id     VARCHAR(15),
    a1_value       NUMERIC(22,7),
    a2_value       NUMERIC(22,7),
    sum_value      NUMERIC(22,7)
);

-- Head count and income by unit, month, employee type and station, of the employees above whom a run lists.
CREATE TABLE hr_payroll_month_stat (
    org_unit_id VARCHAR(15),
    year        INTEGER,
    month       INTEGER,
    emp_type_id VARCHAR(15),
    station_id  VARCHAR(15),
    emp_count   BIGINT,
    payroll_sum NUMERIC(22,7)
);

-- The same by employee and year: wages (a1) and bonus (a2) of each month, and the total.
CREATE TABLE hr_emp_payroll_year (
    emp_id     VARCHAR(15) NOT NULL,
    year       INTEGER NOT NULL,
    m1_a1      NUMERIC(22,7),
    m1_a2      NUMERIC(22,7),
    m2_a1      NUMERIC(22,7),
    m2_a2      NUMERIC(22,7),
    m3_a1      NUMERIC(22,7),
    m3_a2      NUMERIC(22,7),
    m4_a1      NUMERIC(22,7),
    m4_a2      NUMERIC(22,7),
    m5_a1      NUMERIC(22,7),
    m5_a2      NUMERIC(22,7),
    m6_a1      NUMERIC(22,7),
    m6_a2      NUMERIC(22,7),
    m7_a1      NUMERIC(22,7),
    m7_a2      NUMERIC(22,7),
    m8_a1      NUMERIC(22,7),
    m8_a2      NUMERIC(22,7),
    m9_a1      NUMERIC(22,7),
    m9_a2      NUMERIC(22,7),
    m10_a1     NUMERIC(22,7),
    m10_a2     NUMERIC(22,7),
    m11_a1     NUMERIC(22,7),
    m11_a2     NUMERIC(22,7),
    m12_a1     NUMERIC(22,7),
    m12_a2     NUMERIC(22,7),
    sum_value  NUMERIC(22,7),
    PRIMARY KEY (emp_id, year)
);

-- The views' columns have the types that they had when they summed the amounts themselves.

-- Income by employee and year: wages (a1) and bonus (a2) of each month, and the total.
CREATE VIEW hr_emp_payroll_year_stat_v AS
SELECT emp.row_id AS emp_id, emp.emp_num, emp.name, paid.year,
       coalesce(paid.m1_a1, 0) AS m1_a1,
       coalesce(paid.m1_a2, 0) AS m1_a2,
       coalesce(paid.m2_a1, 0) AS m2_a1,
       coalesce(paid.m2_a2, 0) AS m2_a2,
       coalesce(paid.m3_a1, 0) AS m3_a1,
       coalesce(paid.m3_a2, 0) AS m3_a2,
       coalesce(paid.m4_a1, 0) AS m4_a1,
       coalesce(paid.m4_a2, 0) AS m4_a2,
       coalesce(paid.m5_a1, 0) AS m5_a1,
       coalesce(paid.m5_a2, 0) AS m5_a2,
       coalesce(paid.m6_a1, 0) AS m6_a1,
       coalesce(paid.m6_a2, 0) AS m6_a2,
       coalesce(paid.m7_a1, 0) AS m7_a1,
       coalesce(paid.m7_a2, 0) AS m7_a2,
       coalesce(paid.m8_a1, 0) AS m8_a1,
       coalesce(paid.m8_a2, 0) AS m8_a2,
       coalesce(paid.m9_a1, 0) AS m9_a1,
       coalesce(paid.m9_a2, 0) AS m9_a2,
       coalesce(paid.m10_a1, 0) AS m10_a1,
       coalesce(paid.m10_a2, 0) AS m10_a2,
       coalesce(paid.m11_a1, 0) AS m11_a1,
       coalesce(paid.m11_a2, 0) AS m11_a2,
       coalesce(paid.m12_a1, 0) AS m12_a1,
       coalesce(paid.m12_a2, 0) AS m12_a2,
       coalesce(paid.sum_value, 0) AS sum_value
FROM hr_emp_payroll_year paid
CROSS JOIN hr_emp emp
WHERE emp.row_id = paid.emp_id;

-- Head count and income by unit, month, employee type and station. An employee whom a unit paid several times in a
-- month counts once, under the type and station of the latest of those runs.
CREATE VIEW hr_payroll_year_stat_v AS
SELECT stat.org_unit_id, stat.year AS payroll_year, stat.month AS payroll_month,
       emp_type.row_id AS type_rowid, emp_type.item_cd AS emp_type_cd, emp_type.name AS emp_type_name,
       station.row_id AS station_rowid, station.item_cd AS station_cd, station.name AS station_name,
       stat.emp_count, coalesce(stat.payroll_sum, 0) AS payroll_sum
FROM hr_payroll_month_stat stat
LEFT JOIN cd_emp_lov emp_type ON emp_type.row_id = stat.emp_type_id
LEFT JOIN cd_emp_lov station ON station.row_id = stat.station_id;
