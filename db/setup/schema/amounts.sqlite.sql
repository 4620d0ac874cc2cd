-- An amount. By far the largest table, and always read by run: a further index would only slow down saving.
-- It names an employee of its run, through whose line the employee is kept, and an item. A foreign key costs SQLite
-- an in-process lookup in an index, hardly more than the amount's own check of its widths.
-- The index holds each amount's item and value too, so that a save's income is summed from it alone, without a
-- visit to every amount of the run; storing the wider entries costs hardly more.
CREATE TABLE hr_emp_payroll_item (
    {audit},
    org_payroll_id  VARCHAR(15),
    emp_id          VARCHAR(15),
    payroll_item_id VARCHAR(15) REFERENCES cd_payroll_item,
    item_value      NUMERIC(22,7),
    FOREIGN KEY (org_payroll_id, emp_id) REFERENCES hr_emp_payroll (org_payroll_id, emp_id)
);
CREATE INDEX hr_emp_payroll_item_by_run ON hr_emp_payroll_item (org_payroll_id, emp_id, payroll_item_id, item_value);
