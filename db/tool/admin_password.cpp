/*
 * Settles the first password of admin: a set environment variable wins, PostgreSQL otherwise asks
 * twice at the terminal, and the result passes one set of checks whichever way it came.
 */
#include "admin_password.h"

#include <iostream>
#include <unistd.h>

namespace riri {
namespace {

constexpr const char* variable = "RIRI_ADMIN_PASSWORD";
constexpr int longest_password = 24;

std::nullopt_t refuse(std::string_view reason) {
    std::cerr << "riri-db: " << reason << '\n';
    return std::nullopt;
}

std::optional<QString> ask() {
    if (!isatty(STDIN_FILENO))
        return refuse(QByteArray("there is no terminal to ask for admin's password: set ")
                          .append(variable)
                          .toStdString());

    // getpass reuses one static buffer, so the first entry is copied into a QString before the
    // second prompt overwrites it.
    const QString password = QString::fromLocal8Bit(getpass("Password for the user admin: "));
    if (password != QString::fromLocal8Bit(getpass("Once more: ")))
        return refuse("the two passwords differ");
    return password;
}

} // namespace

std::optional<QString> first_admin_password(Dbms dbms) {
    const bool shared = dbms == Dbms::PostgreSQL;
    // A variable that is set but empty still counts as set: PostgreSQL then asks nothing and the
    // check for emptiness below refuses it.
    const auto password =
        shared && !qEnvironmentVariableIsSet(variable) ? ask() : qEnvironmentVariable(variable);
    if (!password)
        return std::nullopt;
    if (shared && password->isEmpty())
        return refuse("on PostgreSQL the user admin needs a password");
    // The login takes "-1" for an unknown user.
    if (password->size() > longest_password || *password == "-1")
        return refuse("a password has at most 24 characters, and is not \"-1\"");
    return password;
}

} // namespace riri
