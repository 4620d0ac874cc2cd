#pragma once

#include <QString>

// The dialogs that store a group or a user. Opened through these, no code can be mistaken for a mode.
namespace riri {

/// These two answer the new code, or "" if nothing was stored.
[[nodiscard]] QString add_group();
[[nodiscard]] QString add_user(const QString& group_id);

/// These two answer whether a change was stored.
[[nodiscard]] bool change_group(const QString& group_id);
[[nodiscard]] bool change_user(const QString& group_id, const QString& user_id);

} // namespace riri
