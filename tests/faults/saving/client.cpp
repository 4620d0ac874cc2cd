/*
 * Runs a client program as a child process in a folder of its own and steers it through pipes: an
 * order goes out as one line of tab-separated words, and the answer comes back as a marked line.
 * One reading step sorts the output into queued answers, a flag for waiting and plain text that is
 * echoed; the polling methods share that state. Answers are taken in the order they arrive, so one
 * left by tell() must be fetched before the next ask().
 */
#include "faults/saving/client.h"

#include <iostream>
#include <sys/resource.h>

namespace riri {

Client::Client(const TestDatabase& db) {
    QFile::copy(db.ini_file(), folder_.filePath("dbconnect.INI"));
    process_.setWorkingDirectory(folder_.path());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(RIRI_FAULT_CLIENT, {"--gtest_brief=1"});
    process_.waitForStarted(-1);
}

Client::~Client() {
    // The orderly end below waits without a time limit, so a test that is already failing with an
    // exception kills the client instead of risking a hang.
    if (killed_ || std::uncaught_exceptions() > 0) {
        kill();
        return;
    }
    process_.closeWriteChannel();
    process_.waitForFinished(-1);
    EXPECT_TRUE(process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0)
        << "A client failed: " << process_.readAll().toStdString();
}

QString Client::ask(const QStringList& order) {
    tell(order);
    return answer();
}

void Client::tell(const QStringList& order) {
    process_.write(order.join(u'\t').toUtf8() + '\n');
    process_.waitForBytesWritten(-1);
}

QString Client::answer() {
    wait_until("a client's answer", [this] { return has_answered(); });
    return answers_.takeFirst();
}

bool Client::has_answered() {
    read_output();
    // An answer given before the process ended can still be fetched; the end is an error once the
    // queue is empty.
    if (answers_.isEmpty() && process_.state() == QProcess::NotRunning)
        throw std::runtime_error("A client has ended");
    return !answers_.isEmpty();
}

bool Client::has_waited() {
    read_output();
    return std::exchange(has_waited_, false);
}

void Client::read_output() {
    process_.waitForReadyRead(1);
    while (process_.canReadLine()) {
        const QString line = process_.readLine().chopped(1);
        if (line == protocol::answer_mark + protocol::waiting)
            has_waited_ = true;
        else if (line.startsWith(protocol::answer_mark))
            answers_ << line.sliced(protocol::answer_mark.size());
        else
            std::cout << "Client: " << line.toStdString() << std::endl;
    }
}

Client& Client::open_march(const QString& unit) {
    ask({"open", "工资保险", "职工月工资", unit});
    ask({"enter", "em_month", "2025年03月"});
    return *this;
}

Client& Client::create_run() {
    ask({"click", "pb_add"});
    ask({"click", "pb_calc"});
    return *this;
}

Client& Client::pay(int row, const QString& amount) {
    ask({"type", "dw_edit", QString::number(row), "p0170", amount});
    return *this;
}

void Client::pause(const QString& order, const QString& moment) {
    ask({"pause", moment});
    // The order's first answer is the pause itself. Its real result comes after go_on(), through
    // answer().
    if (const QString said = ask({order}); said != protocol::paused)
        throw std::runtime_error(("The moment " + moment + " never came: " + said).toStdString());
}

void Client::kill() {
    killed_ = true;
    process_.kill();
    process_.waitForFinished(-1);
}

void Client::limit_files(std::optional<qint64> bytes) {
    const auto id = static_cast<pid_t>(process_.processId());
    rlimit limit{};
    ASSERT_EQ(prlimit(id, RLIMIT_FSIZE, nullptr, &limit), 0);
    // The hard limit stays as it was, so even a limit of 0 can be lifted again by returning to
    // rlim_max.
    limit.rlim_cur = bytes ? *bytes : limit.rlim_max;
    ASSERT_EQ(prlimit(id, RLIMIT_FSIZE, &limit, nullptr), 0);
}

} // namespace riri
