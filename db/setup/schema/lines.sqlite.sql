-- An employee in a run. Its employee, type and station are foreign keys: on SQLite a lookup in the process.
CREATE TABLE hr_emp_payroll (
    {audit},
    org_payroll_id VARCHAR(15),
    emp_id         VARCHAR(15) REFERENCES hr_emp,
    attrib_01      VARCHAR(15) REFERENCES cd_emp_lov, -- the employee's type at the time
    attrib_02      VARCHAR(15) REFERENCES cd_emp_lov, -- and station
    comments       VARCHAR(255)
);
-- Readers join an employee's amounts to his one line in the run, and the amounts refer to it.
CREATE UNIQUE INDEX hr_emp_payroll_by_run ON hr_emp_payroll (org_payroll_id, emp_id);
CREATE INDEX hr_emp_payroll_by_employee ON hr_emp_payroll (emp_id);
