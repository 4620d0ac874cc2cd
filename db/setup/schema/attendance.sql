-- Daily attendance summed as the records stand. Every save of a day's records works out the months of its
-- employees here anew in its own transaction; nothing else writes these tables. An upgrade makes them where
-- they are missing.

-- A month of records, whose row is held while its sums are worked out, so that two saves take turns.
CREATE TABLE IF NOT EXISTS aa_day_assess_stat_month (
    month_dt TIMESTAMP NOT NULL PRIMARY KEY
);

-- What an employee's records of a month (month_dt, its first day at midnight) come to for each item.
CREATE TABLE IF NOT EXISTS aa_day_assess_month (
    emp_id         VARCHAR(15),
    month_dt       TIMESTAMP,
    assess_item_id VARCHAR(15),
    assess_sum     NUMERIC(22,7)
);
CREATE INDEX IF NOT EXISTS aa_day_assess_month_by_employee
    ON aa_day_assess_month (emp_id, month_dt, assess_item_id, assess_sum);
CREATE INDEX IF NOT EXISTS aa_day_assess_month_by_month
    ON aa_day_assess_month (month_dt, emp_id, assess_item_id, assess_sum);
