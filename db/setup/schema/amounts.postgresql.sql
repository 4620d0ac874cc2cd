-- An amount. By far the largest table, and always read by run: a further index would only slow down saving.
-- It names an employee of its run, through whose line the employee is kept, and an item. amount_checks.postgresql.sql
-- holds it to that for all the rows of a statement at once: foreign keys would look up and lock the line and the
-- item of each amount.
CREATE TABLE hr_emp_payroll_item (
    {audit},
    org_payroll_id  VARCHAR(15),
    emp_id          VARCHAR(15),
    payroll_item_id VARCHAR(15),
    item_value      NUMERIC(22,7)
);
CREATE INDEX hr_emp_payroll_item_by_run ON hr_emp_payroll_item (org_payroll_id, emp_id);
