-- Each employee's number, name and sex by his row id, as lists of movements and the like show them beside
-- their rows. PostgreSQL chooses its own way to them.
CREATE OR REPLACE VIEW hr_emp_names_v AS
SELECT row_id, emp_num, name, sex_flg FROM hr_emp;
