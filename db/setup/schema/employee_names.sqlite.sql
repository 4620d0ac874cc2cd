-- Each employee's number, name and sex by his row id, as lists of movements and the like show them beside
-- their rows. Without statistics SQLite takes the key of the employees for a lookup of a row id and then
-- reads the whole record; here it reads the three from the index that holds them.
CREATE VIEW IF NOT EXISTS hr_emp_names_v AS
SELECT row_id, emp_num, name, sex_flg FROM hr_emp INDEXED BY hr_emp_names_by_id;
