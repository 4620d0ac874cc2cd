#pragma once

#include "runtime/value/value.h"

namespace riri {

/// Where a payroll run stands: added and not yet saved, saved and waiting for its audit, passed (it can no
/// longer be changed), or refused by the audit.
enum class RunState { Created, Saved, Passed, Rejected, Unknown };

/// The letters of `hr_org_payroll.closed_flg`, which keeps a run's state.
namespace run_state {

inline const QString created = "A";
inline const QString saved = "N";
inline const QString passed = "Y";
inline const QString rejected = "C";

/// In the order of `RunState`.
inline const QString letters[] = {created, saved, passed, rejected};

inline QString letter(RunState state) {
    return state == RunState::Unknown ? QString() : letters[static_cast<int>(state)];
}

/// The state of a stored letter: `Unknown` for null or any letter that is none of these.
inline RunState of(const Value& stored) {
    const auto found = std::ranges::find(letters, stored);
    return found == std::end(letters) ? RunState::Unknown
                                      : static_cast<RunState>(found - std::begin(letters));
}

} // namespace run_state
} // namespace riri
