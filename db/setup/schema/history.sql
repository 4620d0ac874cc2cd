-- The records of an employee's dossier.

CREATE TABLE hr_emp_resume (
    {audit},
    emp_id        VARCHAR(15) REFERENCES hr_emp,
    start_dt      TIMESTAMP,
    end_dt        TIMESTAMP,
    address       VARCHAR(100),
    motif         VARCHAR(255), -- the work done
    unit_name     VARCHAR(60),
    result_desc   VARCHAR(255),
    reason_desc   VARCHAR(255),
    evidence_name VARCHAR(30),
    datum_name    VARCHAR(60),
    datum_num     VARCHAR(30),
    comments      VARCHAR(255)
);
CREATE INDEX hr_emp_resume_by_employee ON hr_emp_resume (emp_id);

CREATE TABLE hr_emp_abroad (
    {audit},
    emp_id      VARCHAR(15) REFERENCES hr_emp,
    postn_id    VARCHAR(15) REFERENCES cd_emp_lov,
    start_dt    TIMESTAMP,
    end_dt      TIMESTAMP,
    cost        NUMERIC(15,2),
    reason_desc VARCHAR(255),
    desc_text   VARCHAR(255), -- the country
    comments    VARCHAR(255)
);
CREATE INDEX hr_emp_abroad_by_employee ON hr_emp_abroad (emp_id);

CREATE TABLE hr_emp_variation (
    {audit},
    emp_id        VARCHAR(15) REFERENCES hr_emp,
    variation_dt  TIMESTAMP,
    reason_desc   VARCHAR(255),
    result_desc   VARCHAR(255),
    evidence_name VARCHAR(30),
    datum_name    VARCHAR(60),
    datum_num     VARCHAR(30),
    comments      VARCHAR(255)
);
CREATE INDEX hr_emp_variation_by_employee ON hr_emp_variation (emp_id);

CREATE TABLE hr_emp_contract (
    {audit},
    emp_id           VARCHAR(15) REFERENCES hr_emp,
    org_unit_id      VARCHAR(15) REFERENCES cd_org_unit,
    staton_id        VARCHAR(15) REFERENCES cd_emp_lov,
    contract_type_id VARCHAR(15) REFERENCES cd_contract_type,
    sign_dt          TIMESTAMP,
    contract_period  INTEGER,
    start_dt         TIMESTAMP,
    end_dt           TIMESTAMP,
    trial_start_dt   TIMESTAMP,
    trial_end_dt     TIMESTAMP,
    stipulate_1      VARCHAR(255), -- on trade secrets
    stipulate_2      VARCHAR(255), -- on insurance and welfare
    stipulate_3      VARCHAR(255), -- on wages
    stipulate_4      VARCHAR(255), -- on anything else
    penalty          NUMERIC(15,2),
    change_desc      VARCHAR(255),
    prove            VARCHAR(255),
    prove_dt         TIMESTAMP,
    current_flag     VARCHAR(1),
    comments         VARCHAR(255),
    attrib_02        VARCHAR(15), -- the agreed post, free text
    attrib_13        VARCHAR(1),  -- Y needs attestation
    attrib_14        VARCHAR(1)   -- Y has a confidentiality agreement
);
CREATE INDEX hr_emp_contract_by_employee ON hr_emp_contract (emp_id);

-- Professional titles.
CREATE TABLE hr_emp_duty (
    {audit},
    emp_id      VARCHAR(15) REFERENCES hr_emp,
    duty_id     VARCHAR(15) REFERENCES cd_emp_lov,
    current_flg VARCHAR(1),
    start_dt    TIMESTAMP,   -- appointed
    end_dt      TIMESTAMP,   -- awarded
    desc_text   VARCHAR(255),
    comments    VARCHAR(255),
    attrib_02   VARCHAR(15), -- term of the appointment
    attrib_04   VARCHAR(30)  -- certifying body
);
CREATE INDEX hr_emp_duty_by_employee ON hr_emp_duty (emp_id);

-- Offices held.
CREATE TABLE hr_emp_postn (
    {audit},
    emp_id      VARCHAR(15) REFERENCES hr_emp,
    postn_id    VARCHAR(15) REFERENCES cd_emp_lov,
    current_flg VARCHAR(1),
    start_dt    TIMESTAMP,
    end_dt      TIMESTAMP,
    desc_text   VARCHAR(255),
    comments    VARCHAR(255)
);
CREATE INDEX hr_emp_postn_by_employee ON hr_emp_postn (emp_id);

CREATE TABLE hr_emp_payroll_variation (
    {audit},
    emp_id        VARCHAR(15) REFERENCES hr_emp,
    level_wage    NUMERIC(15,2),
    station_wage  NUMERIC(15,2),
    wage_level_id VARCHAR(15) REFERENCES cd_emp_lov,
    swap_dt       TIMESTAMP,
    swap_cause    VARCHAR(255),
    approve_unit  VARCHAR(60),
    desc_text     VARCHAR(255),
    comments      VARCHAR(255)
);
CREATE INDEX hr_emp_payroll_variation_by_employee ON hr_emp_payroll_variation (emp_id);

CREATE TABLE hr_emp_education (
    {audit},
    emp_id       VARCHAR(15) REFERENCES hr_emp,
    education_id VARCHAR(15) REFERENCES cd_emp_lov,
    degree_id    VARCHAR(15) REFERENCES cd_emp_lov,
    language_id  VARCHAR(15) REFERENCES cd_emp_lov,
    level_id     VARCHAR(30), -- free text
    school_id    VARCHAR(15), -- free text
    school_name  VARCHAR(60),
    graduate_dt  TIMESTAMP,
    papers_num   VARCHAR(30),
    desc_text    VARCHAR(255),
    comments     VARCHAR(255),
    attrib_02    VARCHAR(30)  -- the specialty's item_cd
);
CREATE INDEX hr_emp_education_by_employee ON hr_emp_education (emp_id);

CREATE TABLE hr_emp_relation (
    {audit},
    emp_id       VARCHAR(15) REFERENCES hr_emp,
    name         VARCHAR(60),
    sex_flg      VARCHAR(1),
    birth_dt     TIMESTAMP,
    idcard_num   VARCHAR(30),
    epithet      VARCHAR(60),
    nation_id    VARCHAR(15) REFERENCES cd_emp_lov,
    education_id VARCHAR(15) REFERENCES cd_emp_lov,
    polity_id    VARCHAR(15) REFERENCES cd_emp_lov,
    work_unit    VARCHAR(60),
    postn_name   VARCHAR(60),
    phone_num    VARCHAR(30),
    address      VARCHAR(100),
    start_dt     TIMESTAMP,
    end_dt       TIMESTAMP,
    comments     VARCHAR(255)
);
CREATE INDEX hr_emp_relation_by_employee ON hr_emp_relation (emp_id);

-- Rewards and punishments.
CREATE TABLE hr_emp_ep (
    {audit},
    emp_id    VARCHAR(15) REFERENCES hr_emp,
    ep_dt     TIMESTAMP,
    unit_name VARCHAR(60) REFERENCES cd_org_unit, -- an id, despite its name
    reason    VARCHAR(255),
    result    VARCHAR(255),
    comments  VARCHAR(255),
    type_cd   VARCHAR(30)
);
CREATE INDEX hr_emp_ep_by_employee ON hr_emp_ep (emp_id);
