-- Fixed value lists, site configuration and logs.

-- No foreign key points here: a column may also hold the text of the empty choice.
CREATE TABLE sys_lov (
    {audit},
    type_cd        VARCHAR(30), -- the list, named for the column that stores its codes: 'HR_EMP.SEX_FLG'
    lov_cd         VARCHAR(30),
    name           VARCHAR(60),
    order_by_cd    VARCHAR(30), -- 排序用代码
    active_flg     VARCHAR(1),
    modifiable_flg VARCHAR(1),
    desc_text      VARCHAR(255)
);
CREATE INDEX sys_lov_by_list ON sys_lov (type_cd, lov_cd);

-- The list that a double-click on a form's column offers.
CREATE TABLE sys_list_cfg (
    row_id     VARCHAR(15) NOT NULL PRIMARY KEY,
    col_code   VARCHAR(60),
    dataobject VARCHAR(60),
    title      VARCHAR(60),
    dddw_name  VARCHAR(60),
    data_col   VARCHAR(60),
    dispay_col VARCHAR(60)
);

-- The columns of a table that are offered for queries.
CREATE TABLE sc_table_col_catalog (
    stable_code    VARCHAR(60) NOT NULL,
    scol_code      VARCHAR(60) NOT NULL,
    scol_header    VARCHAR(60),
    cdata_type     VARCHAR(1), -- S = 字符串; C = 单字符; D = 日期; N = 数值
    nsort_num      INTEGER,
    svalue_sel_win VARCHAR(60),
    sattribute1    VARCHAR(60),
    PRIMARY KEY (stable_code, scol_code)
);

-- The texts have no limit, so that recording an error cannot fail on a length.
CREATE TABLE sc_error (
    ner_sequence  BIGINT NOT NULL PRIMARY KEY,
    ter_date      TIMESTAMP,
    ser_app_id    VARCHAR,
    ser_user_id   VARCHAR,
    ser_user_name VARCHAR,
    ser_unit_id   VARCHAR,
    ser_unit_name VARCHAR,
    ser_pc_user   VARCHAR,
    ser_pc_comp   VARCHAR,
    ser_mess      VARCHAR
);

CREATE TABLE cd_print_record (
    id           BIGINT NOT NULL PRIMARY KEY,
    doc_name     VARCHAR,
    doc_id       VARCHAR,
    printer      VARCHAR,
    print_time   TIMESTAMP,
    require      VARCHAR(15), -- the user who printed
    begin_time   TIMESTAMP,
    end_time     TIMESTAMP,
    plan_pages   INTEGER,
    succ_pages   INTEGER,
    erro_pages   INTEGER,
    print_result VARCHAR(1)
);
