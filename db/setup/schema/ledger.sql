-- The interface to the general ledger. Only the posting rules are ours: the accounting system fills the lists and
-- empties ei_gl_interface, so no foreign key points to its tables.

CREATE TABLE ei_payroll_glflex (
    {audit},
    org_unit_id     VARCHAR(15) REFERENCES cd_org_unit,
    emp_type_id     VARCHAR(15) REFERENCES cd_emp_lov,
    payroll_item_id VARCHAR(15) REFERENCES cd_payroll_item,
    dr_code_id      BIGINT, -- a code combination, or -1 for none
    cr_code_id      BIGINT,
    UNIQUE (org_unit_id, emp_type_id, payroll_item_id)
);

CREATE TABLE ei_gl_code_combinations (
    code_combination_id BIGINT NOT NULL PRIMARY KEY,
    {segments}
);

CREATE TABLE ei_gl_flexfield (
    flex_value_id           BIGINT,
    id_flex_code            VARCHAR(4),
    application_table_name  VARCHAR(30),
    application_column_name VARCHAR(30), -- SEGMENT1 to SEGMENT5
    flex_value_set_id       BIGINT,
    flex_value              VARCHAR(150),
    description             VARCHAR(240),
    form_above_prompt       VARCHAR(80)
);
CREATE INDEX ei_gl_flexfield_by_value ON ei_gl_flexfield (application_column_name, flex_value);

CREATE TABLE ei_gl_sets_of_books (
    set_of_books_id BIGINT NOT NULL PRIMARY KEY,
    name            VARCHAR(30)
);

CREATE TABLE ei_fnd_currencies (
    currency_code VARCHAR(15) NOT NULL PRIMARY KEY,
    name          VARCHAR(80)
);

CREATE TABLE ei_gl_je_source (
    user_je_source_name VARCHAR(25) NOT NULL PRIMARY KEY
);

CREATE TABLE ei_gl_je_categories (
    user_je_category_name VARCHAR(25) NOT NULL PRIMARY KEY
);

-- Journal lines, which are only ever inserted and so need no key.
CREATE TABLE ei_gl_interface (
    set_of_books_id       BIGINT,
    accounting_date       TIMESTAMP,
    currency_code         VARCHAR(15),
    user_je_category_name VARCHAR(25),
    user_je_source_name   VARCHAR(25),
    status                VARCHAR(50),
    accounted_dr          NUMERIC(22,7),
    accounted_cr          NUMERIC(22,7),
    reference4            VARCHAR(100),
    reference1            VARCHAR(100),
    code_combination_id   BIGINT,
    actual_flag           VARCHAR(1),
    {segments},
    date_created          TIMESTAMP,
    created_by            BIGINT,
    entered_dr            NUMERIC(22,7),
    entered_cr            NUMERIC(22,7),
    group_id              BIGINT -- one number for each posting
);
