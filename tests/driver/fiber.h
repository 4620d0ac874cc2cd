#pragma once

#include <exception>
#include <functional>

#include <ucontext.h>

namespace riri {

/// A function with a stack of its own on the same thread, which can pause and be resumed. It lets a script
/// wait in a modal dialog while the test goes on.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);
    Fiber(const Fiber&) = delete;
    ~Fiber();

    /// Runs it until it pauses or ends. What it throws comes out here.
    void resume();
    bool has_ended() const { return ended_; }

    /// Null on the test's own stack.
    static Fiber* current();
    void pause();

private:
    static void enter();

    std::function<void()> body_;
    void* stack_;
    ucontext_t own_{};
    ucontext_t caller_{};
    const void* caller_stack_ = nullptr;
    size_t caller_stack_size_ = 0;
    std::exception_ptr failure_;
    bool ended_ = false;
};

} // namespace riri
