#pragma once

#include <QString>

// Checks before a save. Each looks at every new or changed row, hidden ones too, tells the clerk of the first
// that fails, and answers 1 or -1.
namespace riri {

class u_cm_dw;

/// An identity-card number is empty, or has 15 or 18 characters between its blanks.
[[nodiscard]] int check_identity_cards(u_cm_dw& form, const QString& column);

/// No `station_wage` lies above the limit of its `station_id`. It is for use within `save_in_transaction`,
/// which shows the error if a limit cannot be read.
[[nodiscard]] int check_station_wages(u_cm_dw& form);

} // namespace riri
