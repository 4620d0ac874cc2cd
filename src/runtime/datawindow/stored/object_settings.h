#pragma once

#include "runtime/datawindow/definition.h"
#include "runtime/datawindow/stored/setting.h"

namespace riri::dw {

inline constexpr int bold_weight = 700;

/// Applies one key of an object's entry. False if objects of this kind have no such key.
bool apply_setting(Object& object, const Setting& setting);

} // namespace riri::dw
