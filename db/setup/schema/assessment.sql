-- Daily attendance and the monthly assessment.

CREATE TABLE aa_day_assess (
    {audit},
    emp_id         VARCHAR(15) REFERENCES hr_emp,
    assess_item_id VARCHAR(15) REFERENCES cd_assess_item,
    mark_dt        TIMESTAMP,
    assess_sum     NUMERIC(22,7),
    work_addr      VARCHAR(100),
    work_task      VARCHAR(255),
    reason_desc    VARCHAR(255),
    comments       VARCHAR(255)
);
CREATE INDEX aa_day_assess_by_employee ON aa_day_assess (emp_id, mark_dt);
CREATE INDEX aa_day_assess_by_day ON aa_day_assess (mark_dt);

-- The assessment of one unit and month.
CREATE TABLE aa_org_assess (
    {audit},
    org_unit_id VARCHAR(15) REFERENCES cd_org_unit,
    type_cd     VARCHAR(30),
    year        INTEGER,
    quarter     INTEGER,
    month       INTEGER,
    start_dt    TIMESTAMP,
    end_dt      TIMESTAMP,
    status_cd   VARCHAR(30),
    comments    VARCHAR(255)
);
CREATE INDEX aa_org_assess_by_unit ON aa_org_assess (org_unit_id, year, month);

-- An employee whom it covers.
CREATE TABLE aa_review (
    {audit},
    org_assess_id VARCHAR(15),
    emp_id        VARCHAR(15) REFERENCES hr_emp,
    comments      VARCHAR(255)
);
CREATE INDEX aa_review_by_assessment ON aa_review (org_assess_id, emp_id);

-- A result, and the amount that it brings to the payroll.
CREATE TABLE aa_review_item (
    {audit},
    org_assess_id   VARCHAR(15),
    emp_id          VARCHAR(15) REFERENCES hr_emp,
    assess_item_id  VARCHAR(15) REFERENCES cd_assess_item,
    assess_sum      NUMERIC(22,7),
    payroll_item_id VARCHAR(15) REFERENCES cd_payroll_item,
    payroll_value   NUMERIC(22,7),
    comments        VARCHAR(255)
);
CREATE INDEX aa_review_item_by_assessment ON aa_review_item (org_assess_id, emp_id);
