-- Employees, their photographs and their movements.

CREATE TABLE hr_emp (
    {audit},
    emp_num          VARCHAR(30) UNIQUE,
    name             VARCHAR(30),
    alias_name       VARCHAR(30),
    sex_flg          VARCHAR(1),
    birth_dt         TIMESTAMP,
    age              INTEGER,
    nationality_id   VARCHAR(15) REFERENCES cd_emp_lov,
    native_place     VARCHAR(100),
    polity_id        VARCHAR(15) REFERENCES cd_emp_lov,
    polity_dt        TIMESTAMP,
    register_addr    VARCHAR(100),
    register_cd      VARCHAR(30) REFERENCES cd_emp_lov,
    idcard_num       VARCHAR(30),
    stature          NUMERIC(15,2),
    weight           NUMERIC(15,2),
    blood_cd         VARCHAR(30),
    health_cd        VARCHAR(30) REFERENCES cd_emp_lov,
    marital_cd       VARCHAR(30) REFERENCES cd_emp_lov,
    education_id     VARCHAR(15) REFERENCES cd_emp_lov,
    degree_id        VARCHAR(15) REFERENCES cd_emp_lov,
    specialty_id     VARCHAR(15) REFERENCES cd_emp_lov,
    language_id      VARCHAR(15) REFERENCES cd_emp_lov,
    level_id         VARCHAR(30), -- free text
    school_id        VARCHAR(15), -- free text
    graduate_dt      TIMESTAMP,
    org_unit_id      VARCHAR(15) REFERENCES cd_org_unit, -- null after leaving, and while a transfer waits
    emp_type_id      VARCHAR(15) REFERENCES cd_emp_lov,  -- the station's category
    emp_status_id    VARCHAR(15) REFERENCES cd_emp_lov,
    work_dt          TIMESTAMP,
    jion_dt          TIMESTAMP,
    hire_dt          TIMESTAMP,
    dismiss_dt       TIMESTAMP,
    contract_type_id VARCHAR(15) REFERENCES cd_contract_type,
    contract_period  INTEGER,
    sign_dt          TIMESTAMP,
    skill_id         VARCHAR(15) REFERENCES cd_emp_lov,
    duty_id          VARCHAR(15) REFERENCES cd_emp_lov,
    duty_dt          TIMESTAMP,
    postn_id         VARCHAR(15) REFERENCES cd_emp_lov,
    postn_dt         TIMESTAMP,
    station_id       VARCHAR(15) REFERENCES cd_emp_lov,
    station_dt       TIMESTAMP,
    wage_level_id    VARCHAR(15) REFERENCES cd_emp_lov,
    level_wage       NUMERIC(15,2),
    station_wage     NUMERIC(15,2),
    work_flg         VARCHAR(1), -- Y is paid, N payment stopped
    home_addr        VARCHAR(100),
    zipcode          VARCHAR(15),
    work_ph_num      VARCHAR(30),
    home_ph_num      VARCHAR(30),
    fax_ph_num       VARCHAR(30),
    mobile_ph_num    VARCHAR(30),
    pager_ph_num     VARCHAR(30),
    alt_ph_num       VARCHAR(30),
    email_addr       VARCHAR(100),
    comments         VARCHAR(255),
    interface_id1    VARCHAR(30),
    interface_id2    BIGINT,
    attrib_01        VARCHAR(15),
    attrib_02        VARCHAR(15),  -- certificate category
    attrib_03        VARCHAR(30),
    attrib_04        VARCHAR(30) REFERENCES cd_org_unit, -- contracting party
    attrib_05        TIMESTAMP,
    attrib_06        TIMESTAMP,
    attrib_07        VARCHAR(60),
    attrib_08        VARCHAR(60),
    attrib_09        NUMERIC(22,7), -- interruption of service: years
    attrib_10        NUMERIC(22,7), -- and months
    attrib_11        VARCHAR(255), -- terms of the contract
    attrib_12        VARCHAR(255),
    attrib_13        VARCHAR(1),   -- Y signed a confidentiality agreement
    attrib_14        BIGINT        -- contract penalty
);
CREATE INDEX hr_emp_by_unit ON hr_emp (org_unit_id, emp_num);

-- No screen deletes a photograph, so it must not stand in the way of deleting its employee.
CREATE TABLE hr_emp_photo (
    {audit},
    emp_id VARCHAR(15) UNIQUE,
    photo  BYTEA
);

CREATE TABLE hr_emp_swap (
    {audit},
    emp_id          VARCHAR(15) REFERENCES hr_emp,
    swap_type_id    VARCHAR(15) REFERENCES cd_swap_type,
    swap_dt         TIMESTAMP,
    from_unit_id    VARCHAR(15) REFERENCES cd_org_unit,
    from_unit_name  VARCHAR(60),
    to_unit_id      VARCHAR(15) REFERENCES cd_org_unit,
    to_unit_name    VARCHAR(60),
    from_station_id VARCHAR(15) REFERENCES cd_emp_lov,
    to_station_id   VARCHAR(15) REFERENCES cd_emp_lov,
    attrib_01       VARCHAR(15) REFERENCES cd_emp_lov, -- station category before
    attrib_02       VARCHAR(15) REFERENCES cd_emp_lov, -- and after
    reason_desc     VARCHAR(255),
    comments        VARCHAR(255)
);
CREATE INDEX hr_emp_swap_by_employee ON hr_emp_swap (emp_id, swap_dt);
CREATE INDEX hr_emp_swap_by_date ON hr_emp_swap (swap_dt);

-- Head counts of units on certain days. No screen writes them.
CREATE TABLE hr_emp_swap_record (
    {audit},
    org_unit_id  VARCHAR(15),
    variation_dt TIMESTAMP,
    flag         VARCHAR(1), -- A the count at the start of a year
    emp_count    INTEGER
);
CREATE INDEX hr_emp_swap_record_by_unit ON hr_emp_swap_record (org_unit_id, variation_dt);
