#include "measure.h"

#include <sys/resource.h>

#include <cstdio>

namespace riri {
namespace {

bool any_over = false;

double median(std::vector<Milliseconds> times) {
    std::ranges::sort(times);
    return times[times.size() / 2].count();
}

void print_label(const std::string& suffix = {}) {
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name() + suffix;
    std::printf("%-18s %-10s ", name.c_str(), std::getenv("RIRI_TEST_DBMS"));
}

void print_verdict(bool within_limit) {
    any_over |= !within_limit;
    std::puts(within_limit ? " ok" : " over");
}

} // namespace

Milliseconds time_of(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

Medians medians_of(const Comparison& comparison) {
    std::vector<Milliseconds> works, floors;
    for (int round = 0; round < comparison.rounds; ++round) {
        works.push_back(comparison.work());
        floors.push_back(comparison.floor());
        if (testing::Test::HasFailure())
            return {};
    }
    return {median(works), median(floors)};
}

void print_line(const std::string& suffix, const Medians& medians, double limit, const std::string& note) {
    if (testing::Test::HasFailure())
        return;
    print_label(suffix);
    std::printf("%9.1f %9.1f %6.2f %5g", medians.work, medians.floor, medians.ratio(), limit);
    any_over |= medians.ratio() > limit;
    std::printf("%s%s\n", medians.ratio() <= limit ? " ok" : " over",
                note.empty() ? "" : ("  " + note).c_str());
}

void compare(const Comparison& comparison) {
    print_line(comparison.suffix, medians_of(comparison), comparison.limit);
}

void report_peak_memory(int limit_in_megabytes) {
    if (testing::Test::HasFailure())
        return;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double megabytes = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
    print_label("_memory");
    std::printf("%6.0f MB %9s %6s %5d", megabytes, "-", "-", limit_in_megabytes);
    print_verdict(megabytes <= limit_in_megabytes);
}

bool all_within_limits() {
    return !any_over;
}

} // namespace riri
