// What a movement's type fills in, locks and asks for in the form.

#include "employees/movements/w_hr_emp_swap.h"
#include "lookups/organisation/unit_picker.h"
#include "runtime/datawindow/definition.h"
#include "runtime/expression/quoting.h"

namespace riri {

// Holds column names, so that the same code can empty or fill either side of the form.
struct w_hr_emp_swap::Side {
    const char* unit_id;
    const char* unit_name;
    const char* emp_type_id;
    const char* station_id;

    static const Side before;
    static const Side after;
};
const w_hr_emp_swap::Side w_hr_emp_swap::Side::before{"from_unit_id", "from_unit_name", "attrib_01",
                                                      "from_station_id"};
const w_hr_emp_swap::Side w_hr_emp_swap::Side::after{"to_unit_id", "to_unit_name", "attrib_02",
                                                     "to_station_id"};

namespace {

// The directions of a type. Any other value is neither.
constexpr const char* arrival = "1";
constexpr const char* departure = "2";

} // namespace

void w_hr_emp_swap::dw_form_itemchanged(Row row, const QString& column, const QString& data) {
    if (column == "swap_type_id") {
        rules_pending_ = true;
        // Empties unit, unit name and station on both sides, six fields in all. The categories
        // `attrib_01` and `attrib_02` keep their values.
        for (const Side& side : {Side::before, Side::after})
            for (const char* emptied : {side.unit_id, side.unit_name, side.station_id})
                dw_form.SetItem(row, emptied, Value());
    } else if (column == "to_unit_id") {
        name_receiving_unit(data);
    } else if (column == "attrib_01" || column == "attrib_02") {
        offer_stations_of(data);
    }
}

/// The rules wait until the clerk leaves the type, so that trying one type after another asks nothing.
void w_hr_emp_swap::dw_form_itemfocuschanged(Row row, const QString& column) {
    if (column == "swap_type_id" || !rules_pending_)
        return;
    run_pending_rules();
    // The rules may just have locked the column the clerk was entering, so the focus moves on to
    // the next.
    if (!dw_form.can_focus(row, column))
        dw_form.tab_forward();
}

void w_hr_emp_swap::dw_form_buttonclicked() {
    // Takes in what is still being typed, a newly chosen type included, before the rules look at
    // it. A refused value ends the click here.
    if (!is_editing() || dw_form.AcceptText() != 1)
        return;
    // The button may be left from another type than the one just chosen.
    run_pending_rules();
    // The rules that have just run hide the button for a type that leads outside the group.
    if (!dw_form.definition().object(u"b_new")->visible)
        return;
    // An empty id means that no unit was picked, and the form stays as it is. Otherwise the name
    // is filled in, as for an id entered in the field.
    if (const QString unit_id = gf_cd_get_org_unit().id; !unit_id.isEmpty()) {
        dw_form.SetItem(dw_form.GetRow(), "to_unit_id", unit_id);
        name_receiving_unit(unit_id);
    }
}

// Leaving the type, the unit button and the save all come here, and the rules run once for each
// choice of a type.
void w_hr_emp_swap::run_pending_rules() {
    const Row type = type_row();
    // The exchange stands first, so the flag is cleared even if the type has no row. As it is
    // already off while the rules run, an event they set off cannot start them again.
    if (!std::exchange(rules_pending_, false) || type == 0)
        return;
    const bool within_group = dw_emp_type_status.GetItem(type, "cd_swap_type_flag1") == "Y";
    // Units of the group are chosen, and those outside it are typed.
    set_protected({"from_unit_name", "to_unit_name"}, within_group);
    set_protected({"from_unit_id", "to_unit_id"}, !within_group);
    show_unit_button(within_group);

    const Value direction = dw_emp_type_status.GetItem(type, "cd_swap_type_flag");
    if (within_group)
        apply_group_rules(direction);
    else
        apply_outside_rules(direction);
}

// The employee leaves the unit they stand in, so the side before the movement is filled and
// locked. This must follow the general locking by the caller, which has just opened
// `from_unit_id`. A departure keeps the employee's number; any other direction asks for one.
void w_hr_emp_swap::apply_group_rules(const Value& direction) {
    fill_from_origin(Side::before);
    set_protected({"from_unit_id", "from_station_id", "attrib_01"}, true);
    if (direction == departure)
        is_new_empnum.clear();
    else
        ue_get_empnum();
}

// For an arrival from outside, the unit the employee is recorded in is the receiving one, so the
// origin fills the side after the movement. For a departure it fills the side before, and a number
// is asked for. Any other direction fills in nothing and asks nothing.
void w_hr_emp_swap::apply_outside_rules(const Value& direction) {
    if (direction == arrival) {
        fill_from_origin(Side::after);
        set_protected({"to_unit_name"}, true);
        is_new_empnum.clear();
    } else if (direction == departure) {
        fill_from_origin(Side::before);
        set_protected({"from_unit_name", "from_station_id", "attrib_01"}, true);
        ue_get_empnum();
    }
}

void w_hr_emp_swap::fill_from_origin(const Side& side) {
    const Row row = dw_form.GetRow();
    dw_form.SetItem(row, side.unit_id, origin_.unit_id);
    dw_form.SetItem(row, side.unit_name, full_name_of(origin_.unit_id));
    dw_form.SetItem(row, side.emp_type_id, origin_.emp_type_id);
    dw_form.SetItem(row, side.station_id, origin_.station_id);
}

void w_hr_emp_swap::set_protected(const QStringList& columns, bool protect) {
    dw_form.modify([&](Definition& form) {
        for (const QString& column : columns)
            form.object(column)->protect = protect;
    });
}

void w_hr_emp_swap::show_unit_button(bool shown) {
    dw_form.modify([&](Definition& form) { form.object(u"b_new")->visible = shown; });
}

// An unchanged number is kept as empty, which makes `move_employee` leave `emp_num` alone: with
// "0123" present, the answer "0123" gives an empty string and "0456" is kept for the save.
void w_hr_emp_swap::ue_get_empnum() {
    const QString present = origin_.emp_num.text();
    OpenWithParm("w_hr_empid_modify", present);
    is_new_empnum = message.text == present ? QString() : message.text;
}

void w_hr_emp_swap::name_receiving_unit(const Value& unit_id) {
    dw_form.SetItem(dw_form.GetRow(), "to_unit_name", full_name_of(unit_id));
}

// `dw_unit` serves as a lookup and holds the unit last asked for, so its first row is the one
// wanted.
Value w_hr_emp_swap::full_name_of(const Value& unit_id) {
    dw_unit.Retrieve(unit_id);
    return dw_unit.GetItem(1, "alias_name");
}

/// Both station fields share one list, which offers every station for an empty category.
void w_hr_emp_swap::offer_stations_of(const QString& emp_type_id) {
    DataStore& stations = *dw_form.GetChild("from_station_id");
    stations.SetFilter(emp_type_id.isEmpty() ? QString() : "lov_type_id = " + quoted(emp_type_id));
    // Setting the filter only states the condition; this call applies it to the list.
    stations.Filter();
}

} // namespace riri
