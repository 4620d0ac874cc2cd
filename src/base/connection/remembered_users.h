#pragma once

#include "base/connection/connection_file.h"
#include "runtime/os/ini_file.h"

namespace riri {

/// The user codes that passed a password check on this workstation, kept in the connection file.
class RememberedUsers {
public:
    /// The login has the default section; each module that asks for a password has its id as its own.
    explicit RememberedUsers(QString section = "Application", const QString& file = gs_ini_file_name)
        : section_(std::move(section)), ini_(file) {}

    /// In the order in which they first came. A missing key gives an empty entry.
    QStringList codes() const;
    /// The code to preselect, if it is among `codes()`.
    QString last() const;
    /// A file that cannot be written keeps nobody from logging in, so a failure is not reported.
    void remember(const QString& code) const;

private:
    QString section_;
    IniFile ini_;
};

} // namespace riri
