// No clerk, however careless, may crash the application or leave a transaction open. For a longer hunt:
//
//     RIRI_CLERK_SEED=7 RIRI_CLERK_STEPS=2000 ./test.sh --sanitize -R random_clerk

#include "random_clerk/random_clerk.h"

#include "app/app_test.h"

namespace riri {

static void PrintTo(const ModuleEntry& entry, std::ostream* out) {
    *out << entry.window.toStdString();
}

namespace {

class Careless : public AppTest, public testing::WithParamInterface<ModuleEntry> {};

TEST_P(Careless, BreaksNothing) {
    const QString seed = qEnvironmentVariable("RIRI_CLERK_SEED", "1");
    const int steps = qEnvironmentVariable("RIRI_CLERK_STEPS", "80").toInt();
    RandomClerk careless(clerk, GetParam(), seed, db.folder() + "/files");
    int step = 0;
    for (; step < steps && !HasFailure(); ++step)
        careless.step();
    EXPECT_FALSE(HasFailure()) << "In step " << step << " with RIRI_CLERK_SEED=" << seed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sheets, Careless, testing::ValuesIn(sheet_entries()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace riri
