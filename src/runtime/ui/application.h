#pragma once

#include "runtime/ui/script.h"

#include <QStringList>

class QCoreApplication;

namespace riri {

/// The error that `systemerror` is raised for.
struct Error {
    QString WindowMenu;
    QString Object;
    QString ObjectEvent;
    /// 0 when the error does not tell.
    int Line = 0;
    QString Text;
};

extern Error error;

/// The one object that the host starts. The application runs from `open` until its frame or its last
/// window has closed, or a script halts it; `close` is raised in each case.
class Application : public Object {
public:
    Application();
    ~Application() override;

    /// Whether the user may move the toolbar of the open frame; at first, not.
    void SetToolbarUserControl(bool allowed);

protected:
    virtual void open(const QString& /*commandline*/) {}
    virtual void close() {}
    /// A script ended in an error, which `error` describes. Unless replaced, shows it and halts.
    virtual void systemerror();

public:
    RIRI_EVENT(Application, open);
    RIRI_EVENT(Application, close);
    RIRI_EVENT(Application, systemerror);
};

/// Null when there is none, as in most tests.
Application* GetApplication();

/// Ends this script, those that wait for it, and the application. No window is asked or told.
[[noreturn]] void Halt();
/// Lets waiting input, painting and posted events through in the middle of a long script.
void Yield();
/// Shows the hourglass until the running script ends.
void show_hourglass();
void Beep(int times = 1);

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;
bool register_application(ApplicationFactory make);
/// A new object of the registered class; null if no loaded library has one.
std::unique_ptr<Application> make_application();
/// The file of the library that registered the application class, such as "libzk_riri_shell.so"; "" if none.
QString application_library();

/// The connection to the screen, with the scale and the look. Windows and controls need one to exist.
class UiSession {
public:
    UiSession(int& argc, char** argv);
    ~UiSession();

private:
    std::unique_ptr<QCoreApplication> qt_;
};

/// Takes the remaining windows away, then raises the application's `close`. No script may be running.
void shut_down();
/// Runs the application to its end, and returns the program's exit code.
int run_application(Application& application, const QString& commandline);

/// In the application class's .cpp file: makes it the one that the host starts.
#define RIRI_APPLICATION(Class)                                                                              \
    static const bool Class##_is_registered =                                                                \
        ::riri::register_application([] { return std::make_unique<Class>(); })

} // namespace riri
