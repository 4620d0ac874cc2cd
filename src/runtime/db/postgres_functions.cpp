/*
 * Holds the SQL script that defines helper functions and the LIKE operators. Its order matters: a
 * RETURN body is parsed when its function is created, so first_day stands before last_day,
 * last_day before add_months, and is_like before the operators. Nothing says OR REPLACE, so a
 * second run in the same schema is refused. Month ends stay month ends in add_months: 28 February
 * 2023 plus one month is 31 March.
 */
#include "runtime/db/postgres_values.h"

namespace riri::db::postgres {

// The script is plain text, so its 8 cannot follow the constant, and this stops the build when the
// two part. divide(1, 3) gives 0.33333333, and a divisor of 0 gives null. Rounding the dividend to
// 24 places first makes the division carry at least that many.
static_assert(quotient_places == 8, "divide() below says so too");

// Every connection searches the built-in functions last, so these hide PostgreSQL's own to_date, which drops
// the time, and its LIKE (the operator ~~), which takes a backslash for an escape character.
const char* const functions_script = R"(
CREATE FUNCTION divide(dividend numeric, divisor numeric) RETURNS numeric IMMUTABLE PARALLEL SAFE
    RETURN round(round(dividend, 24) / nullif(divisor, 0), 8);

CREATE FUNCTION to_date(written text, format text) RETURNS timestamp IMMUTABLE PARALLEL SAFE
    SET TimeZone = 'UTC'
    RETURN CAST(to_timestamp(written, format) AS timestamp);

CREATE FUNCTION first_day(moment timestamp) RETURNS timestamp IMMUTABLE PARALLEL SAFE
    RETURN date_trunc('month', moment) + (moment - date_trunc('day', moment));

CREATE FUNCTION last_day(moment timestamp) RETURNS timestamp IMMUTABLE PARALLEL SAFE
    RETURN first_day(moment) + interval '1 month' - interval '1 day';

CREATE FUNCTION add_months(moment timestamp, months numeric) RETURNS timestamp IMMUTABLE PARALLEL SAFE
    RETURN CASE WHEN moment = last_day(moment) THEN last_day(moment + trunc(months) * interval '1 month')
                ELSE moment + trunc(months) * interval '1 month' END;

CREATE FUNCTION add_days(moment timestamp, days numeric) RETURNS timestamp IMMUTABLE PARALLEL SAFE
    RETURN moment + trunc(days) * interval '1 day';

CREATE FUNCTION completed_years(born timestamp, on_day timestamp) RETURNS integer IMMUTABLE PARALLEL SAFE
    RETURN CAST(extract(year FROM age(date_trunc('day', on_day), date_trunc('day', born))) AS integer);

CREATE FUNCTION repeat(piece text, times numeric) RETURNS text IMMUTABLE PARALLEL SAFE
    RETURN repeat(piece, CAST(trunc(times) AS integer));

CREATE FUNCTION is_like(subject text, pattern text) RETURNS boolean IMMUTABLE PARALLEL SAFE
    RETURN subject OPERATOR(pg_catalog.~~) replace(pattern, '\', '\\');

CREATE FUNCTION is_not_like(subject text, pattern text) RETURNS boolean IMMUTABLE PARALLEL SAFE
    RETURN NOT is_like(subject, pattern);

CREATE OPERATOR ~~ (LEFTARG = text, RIGHTARG = text, FUNCTION = is_like);
CREATE OPERATOR !~~ (LEFTARG = text, RIGHTARG = text, FUNCTION = is_not_like);
)";

} // namespace riri::db::postgres
