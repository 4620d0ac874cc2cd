#include "recruitment/staffing_needs/staffing_need_sheet.h"

namespace riri {

/// The units' staffing needs as the recruitment clerks keep them: under the unit's row id, open for a year
/// from the day the applicant is entered.
class w_hr_hire_department : public staffing_need_sheet {};

RIRI_WINDOW(w_hr_hire_department);

} // namespace riri
