-- The schema's version: the number of the last upgrade that the database has taken, in its only row. A database
-- that lacks this table was made before the first.
CREATE TABLE sys_schema_version (
    version INTEGER NOT NULL
);
