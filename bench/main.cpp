// The cases are GoogleTest tests, so that they can use the tests' fixtures and check their own work. Only
// their lines go to the standard output.

#include "measure.h"

#include <iostream>

namespace {

class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            std::cerr << result;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    return RUN_ALL_TESTS() == 0 && riri::all_within_limits() ? EXIT_SUCCESS : EXIT_FAILURE;
}
