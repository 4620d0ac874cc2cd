#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace riri {

using Milliseconds = std::chrono::duration<double, std::milli>;

Milliseconds time_of(const std::function<void()>& work);

/// The running case and its floor. Each prepares what it needs, and answers the time of the part that counts.
struct Comparison {
    std::function<Milliseconds()> work;
    std::function<Milliseconds()> floor;
    /// How many floors the work may take.
    double limit = 1;
    /// Odd, for the median's sake.
    int rounds = 7;
    /// After the case's name, for a second line of the same case.
    std::string suffix;
};

struct Medians {
    double work = 0;
    double floor = 0;
    double ratio() const { return work / floor; }
};

/// Runs the two in turns, so that a busy spell of the machine slows both, and answers their medians; nothing
/// once a check of the case's work has failed.
Medians medians_of(const Comparison& comparison);
/// Prints the line of the case, with the suffix after its name and a note after the verdict, unless a check
/// of the case's work has failed.
void print_line(const std::string& suffix, const Medians& medians, double limit,
                const std::string& note = {});

/// Runs the two in turns, so that a busy spell of the machine slows both, and prints the line of their
/// medians. A case that has failed a check of its work gets no line.
void compare(const Comparison& comparison);

/// Prints the most memory that this process has held so far, unless a check of the case's work has failed.
void report_peak_memory(int limit_in_megabytes);

bool all_within_limits();

} // namespace riri
