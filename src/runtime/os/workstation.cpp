/*
 * Asks Qt for the host name and the system's password database for the name of the effective user.
 */
#include "runtime/os/workstation.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace riri::workstation {

QString computer_name() {
    return QSysInfo::machineHostName();
}

QString user_name() {
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

} // namespace riri::workstation
