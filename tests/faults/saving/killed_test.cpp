#include "faults/saving/office.h"

#include <random>

namespace riri {
namespace {

constexpr int seeds = 10;
constexpr int kills_per_seed = 5;

/// The parameter seeds the moments.
class AKilledClient : public testing::TestWithParam<int> {
protected:
    /// One side of the commit, and then any of a save's writes.
    static QStringList draw_moments(int writes) {
        std::mt19937 dice(GetParam());
        QStringList moments{GetParam() % 2 ? protocol::after_commit : protocol::before_commit};
        while (moments.size() < kills_per_seed)
            moments << QString::number(1 + dice() % writes);
        return moments;
    }

    bool transaction_is_open() {
        return on_sqlite() ? QFile::exists(db.settings().database + "-journal")
                           : db.connections("backend_xid IS NOT NULL") > 0;
    }

    void kill(Client& client) {
        client.kill();
        // The server still carries out what it has been sent.
        wait_until("the server to notice", [this] { return on_sqlite() || db.connections() == 0; });
    }

    Office db;
};

TEST_P(AKilledClient, LeavesItsRunWholeOrAbsentAndTheNextOneStarts) {
    std::optional<Client> client(db);
    ASSERT_EQ(client->open_march(machine_shop).create_run().ask({"save"}), saved);
    QList<QStringList> expected = db.runs();
    ASSERT_EQ(expected.size(), 1);
    const QStringList moments = draw_moments(client->ask({"writes"}).toInt());

    for (const QString& moment : moments) {
        SCOPED_TRACE(moment.toStdString());
        client->create_run().pause("save", moment);
        if (moment == protocol::before_commit) {
            ASSERT_TRUE(transaction_is_open());
        }
        if (moment == protocol::after_commit)
            expected << expected.first();
        kill(*client);

        // It is the next client, and not the test, that finds what was left behind.
        client.emplace(db).open_march(machine_shop);
        ASSERT_EQ(client->ask({"read", "dw_grid", "quarter"}), expected.size() == 1 ? "1" : "1 2");
        ASSERT_EQ(db.runs(), expected);
    }

    EXPECT_EQ(client->create_run().ask({"save"}), saved);
    EXPECT_EQ(db.runs(), expected << expected.first());
    if (on_sqlite()) {
        EXPECT_EQ(db.value("PRAGMA integrity_check"), "ok");
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, AKilledClient, testing::Range(0, seeds));

} // namespace
} // namespace riri
