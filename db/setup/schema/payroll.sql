-- Payroll structures, standards, bank accounts and the monthly runs, whose lines and amounts have files for each
-- database.

CREATE TABLE cd_payroll_cfg (
    {audit},
    org_unit_id VARCHAR(15) REFERENCES cd_org_unit, -- the unit that set it up, not one that uses it
    current_flg VARCHAR(1),
    type_cd     VARCHAR(30),
    name        VARCHAR(60),
    start_dt    TIMESTAMP,
    end_dt      TIMESTAMP,
    comments    VARCHAR(255)
);

CREATE TABLE cd_payroll_cfg_item (
    {audit},
    payroll_cfg_id  VARCHAR(15) REFERENCES cd_payroll_cfg,
    payroll_item_id VARCHAR(15) REFERENCES cd_payroll_item,
    seq_num         BIGINT,
    calc_formula    VARCHAR(500), -- written with item codes
    {flags},                      -- 1 is printed on slips
    comments        VARCHAR(500)  -- the formula written with item names
);
CREATE INDEX cd_payroll_cfg_item_by_structure ON cd_payroll_cfg_item (payroll_cfg_id, payroll_item_id);

-- The units that use a structure.
CREATE TABLE hr_org_payroll_cfg (
    {audit},
    org_unit_id    VARCHAR(15) REFERENCES cd_org_unit,
    payroll_cfg_id VARCHAR(15) REFERENCES cd_payroll_cfg
);
CREATE INDEX hr_org_payroll_cfg_by_unit ON hr_org_payroll_cfg (org_unit_id);

-- Standard amounts. No screen deletes them, so they must not stand in the way of deleting their employee.
-- A new run reads what it takes of an employee's standards from the index alone, the older of two for one item
-- first when it is read backwards.
CREATE TABLE hr_payroll_grade (
    {audit},
    emp_id          VARCHAR(15),
    payroll_item_id VARCHAR(15) REFERENCES cd_payroll_item,
    item_num        NUMERIC(15,2),
    comments        VARCHAR(255)
);
CREATE INDEX hr_payroll_grade_by_employee ON hr_payroll_grade (emp_id, row_id, payroll_item_id, item_num);

CREATE TABLE hr_emp_accounts (
    {audit},
    emp_id           VARCHAR(15) REFERENCES hr_emp,
    org_unit_id      VARCHAR(15) REFERENCES cd_org_unit,
    accounts_num     VARCHAR(60),
    accounts_type_id VARCHAR(15) REFERENCES cd_accounts_type,
    start_dt         TIMESTAMP,
    end_dt           TIMESTAMP,
    current_flag     VARCHAR(1),
    comments         VARCHAR(255)
);
CREATE INDEX hr_emp_accounts_by_unit ON hr_emp_accounts (org_unit_id, accounts_type_id);
CREATE INDEX hr_emp_accounts_by_employee ON hr_emp_accounts (emp_id, accounts_type_id);

-- A run.
CREATE TABLE hr_org_payroll (
    {audit},
    payroll_cfg_id  VARCHAR(15) REFERENCES cd_payroll_cfg,
    org_unit_id     VARCHAR(15) REFERENCES cd_org_unit,
    org_payroll_num VARCHAR(30),
    type_cd         VARCHAR(30),
    year            INTEGER,
    month           INTEGER,
    quarter         INTEGER,    -- its number among the runs of its unit, type and month
    entry_dt        TIMESTAMP,
    start_dt        TIMESTAMP,  -- the period of the assessment that it took
    end_dt          TIMESTAMP,
    pay_dt          TIMESTAMP,
    closed_flg      VARCHAR(1), -- N not audited, Y passed, C not passed
    status_cd       VARCHAR(30),
    comments        VARCHAR(255)
);
CREATE INDEX hr_org_payroll_by_unit ON hr_org_payroll (org_unit_id, year, month);
CREATE INDEX hr_org_payroll_by_month ON hr_org_payroll (year, month);
