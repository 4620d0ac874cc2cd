#pragma once

#include "group_firm.h"

namespace riri {

/// The group with what its statistics count besides the runs: an education, a technical grade and an age for
/// each employee, a retiree among every twenty, a year of movements and a quarter of daily attendance.
class GroupRecords : public GroupFirm {
protected:
    static constexpr int educations = 5;
    static constexpr int skills = 3;
    /// Days of records in each month of the first quarter, with an item of overtime and one of leave each.
    static constexpr int days = 22;

    GroupRecords();

    static bool is_retired(int employee) { return employee % 20 == 0; }
    static int in_service();

    /// The kinds of movement: an arrival at the employee's unit, a departure from it, and a transfer from it
    /// to the next unit of the list, which every fourth employee makes in the month that his number gives.
    enum class Movement { Arrival, Departure, Transfer };
    static bool moves(int employee) { return employee % 4 == 0; }
    static Movement movement_of(int employee) { return Movement(employee / 4 % 3); }
    static int month_moved(int employee) { return employee / 12 % 12 + 1; }

    /// Of an employee on the day counted from the 1st of a month of the quarter, in halves of an hour and of
    /// a day.
    static int overtime_halves(int employee, int day) { return (employee + day) % 4 * 2; }
    static int leave_halves(int employee, int day) { return (employee * 3 + day) % 2; }

private:
    void add_attributes();
    void add_movements();
    void add_attendance();
};

} // namespace riri
