#pragma once

#include "setup/sample/company.h"

namespace riri::sample {

/// Writes a person's employee row, which gives them their id, and history records that agree with it.
void write_dossier(Company& company, Person& person);

} // namespace riri::sample
