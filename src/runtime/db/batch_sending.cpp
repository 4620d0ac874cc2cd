#include "runtime/db/driver.h"

#include <algorithm>

namespace riri::db {
namespace {

/// Fewer neighbouring rows of one insertion go as single statements.
constexpr std::size_t fewest_rows_in_bulk = 2;

/// How many of the first steps insert rows into the first step's table and columns: none if it inserts none.
std::size_t insertion_run(std::span<const BatchStep> steps) {
    if (steps.empty() || !steps.front().insertion)
        return 0;
    const SqlInsertion& into = *steps.front().insertion;
    const auto other = std::ranges::find_if(steps, [&into](const BatchStep& step) {
        return step.insertion != &into && (!step.insertion || !(*step.insertion == into));
    });
    return std::size_t(other - steps.begin());
}

/// How many of the first steps go one by one, before the first run of rows that goes in bulk.
std::size_t single_steps(std::span<const BatchStep> steps) {
    std::size_t count = 0;
    while (count < steps.size()) {
        const std::size_t run = insertion_run(steps.subspan(count));
        if (run >= fewest_rows_in_bulk)
            break;
        count += std::max<std::size_t>(run, 1);
    }
    return count;
}

} // namespace

// The database names a row that it refuses while it takes the rows in, but not one that a check of the whole
// set refuses once they are all in, as a statement-level trigger does: then the rows go again as single
// statements to find the row and the reason. Where a refusal spoils the transaction, that is from a savepoint
// taken before the first rows in bulk. One savepoint serves the whole batch, as each that writes costs every
// reader of the rows a look-up in the server's list of them while the transaction is open, and a long list
// costs more for every row.
Status run_batch(Driver& driver, std::span<const BatchStep> steps, BatchResult& result) {
    const bool spoils = driver.refusal() == Refusal::SpoilsTheTransaction;
    std::optional<std::size_t> saved_at;
    while (result.affected.size() < steps.size()) {
        const std::size_t at = result.affected.size();
        const auto rest = steps.subspan(at);
        const std::size_t rows = insertion_run(rest);
        if (rows < fewest_rows_in_bulk) {
            if (Status status = driver.send_each(rest.first(single_steps(rest)), result); !status)
                return status;
            continue;
        }
        if (spoils && !saved_at) {
            if (Status status = driver.savepoint(SavepointStep::Take); !status) {
                result.failed_entry = at;
                return status;
            }
            saved_at = at;
        }
        RowsSent sent;
        const Status status = driver.send_rows(rest.first(rows), sent);
        if (status) {
            result.affected.insert(result.affected.end(), rows, 1);
            continue;
        }
        if (status.error == SqlError::ConnectionLost)
            return status;
        if (saved_at)
            if (Status back = driver.savepoint(SavepointStep::GoBack); !back)
                return back;
        const bool own_fault = sent.refused && driver.columns_unchanged(*rest.front().insertion);
        if (own_fault) {
            result.affected.insert(result.affected.end(), *sent.refused, 1);
            result.failed_entry = at + *sent.refused;
            return status;
        }
        const std::size_t from = saved_at.value_or(at + sent.stored);
        result.affected.resize(std::min(from, at));
        result.affected.insert(result.affected.end(), from - result.affected.size(), 1);
        const Status single = driver.send_each(steps.subspan(from, at + rows - from), result);
        // Rows refused together, though each passes alone, are refused with no row to blame.
        const bool refused_together = !sent.as_statements && !sent.refused;
        if (!single || refused_together)
            return single ? status : single;
    }
    return saved_at ? driver.savepoint(SavepointStep::Release) : Status{};
}

} // namespace riri::db
