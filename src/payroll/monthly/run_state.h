#pragma once

#include <QString>

/// The values of `hr_org_payroll.closed_flg`.
namespace riri::run_state {

inline const QString created = "A";
inline const QString saved = "N";
inline const QString passed = "Y";
inline const QString rejected = "C";

} // namespace riri::run_state
