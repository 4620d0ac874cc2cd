-- Training plans, the classes that were held, and the ledger. The sheets keep the links from details to masters.

CREATE TABLE hr_trn_plan (
    {audit},
    org_unit_id  VARCHAR(15) REFERENCES cd_org_unit,
    plan_type_cd VARCHAR(30),
    comments     VARCHAR(255),
    {spare}      -- 03 the name of the class
);
CREATE INDEX hr_trn_plan_by_unit ON hr_trn_plan (org_unit_id);

CREATE TABLE hr_trn_plan_item (
    {audit},
    trn_plan_id      VARCHAR(15),
    trn_goal         VARCHAR(255),
    trn_content      VARCHAR(255),
    trn_mode_cd      VARCHAR(30),
    trn_type_cd      VARCHAR(30),
    trn_attend_num   BIGINT,
    duty_dept        VARCHAR(60),
    coop_dept        VARCHAR(60),
    plan_course_hour NUMERIC(22,7),
    plan_dt_desc     VARCHAR(255),
    start_dt         TIMESTAMP,
    end_dt           TIMESTAMP,
    comments         VARCHAR(255),
    {spare}
);
CREATE INDEX hr_trn_plan_item_by_plan ON hr_trn_plan_item (trn_plan_id);

CREATE TABLE hr_trn_recd (
    {audit},
    trn_plan_id VARCHAR(15),
    org_unit_id VARCHAR(15) REFERENCES cd_org_unit,
    trn_name    VARCHAR(60),
    trn_goal    VARCHAR(255),
    trn_content VARCHAR(255),
    trn_type_cd VARCHAR(30),
    trn_mode_cd VARCHAR(30),
    postion_id  VARCHAR(15),
    start_dt    TIMESTAMP,
    end_dt      TIMESTAMP,
    plan_hours  NUMERIC(22,7),
    comments    VARCHAR(255),
    {spare}     -- 03 the specialty, 09 the cost, 10 the number of trainees
);
CREATE INDEX hr_trn_recd_by_unit ON hr_trn_recd (org_unit_id);

CREATE TABLE hr_trn_subject (
    {audit},
    trn_recd_id  VARCHAR(15),
    seq_num      BIGINT,
    subject      VARCHAR(60),
    hours        NUMERIC(22,7),
    teachers     VARCHAR(30),
    education_id VARCHAR(15) REFERENCES cd_emp_lov, -- the teacher's
    tech_post_id VARCHAR(15) REFERENCES cd_emp_lov, -- the teacher's title
    work_unit    VARCHAR(60),
    exam_dt      TIMESTAMP,
    comments     VARCHAR(255),
    {spare}
);
CREATE INDEX hr_trn_subject_by_record ON hr_trn_subject (trn_recd_id);

-- A trainee of a class or, without trn_recd_id, an entry typed into the employee's own file.
CREATE TABLE hr_emp_trn (
    {audit},
    emp_id       VARCHAR(15) REFERENCES hr_emp,
    trn_recd_id  VARCHAR(15),
    emp_age      INTEGER,
    start_dt     TIMESTAMP,
    end_dt       TIMESTAMP,
    trn_type_cd  VARCHAR(30),
    trn_content  VARCHAR(255),
    tech_unit    VARCHAR(60),
    tech_address VARCHAR(60),
    course_hours NUMERIC(22,7),
    trn_mode_cd  VARCHAR(30),
    course_1     VARCHAR(30),
    course_2     VARCHAR(30),
    course_3     VARCHAR(30),
    course_4     VARCHAR(30),
    course_5     VARCHAR(30),
    result_1     NUMERIC(22,7),
    result_2     NUMERIC(22,7),
    result_3     NUMERIC(22,7),
    result_4     NUMERIC(22,7),
    result_5     NUMERIC(22,7),
    total_result NUMERIC(22,7),
    papers_num   VARCHAR(30),
    papers_unit  VARCHAR(60),
    grade_cd     VARCHAR(30),
    cost_type_cd VARCHAR(30),
    cost         NUMERIC(22,7),
    comments     VARCHAR(255),
    {spare}
);
CREATE INDEX hr_emp_trn_by_employee ON hr_emp_trn (emp_id);
CREATE INDEX hr_emp_trn_by_record ON hr_emp_trn (trn_recd_id);

CREATE TABLE hr_trn_his (
    {audit},
    org_unit_id      VARCHAR(15) REFERENCES cd_org_unit,
    trn_unit         VARCHAR(60),
    trn_begin_dt     TIMESTAMP,
    trn_end_dt       TIMESTAMP,
    trn_type_cd      VARCHAR(30),
    trn_mode_cd      VARCHAR(30),
    trn_content      VARCHAR(255),
    attend_num       BIGINT,
    avg_course_hours NUMERIC(22,7),
    sum_course_hours NUMERIC(22,7),
    trn_cost         NUMERIC(22,7),
    comments         VARCHAR(255),
    {spare}
);
CREATE INDEX hr_trn_his_by_unit ON hr_trn_his (org_unit_id);
