#pragma once

#include "firm.h"
#include "measure.h"

namespace riri {

class BareDriver;

/// A firm whose wage structure has 40 items: 20 with a standard for each employee, and 20 formulas that lead
/// from those over contributions and a progressive tax to the net pay.
class PayrollFirm : public Firm {
protected:
    static constexpr int items = 40;
    static inline const QString month = "2025年03月";
    static inline const QString structure = "月工资";
    static inline const QString account_type = "工资卡";
    /// The code of the item, which is also its name.
    static inline const QString net_pay = "P0139";

    PayrollFirm();

    /// With the structure, and with standards and a bank account for each employee.
    Unit add_paid_unit(const QString& name, int employees);

    /// Creates, calculates and saves the unit's run in a sheet of its own, and checks what was stored.
    Milliseconds pay(const Unit& unit);
    /// That the database holds the unit's whole run, and no other.
    void expect_stored_run(const Unit& unit);
    /// That a grid or report has a row for each employee, and all their net pay.
    static void expect_whole_run(const DataStore& rows, const Unit& unit);
    static void expect_whole_run(const DataStore& rows, int employees, const Decimal& net_pay_total);
    void remove_runs();

    /// Stores a copy of the saved run as the clerk of another unit or month would have saved it, with new ids
    /// that begin with the copy's number (1 to 99), but no employees yet.
    void copy_run(const QString& run_id, int copy, const Unit& unit, int month);
    /// Gives the copied run a copy of the run's employees and amounts, for the employees whose numbers are
    /// `shift` higher, with new ids that begin with `rows_copy`. Opening a run reads and works out nothing,
    /// so the amounts need not be those of the employees' own standards.
    void copy_run_rows(const QString& run_id, int copy, int rows_copy, int shift);

    /// Reads the year's income as the program keeps it summed and the income reports read it, once and not
    /// grouped: each employee's months, with his number and name, and the head counts and pay by unit, month,
    /// employee type and station. Answers the number of rows.
    static std::int64_t read_kept_income(BareDriver& bare, int year);

    /// Worked out without the application.
    static Decimal total_net_pay(const Unit& unit);
    /// The sum of the items that have a standard, for all employees of the unit.
    static Decimal total_standards(const Unit& unit);
};

} // namespace riri
