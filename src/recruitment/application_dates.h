#pragma once

#include <QDate>

namespace riri {

/// The day an application or a staffing need runs out: the same day a year on. A 29 February ends on
/// 28 February, so that the year is not exceeded.
inline QDate one_year_after(QDate day) {
    return day.addYears(1);
}

} // namespace riri
