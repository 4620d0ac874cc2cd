-- Users, groups and their rights on the entries of the main menu.

CREATE TABLE sg_application (
    sapp_id      VARCHAR(8) NOT NULL PRIMARY KEY,
    sapp_name    VARCHAR(48),
    sapp_version VARCHAR(24) -- an older client is warned
);

CREATE TABLE sg_module (
    smodule_id     VARCHAR(8) NOT NULL PRIMARY KEY,
    smodule_name   VARCHAR(48),
    sapp_id        VARCHAR(8),
    smodule_object VARCHAR(60) -- the name of the menu entry
);

CREATE TABLE sg_group (
    sgroup_id   VARCHAR(8) NOT NULL PRIMARY KEY,
    sgroup_name VARCHAR(24),
    snote       VARCHAR(48)
);

CREATE TABLE sg_user (
    suser_id        VARCHAR(8) NOT NULL PRIMARY KEY,
    sgroup_id       VARCHAR(8) REFERENCES sg_group,
    suser_name      VARCHAR(24),
    suser_password  VARCHAR(24), -- scrambled
    sdept_id        VARCHAR(15) REFERENCES cd_org_unit,
    suser_attribute VARCHAR(48),
    norg_num        BIGINT,
    norg_mask_num   INTEGER,
    snote           VARCHAR(48),
    emp_id          VARCHAR(15),
    cstatus         VARCHAR(1)
);

CREATE TABLE sg_group_privilege (
    sgroup_id  VARCHAR(8) NOT NULL,
    smodule_id VARCHAR(8) NOT NULL,
    {rights},
    PRIMARY KEY (sgroup_id, smodule_id)
);

CREATE TABLE sg_user_privilege (
    suser_id   VARCHAR(8) NOT NULL,
    smodule_id VARCHAR(8) NOT NULL,
    {rights},
    PRIMARY KEY (suser_id, smodule_id)
);
