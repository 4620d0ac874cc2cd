-- The ways in which the summed income is read. An upgrade makes them after it has filled the tables, which is
-- several times quicker than keeping them up to date row by row.
CREATE INDEX hr_emp_payroll_month_by_unit ON hr_emp_payroll_month (org_unit_id, year, month);
CREATE INDEX hr_emp_payroll_month_by_employee ON hr_emp_payroll_month (emp_id, year);
CREATE INDEX hr_payroll_month_stat_by_year ON hr_payroll_month_stat (year, org_unit_id);
CREATE INDEX hr_payroll_month_stat_by_unit ON hr_payroll_month_stat (org_unit_id, year, month);
CREATE INDEX hr_emp_payroll_year_by_year ON hr_emp_payroll_year (year);
