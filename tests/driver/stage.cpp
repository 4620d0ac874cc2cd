/*
 * Runs each action of a test on a fiber and handles events until nothing is left to do. The
 * Scheduler's waiter leads to Stage::wait whenever code has to wait for a dialog or menu. A dialog
 * of Qt's is answered on the spot from the queues of expected ones; for any other widget the fiber
 * pauses on waiting_, and settle resumes it from the back once its wait is done. One Stage may
 * exist at a time, and its destructor reports expectations that were not met before it shuts the
 * program down.
 */
#include "driver/stage.h"

#include "runtime/ui/application.h"
#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/scheduler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>

namespace riri {
namespace {

// Set while a Stage lives. The destructor clears it last, so code that runs during the shutdown
// can still find its Stage.
Stage* current_stage = nullptr;

/// One connection to the screen serves all the tests of a program.
class ScreenSession : public testing::Environment {
public:
    // Called by each Stage, but only the first call does anything, so a program whose tests use no
    // Stage starts no session.
    void start() {
        if (session_)
            return;
        // RIRI_TEST_PLATFORM=xcb lets one watch a test.
        qputenv(
            "QT_QPA_PLATFORM",
            qEnvironmentVariable("RIRI_TEST_PLATFORM", "offscreen:configfile=" RIRI_SCREEN_FILE).toUtf8());
        qputenv("QT_NO_GLIB", "1");
        // Dialogs built from widgets can be searched and filled in, as enter_file does. Like the
        // environment above, this has to be set before the application object is made.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // Keeps what is written to the standard paths out of the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        // Installed before the session starts, so that notes from its start are dropped as well.
        next_handler_ = qInstallMessageHandler(drop_platform_notes);
        session_.emplace(argc_, argv_);
    }
    // GoogleTest calls this after the last test, so the session ends before static objects are
    // destroyed.
    void TearDown() override { session_.reset(); }

private:
    static void drop_platform_notes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith("This plugin does not support") && !text.startsWith("QStandardPaths"))
            next_handler_(type, context, text);
    }

    // Static, because Qt takes a plain function as its handler, which carries no object.
    static inline QtMessageHandler next_handler_ = nullptr;
    char name_[5] = "riri";
    // Qt goes on using argc and argv for as long as the application lives. These members are
    // declared before session_ and so outlive it.
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    std::optional<UiSession> session_;
};

// GoogleTest owns the object; this pointer serves only to start it.
auto* const screen_session =
    static_cast<ScreenSession*>(testing::AddGlobalTestEnvironment(new ScreenSession));

QMessageBox::StandardButton button_for(Answer answer) {
    // Indexed by the value of the Answer, so the order must follow that of its enumerators.
    constexpr QMessageBox::StandardButton buttons[] = {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes,
                                                       QMessageBox::No, QMessageBox::Retry};
    return buttons[static_cast<int>(answer)];
}

/// Qt's own questions about the file would run loops that no test can reach, so they are kept from arising.
bool enter_file(QFileDialog& dialog, const Stage::ExpectedDialog& expected) {
    if (!expected.type.isEmpty()) {
        const QStringList types = dialog.nameFilters().filter(expected.type, Qt::CaseInsensitive);
        if (types.isEmpty())
            return false;
        dialog.selectNameFilter(types.first());
        // Selecting a filter in code does not raise this signal, so it is raised by hand for
        // whatever is connected to a user's choice.
        Q_EMIT dialog.filterSelected(types.first());
    }
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!expected.offered.isEmpty()) {
        EXPECT_EQ(name->text(), expected.offered) << "the name that the file dialog offers";
        // The name in the dialog is kept and only its folder is set: "out" and an offered "a.xls"
        // give "out/a.xls" below the current folder. A wrong name fails the test but is still
        // used.
        name->setText(QDir(expected.path).absoluteFilePath(name->text()));
    } else {
        name->setText(QFileInfo(expected.path).absoluteFilePath());
    }
    // Opening a file that does not exist would make Qt ask or complain in a box of its own, so the
    // caller is told not to accept.
    return dialog.acceptMode() == QFileDialog::AcceptSave || QFile::exists(dialog.selectedFiles().value(0));
}

void handle_pending_events() {
    // Showing a window activates it, which moves the focus, which repaints: each in a round of its own.
    constexpr int rounds = 3;
    for (int round = 0; round < rounds; ++round)
        QCoreApplication::processEvents();
}

} // namespace

Stage::Stage() {
    if (current_stage)
        give_up("there is a clerk at work already");
    screen_session->start();
    current_stage = this;
    error = {};
    // The waiter holds a bare pointer to this Stage, so the destructor has to take it away again.
    Scheduler::instance().waiter = std::bind_front(&Stage::wait, this);
}

Stage::~Stage() {
    // Comes first, while the dialogs left open are still on waiting_; the steps below may unwind
    // them.
    report_leftovers();
    Scheduler::instance().halt();
    settle();
    shut_down();
    // Carries out what deleteLater has put off, so that widgets due for deletion do not live on
    // into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Scheduler::instance().waiter = {};
    current_stage = nullptr;
}

Stage& Stage::current() {
    if (!current_stage)
        give_up("the test has no Clerk");
    return *current_stage;
}

void Stage::report_leftovers() const {
    for (const ExpectedBox& box : expected_boxes)
        ADD_FAILURE() << "No message box came whose text " << testing::DescribeMatcher<std::string>(box.text);
    if (!expected_dialogs.empty())
        ADD_FAILURE() << "An expected file or system dialog never came";
    // A dialog is passed over if its widget is gone, if no control belongs to it, or if the test
    // has acknowledged it.
    for (const Waiting& each : waiting_)
        if (const Control* dialog = control_of(each.modal); dialog && !each.acknowledged)
            ADD_FAILURE() << "Unexpected dialog " << dialog->ClassName().toStdString();
}

void Stage::perform(std::function<void()> action) {
    if (Fiber::current())
        give_up("the clerk cannot act from inside a script");
    resume(std::make_unique<Fiber>(std::move(action)));
    settle();
}

void Stage::resume(std::unique_ptr<Fiber> fiber) {
    fiber->resume();
    // A fiber that has not ended has just paused in wait, which put an entry without a fiber at
    // the back. Here that entry gets its owner.
    if (!fiber->has_ended())
        waiting_.back().fiber = std::move(fiber);
}

void Stage::settle() {
    constexpr int most_rounds = 10'000;
    // Only the innermost wait may go on. An outer dialog that closes first has to wait for the
    // inner one, as it would with nested loops.
    const auto can_go_on = [this] { return !waiting_.empty() && waiting_.back().done(); };
    for (int round = 0; round < most_rounds; ++round) {
        while (can_go_on()) {
            // Taken out and popped before it runs, because the resumed code may wait again and add
            // an entry of its own.
            std::unique_ptr<Fiber> fiber = std::move(waiting_.back().fiber);
            waiting_.pop_back();
            resume(std::move(fiber));
        }
        const size_t dialogs = waiting_.size();
        // Events run on a fiber too, since a handler may open a dialog and have to pause.
        resume(std::make_unique<Fiber>(handle_pending_events));
        // Settled means that a whole round opened no dialog, made no wait ready and left the
        // Scheduler without work.
        if (dialogs == waiting_.size() && !can_go_on() && !Scheduler::instance().has_work())
            return;
    }
    ADD_FAILURE() << "Events keep posting each other";
}

QWidget* Stage::modal() const {
    return waiting_.empty() ? nullptr : waiting_.back().modal.data();
}

void Stage::acknowledge(const Window& window) {
    for (Waiting& each : waiting_)
        each.acknowledged |= each.modal == window.widget();
}

void Stage::wait(QWidget* modal, const std::function<bool()>& done) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        // Lets the dialog appear before it is answered; improvise then comes before the queues are
        // read, so that it can still add to them.
        handle_pending_events();
        if (improvise)
            improvise(*dialog);
        auto* box = qobject_cast<QMessageBox*>(dialog);
        box ? answer(*box) : answer(*dialog);
    } else if (Fiber* fiber = Fiber::current()) {
        waiting_.push_back({nullptr, modal, done});
        // Returns when settle resumes the fiber after done() has come true, and the caller goes on
        // as if its loop had ended.
        fiber->pause();
    } else {
        give_up("a dialog or menu opened in code that the test called directly; call it inside clerk.run");
    }
}

void Stage::answer(QMessageBox& box) {
    constexpr size_t endless = 1000;
    boxes.push_back({box.windowTitle(), box.text()});
    const std::string text = box.text().toStdString();
    // The button to fall back on, so that an unexpected or mismatched box is closed as well.
    QAbstractButton* button = box.escapeButton();
    if (expected_boxes.empty()) {
        ADD_FAILURE() << "Unexpected message box \"" << box.windowTitle().toStdString() << "\": " << text;
        // A script that reopens its box after each answer would never end, so once more than 1000
        // boxes have come the Scheduler is halted.
        if (boxes.size() > endless)
            Scheduler::instance().halt();
    } else {
        const ExpectedBox expected = std::move(expected_boxes.front());
        // Removed before the text is compared: a box that does not match uses up its expectation,
        // and the next box meets the next one.
        expected_boxes.pop_front();
        if (!expected.text.Matches(text))
            ADD_FAILURE() << "The message box says: " << text << "\nExpected a text that "
                          << testing::DescribeMatcher<std::string>(expected.text);
        else if (QAbstractButton* wanted = box.button(button_for(expected.answer)))
            button = wanted;
        else
            ADD_FAILURE() << "The message box has no button for the test's answer: " << text;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void Stage::answer(QDialog& dialog) {
    const std::string title = dialog.windowTitle().toStdString();
    if (expected_dialogs.empty()) {
        ADD_FAILURE() << "Unexpected dialog \"" << title << '"';
    } else {
        const ExpectedDialog expected = expected_dialogs.front();
        expected_dialogs.pop_front();
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        for (const QString& choice : expected.choices)
            for (QComboBox* list : dialog.findChildren<QComboBox*>())
                if (const int index = list->findText(choice, Qt::MatchStartsWith); index >= 0)
                    list->setCurrentIndex(index);
        // Taken after the choices are made, so that the picture shows them.
        if (!expected.choices.isEmpty() && QDir().mkpath(RIRI_SCREENSHOT_DIR))
            dialog.grab().save(QDir(RIRI_SCREENSHOT_DIR).filePath(dialog.windowTitle() + ".png"));
        if (expected.confirm && (!files || enter_file(*files, expected)))
            dialog.accept();
        // accept may leave a file dialog open when it does not like the name, which counts as a
        // failure; the dialog is then rejected below.
        if (expected.confirm && dialog.isVisible())
            ADD_FAILURE() << "The dialog \"" << title << "\" did not take " << expected.path.toStdString();
    }
    if (dialog.isVisible())
        dialog.reject();
}

} // namespace riri
