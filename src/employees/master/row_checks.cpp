/*
 * Runs a test over the new and changed rows of a form and stops at the first that fails. Both
 * checks share one walk through the primary and the filter buffer, and hand it a test that takes
 * row and buffer together, since a row number means something only within its buffer. The identity
 * card check hangs on the form's own check event, while the wage check is called directly and
 * reads a limit from the database for each row it tests.
 */
#include "employees/master/row_checks.h"

#include "framework/datawindow/u_cm_dw.h"
#include "runtime/db/transaction.h"
#include "runtime/value/gbk.h"

#include <QRegularExpression>

namespace riri {
namespace {

// Starting from 0 finds the first changed row, and passing the last one found moves on from it. A
// form without changes gives 1.
int check_changed_rows(const DataStore& rows, const std::function<bool(Row, Buffer)>& passes) {
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
        for (Row row = rows.GetNextModified(0, buffer); row > 0; row = rows.GetNextModified(row, buffer))
            if (!passes(row, buffer))
                return -1;
    return 1;
}

QString in_cents(const Value& amount) {
    return amount.decimal().truncated(2).to_string();
}

int check_identity_cards(u_cm_dw& form) {
    static const QRegularExpression outer_blanks("^ +| +$");
    constexpr int old_length = 15;
    constexpr int present_length = 18;
    return check_changed_rows(form, [&](Row row, Buffer buffer) {
        const QString number = form.GetItem(row, "idcard_num", buffer).text();
        // Only blanks at the ends are dropped, so one in the middle counts. A number of blanks
        // alone has length 0 and passes; one of 16 characters is refused.
        const auto length = gbk::length(QString(number).remove(outer_blanks));
        if (length == 0 || length == old_length || length == present_length)
            return true;
        form.report_cell("身份证号(" + number + ")输入有误,请重新输入!", row, form.GetColumnName(), buffer);
        return false;
    });
}

} // namespace

void add_identity_card_check(u_cm_dw& form) {
    // If an earlier check has failed, this one is skipped and the result stays a failure.
    form.on_ue_check_value.extend(
        [&form] { return form.on_ue_check_value.result() == 1 ? check_identity_cards(form) : -1; });
}

int check_station_wages(u_cm_dw& form, WageCheck rows) {
    const auto wage_was_changed = [&](Row row, Buffer buffer) {
        return form.GetItemStatus(row, "station_id", buffer) == ItemStatus::DataModified ||
               form.GetItemStatus(row, "station_wage", buffer) == ItemStatus::DataModified;
    };
    return check_changed_rows(form, [&](Row row, Buffer buffer) {
        if (rows == WageCheck::ChangedWageOnly && !wage_was_changed(row, buffer))
            return true;
        const Value wage = form.GetItem(row, "station_wage", buffer);
        const Lookup limit = sqlca.look_up(
            "SELECT station_month_wage FROM cd_emp_lov WHERE type_cd = 'STATION' AND row_id = :station",
            {{"station", form.GetItem(row, "station_id", buffer)}});
        if (limit.failed())
            return false;
        // A wage equal to the limit passes: with a limit of 3000, 3000 is accepted and 3000.01
        // refused.
        const bool is_too_high = wage > limit.value;
        if (is_too_high)
            form.report_cell(QString("岗位工资(%1)不能大于该岗位的工资限额(%2),请修改数据!")
                                 .arg(in_cents(wage), in_cents(limit.value)),
                             row, "station_wage", buffer);
        return !is_too_high;
    });
}

} // namespace riri
