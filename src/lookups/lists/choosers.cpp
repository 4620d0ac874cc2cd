/*
 * Turns check boxes and their choosers into statement arguments for a report. A box that is off
 * yields "null", and one that is on needs a picked id or the clerk is sent back to its chooser.
 * The paired filters keep at most one box ticked after a click, and unlock only the chooser whose
 * box is on.
 */
#include "lookups/lists/choosers.h"

#include "base/messages/messages.h"
#include "runtime/datawindow/definition.h"
#include "runtime/ui/controls/buttons.h"
#include "runtime/ui/datawindow.h"

#include <algorithm>

namespace riri {

QString picked_id(const DataStore& chooser) {
    const QString held = chooser.GetItem(chooser.GetRow(), "name").text();
    // Only digits count as an id: "105" is returned, while a name still on display gives an empty
    // string.
    return std::ranges::all_of(held, [](QChar each) { return each >= '0' && each <= '9'; }) ? held
                                                                                            : QString();
}

void set_read_only(DataStore& chooser, bool read_only) {
    chooser.modify([&](Definition& field) { field.read_only = read_only; });
}

std::optional<QString> filter_value(const CheckBox& is_on, Control& chooser, const QString& choice,
                                    const QString& request) {
    // Tested before the choice, because a locked chooser keeps its old pick, which must not filter
    // the report.
    if (!is_on.Checked())
        return QString("null");
    if (!choice.isEmpty())
        return choice;
    show_notice(request);
    chooser.SetFocus();
    return std::nullopt;
}

TypeAndStationFilters::TypeAndStationFilters(CheckBox& cbx_type, DataWindow& dw_emp_type,
                                             CheckBox& cbx_station, DataWindow& dw_emp_station)
    : cbx_type_(cbx_type), dw_emp_type_(dw_emp_type), cbx_station_(cbx_station),
      dw_emp_station_(dw_emp_station) {
    for (DataWindow* chooser : {&dw_emp_type, &dw_emp_station}) {
        chooser->SetBorder(false);
        chooser->SetScrollBars(false);
    }
    // Runs on unticking too, which leaves both boxes off and both choosers locked. The handlers
    // hold `this`, so the object must live as long as the boxes can raise clicks.
    cbx_type.on_clicked.extend([this] { switch_off(cbx_station_); });
    cbx_station.on_clicked.extend([this] { switch_off(cbx_type_); });
}

void TypeAndStationFilters::retrieve() {
    dw_emp_type_.Retrieve();
    dw_emp_station_.Retrieve();
    lock_unused();
}

std::optional<std::pair<QString, QString>> TypeAndStationFilters::arguments() const {
    const auto type = filter_value(cbx_type_, dw_emp_type_, picked_id(dw_emp_type_), "请选择职工分类!");
    if (!type)
        return std::nullopt;
    const auto station =
        filter_value(cbx_station_, dw_emp_station_, picked_id(dw_emp_station_), "请选择岗位工种!");
    if (!station)
        return std::nullopt;
    return std::pair(*type, *station);
}

void TypeAndStationFilters::switch_off(CheckBox& other) {
    other.SetChecked(false);
    // Locking follows the unticking because it reads the state of both boxes.
    lock_unused();
}

void TypeAndStationFilters::lock_unused() {
    set_read_only(dw_emp_type_, !cbx_type_.Checked());
    set_read_only(dw_emp_station_, !cbx_station_.Checked());
}

} // namespace riri
