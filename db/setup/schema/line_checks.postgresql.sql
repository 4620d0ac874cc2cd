-- What foreign keys would keep for a run's lines, kept for all the rows of a statement at once, as the amounts are
-- kept: a save sends a run's thousands of lines in a few statements, and keys would look up and lock the employee,
-- the type and the station of each. Like a key, a check passes an empty employee, type or station, holds what it
-- finds until the transaction ends, and refuses with the state of a foreign key; it sees what other clerks have
-- committed because each statement looks afresh, at the level of isolation that the program keeps.

-- A run lists each employee once, and its lines name a few types and stations, so each employee and code is
-- looked up and held once, and the lines are gone through again only to say which one is wrong. An employee or
-- code removed by a clerk whom this waited for is not held, and so not counted. Each employee is looked up by
-- his key, as the amounts' lines are.
CREATE FUNCTION hr_emp_payroll_check_added() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    missing BOOLEAN;
    stray RECORD;
BEGIN
    WITH named AS MATERIALIZED (
        SELECT DISTINCT emp_id FROM added WHERE emp_id IS NOT NULL),
    held AS (
        SELECT FROM named CROSS JOIN LATERAL (
            SELECT FROM hr_emp employee WHERE employee.row_id = named.emp_id FOR KEY SHARE) employee)
    SELECT (SELECT count(*) FROM named) > (SELECT count(*) FROM held) INTO missing;
    IF missing THEN
        SELECT line.row_id, line.org_payroll_id, line.emp_id INTO stray
        FROM added line
        WHERE line.emp_id IS NOT NULL
          AND NOT EXISTS (SELECT FROM hr_emp employee WHERE employee.row_id = line.emp_id)
        LIMIT 1;
        RAISE foreign_key_violation USING TABLE = 'hr_emp_payroll',
            MESSAGE = format('The line %s of run %s names employee %s, who does not exist.', stray.row_id,
                             stray.org_payroll_id, stray.emp_id);
    END IF;

    WITH named AS MATERIALIZED (
        SELECT attrib_01 AS code_id FROM added WHERE attrib_01 IS NOT NULL
        UNION SELECT attrib_02 FROM added WHERE attrib_02 IS NOT NULL),
    held AS (
        SELECT FROM cd_emp_lov code JOIN named ON named.code_id = code.row_id FOR KEY SHARE OF code)
    SELECT (SELECT count(*) FROM named) > (SELECT count(*) FROM held) INTO missing;
    IF missing THEN
        SELECT line.row_id, line.org_payroll_id, named.what, named.code_id INTO stray
        FROM added line
        CROSS JOIN LATERAL (VALUES ('type', line.attrib_01), ('station', line.attrib_02)) named (what, code_id)
        WHERE named.code_id IS NOT NULL
          AND NOT EXISTS (SELECT FROM cd_emp_lov code WHERE code.row_id = named.code_id)
        LIMIT 1;
        RAISE foreign_key_violation USING TABLE = 'hr_emp_payroll',
            MESSAGE = format('The line %s of run %s names %s %s, which does not exist.', stray.row_id,
                             stray.org_payroll_id, stray.what, stray.code_id);
    END IF;
    RETURN NULL;
END $$;

-- Transition tables are not allowed with a list of columns, and every save's change of a line would fill one, so
-- a change of whom or what a line names is checked row by row.
CREATE FUNCTION hr_emp_payroll_check_renamed() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    named RECORD;
BEGIN
    IF NEW.emp_id IS NOT NULL THEN
        PERFORM FROM hr_emp employee WHERE employee.row_id = NEW.emp_id FOR KEY SHARE;
        IF NOT FOUND THEN
            RAISE foreign_key_violation USING TABLE = 'hr_emp_payroll',
                MESSAGE = format('The line %s of run %s names employee %s, who does not exist.', NEW.row_id,
                                 NEW.org_payroll_id, NEW.emp_id);
        END IF;
    END IF;
    FOR named IN SELECT * FROM (VALUES ('type', NEW.attrib_01), ('station', NEW.attrib_02)) code (what, code_id)
                 WHERE code.code_id IS NOT NULL LOOP
        PERFORM FROM cd_emp_lov code WHERE code.row_id = named.code_id FOR KEY SHARE;
        IF NOT FOUND THEN
            RAISE foreign_key_violation USING TABLE = 'hr_emp_payroll',
                MESSAGE = format('The line %s of run %s names %s %s, which does not exist.', NEW.row_id,
                                 NEW.org_payroll_id, named.what, named.code_id);
        END IF;
    END LOOP;
    RETURN NULL;
END $$;

CREATE TRIGGER hr_emp_payroll_added AFTER INSERT ON hr_emp_payroll
    REFERENCING NEW TABLE AS added FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_payroll_check_added();
CREATE TRIGGER hr_emp_payroll_renamed AFTER UPDATE OF emp_id, attrib_01, attrib_02 ON hr_emp_payroll FOR EACH ROW
    WHEN (NEW.emp_id IS DISTINCT FROM OLD.emp_id OR NEW.attrib_01 IS DISTINCT FROM OLD.attrib_01 OR
          NEW.attrib_02 IS DISTINCT FROM OLD.attrib_02)
    EXECUTE FUNCTION hr_emp_payroll_check_renamed();

-- An employee whom lines name stays, or another of the same id takes his place; his lines are found by their
-- index. A change of an employee's id, which no screen makes, is checked row by row, so that a change of his
-- record costs nothing. A clerk who is adding a line of him holds him, so that this waits for that clerk.
CREATE FUNCTION hr_emp_check_removed() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    named RECORD;
BEGIN
    IF TG_LEVEL = 'ROW' THEN
        SELECT line.row_id, line.org_payroll_id, line.emp_id INTO named
        FROM hr_emp_payroll line
        WHERE line.emp_id = OLD.row_id AND NOT EXISTS (SELECT FROM hr_emp still WHERE still.row_id = OLD.row_id)
        LIMIT 1;
    ELSE
        WITH gone AS MATERIALIZED (
            SELECT employee.row_id FROM removed employee
            WHERE NOT EXISTS (SELECT FROM hr_emp still WHERE still.row_id = employee.row_id))
        SELECT line.row_id, line.org_payroll_id, line.emp_id INTO named
        FROM gone JOIN hr_emp_payroll line ON line.emp_id = gone.row_id
        LIMIT 1;
    END IF;
    IF FOUND THEN
        RAISE foreign_key_violation USING TABLE = 'hr_emp',
            MESSAGE = format('The line %s of run %s still names employee %s.', named.row_id,
                             named.org_payroll_id, named.emp_id);
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER hr_emp_deleted AFTER DELETE ON hr_emp
    REFERENCING OLD TABLE AS removed FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_check_removed();
CREATE TRIGGER hr_emp_changed AFTER UPDATE OF row_id ON hr_emp FOR EACH ROW
    WHEN (NEW.row_id IS DISTINCT FROM OLD.row_id) EXECUTE FUNCTION hr_emp_check_removed();

-- A type or station that lines name stays. No index leads from a code to the lines, so the lines are read once for
-- each statement, matched to all the codes that it removes, where a key would read them for each code. Most codes
-- are of other kinds, and a change of a code's id, which no screen makes, is checked row by row.
CREATE FUNCTION cd_emp_lov_check_removed() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    named RECORD;
BEGIN
    IF TG_LEVEL = 'ROW' THEN
        SELECT line.row_id, line.org_payroll_id, OLD.row_id AS code_id INTO named
        FROM hr_emp_payroll line
        WHERE OLD.row_id IN (line.attrib_01, line.attrib_02)
          AND NOT EXISTS (SELECT FROM cd_emp_lov still WHERE still.row_id = OLD.row_id)
        LIMIT 1;
    ELSE
        WITH gone AS MATERIALIZED (
            SELECT code.row_id FROM removed code
            WHERE NOT EXISTS (SELECT FROM cd_emp_lov still WHERE still.row_id = code.row_id))
        SELECT line.row_id, line.org_payroll_id, gone.row_id AS code_id INTO named
        FROM hr_emp_payroll line
        CROSS JOIN LATERAL (VALUES (line.attrib_01), (line.attrib_02)) used (code_id)
        JOIN gone ON gone.row_id = used.code_id
        LIMIT 1;
    END IF;
    IF FOUND THEN
        RAISE foreign_key_violation USING TABLE = 'cd_emp_lov',
            MESSAGE = format('The line %s of run %s still names code %s.', named.row_id, named.org_payroll_id,
                             named.code_id);
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER cd_emp_lov_deleted AFTER DELETE ON cd_emp_lov
    REFERENCING OLD TABLE AS removed FOR EACH STATEMENT EXECUTE FUNCTION cd_emp_lov_check_removed();
CREATE TRIGGER cd_emp_lov_changed AFTER UPDATE OF row_id ON cd_emp_lov FOR EACH ROW
    WHEN (NEW.row_id IS DISTINCT FROM OLD.row_id) EXECUTE FUNCTION cd_emp_lov_check_removed();

-- Nor are the employees or the codes emptied at one stroke while lines name them: the check comes after all the
-- tables of the statement are emptied, so that the lines may go with them.
CREATE FUNCTION hr_emp_payroll_check_emptied() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    named RECORD;
BEGIN
    SELECT line.row_id, line.org_payroll_id INTO named
    FROM hr_emp_payroll line
    WHERE CASE TG_TABLE_NAME WHEN 'hr_emp' THEN line.emp_id IS NOT NULL
                             ELSE line.attrib_01 IS NOT NULL OR line.attrib_02 IS NOT NULL END
    LIMIT 1;
    IF FOUND THEN
        RAISE foreign_key_violation USING TABLE = TG_TABLE_NAME,
            MESSAGE = format('The line %s of run %s still names the rows of %s.', named.row_id,
                             named.org_payroll_id, TG_TABLE_NAME);
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER hr_emp_emptied AFTER TRUNCATE ON hr_emp
    FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_payroll_check_emptied();
CREATE TRIGGER cd_emp_lov_emptied AFTER TRUNCATE ON cd_emp_lov
    FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_payroll_check_emptied();
