-- Views.

-- The name that a movement records for a unit, cut to fit there.
CREATE VIEW cd_org_unit_name_v AS
SELECT row_id, org_unit_cd, name, substr(coalesce(alias_name, name), 1, 60) AS alias_name
FROM cd_org_unit;
