-- What foreign keys would keep for the amounts, kept for all the rows of a statement at once: a save sends a run's
-- many amounts in a few statements, and a key would look up and lock the line and the item of each one of them.
-- Like a key, a check passes an amount with an empty run, employee or item, holds what it finds until the
-- transaction ends, and refuses with the state of a foreign key. Unlike a key, a check sees what other clerks have
-- committed only because each statement looks afresh, as it does at the level of isolation that the program keeps.

-- An amount names an employee of its run, through the run's line, and an existing item. A run's employee has
-- some forty amounts and an item thousands, so each line and item is looked up and held once, and the rows are
-- gone through again only to say which one is wrong. A line or item removed by a clerk whom this waited for is
-- not held, and so not counted. Each line is looked up by its key: the planner knows nothing of how many lines
-- a statement's amounts name, and joined to them, it may read every line of every run there has been.
CREATE FUNCTION hr_emp_payroll_item_check_added() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    missing BOOLEAN;
    stray RECORD;
BEGIN
    WITH named AS MATERIALIZED (
        SELECT DISTINCT org_payroll_id, emp_id FROM added WHERE org_payroll_id IS NOT NULL AND emp_id IS NOT NULL),
    held AS (
        SELECT FROM named CROSS JOIN LATERAL (
            SELECT FROM hr_emp_payroll line
            WHERE line.org_payroll_id = named.org_payroll_id AND line.emp_id = named.emp_id
            FOR KEY SHARE) line)
    SELECT (SELECT count(*) FROM named) > (SELECT count(*) FROM held) INTO missing;
    IF missing THEN
        SELECT amount.row_id, amount.org_payroll_id, amount.emp_id INTO stray
        FROM added amount
        WHERE amount.org_payroll_id IS NOT NULL AND amount.emp_id IS NOT NULL
          AND NOT EXISTS (SELECT FROM hr_emp_payroll line
                          WHERE line.org_payroll_id = amount.org_payroll_id AND line.emp_id = amount.emp_id)
        LIMIT 1;
        RAISE foreign_key_violation USING TABLE = 'hr_emp_payroll_item',
            MESSAGE = format('The amount %s names employee %s, whom run %s does not list.',
                             stray.row_id, stray.emp_id, stray.org_payroll_id);
    END IF;

    WITH named AS MATERIALIZED (
        SELECT DISTINCT payroll_item_id FROM added WHERE payroll_item_id IS NOT NULL),
    held AS (
        SELECT FROM cd_payroll_item item JOIN named ON named.payroll_item_id = item.row_id FOR KEY SHARE OF item)
    SELECT (SELECT count(*) FROM named) > (SELECT count(*) FROM held) INTO missing;
    IF missing THEN
        SELECT amount.row_id, amount.payroll_item_id INTO stray
        FROM added amount
        WHERE amount.payroll_item_id IS NOT NULL
          AND NOT EXISTS (SELECT FROM cd_payroll_item item WHERE item.row_id = amount.payroll_item_id)
        LIMIT 1;
        RAISE foreign_key_violation USING TABLE = 'hr_emp_payroll_item',
            MESSAGE = format('The amount %s names item %s, which does not exist.', stray.row_id,
                             stray.payroll_item_id);
    END IF;
    RETURN NULL;
END $$;

-- Transition tables are not allowed with a list of columns, and every change of an amount's value would fill one,
-- so a change of what an amount names, which no screen makes, is checked row by row.
CREATE FUNCTION hr_emp_payroll_item_check_changed() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.org_payroll_id IS NOT NULL AND NEW.emp_id IS NOT NULL THEN
        PERFORM FROM hr_emp_payroll line
        WHERE line.org_payroll_id = NEW.org_payroll_id AND line.emp_id = NEW.emp_id
        FOR KEY SHARE;
        IF NOT FOUND THEN
            RAISE foreign_key_violation USING TABLE = 'hr_emp_payroll_item',
                MESSAGE = format('The amount %s names employee %s, whom run %s does not list.',
                                 NEW.row_id, NEW.emp_id, NEW.org_payroll_id);
        END IF;
    END IF;
    IF NEW.payroll_item_id IS NOT NULL THEN
        PERFORM FROM cd_payroll_item item WHERE item.row_id = NEW.payroll_item_id FOR KEY SHARE;
        IF NOT FOUND THEN
            RAISE foreign_key_violation USING TABLE = 'hr_emp_payroll_item',
                MESSAGE = format('The amount %s names item %s, which does not exist.', NEW.row_id,
                                 NEW.payroll_item_id);
        END IF;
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
-- amounts keep their employee. Its amounts are found by their index. A change of a line's run or
-- employee, which no screen makes, is checked row by row, so that the saves' changes of other columns cost
-- nothing.
CREATE FUNCTION hr_emp_payroll_check_removed() RETURNS trigger LANGUAGE plpgsql AS $$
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

-- An item that amounts name stays. No index leads from an item to its amounts, so this reads them all, once for
-- each statement, as a key would for each item. Items are few, and a change of an item's id, which no screen
-- makes, is checked row by row, so that a change of its name or flags costs nothing.
CREATE FUNCTION cd_payroll_item_check_removed() RETURNS trigger LANGUAGE plpgsql AS $$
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

-- Nor are the lines or the items emptied at one stroke while amounts stay: the check comes after all the tables of
-- the statement are emptied, so that the amounts may go with them.
CREATE FUNCTION hr_emp_payroll_item_check_emptied() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT FROM hr_emp_payroll_item) THEN
        RAISE foreign_key_violation USING TABLE = TG_TABLE_NAME,
            MESSAGE = format('Amounts of runs still name the rows of %s.', TG_TABLE_NAME);
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER hr_emp_payroll_emptied AFTER TRUNCATE ON hr_emp_payroll
    FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_payroll_item_check_emptied();
CREATE TRIGGER cd_payroll_item_emptied AFTER TRUNCATE ON cd_payroll_item
    FOR EACH STATEMENT EXECUTE FUNCTION hr_emp_payroll_item_check_emptied();
