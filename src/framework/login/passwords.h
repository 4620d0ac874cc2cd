#pragma once

#include "runtime/ui/controls/edits.h"

namespace riri {

/// The width of `sg_user.suser_password`.
constexpr int longest_password = 24;

/// Every password is typed into one of these, so that what can be set can also be typed at a login.
class PasswordEdit : public SingleLineEdit {
public:
    PasswordEdit();
};

/// Why nobody could log in with this password once it is stored, in words for the user; "" if it will do.
QString password_refusal(const QString& password);

} // namespace riri
