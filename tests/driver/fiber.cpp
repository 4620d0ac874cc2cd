/*
 * Switches between a caller's stack and a fiber's own on a single thread. `resume` saves the
 * caller and jumps to the fiber, `pause` jumps back, and `enter`, the first function on the new
 * stack, leaves for the caller a last time once the body has ended. `running` is put back to the
 * outer fiber after each `resume`, so one fiber can resume another.
 */
#include "driver/fiber.h"

#include <utility>
#include <vector>

#include <sys/mman.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace riri {
namespace {

constexpr size_t stack_size = 8 << 20;
Fiber* running = nullptr;

// The address sanitizer has to be told of each change of stack.
#ifdef __SANITIZE_ADDRESS__
constexpr auto leaving = __sanitizer_start_switch_fiber;
constexpr auto arrived = __sanitizer_finish_switch_fiber;
constexpr auto forget_stack = __asan_unpoison_memory_region;
#else
void leaving(void**, const void*, size_t) {}
void arrived(void*, const void**, size_t*) {}
void forget_stack(const void*, size_t) {}
#endif

/// As `swapcontext`, which the sanitizer would intercept with a warning.
void switch_context(ucontext_t& from, const ucontext_t& to) {
    // `getcontext` returns a second time when something jumps back to `from`, and this flag tells
    // the two returns apart. It is volatile so that it is read from memory, not from a register
    // restored to its old value.
    volatile bool back = false;
    getcontext(&from);
    if (!back) {
        back = true;
        setcontext(&to);
    }
}

/// Every click takes several fibers, and fresh pages for each would cost more than the click.
std::vector<void*> spare_stacks;

void* take_stack() {
    if (!spare_stacks.empty()) {
        void* stack = spare_stacks.back();
        spare_stacks.pop_back();
        return stack;
    }
    void* stack =
        mmap(nullptr, stack_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED)
        throw std::bad_alloc();
    return stack;
}

} // namespace

Fiber::Fiber(std::function<void()> body) : body_(std::move(body)), stack_(take_stack()) {
    getcontext(&own_);
    own_.uc_stack = {stack_, 0, stack_size};
    makecontext(&own_, enter, 0);
}

Fiber::~Fiber() {
    // Marks left by frames on this stack would make the sanitizer report the next fiber that takes
    // it.
    forget_stack(stack_, stack_size);
    spare_stacks.push_back(stack_);
}

Fiber* Fiber::current() {
    return running;
}

void Fiber::enter() {
    Fiber& self = *running;
    arrived(nullptr, &self.caller_stack_, &self.caller_stack_size_);
    try {
        self.body_();
    } catch (...) {
        // An exception cannot unwind from this stack into the caller's, so it is carried over and
        // rethrown by `resume`.
        self.failure_ = std::current_exception();
    }
    self.ended_ = true;
    // The null tells the sanitizer that this fiber does not come back.
    leaving(nullptr, self.caller_stack_, self.caller_stack_size_);
    setcontext(&self.caller_);
}

void Fiber::resume() {
    Fiber* const outer = std::exchange(running, this);
    void* saved = nullptr;
    leaving(&saved, stack_, stack_size);
    switch_context(caller_, own_);
    arrived(saved, nullptr, nullptr);
    running = outer;
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, {}));
}

void Fiber::pause() {
    void* saved = nullptr;
    leaving(&saved, caller_stack_, caller_stack_size_);
    switch_context(own_, caller_);
    arrived(saved, &caller_stack_, &caller_stack_size_);
}

} // namespace riri
