#pragma once

#include "database/test_database.h"
#include "faults/client/protocol.h"
#include "program/program.h"

#include <QTemporaryDir>

namespace riri {

/// The application in a process of its own, logged in as "admin". Its orders are in ../client/client.cpp.
class Client {
public:
    /// Does not wait for it to start.
    explicit Client(const TestDatabase& db);
    /// Unless it was killed, it must end in good order and have met nothing unexpected.
    ~Client();

    /// Waits for the answer.
    QString ask(const QStringList& order);
    /// Leaves the answer to be fetched.
    void tell(const QStringList& order);
    QString answer();
    bool has_answered();
    /// Whether it has had to wait for SQLite's file since this was last asked.
    bool has_waited();

    /// The wage sheet, on March 2025, which is still to be paid.
    Client& open_march(const QString& unit);
    /// Adds a run and calculates it.
    Client& create_run();
    /// Types what an employee is paid out.
    Client& pay(int row, const QString& amount);
    /// Orders a save or an audit, and returns when the client stands still at that moment of it.
    void pause(const QString& order, const QString& moment);
    void go_on() { tell({}); }

    void kill();
    /// No file of the client's can grow beyond this size. Without one, the limit is lifted.
    void limit_files(std::optional<qint64> bytes);

private:
    void read_output();

    QTemporaryDir folder_;
    Program process_;
    QStringList answers_;
    bool has_waited_ = false;
    bool killed_ = false;
};

} // namespace riri
