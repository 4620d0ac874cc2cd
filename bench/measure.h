#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace riri {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Also has a `perf record` sample the time of the case's work alone, if RIRI_BENCH_PERF_CONTROL names its
/// control fifo.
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

/// The middle one of the times, of which an odd number are taken so that it is one that was measured.
double median_of(std::vector<Milliseconds> times);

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
/// The same for a figure of another process.
void report_memory(double megabytes, int limit_in_megabytes);

/// Whether this process is one round of a case whose every round is a process of its own, as
/// `medians_of_processes` starts them: it does the work and the floor once each (`medians_of` with one
/// round), and hands their times back.
bool is_round();
void hand_back_round(const Medians& round);

struct ProcessMedians : Medians {
    /// The most that any round held at its peak.
    double megabytes = 0;
};

/// Runs the running case's rounds one after the other, each in a process of its own, and answers their
/// medians; nothing once a round has failed.
ProcessMedians medians_of_processes(int rounds);

bool all_within_limits();

} // namespace riri
