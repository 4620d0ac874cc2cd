// From a unit and a month to its assessment, and the period whose daily records are summed.

#include "assessment/review/w_aa_review.h"
#include "common/dates/date_functions.h"

namespace riri {

void w_aa_review::take_month() {
    std::tie(il_year, il_month) = year_and_month(em_month.GetData());
    on_ue_parm_changed();
}

void w_aa_review::ue_unit_changed() {
    on_ue_parm_changed();
}

/// Without an assessment, the period is the month before. Without a month there is neither.
void w_aa_review::ue_parm_changed() {
    dw_mgrid->Retrieve(is_unit_id, il_year, il_month);
    if (dw_mgrid->RowCount() > 0) {
        idt_start = dw_mgrid->GetItemDateTime(1, "start_dt");
        idt_end = dw_mgrid->GetItemDateTime(1, "end_dt");
    } else if (il_year == 0) {
        idt_start = idt_end = Value();
    } else {
        const QDate first(il_year, il_month, 1);
        idt_start = gf_cm_add_months(first, -1);
        idt_end = DateTime{first.addDays(-1)};
    }
    show_period();
}

void w_aa_review::show_period() {
    uo_start.set_date(idt_start);
    uo_end.set_date(idt_end);
}

/// An empty field would stand for 1900-01-01 and sum every record ever made, so it gets its date back.
void w_aa_review::take_date(u_cm_calendar& calendar, Value& date) {
    if (calendar.is_empty())
        return calendar.set_date(date);
    date = calendar.get_date();
}

} // namespace riri
