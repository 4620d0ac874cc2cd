#pragma once

namespace riri::expression {

/// Counts the stack that the evaluations under way may take, since one can start another through a
/// computed field. Once it is spent, as in a cycle, all of them are abandoned: giving up the innermost
/// alone would let `a = a + a` take exponential time.
class Nesting {
public:
    static constexpr int limit = 1'000;

    explicit Nesting(int depth) : depth_(depth) { used_ += depth_; }
    ~Nesting() {
        used_ -= depth_;
        if (used_ == 0)
            abandoned_ = false;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    /// Whether an evaluation may begin here. If not, those around it are abandoned too.
    bool admits() const {
        abandoned_ = abandoned_ || used_ > limit;
        return !abandoned_;
    }
    static bool abandoned() { return abandoned_; }

private:
    static inline thread_local int used_ = 0;
    static inline thread_local bool abandoned_ = false;

    int depth_;
};

} // namespace riri::expression
