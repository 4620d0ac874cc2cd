#pragma once

#include <QString>

namespace riri {

class DataWindow;

/// Every property of the DataWindow as a whole, for people to read: the name with ": " on one line and its
/// value on the next, each line ending in CR LF, just as the engine answers them.
QString gf_cm_get_dwallattrib(const DataWindow& adw_data);

} // namespace riri
