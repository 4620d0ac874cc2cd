#pragma once

#include "setup/sample/company.h"

namespace riri::sample {

/// One person's amounts in a run, by item code.
using Amounts = std::map<std::string_view, Decimal>;

/// A payroll item. Its amount comes from one of `standard`, `keyed` and `calculate`.
struct Item {
    std::string_view code;
    const char* name;
    Decimal (*standard)(const Person&) = nullptr;
    /// What was typed in for a month.
    Decimal (*keyed)(Dice&) = nullptr;
    const char* formula = "";
    /// What the formula says, worked out without the evaluator, which the stored runs can therefore test.
    Decimal (*calculate)(const Amounts&) = nullptr;
    bool is_income = false;
    bool paid_by_unit = false;
};

struct Structure {
    const char* type;
    const char* name;
    bool for_retirees;
    /// The months in which it is paid; none for all.
    std::vector<int> months;
    std::vector<Item> items;
};

/// Wages, bonus, pension and subsidy.
const std::vector<Structure>& structures();

} // namespace riri::sample
