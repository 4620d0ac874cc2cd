#pragma once

#include <QString>

namespace riri {

/// Lets a module ask again who runs it: a user code, that user's password and the use right on the module.
/// True only when all three were given within three tries.
bool gf_cm_validate_module(const QString& as_module_id);

} // namespace riri
