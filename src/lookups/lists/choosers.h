#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace riri {

class CheckBox;
class Control;
class DataStore;
class DataWindow;

/// The row id picked in a chooser of employee types or stations, which holds a name until one is picked;
/// empty while none is.
QString picked_id(const DataStore& chooser);

/// A chooser that is read-only keeps its choice but offers no other.
void set_read_only(DataStore& chooser, bool read_only);

/// What a statement takes for a filter: "null" while its box is off, else the choice. Nothing if the box is
/// on and there is no choice: the clerk is then told `request` and sent to the chooser.
std::optional<QString> filter_value(const CheckBox& is_on, Control& chooser, const QString& choice,
                                    const QString& request);

/// A report's filters by employee type and by station: each a box that opens its chooser, and ticking one
/// unticks the other. For a window's constructor.
class TypeAndStationFilters {
public:
    TypeAndStationFilters(CheckBox& cbx_type, DataWindow& dw_emp_type, CheckBox& cbx_station,
                          DataWindow& dw_emp_station);
    TypeAndStationFilters(const TypeAndStationFilters&) = delete;

    /// For the window's `open`: reads the choices, which cannot be picked until their box is ticked.
    void retrieve();
    /// The type's and the station's argument; nothing once the clerk has been sent to pick one.
    std::optional<std::pair<QString, QString>> arguments() const;

private:
    void switch_off(CheckBox& other);
    void lock_unused();

    CheckBox& cbx_type_;
    DataWindow& dw_emp_type_;
    CheckBox& cbx_station_;
    DataWindow& dw_emp_station_;
};

} // namespace riri
