#pragma once

// What the random clerk types.

#include "random_clerk/dice.h"
#include "runtime/datawindow/definition.h"

namespace riri {

/// Quotes, tildes, wildcards, very long texts, huge numbers, impossible dates.
QString awkward_entry(Dice& dice);
/// What a field of that type and edit mask may well accept; dates lie around the sample company's runs.
QString plausible_entry(Dice& dice, dw::ColumnType type, const QString& mask);

} // namespace riri
