#pragma once

#include <QString>

/// Who sits where. Each answer is "" when the system does not tell.
namespace riri::workstation {

QString computer_name();
/// The login name of the user who runs this process.
QString user_name();

} // namespace riri::workstation
