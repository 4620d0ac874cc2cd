#pragma once

#include "payroll_firm.h"

namespace riri {

/// A unit of the group, and where it stands.
struct GroupUnit : Unit {
    /// 1 for the group itself, down to 4 for a workshop.
    int level = 1;
    /// The index in `units` of the unit above, or -1 for the group.
    int parent = -1;
};

/// A group of 20,000 employees in 60 units four levels deep (the group, 3 companies, 12 works and 44
/// workshops), every unit with its own employees, and a saved run of each unit for each month of the year.
/// The runs are written straight into the tables, as a clerk's saves would have left them.
class GroupFirm : public PayrollFirm {
protected:
    static constexpr int employees = 20'000;
    static constexpr int year = 2025;
    /// Items 1 to 15 count as wages (A1), 16 to 20 as bonus (A2), the formulas not at all.
    static constexpr int wage_items = 15;
    static constexpr int income_items = 20;

    GroupFirm();

    /// The group, then each unit after the one above it.
    std::vector<GroupUnit> units;
    const GroupUnit& root() const { return units.front(); }
    /// The index in `units` of the unit of the employee, whose number is 1 to 20,000.
    int unit_of(int employee) const;
    /// Whether the unit is the other or lies below it.
    bool is_within(int unit, int other) const;

    /// The type and station that the employee has and that the runs record: the row ids of 'worker' or
    /// 'clerk', and of 'fitter', 'turner' or 'welder'.
    static QString type_of(int employee);
    static QString station_of(int employee);
    /// The amount that the employee's run of the month holds for the item, in cents.
    static std::int64_t amount_in_cents(int employee, int month, int item);

private:
    void add_units();
    void add_runs();
};

} // namespace riri
