#pragma once

namespace riri {

class DataStore;

/// Reads the shared lists of names again if they lack the current employee of `employees`, who would show as
/// a bare id, or know them by another name.
void learn_employee_name(const DataStore& employees);

} // namespace riri
