-- Lists of movements, records and the like show each employee's number, name and sex beside his row id; this
-- gives them those from the index alone, without a visit to the employee's whole record.
CREATE INDEX IF NOT EXISTS hr_emp_names_by_id ON hr_emp (row_id, emp_num, name, sex_flg);
