-- Columns that many tables share. A table takes a group by writing its name in braces.

-- {audit}
row_id           VARCHAR(15) NOT NULL PRIMARY KEY,
created          TIMESTAMP,
created_by       VARCHAR(15),
last_upd         TIMESTAMP,
last_upd_by      VARCHAR(15),
modification_num INTEGER

-- {spare}
attrib_01 VARCHAR(15),
attrib_02 VARCHAR(15),
attrib_03 VARCHAR(30),
attrib_04 VARCHAR(30),
attrib_05 TIMESTAMP,
attrib_06 TIMESTAMP,
attrib_07 VARCHAR(60),
attrib_08 VARCHAR(60),
attrib_09 NUMERIC(22,7),
attrib_10 NUMERIC(22,7),
attrib_11 VARCHAR(255),
attrib_12 VARCHAR(255),
attrib_13 VARCHAR(1),
attrib_14 VARCHAR(1)

-- {flags}
flg_1 VARCHAR(1),
flg_2 VARCHAR(1),
flg_3 VARCHAR(1),
flg_4 VARCHAR(1),
flg_5 VARCHAR(1),
flg_6 VARCHAR(1)

-- {rights}
-- Granting a whole application inserts the keys alone, and that grants everything.
spriv_use        VARCHAR(1) DEFAULT 'Y',
spriv_entry      VARCHAR(1) DEFAULT 'Y',
spriv_retrieve   VARCHAR(1) DEFAULT 'Y',
spriv_update     VARCHAR(1) DEFAULT 'Y',
spriv_delete     VARCHAR(1) DEFAULT 'Y',
spriv_print      VARCHAR(1) DEFAULT 'Y',
spriv_audit      VARCHAR(1) DEFAULT 'Y',
spriv_other      VARCHAR(1) DEFAULT 'Y',
spriv_attribute1 VARCHAR(1) DEFAULT 'Y',
spriv_attribute2 VARCHAR(1) DEFAULT 'Y',
spriv_attribute3 VARCHAR(1) DEFAULT 'Y',
spriv_attribute4 VARCHAR(1) DEFAULT 'Y'

-- {segments}
segment1 VARCHAR(25),
segment2 VARCHAR(25),
segment3 VARCHAR(25),
segment4 VARCHAR(25),
segment5 VARCHAR(25)
