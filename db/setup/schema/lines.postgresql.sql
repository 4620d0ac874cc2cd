-- An employee in a run. It names an employee, a type and a station, and line_checks.postgresql.sql holds it to
-- them for all the rows of a statement at once: foreign keys would look up and lock the three of each line.
CREATE TABLE hr_emp_payroll (
    {audit},
    org_payroll_id VARCHAR(15),
    emp_id         VARCHAR(15),
    attrib_01      VARCHAR(15), -- the employee's type at the time
    attrib_02      VARCHAR(15), -- and station
    comments       VARCHAR(255)
);
-- Readers join an employee's amounts to his one line in the run, and the amounts refer to it.
CREATE UNIQUE INDEX hr_emp_payroll_by_run ON hr_emp_payroll (org_payroll_id, emp_id);
CREATE INDEX hr_emp_payroll_by_employee ON hr_emp_payroll (emp_id);
