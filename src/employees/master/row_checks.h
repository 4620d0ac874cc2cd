#pragma once

// Checks before a save. Each looks at every new or changed row, hidden ones too, tells the clerk of the first
// that fails.
namespace riri {

class u_cm_dw;

/// Joins the form's own checks: `idcard_num` is empty, or has 15 or 18 characters between its blanks.
void add_identity_card_check(u_cm_dw& form);

/// Which changed rows have their `station_wage` held against the limit.
enum class WageCheck {
    EveryChangedRow,
    /// Those whose `station_id` or `station_wage` was changed: a record kept on a form that shows neither
    /// keeps its wage, even above a limit lowered since.
    ChangedWageOnly,
};

/// No `station_wage` lies above the limit of its `station_id`. It is for use within `save_in_transaction`,
/// which shows the error if a limit cannot be read. Answers 1 or -1.
[[nodiscard]] int check_station_wages(u_cm_dw& form, WageCheck rows = WageCheck::EveryChangedRow);

} // namespace riri
