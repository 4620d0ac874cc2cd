/*
 * Ties one application object to the Qt event loop and the scheduler. Loading a library registers
 * a factory, make_application calls it, and the new object records itself as the current one. A
 * UiSession must exist before run_application, which raises open, loops until the work is over,
 * and lets shut_down raise close.
 */
#include "runtime/ui/application.h"

#include "runtime/ui/frame.h"
#include "runtime/ui/internal/desktop.h"
#include "runtime/ui/internal/input.h"
#include "runtime/ui/internal/scheduler.h"
#include "runtime/ui/look/theme.h"

#include <QApplication>
#include <QToolBar>

namespace riri {
namespace {

Application* current_application = nullptr;

ApplicationFactory& application_factory() {
    static ApplicationFactory factory;
    return factory;
}

QString& application_library_file() {
    static QString file;
    return file;
}

class QtApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        return preview_input(receiver, *event) || QApplication::notify(receiver, event);
    }
};

} // namespace

Application::Application() {
    current_application = this;
}

Application::~Application() {
    // A newer application may have replaced this one, and its entry must survive.
    if (current_application == this)
        current_application = nullptr;
}

void Application::SetToolbarUserControl(bool allowed) {
    if (const Ref<Frame> frame = main_frame())
        frame->widget()->findChild<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)->setMovable(allowed);
}

Application* GetApplication() {
    return current_application;
}

void Halt() {
    Scheduler::instance().halt();
    throw Halting{};
}

void Yield() {
    Scheduler::instance().yield();
}

void show_hourglass() {
    Scheduler::instance().show_hourglass();
}

void Beep(int times) {
    for (; times > 0; --times)
        QApplication::beep();
}

bool register_application(ApplicationFactory make) {
    application_factory() = std::move(make);
    // The return address lies in the caller, the static initialiser that RIRI_APPLICATION makes,
    // so it leads to that library's file; taken inside a helper it would point back here.
    application_library_file() = library_file(__builtin_return_address(0));
    return true;
}

QString application_library() {
    return application_library_file();
}

std::unique_ptr<Application> make_application() {
    return application_factory() ? application_factory()() : nullptr;
}

UiSession::UiSession(int& argc, char** argv) : qt_(std::make_unique<QtApplication>(argc, argv)) {
    // The condition in run_application decides the end, since work may be pending after the last
    // window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    theme::install(text_pixels());
    QObject::connect(qApp, &QApplication::focusChanged,
                     [](QWidget*, QWidget* now) { Desktop::instance().focus_moved(now); });
}

// Defined here because the header only declares QCoreApplication, and deleting it needs the full
// type.
UiSession::~UiSession() = default;

void shut_down() {
    const auto clear_desktop = [] {
        Desktop::instance().discard_all();
        Scheduler::instance().reset();
    };
    clear_desktop();
    if (current_application)
        current_application->on_close.guarded();
    // The close script may have opened windows or queued work of its own, so both are cleared
    // again.
    clear_desktop();
    message = {};
}

int run_application(Application& application, const QString& commandline) {
    application.on_open.guarded(commandline);
    const Scheduler& scheduler = Scheduler::instance();
    run_event_loop(
        [&] { return scheduler.is_halted() || (open_windows().empty() && !scheduler.has_work()); });
    shut_down();
    return error.Text.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace riri
