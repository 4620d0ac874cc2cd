-- The organisation and the code tables.

CREATE TABLE cd_org_unit (
    {audit},
    org_unit_cd     VARCHAR(30) UNIQUE,
    name            VARCHAR(60),
    alias_name      VARCHAR(127), -- the full name
    area_ph_num     VARCHAR(8),
    fax_ph_num      VARCHAR(30),
    main_ph_num     VARCHAR(30),
    zipcode         VARCHAR(8),
    url             VARCHAR(100),
    representative  VARCHAR(30),
    contact         VARCHAR(30),
    contact_addr    VARCHAR(100),
    tax_num         VARCHAR(30),
    bank_name       VARCHAR(60),
    account_num     VARCHAR(30),
    desc_text       VARCHAR(255),
    status_cd       VARCHAR(30),
    type_cd         VARCHAR(30),
    par_org_unit_id VARCHAR(15) REFERENCES cd_org_unit,
    interface_id1   VARCHAR(30),
    interface_id2   BIGINT,
    org_value_set   BIGINT,
    level_seq       INTEGER,     -- depth; CD_REFRESH_UNIT_LEVEL writes it
    level_num       VARCHAR(30), -- path, which begins with the parent's; CD_REFRESH_UNIT_LEVEL writes it
    org_limited     BIGINT,      -- authorised head count
    month_station   BIGINT       -- monthly budget for the payroll item P0134
);
CREATE INDEX cd_org_unit_by_parent ON cd_org_unit (par_org_unit_id);

-- Every kind of employee attribute: nations, degrees, titles, stations, statuses, ...
CREATE TABLE cd_emp_lov (
    {audit},
    item_cd            VARCHAR(30),
    type_cd            VARCHAR(30), -- the kind
    name               VARCHAR(60),
    lov_type_id        VARCHAR(15) REFERENCES cd_emp_lov, -- a station's or a title's category
    level_id           VARCHAR(15) REFERENCES cd_emp_lov, -- a title's level
    lov_flg            VARCHAR(1),  -- of a status: A in service, B retired
    comments           VARCHAR(255),
    station_month_wage NUMERIC(15,2) -- a station's wage limit
);
CREATE INDEX cd_emp_lov_by_kind ON cd_emp_lov (type_cd, item_cd);
CREATE UNIQUE INDEX cd_emp_lov_station_code ON cd_emp_lov (item_cd) WHERE type_cd = 'STATION';

CREATE TABLE cd_payroll_item (
    {audit},
    active_flg    VARCHAR(1),
    type_cd       VARCHAR(30), -- A1 wages, A2 bonus, B1 pension, B2 other subsidy
    group_cd      VARCHAR(30),
    item_cd       VARCHAR(30),
    name          VARCHAR(30),
    seq_num       BIGINT,
    {flags},                   -- 1 has a standard, 2 is on slips, 3 is paid by the unit, 4 counts as income
    comments      VARCHAR(255),
    interface_id1 VARCHAR(30),
    interface_id2 BIGINT
);
-- Codes name the columns of a grid, and the standards sheet shows a whole family (A1 with A2) in one.
CREATE UNIQUE INDEX cd_payroll_item_code ON cd_payroll_item (coalesce(substr(type_cd, 1, 1), '-'), upper(item_cd));

CREATE TABLE cd_assess_item (
    {audit},
    name            VARCHAR(60),
    measure_unit    VARCHAR(60),
    assess_flag     VARCHAR(1), -- 0 attendance, 1 assessment
    comments        VARCHAR(255),
    item_cd         VARCHAR(30),
    payroll_item_id VARCHAR(15) REFERENCES cd_payroll_item,
    rate            NUMERIC(22,7) -- the payroll item gets this times the month's result
);

CREATE TABLE cd_contract_type (
    {audit},
    name     VARCHAR(60),
    comments VARCHAR(255),
    item_cd  VARCHAR(30)
);

CREATE TABLE cd_swap_type (
    {audit},
    item_cd       VARCHAR(30) UNIQUE,
    name          VARCHAR(60),
    flag          VARCHAR(1), -- 1 arrival, 2 departure, 0 neither
    emp_status_id VARCHAR(15) REFERENCES cd_emp_lov, -- the status after the movement
    comments      VARCHAR(255),
    flag1         VARCHAR(1), -- Y within the group
    flag2         VARCHAR(1),
    flag3         VARCHAR(1)
);

CREATE TABLE cd_accounts_type (
    {audit},
    item_cd          VARCHAR(30),
    name             VARCHAR(30),
    levy_unit        VARCHAR(60),
    payroll_item_id0 VARCHAR(15) REFERENCES cd_payroll_item, -- the unit's contribution
    payroll_item_id1 VARCHAR(15) REFERENCES cd_payroll_item, -- the employee's
    {flags},
    comments         VARCHAR(255),
    interface_id1    VARCHAR(30),
    interface_id2    VARCHAR(15)
);
