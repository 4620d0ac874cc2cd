/*
 * Waits for conditions by polling, and ties another program's life to its owner's.
 */
#include "program/program.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace riri {

void wait_until(const QString& what, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("Waited in vain for " + what.toStdString());
        QThread::msleep(2);
    }
}

Program::Program() {
    // Runs in the child before the program starts. It covers a test that is killed, where no
    // destructor runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

Program::~Program() {
    // Asks the program to end, then blocks until it has, or until Qt's default timeout.
    terminate();
    waitForFinished();
}

} // namespace riri
