#pragma once

#include <QString>

namespace riri {

/// The SELECT with a further condition, which is SQL: values enter it as `:arguments` or by `sql_literal`.
/// A blank condition changes nothing. In a UNION it goes into every SELECT, so it must fit them all.
[[nodiscard]] QString gf_cm_addwhere(const QString& select, const QString& condition);

} // namespace riri
