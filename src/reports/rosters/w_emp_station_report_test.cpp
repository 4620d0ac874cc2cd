#include "base/session/app_manager.h"
#include "recruitment/staffing_needs/staffing_need_sheet.h"
#include "runtime/ui/dialogs.h"
#include "runtime/value/format.h"

namespace riri {

/// The staffing needs again, tied to the unit's code rather than its row id, so that its needs and those
/// of the recruitment sheet do not meet. The retrieve button shows, and an applicant sets no later deadline.
class w_emp_station_report_test : public staffing_need_sheet {
public:
    w_emp_station_report_test() { pb_1.Show(); }

protected:
    void take_unit() override {
        staffing_need_sheet::take_unit();
        is_unit = tv_1.is_item_code;
    }
    /// A unit without a code has no needs here.
    Value need_unit() const override { return is_unit.isEmpty() ? Value() : Value(is_unit); }
    QDate applicant_deadline(QDate today) const override { return today; }
    void applicant_changed_in_list() override {
        MessageBox("kzt", format_value(gf_cm_get_sysdate().date, u"[shortdate]"));
    }

private:
    QString is_unit;
};

RIRI_WINDOW(w_emp_station_report_test);

} // namespace riri
