#pragma once

#include "runtime/db/transaction.h"

namespace riri {

/// The runs of a unit in a month, whose figures are summed together.
struct PayrollMonth {
    QString unit_id;
    int year = 0;
    int month = 0;

    bool operator==(const PayrollMonth&) const = default;
    bool operator<(const PayrollMonth& other) const {
        return std::tie(year, month, unit_id) < std::tie(other.year, other.month, other.unit_id);
    }
};

/// The month of the stored run: none if it is not stored, nothing after a database error.
[[nodiscard]] std::optional<std::vector<PayrollMonth>> month_of_run(const Value& run_id,
                                                                    Transaction& transaction = sqlca);

/// Works out the summed income of these months anew from their stored amounts, each year of them after
/// holding it, in the order of the years, so that two saves of one year take turns. Joins the open guard.
[[nodiscard]] bool refresh_payroll_months(std::vector<PayrollMonth> months, Transaction& transaction = sqlca);

/// Works out all summed income anew, holding every year first, those that have no runs yet too. Joins the
/// open guard.
[[nodiscard]] bool refresh_all_payroll_months(Transaction& transaction = sqlca);

/// Works out anew the summed income of the months whose runs have amounts of these items, after a change of
/// whether or how they count: month by month where few have them, else all. Joins the open guard.
[[nodiscard]] bool refresh_payroll_items(const QStringList& item_ids, Transaction& transaction = sqlca);

} // namespace riri
