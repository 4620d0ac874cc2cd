#pragma once

#include "runtime/ui/script.h"

#include <deque>

class QWidget;

namespace riri {

/// Thrown by `Halt`. It is no `std::exception`, so that no script's handler stops it by accident.
struct Halting {};

/// Decides when posted events run: between scripts, and inside a waiting script only if it lets them.
class Scheduler {
public:
    using Condition = std::function<bool()>;
    enum class Posted { Run, Wait };

    static Scheduler& instance();

    void post(Ref<Object> target, std::function<void()> script);
    /// Destroys a closed window once no script is running.
    void destroy_later(std::unique_ptr<Object> object);
    /// Whether a posted event or a timer may start now.
    bool is_between_scripts() const;
    /// Whether something queued could run now.
    bool has_work() const;

    void script_began() { ++depth_; }
    void script_ended();
    void show_hourglass();

    /// Handles events until `done`, while `modal` holds the user. Throws `Halting` if the application halts.
    void wait(QWidget* modal, Posted posted, const Condition& done);
    void yield();
    /// Lets the windows be exposed and painted, but no input or posted event through.
    void flush_painting();
    /// The same until `done`, for a script that waits for something other than the user.
    void wait_quietly(const Condition& done);

    void halt() { halted_ = true; }
    bool is_halted() const { return halted_; }
    /// Forgets the queue and the halt, and destroys the closed windows. No script may be running.
    void reset();

    /// The tests' driver takes the user's place here: it is called instead of running an event loop.
    std::function<void(QWidget* modal, const Condition& done)> waiter;

private:
    struct Entry {
        Ref<Object> target;
        std::function<void()> script;
    };
    /// The innermost place at which events are being handled.
    struct Pause {
        int depth = 0;
        Posted posted = Posted::Run;
        Condition done;
    };
    class PauseScope;

    void schedule();
    void run_queue();
    void hide_hourglass();

    std::deque<Entry> queue_;
    std::vector<std::unique_ptr<Object>> closed_;
    Pause pause_;
    int depth_ = 0;
    bool scheduled_ = false;
    bool hourglass_ = false;
    bool halted_ = false;
};

/// Handles events until `done`.
void run_event_loop(const Scheduler::Condition& done);

} // namespace riri
