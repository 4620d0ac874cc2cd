-- What foreign keys would keep for the lines and amounts of runs, kept for all the rows of a statement at once:
-- a save sends a run's thousands of lines and many more amounts in a few statements, and keys would look up and
-- lock the employee, type and station of each line and the line and item of each amount. Like a key, a check
-- passes an empty name, holds what it finds until the transaction ends, and refuses with the state of a foreign
-- key.
--
-- Unlike a key, a check has only the snapshot of its statement. That is enough for new rows at every level: what
-- the check holds stays, one removed before its snapshot is not found, and one removed since fails the hold, at
-- repeatable read and serializable with a serialization failure. A check of a removal looks for what names the
-- removed rows. At read committed each of its statements looks afresh, after the removal has waited for every
-- clerk who held them, and so sees what they stored; at the higher levels it has the transaction's snapshot,
-- taken before, where a key would look again with a newer one. There it refuses to remove what lines or amounts
-- may name, as it cannot tell, and the program works at read committed whatever the server says.
--
-- Like a key's, a check runs as the owner of the tables with row security off, on the tables of the schema that
-- it is made in: no temporary table, table of a role's own schema or policy stands between it and the rows, and
-- a policy forced on the owner too fails it rather than hides them. It keeps the search_path set here.
SELECT set_config('riri.search_path', current_setting('search_path'), false),
       set_config('search_path', format('%I, pg_temp', current_schema()), false);

-- Whether a check's statements see what others have committed by the time they run.
CREATE FUNCTION run_checks_see_the_latest() RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT current_setting('transaction_isolation') NOT IN ('repeatable read', 'serializable') $$;

-- Refuses what a check cannot tell at the isolation level of its transaction.
CREATE FUNCTION run_checks_refuse_unseen(removed_from text, removed text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    RAISE foreign_key_violation USING TABLE = removed_from,
        MESSAGE = format('%s may be named by rows stored since this transaction began, which at %s it cannot see.',
                         removed, current_setting('transaction_isolation')),
        HINT = 'Remove it at read committed.';
END $$;

-- Where its checks cannot see what others have stored meanwhile, refuses to empty a table whose rows those of
-- `naming` may name. Only a table that holds no page holds no row that others have stored since.
CREATE FUNCTION run_checks_emptied_unseen(emptied text, naming regclass) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF NOT run_checks_see_the_latest() AND pg_relation_size(naming) > 0 THEN
        PERFORM run_checks_refuse_unseen(emptied, format('The rows of %s', emptied));
    END IF;
END $$;

-- Where its checks cannot see what others have stored meanwhile, refuses to remove a row that lines or amounts
-- may name, unless another of the same key takes its place; they have told already of the rows that they can
-- see. The trigger's arguments are the columns of the key by which the rows are named, and a row with an empty
-- one names nothing. Its triggers are named after those of the checks, so that they come after them.
CREATE FUNCTION run_checks_removed_unseen() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
DECLARE
    gone TEXT;
BEGIN
    IF run_checks_see_the_latest() THEN
        RETURN NULL;
    END IF;
    EXECUTE (
        SELECT format('SELECT concat_ws(''/'', %s) FROM %s gone WHERE %s AND NOT EXISTS '
                      '(SELECT FROM %I.%I still WHERE %s) LIMIT 1',
                      string_agg(format('gone.%I', key), ', '),
                      CASE TG_LEVEL WHEN 'ROW' THEN '(SELECT ($1).*)' ELSE 'removed' END,
                      string_agg(format('gone.%I IS NOT NULL', key), ' AND '), TG_TABLE_SCHEMA, TG_TABLE_NAME,
                      string_agg(format('still.%1$I = gone.%1$I', key), ' AND '))
        FROM unnest(TG_ARGV) key)
        INTO gone USING OLD;
    IF gone IS NOT NULL THEN
        PERFORM run_checks_refuse_unseen(TG_TABLE_NAME, format('The row %s of %s', gone, TG_TABLE_NAME));
    END IF;
    RETURN NULL;
END $$;

-- Refuses the first line or amount that names what does not exist, in the words every client is given: of all those
-- stored in `checked`, where the checks of each statement were set aside for a load or come to an older database,
-- or of the rows `among` given by a check that could not hold what one of them names, then even if none is found.
-- Each query reads a row's ids and names as an array. Each goes through EXECUTE: the server shares a query of a
-- function's own text among no workers, and one given it so among as many as it would at the top, which reads the
-- 9.6 million amounts of a year of 20,000 employees in 2.7 s, not 6.5.
CREATE FUNCTION run_checks_refuse_stored(checked text, among text[]) RETURNS void LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
DECLARE
    tolds TEXT[];
    queries TEXT[];
    named TEXT[];
BEGIN
    -- Taken whole first: a query that the loop still read from would keep the checks' reading from workers.
    SELECT array_agg(told ORDER BY ordinal), array_agg(query || CASE WHEN among IS NULL THEN '' ELSE
                                                      format(' AND %I.row_id = ANY ($1)', alias) END ORDER BY ordinal)
    INTO tolds, queries
    FROM (VALUES
        (1, 'hr_emp_payroll', 'line', 'The line %s of run %s names employee %s, who does not exist.',
         $q$SELECT ARRAY[line.row_id, line.org_payroll_id, line.emp_id] FROM hr_emp_payroll line
            LEFT JOIN hr_emp employee ON employee.row_id = line.emp_id
            WHERE line.emp_id IS NOT NULL AND employee.row_id IS NULL$q$),
        (2, 'hr_emp_payroll', 'line', 'The line %s of run %s names %s %s, which does not exist.',
         $q$SELECT ARRAY[line.row_id, line.org_payroll_id, named.what, named.code_id] FROM hr_emp_payroll line
            CROSS JOIN LATERAL (VALUES ('type', line.attrib_01), ('station', line.attrib_02)) named (what, code_id)
            LEFT JOIN cd_emp_lov code ON code.row_id = named.code_id
            WHERE named.code_id IS NOT NULL AND code.row_id IS NULL$q$),
        (3, 'hr_emp_payroll_item', 'amount', 'The amount %s names employee %s, whom run %s does not list.',
         $q$SELECT ARRAY[amount.row_id, amount.emp_id, amount.org_payroll_id] FROM hr_emp_payroll_item amount
            LEFT JOIN hr_emp_payroll line
                   ON line.org_payroll_id = amount.org_payroll_id AND line.emp_id = amount.emp_id
            WHERE amount.org_payroll_id IS NOT NULL AND amount.emp_id IS NOT NULL AND line.row_id IS NULL$q$),
        (4, 'hr_emp_payroll_item', 'amount', 'The amount %s names item %s, which does not exist.',
         $q$SELECT ARRAY[amount.row_id, amount.payroll_item_id] FROM hr_emp_payroll_item amount
            LEFT JOIN cd_payroll_item item ON item.row_id = amount.payroll_item_id
            WHERE amount.payroll_item_id IS NOT NULL AND item.row_id IS NULL$q$)
    ) checks (ordinal, of_table, alias, told, query) WHERE of_table = checked;
    FOR one IN 1 .. cardinality(queries) LOOP
        EXECUTE queries[one] || ' LIMIT 1' INTO named USING among;
        IF named IS NOT NULL THEN
            RAISE foreign_key_violation USING TABLE = checked, MESSAGE = format(tolds[one], VARIADIC named);
        END IF;
    END LOOP;
    IF among IS NOT NULL THEN
        RAISE foreign_key_violation USING TABLE = checked,
            MESSAGE = format(tolds[cardinality(tolds)], VARIADIC array_fill(NULL::text, ARRAY[4]));
    END IF;
END $$;

-- What a load and the statements' checks call, for all the stored rows or for those given.
CREATE FUNCTION hr_emp_payroll_check_stored(lines text[] DEFAULT NULL) RETURNS void LANGUAGE sql
    SECURITY DEFINER SET search_path FROM CURRENT AS $$ SELECT run_checks_refuse_stored('hr_emp_payroll', lines) $$;
CREATE FUNCTION hr_emp_payroll_item_check_stored(amounts text[] DEFAULT NULL) RETURNS void LANGUAGE sql
    SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT run_checks_refuse_stored('hr_emp_payroll_item', amounts) $$;

-- A run lists each employee once, and its lines name a few types and stations, so each employee and code is
-- looked up and held once, and the lines are gone through again only to say which one is wrong. An employee or
-- code removed by a clerk whom this waited for is not held, and so not counted. Each employee is looked up by
-- his key, as the amounts' lines are.
CREATE FUNCTION hr_emp_payroll_check_added() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
DECLARE
    missing BOOLEAN;
BEGIN
    WITH named AS MATERIALIZED (
        SELECT DISTINCT emp_id FROM added WHERE emp_id IS NOT NULL),
    held AS (
        SELECT FROM named CROSS JOIN LATERAL (
            SELECT FROM hr_emp employee WHERE employee.row_id = named.emp_id FOR KEY SHARE) employee)
    SELECT (SELECT count(*) FROM named) > (SELECT count(*) FROM held) INTO missing;
    WITH named AS MATERIALIZED (
        SELECT attrib_01 AS code_id FROM added WHERE attrib_01 IS NOT NULL
        UNION SELECT attrib_02 FROM added WHERE attrib_02 IS NOT NULL),
    held AS (
        SELECT FROM cd_emp_lov code JOIN named ON named.code_id = code.row_id FOR KEY SHARE OF code)
    SELECT missing OR (SELECT count(*) FROM named) > (SELECT count(*) FROM held) INTO missing;
    IF missing THEN
        PERFORM hr_emp_payroll_check_stored((SELECT array_agg(row_id) FROM added));
    END IF;
    RETURN NULL;
END $$;

-- Transition tables are not allowed with a list of columns, and every save's change of a line would fill one, so
-- a change of whom or what a line names is checked row by row.
CREATE FUNCTION hr_emp_payroll_check_renamed() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
DECLARE
    named TEXT;
BEGIN
    PERFORM FROM hr_emp employee WHERE employee.row_id = NEW.emp_id FOR KEY SHARE;
    IF NOT FOUND AND NEW.emp_id IS NOT NULL THEN
        PERFORM hr_emp_payroll_check_stored(ARRAY[NEW.row_id]);
    END IF;
    FOREACH named IN ARRAY ARRAY[NEW.attrib_01, NEW.attrib_02] LOOP
        PERFORM FROM cd_emp_lov code WHERE code.row_id = named FOR KEY SHARE;
        IF NOT FOUND AND named IS NOT NULL THEN
            PERFORM hr_emp_payroll_check_stored(ARRAY[NEW.row_id]);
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
CREATE FUNCTION hr_emp_check_removed() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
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
CREATE TRIGGER hr_emp_deleted_unseen AFTER DELETE ON hr_emp
    REFERENCING OLD TABLE AS removed FOR EACH STATEMENT EXECUTE FUNCTION run_checks_removed_unseen('row_id');
CREATE TRIGGER hr_emp_changed_unseen AFTER UPDATE OF row_id ON hr_emp FOR EACH ROW
    WHEN (NEW.row_id IS DISTINCT FROM OLD.row_id) EXECUTE FUNCTION run_checks_removed_unseen('row_id');

-- A type or station that lines name stays. No index leads from a code to the lines, so the lines are read once for
-- each statement, matched to all the codes that it removes, where a key would read them for each code. Most codes
-- are of other kinds, and a change of a code's id, which no screen makes, is checked row by row.
CREATE FUNCTION cd_emp_lov_check_removed() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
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
CREATE TRIGGER cd_emp_lov_deleted_unseen AFTER DELETE ON cd_emp_lov
    REFERENCING OLD TABLE AS removed FOR EACH STATEMENT EXECUTE FUNCTION run_checks_removed_unseen('row_id');
CREATE TRIGGER cd_emp_lov_changed_unseen AFTER UPDATE OF row_id ON cd_emp_lov FOR EACH ROW
    WHEN (NEW.row_id IS DISTINCT FROM OLD.row_id) EXECUTE FUNCTION run_checks_removed_unseen('row_id');

-- Nor are the employees or the codes emptied at one stroke while lines name them: the check comes after all the
-- tables of the statement are emptied, so that the lines may go with them.
CREATE FUNCTION hr_emp_payroll_check_emptied() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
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
    PERFORM run_checks_emptied_unseen(TG_TABLE_NAME, 'hr_emp_payroll');
    RETURN NULL;
END $$;

CREATE TRIGGER hr_emp_emptied AFTER TRUNCATE ON hr_emp
    FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_payroll_check_emptied();
CREATE TRIGGER cd_emp_lov_emptied AFTER TRUNCATE ON cd_emp_lov
    FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_payroll_check_emptied();

-- An amount names an employee of its run, through the run's line, and an existing item. A run's employee has
-- some forty amounts and an item thousands, so each line and item is looked up and held once, and the rows are
-- gone through again only to say which one is wrong. A line or item removed by a clerk whom this waited for is
-- not held, and so not counted. Each line is looked up by its key: the planner knows nothing of how many lines
-- a statement's amounts name, and joined to them, it may read every line of every run there has been.
CREATE FUNCTION hr_emp_payroll_item_check_added() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
DECLARE
    missing BOOLEAN;
BEGIN
    WITH named AS MATERIALIZED (
        SELECT DISTINCT org_payroll_id, emp_id FROM added WHERE org_payroll_id IS NOT NULL AND emp_id IS NOT NULL),
    held AS (
        SELECT FROM named CROSS JOIN LATERAL (
            SELECT FROM hr_emp_payroll line
            WHERE line.org_payroll_id = named.org_payroll_id AND line.emp_id = named.emp_id
            FOR KEY SHARE) line)
    SELECT (SELECT count(*) FROM named) > (SELECT count(*) FROM held) INTO missing;
    WITH named AS MATERIALIZED (
        SELECT DISTINCT payroll_item_id FROM added WHERE payroll_item_id IS NOT NULL),
    held AS (
        SELECT FROM cd_payroll_item item JOIN named ON named.payroll_item_id = item.row_id FOR KEY SHARE OF item)
    SELECT missing OR (SELECT count(*) FROM named) > (SELECT count(*) FROM held) INTO missing;
    IF missing THEN
        PERFORM hr_emp_payroll_item_check_stored((SELECT array_agg(row_id) FROM added));
    END IF;
    RETURN NULL;
END $$;

-- Transition tables are not allowed with a list of columns, and every change of an amount's value would fill one,
-- so a change of what an amount names, which no screen makes, is checked row by row.
CREATE FUNCTION hr_emp_payroll_item_check_changed() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
BEGIN
    PERFORM FROM hr_emp_payroll line
    WHERE line.org_payroll_id = NEW.org_payroll_id AND line.emp_id = NEW.emp_id FOR KEY SHARE;
    IF NOT FOUND AND NEW.org_payroll_id IS NOT NULL AND NEW.emp_id IS NOT NULL THEN
        PERFORM hr_emp_payroll_item_check_stored(ARRAY[NEW.row_id]);
    END IF;
    PERFORM FROM cd_payroll_item item WHERE item.row_id = NEW.payroll_item_id FOR KEY SHARE;
    IF NOT FOUND AND NEW.payroll_item_id IS NOT NULL THEN
        PERFORM hr_emp_payroll_item_check_stored(ARRAY[NEW.row_id]);
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER hr_emp_payroll_item_added AFTER INSERT ON hr_emp_payroll_item
    REFERENCING NEW TABLE AS added FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_payroll_item_check_added();
CREATE TRIGGER hr_emp_payroll_item_changed AFTER UPDATE OF org_payroll_id, emp_id, payroll_item_id
    ON hr_emp_payroll_item FOR EACH ROW
    WHEN (NEW.org_payroll_id IS DISTINCT FROM OLD.org_payroll_id OR NEW.emp_id IS DISTINCT FROM OLD.emp_id OR
          NEW.payroll_item_id IS DISTINCT FROM OLD.payroll_item_id)
    EXECUTE FUNCTION hr_emp_payroll_item_check_changed();

-- A run's line that amounts name stays, or another of the same run and employee takes its place: through it the
-- amounts keep their employee. Its amounts are found by their index. A change of a line's run or employee, which
-- no screen makes, is checked row by row, so that the saves' changes of other columns cost nothing.
CREATE FUNCTION hr_emp_payroll_check_removed() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
DECLARE
    named RECORD;
BEGIN
    IF TG_LEVEL = 'ROW' THEN
        SELECT OLD.org_payroll_id, OLD.emp_id INTO named
        WHERE EXISTS (SELECT FROM hr_emp_payroll_item amount
                      WHERE amount.org_payroll_id = OLD.org_payroll_id AND amount.emp_id = OLD.emp_id)
          AND NOT EXISTS (SELECT FROM hr_emp_payroll still
                          WHERE still.org_payroll_id = OLD.org_payroll_id AND still.emp_id = OLD.emp_id);
    ELSE
        SELECT line.org_payroll_id, line.emp_id INTO named
        FROM removed line
        WHERE EXISTS (SELECT FROM hr_emp_payroll_item amount
                      WHERE amount.org_payroll_id = line.org_payroll_id AND amount.emp_id = line.emp_id)
          AND NOT EXISTS (SELECT FROM hr_emp_payroll still
                          WHERE still.org_payroll_id = line.org_payroll_id AND still.emp_id = line.emp_id)
        LIMIT 1;
    END IF;
    IF FOUND THEN
        RAISE foreign_key_violation USING TABLE = 'hr_emp_payroll',
            MESSAGE = format('Run %s still has amounts of employee %s.', named.org_payroll_id, named.emp_id);
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER hr_emp_payroll_deleted AFTER DELETE ON hr_emp_payroll
    REFERENCING OLD TABLE AS removed FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_payroll_check_removed();
CREATE TRIGGER hr_emp_payroll_changed AFTER UPDATE OF org_payroll_id, emp_id ON hr_emp_payroll FOR EACH ROW
    WHEN (NEW.org_payroll_id IS DISTINCT FROM OLD.org_payroll_id OR NEW.emp_id IS DISTINCT FROM OLD.emp_id)
    EXECUTE FUNCTION hr_emp_payroll_check_removed();
CREATE TRIGGER hr_emp_payroll_deleted_unseen AFTER DELETE ON hr_emp_payroll REFERENCING OLD TABLE AS removed
    FOR EACH STATEMENT EXECUTE FUNCTION run_checks_removed_unseen('org_payroll_id', 'emp_id');
CREATE TRIGGER hr_emp_payroll_changed_unseen AFTER UPDATE OF org_payroll_id, emp_id ON hr_emp_payroll FOR EACH ROW
    WHEN (NEW.org_payroll_id IS DISTINCT FROM OLD.org_payroll_id OR NEW.emp_id IS DISTINCT FROM OLD.emp_id)
    EXECUTE FUNCTION run_checks_removed_unseen('org_payroll_id', 'emp_id');

-- An item that amounts name stays. No index leads from an item to its amounts, so this reads them all, once for
-- each statement, as a key would for each item. Items are few, and a change of an item's id, which no screen
-- makes, is checked row by row, so that a change of its name or flags costs nothing.
CREATE FUNCTION cd_payroll_item_check_removed() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
DECLARE
    named RECORD;
BEGIN
    IF TG_LEVEL = 'ROW' THEN
        SELECT OLD.row_id INTO named
        WHERE NOT EXISTS (SELECT FROM cd_payroll_item still WHERE still.row_id = OLD.row_id)
          AND EXISTS (SELECT FROM hr_emp_payroll_item amount WHERE amount.payroll_item_id = OLD.row_id);
    ELSE
        SELECT item.row_id INTO named
        FROM removed item
        WHERE EXISTS (SELECT FROM hr_emp_payroll_item amount WHERE amount.payroll_item_id = item.row_id)
          AND NOT EXISTS (SELECT FROM cd_payroll_item still WHERE still.row_id = item.row_id)
        LIMIT 1;
    END IF;
    IF FOUND THEN
        RAISE foreign_key_violation USING TABLE = 'cd_payroll_item',
            MESSAGE = format('Amounts of runs still name item %s.', named.row_id);
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER cd_payroll_item_deleted AFTER DELETE ON cd_payroll_item
    REFERENCING OLD TABLE AS removed FOR EACH STATEMENT EXECUTE FUNCTION cd_payroll_item_check_removed();
CREATE TRIGGER cd_payroll_item_changed AFTER UPDATE OF row_id ON cd_payroll_item FOR EACH ROW
    WHEN (NEW.row_id IS DISTINCT FROM OLD.row_id) EXECUTE FUNCTION cd_payroll_item_check_removed();
CREATE TRIGGER cd_payroll_item_deleted_unseen AFTER DELETE ON cd_payroll_item
    REFERENCING OLD TABLE AS removed FOR EACH STATEMENT EXECUTE FUNCTION run_checks_removed_unseen('row_id');
CREATE TRIGGER cd_payroll_item_changed_unseen AFTER UPDATE OF row_id ON cd_payroll_item FOR EACH ROW
    WHEN (NEW.row_id IS DISTINCT FROM OLD.row_id) EXECUTE FUNCTION run_checks_removed_unseen('row_id');

-- Nor are the lines or the items emptied at one stroke while amounts stay: the check comes after all the tables of
-- the statement are emptied, so that the amounts may go with them.
CREATE FUNCTION hr_emp_payroll_item_check_emptied() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path FROM CURRENT SET row_security = off AS $$
BEGIN
    IF EXISTS (SELECT FROM hr_emp_payroll_item) THEN
        RAISE foreign_key_violation USING TABLE = TG_TABLE_NAME,
            MESSAGE = format('Amounts of runs still name the rows of %s.', TG_TABLE_NAME);
    END IF;
    PERFORM run_checks_emptied_unseen(TG_TABLE_NAME, 'hr_emp_payroll_item');
    RETURN NULL;
END $$;

CREATE TRIGGER hr_emp_payroll_emptied AFTER TRUNCATE ON hr_emp_payroll
    FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_payroll_item_check_emptied();
CREATE TRIGGER cd_payroll_item_emptied AFTER TRUNCATE ON cd_payroll_item
    FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_payroll_item_check_emptied();


-- No client is to call what runs as the owner of the tables. The session's own search_path comes back.
DO $$ BEGIN
    EXECUTE (SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', string_agg(oid::regprocedure::text, ', '))
             FROM pg_proc WHERE pronamespace = current_schema()::regnamespace AND prosecdef);
END $$;
SELECT set_config('search_path', current_setting('riri.search_path'), false);
