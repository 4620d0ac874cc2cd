-- Lists of movements, records and the like show each employee's number, name and sex beside his row id; this
-- gives them those from the index alone, without a visit to the employee's whole record.
CREATE INDEX IF NOT EXISTS hr_emp_names_by_id ON hr_emp (row_id, emp_num, name, sex_flg);
-- The movements of a range of dates with what their lists and counts show of them, read from the index alone.
CREATE INDEX IF NOT EXISTS hr_emp_swap_lines_by_date
    ON hr_emp_swap (swap_dt, swap_type_id, emp_id, from_unit_id, to_unit_id, from_unit_name, to_unit_name);
-- A unit's employees in the order of their ids, which a new run reads their standards in. It is unique so that
-- SQLite knows that no two employees share a place in that order, and needs to sort nothing after it.
CREATE UNIQUE INDEX IF NOT EXISTS hr_emp_ids_by_unit ON hr_emp (org_unit_id, row_id);
