/*
 * Runs event scripts and turns an exception that leaves one into the global error and the
 * systemerror event. Calls from Qt go through run_script; each event raised inside puts a
 * RunningEvent on the stack, and the innermost one that the exception leaves writes its names to
 * origin, which describe_error then moves into error. These are plain globals, so scripts have to
 * stay on one thread.
 */
#include "runtime/ui/script.h"

#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/internal/scheduler.h"
#include "runtime/ui/window.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <cxxabi.h>

namespace riri {

Error error;
Message message;

namespace {

/// Where the error that is now unwinding the stack arose: the innermost event it has left.
std::optional<Error> origin;

[[noreturn]] void show_error_and_halt() {
    MessageBox(
        "系统错误",
        QString("%1\n\n%2 / %3 / %4").arg(error.Text, error.WindowMenu, error.Object, error.ObjectEvent),
        Icon::StopSign);
    Halt();
}

// An error goes first to the application's event; one raised by that event nests to 2 and gets the
// message box; a third level halts without running more script. With no application the box comes
// at once.
void raise_systemerror() {
    static int nesting = 0;
    const QScopedValueRollback level(nesting, nesting + 1);
    if (nesting > 2)
        Scheduler::instance().halt();
    else if (nesting == 1 && GetApplication())
        GetApplication()->on_systemerror.guarded();
    else
        run_script(show_error_and_halt);
}

void describe_error(const QString& text, int line) {
    error = std::exchange(origin, {}).value_or(Error{});
    error.Text = text;
    error.Line = line;
}

} // namespace

void Application::systemerror() {
    show_error_and_halt();
}

bool run_script(const std::function<void()>& script) {
    Scheduler& scheduler = Scheduler::instance();
    if (scheduler.is_halted())
        return false;
    scheduler.script_began();
    // Runs after raise_systemerror too, so the script still counts as running while its error is
    // handled.
    const auto ended = qScopeGuard([&] { scheduler.script_ended(); });
    try {
        script();
        return true;
    } catch (const Halting&) {
        return false;
    } catch (const ScriptError& failure) {
        describe_error(failure.what(), failure.line);
    } catch (const std::exception& failure) {
        describe_error(failure.what(), 0);
    } catch (...) {
        describe_error("未知错误", 0);
    }
    raise_systemerror();
    return false;
}

RunningEvent::RunningEvent(const Object& object, const char* event)
    : object_(&object), event_(event), errors_in_flight_(std::uncaught_exceptions()) {
    if (errors_in_flight_ == 0)
        origin.reset();
    Scheduler::instance().script_began();
}

RunningEvent::~RunningEvent() {
    // Inner events are destroyed first, so the first to write origin is the innermost. The count
    // is compared with the one at the start because an event may itself be raised while another
    // exception unwinds.
    if (std::uncaught_exceptions() > errors_in_flight_ && !origin && object_)
        origin = Error{object_->outermost().ClassName(), object_->ClassName(), event_};
    Scheduler::instance().script_ended();
}

QString class_name(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return QString(name.get()).section("::", -1);
}

Object::Object() : alive_(std::make_shared<bool>(true)) {}

Object::~Object() {
    retire();
}

QString Object::ClassName() const {
    return name_.isEmpty() ? class_name(typeid(*this)) : name_;
}

void Object::declare_event(const QString& event, std::function<void()> script) {
    events_[event.toLower()] = std::move(script);
}

bool Object::TriggerEvent(const QString& event) {
    const auto found = events_.find(event.toLower());
    if (found == events_.end() || !is_alive())
        return false;
    // RunningEvent keeps only the pointer, so these bytes must be declared before it to outlive
    // it.
    const QByteArray name = found->first.toUtf8();
    const RunningEvent running(*this, name.constData());
    found->second();
    return true;
}

void Object::PostEvent(const QString& event) {
    Post([this, event] { TriggerEvent(event); });
}

void Object::Post(std::function<void()> script) {
    Scheduler::instance().post(this, std::move(script));
}

} // namespace riri
