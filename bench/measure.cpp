/*
 * Times a case's work against its floor, takes the median of each over several rounds and prints a
 * line with their ratio and a verdict. Rounds run either in this process, through `medians_of`, or
 * each in a child that runs the same test again. Such a child writes its figures to a temporary
 * file named in its environment, and the parent reads them once the child has ended. Verdicts
 * gather in one flag for the whole process, which decides the exit status after the last test.
 */
#include "measure.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace riri {
namespace {

// Set by a line that is over its limit and not cleared again, so one such line is enough to fail
// the whole program.
bool any_over = false;

/// Names the file in which a round hands its figures back.
constexpr auto round_variable = "RIRI_BENCH_ROUND";

/// Whether the timed part of the case's work is running, rather than its floor or what it prepares.
bool timing_work = false;

/// The control fifo of a `perf record` that samples only the timed part of each case's work, if the
/// variable names one: `perf record --control=fifo:FILE -D -1`.
std::FILE* perf_control() {
    // Opened once, at the first command. Opening a fifo for writing waits until its reader has it
    // open.
    static std::FILE* const control = std::getenv("RIRI_BENCH_PERF_CONTROL")
                                          ? std::fopen(std::getenv("RIRI_BENCH_PERF_CONTROL"), "w")
                                          : nullptr;
    return control;
}

void tell_perf(const char* command) {
    // The flag comes first, so the fifo is not even opened for a floor.
    if (timing_work && perf_control()) {
        std::fputs(command, perf_control());
        // Without the flush the command would wait in the buffer, and perf would switch at the
        // wrong time.
        std::fflush(perf_control());
    }
}

void print_label(const std::string& suffix = {}) {
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name() + suffix;
    std::printf("%-18s %-10s ", name.c_str(), std::getenv("RIRI_TEST_DBMS"));
}

void print_verdict(bool within_limit) {
    any_over |= !within_limit;
    std::puts(within_limit ? " ok" : " over");
}

double peak_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in units of 1024 bytes: 400,000 of them are 409.6 MB here. The peak
    // does not fall again, so it includes what earlier cases in the same process held.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

/// Runs the running case again in a process of its own, as one round that hands its figures back in the
/// file. Answers whether it ran to its end and passed every check.
bool run_round(const std::string& figures) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    std::string round = round_variable;
    round.append(1, '=').append(figures);
    // Holds pointers into the strings above, which must therefore stay unchanged until the child
    // is started.
    std::vector<char*> arguments{program.data(), filter.data(), nullptr};
    std::vector<char*> environment{round.data()};
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment.push_back(*variable);
    environment.push_back(nullptr);
    pid_t process = 0;
    int status = 0;
    // The order matters: only a child that was started is waited for, and its exit status means
    // something only if it ended by itself and not by a signal.
    return posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments.data(), environment.data()) ==
               0 &&
           waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct RoundFigures {
    double work = 0;
    double floor = 0;
    double megabytes = 0;
};

/// Runs one round and reads its figures, or fails the case.
RoundFigures figures_of_round(int round) {
    // An array and not a pointer to a literal, as mkstemp writes the name that it chose over the
    // X's.
    char path[] = "/tmp/riri-bench-round-XXXXXX";
    const int made = mkstemp(path);
    EXPECT_GE(made, 0);
    close(made);
    RoundFigures figures;
    const bool ran = run_round(path);
    std::FILE* const file = std::fopen(path, "r");
    // A child that failed before it wrote leaves the file empty, so fewer than three numbers are
    // read.
    const bool read =
        file && std::fscanf(file, "%lf %lf %lf", &figures.work, &figures.floor, &figures.megabytes) == 3;
    if (file)
        std::fclose(file);
    std::remove(path);
    EXPECT_TRUE(ran && read) << "round " << round << " failed";
    return figures;
}

} // namespace

double median_of(std::vector<Milliseconds> times) {
    std::ranges::sort(times);
    // Of 7 times this is index 3, the fourth smallest. There must be at least one.
    return times[times.size() / 2].count();
}

Milliseconds time_of(const std::function<void()>& work) {
    // Both commands are sent outside the two clock readings, so that writing them is not counted.
    tell_perf("enable\n");
    const auto start = std::chrono::steady_clock::now();
    work();
    const Milliseconds time = std::chrono::steady_clock::now() - start;
    tell_perf("disable\n");
    return time;
}

Medians medians_of(const Comparison& comparison) {
    std::vector<Milliseconds> works, floors;
    for (int round = 0; round < comparison.rounds; ++round) {
        timing_work = true;
        works.push_back(comparison.work());
        timing_work = false;
        floors.push_back(comparison.floor());
        // The zeros returned here have no meaningful ratio; the printing functions check for the
        // failure before they use them.
        if (testing::Test::HasFailure())
            return {};
    }
    return {median_of(works), median_of(floors)};
}

void print_line(const std::string& suffix, const Medians& medians, double limit, const std::string& note) {
    if (testing::Test::HasFailure())
        return;
    print_label(suffix);
    std::printf("%9.1f %9.1f %6.2f %5g", medians.work, medians.floor, medians.ratio(), limit);
    // The limit itself still passes: 30 ms against a floor of 10 ms is a ratio of 3, which is ok
    // for a limit of 3.
    any_over |= medians.ratio() > limit;
    std::printf("%s%s\n", medians.ratio() <= limit ? " ok" : " over",
                note.empty() ? "" : ("  " + note).c_str());
}

void compare(const Comparison& comparison) {
    print_line(comparison.suffix, medians_of(comparison), comparison.limit);
}

void report_peak_memory(int limit_in_megabytes) {
    report_memory(peak_megabytes(), limit_in_megabytes);
}

void report_memory(double megabytes, int limit_in_megabytes) {
    if (testing::Test::HasFailure())
        return;
    print_label("_memory");
    std::printf("%6.0f MB %9s %6s %5d", megabytes, "-", "-", limit_in_megabytes);
    print_verdict(megabytes <= limit_in_megabytes);
}

bool is_round() {
    return std::getenv(round_variable) != nullptr;
}

void hand_back_round(const Medians& round) {
    if (testing::Test::HasFailure())
        return;
    std::FILE* const file = std::fopen(std::getenv(round_variable), "w");
    ASSERT_NE(file, nullptr);
    // The peak is taken here, after both the work and the floor, so it covers the two together.
    EXPECT_GT(std::fprintf(file, "%f %f %f\n", round.work, round.floor, peak_megabytes()), 0);
    EXPECT_EQ(std::fclose(file), 0);
}

ProcessMedians medians_of_processes(int rounds) {
    std::vector<Milliseconds> works, floors;
    double megabytes = 0;
    for (int round = 1; round <= rounds; ++round) {
        const RoundFigures figures = figures_of_round(round);
        if (testing::Test::HasFailure())
            return {};
        works.emplace_back(figures.work);
        floors.emplace_back(figures.floor);
        // Time is judged by the median, but memory by the worst round.
        megabytes = std::max(megabytes, figures.megabytes);
    }
    return {{median_of(works), median_of(floors)}, megabytes};
}

bool all_within_limits() {
    return !any_over;
}

} // namespace riri
