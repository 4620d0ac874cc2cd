// A workstation: the whole application, on the database that the working folder's INI file names, with a
// clerk who carries out the orders on standard input and answers each with a line.

#include "app/login.h"
#include "base/connection/connection_file.h"
#include "faults/client/protocol.h"
#include "faults/client/tripwire.h"

#include <csignal>
#include <iostream>

namespace riri {
namespace {

using testing::_;
using Words = QStringList;

void say(QString line) {
    std::cout << (protocol::answer_mark + line.replace("\r\n", " ")).toStdString() << std::endl;
}

/// Empty when the test has hung up.
Words listen() {
    std::string line;
    return std::getline(std::cin, line) ? QString::fromStdString(line).split(u'\t') : Words();
}

class Workstation {
public:
    Workstation() {
        gs_ini_file_name = "dbconnect.INI";
        log_in(clerk_.start(), "admin");
    }

    /// Returns the answer, which for most orders is empty.
    QString carry_out(const QString& order, const Words& words) {
        if (order == "open")
            clerk_.open(words[0], words[1]).click_item(words.value(3, "tv_1"), words[2]);
        else if (order == "click")
            sheet().click(words[0]);
        else if (order == "enter")
            sheet().enter(words[0], words[1]);
        else if (order == "type")
            sheet().grid(words[0]).enter(words[1].toInt(), words[2], words[3]);
        else if (order == "fill")
            sheet().form("dw_form").enter(words[0], words[1]);
        else if (order == "read")
            return sheet().grid(words[0]).texts(words[1]).join(u' ');
        else if (order == "writes")
            return QString::number(writes_);
        else if (order == "pause")
            pause_at_ = words[0];
        else
            return press_and_confirm(order);
        return {};
    }

private:
    Screen sheet() { return clerk_.active_sheet(); }

    /// Returns the last box, if one follows the questions.
    QString press_and_confirm(const QString& order) {
        const std::map<QString, Words> questions{
            {"save", {"是否保存数据？"}},
            {"restore", {"确定要放弃所作的修改吗?"}},
            {"audit", {"审核后将不可修改，确定是否需要进行审核？", "审核是否通过"}},
        };
        for (const QString& question : questions.at(order))
            clerk_.expect_box(question, Yes);
        // These sheets say nothing after a save.
        const bool tells_outcome =
            order != "restore" && !QStringList{"组织机构", "职工日考勤"}.contains(sheet().title());
        if (tells_outcome)
            clerk_.expect_box(_);
        watch([&] { sheet().click("pb_" + order); });
        return tells_outcome ? clerk_.boxes().back().text : QString();
    }

    void watch(const std::function<void()>& work) {
        writes_ = 0;
        bool has_waited = false;
        const auto before_write = [this](tripwire::Write write) {
            pause_if(pause_at_ == QString::number(++writes_) ||
                     (write.is_within_batch && pause_at_ == protocol::within_batch) ||
                     (write.commits && (pause_at_ == protocol::before_commit || pause_at_.toInt() > 0)));
        };
        const auto file_is_locked = [&] {
            if (!std::exchange(has_waited, true))
                say(protocol::waiting);
        };
        tripwire::watch({before_write, [this] { pause_if(true); }, file_is_locked}, work);
    }

    void pause_if(bool is_the_moment) {
        if (pause_at_.isEmpty() || !is_the_moment)
            return;
        pause_at_.clear();
        say(protocol::paused);
        listen();
    }

    Clerk clerk_;
    QString pause_at_;
    /// Of the last save.
    int writes_ = 0;
};

TEST(Client, CarriesOutOrders) {
    // A limit on the size of files is to act as a full disk does: the write fails, and the program lives.
    std::signal(SIGXFSZ, SIG_IGN);
    Workstation workstation;
    for (Words words = listen(); !words.isEmpty() && !HasFailure(); words = listen()) {
        const QString order = words.takeFirst();
        say(workstation.carry_out(order, words));
    }
}

} // namespace
} // namespace riri
