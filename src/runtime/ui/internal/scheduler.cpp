/*
 * Posted scripts wait in a queue that one pending call on Qt's event loop works through, and only
 * while no other script is in the way. `depth_` counts the scripts and pauses on the stack, and
 * `pause_` holds the depth at which events are being handled, so equal values mean that nothing
 * runs above it. A script that waits opens a `PauseScope` while events are handled and, except in
 * `flush_painting`, gets `Halting` thrown afterwards if the application has halted.
 */
#include "runtime/ui/internal/scheduler.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>

namespace riri {

/// Counts as a script itself, so that windows outlive it even when no event has called it.
class Scheduler::PauseScope {
public:
    PauseScope(Scheduler& scheduler, Posted posted, Condition done = {})
        : scheduler_(scheduler),
          outer_(std::exchange(scheduler.pause_, {++scheduler.depth_, posted, std::move(done)})) {
        scheduler_.schedule();
    }
    ~PauseScope() {
        // Restored before `script_ended`, which compares the lowered depth with the outer pause. A
        // wait in a first script goes from depth 1 to 2 and back to 1, against an outer depth of
        // 0.
        scheduler_.pause_ = std::move(outer_);
        scheduler_.script_ended();
    }

private:
    Scheduler& scheduler_;
    Pause outer_;
};

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::post(Ref<Object> target, std::function<void()> script) {
    queue_.push_back({std::move(target), std::move(script)});
    schedule();
}

void Scheduler::destroy_later(std::unique_ptr<Object> object) {
    closed_.push_back(std::move(object));
    schedule();
}

bool Scheduler::is_between_scripts() const {
    // Once a dialog has closed, the script that opened it goes on before anything else does.
    const bool resuming = pause_.done && pause_.done();
    return !halted_ && depth_ == pause_.depth && pause_.posted == Posted::Run && !resuming;
}

bool Scheduler::has_work() const {
    return is_between_scripts() && (!queue_.empty() || (depth_ == 0 && !closed_.empty()));
}

void Scheduler::script_ended() {
    if (--depth_ == pause_.depth && pause_.posted == Posted::Run)
        hide_hourglass();
    schedule();
}

void Scheduler::schedule() {
    // One pending call is enough, as `run_queue` schedules itself again for what is left. Work
    // refused here while a script runs is picked up by `script_ended`.
    if (scheduled_ || !qApp || !has_work())
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(
        qApp, [this] { run_queue(); }, Qt::QueuedConnection);
}

void Scheduler::run_queue() {
    scheduled_ = false;
    // Only those queued so far: an event that posts itself again must not shut out input and painting.
    for (auto count = queue_.size(); count > 0 && !queue_.empty() && is_between_scripts(); --count) {
        // Taken off the queue before it runs: the script may pause, and a nested run would
        // otherwise take the same entry again.
        const Entry entry = std::move(queue_.front());
        queue_.pop_front();
        if (entry.target)
            run_script(entry.script);
    }
    // The member is emptied before the objects die, so a destructor that closes another window
    // adds it to a fresh list.
    if (depth_ == 0)
        std::exchange(closed_, {}).clear();
    schedule();
}

void Scheduler::show_hourglass() {
    if (depth_ > 0 && !std::exchange(hourglass_, true))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void Scheduler::hide_hourglass() {
    if (std::exchange(hourglass_, false))
        QGuiApplication::restoreOverrideCursor();
}

void Scheduler::wait(QWidget* modal, Posted posted, const Condition& done) {
    const Condition over = [&] { return halted_ || done(); };
    hide_hourglass();
    if (!over()) {
        const PauseScope pause(*this, posted, over);
        if (waiter)
            waiter(modal, over);
        else
            run_event_loop(over);
    }
    if (halted_)
        throw Halting{};
}

void Scheduler::yield() {
    // Scripts that run during the pause hide the hourglass as they end, so its state is remembered
    // here.
    const bool hourglass = hourglass_;
    {
        const PauseScope pause(*this, Posted::Run);
        QCoreApplication::processEvents();
    }
    if (halted_)
        throw Halting{};
    if (hourglass)
        show_hourglass();
}

void Scheduler::flush_painting() {
    const PauseScope pause(*this, Posted::Wait);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Scheduler::wait_quietly(const Condition& done) {
    {
        const PauseScope pause(*this, Posted::Wait);
        while (!halted_ && !done())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                            QEventLoop::WaitForMoreEvents);
    }
    if (halted_)
        throw Halting{};
}

void Scheduler::reset() {
    queue_.clear();
    std::exchange(closed_, {}).clear();
    hide_hourglass();
    halted_ = false;
}

void run_event_loop(const Scheduler::Condition& done) {
    QEventLoop loop;
    // `aboutToBlock` comes once the events at hand are handled, so `done` is tested before each
    // sleep.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&] {
                         if (done())
                             loop.quit();
                     });
    loop.exec();
}

} // namespace riri
