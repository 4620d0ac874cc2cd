-- Internal applicants and staffing needs. Their code columns hold an id, a code or a name, depending on the screen
-- that wrote them: they are wide enough for each, and have no foreign keys.

CREATE TABLE er_rec_person (
    {audit},
    name           VARCHAR(30),
    sex_flg        VARCHAR(1),
    nationality_id VARCHAR(30),
    age            BIGINT,
    birthday       TIMESTAMP,
    idcard_num     VARCHAR(30),
    education_id   VARCHAR(60),
    polity_id      VARCHAR(30),
    register_addr  VARCHAR(100),
    home_ph_num    VARCHAR(30),
    work_ph_num    VARCHAR(30),
    mobile_ph_num  VARCHAR(30),
    email_addr     VARCHAR(100),
    qs_flag        VARCHAR(1),  -- 1 has a relative in the group
    name_qs        VARCHAR(30),
    nexus_qs       VARCHAR(30),
    job_unit       VARCHAR(50),
    flag           VARCHAR(1),
    emp_id         VARCHAR(30), -- the employee's number, not an id
    station_id     VARCHAR(30),
    old_dept       VARCHAR(15),
    new_dept       VARCHAR(15),
    station1       VARCHAR(30),
    station2       VARCHAR(30),
    station3       VARCHAR(30),
    station        BIGINT,      -- the salary hoped for
    job_course     VARCHAR(200),
    sq_qdt         TIMESTAMP,   -- applied
    sq_sdt         TIMESTAMP,   -- lapses
    succeed_flag   VARCHAR(1),  -- 0 pending, 1 successful
    demo           VARCHAR(200),
    {spare}                     -- 05 joined the company
);

CREATE TABLE er_rec_department (
    {audit},
    dept_id      VARCHAR(15),
    dept_station VARCHAR(30),
    dept_per_num BIGINT,
    sex_flag     VARCHAR(1),  -- M, F, or A for either
    reason       VARCHAR(200),
    education_id VARCHAR(30),
    dept_date_q  TIMESTAMP,   -- asked for
    dept_date_s  TIMESTAMP,   -- deadline
    station_text VARCHAR(200),
    dept_per     VARCHAR(15), -- who asked
    dept_text    VARCHAR(200),
    {spare}
);
