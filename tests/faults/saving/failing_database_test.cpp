#include "faults/saving/office.h"

#include <QFileInfo>

namespace riri {
namespace {

using testing::HasSubstr;

/// A PostgreSQL server that no other test uses. From now on this process makes its databases there.
class OwnServer {
public:
    OwnServer() {
        shell_.setWorkingDirectory(RIRI_SOURCE_DIR);
        shell_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        shell_.start("bash", {"-ec", R"(
            source scripts/common.sh
            start_postgresql fsync=off
            echo "$PGHOST $PGPORT $PGUSER"
            while read -r order; do
                postgresql pg_ctl $order --pgdata=data --log=server.log --options="-p $PGPORT"
                echo done
            done)"});
        QByteArrayList address = next_line().split(' ');
        for (const char* name : {"PGHOST", "PGPORT", "PGUSER"}) {
            shared_server_[name] = qgetenv(name);
            qputenv(name, address.takeFirst());
        }
    }

    ~OwnServer() {
        for (const auto& [name, value] : shared_server_)
            qputenv(name, value);
    }

    void pg_ctl(const QString& order) {
        shell_.write(order.toUtf8() + '\n');
        next_line();
    }

private:
    QByteArray next_line() {
        wait_until("the test's own server", [this] {
            if (shell_.state() == QProcess::NotRunning)
                throw std::runtime_error("The test's own server has failed");
            return shell_.waitForReadyRead(100) && shell_.canReadLine();
        });
        return shell_.readLine().trimmed();
    }

    Program shell_;
    std::map<const char*, QByteArray> shared_server_;
};

/// The moments are shared among as many tests, which the machine's cores can take at once.
constexpr int slices = 4;

/// Before each write of a save like the last one, up to its commit: those that store the run's summed income
/// too. Of these, every `slices`th, from the slice's number on.
QStringList writes_of_save(Client& client, int slice) {
    QStringList moments;
    for (int write = 1 + slice, writes = client.ask({"writes"}).toInt(); write < writes; write += slices)
        moments << QString::number(write);
    return moments;
}

void stop_the_server(int slice) {
    OwnServer server;
    Office db;
    QStringList moments;
    if (slice == 0)
        moments << protocol::within_batch << protocol::before_commit;
    {
        Client client(db);
        ASSERT_EQ(client.open_march(machine_shop).create_run().ask({"save"}), saved);
        moments << writes_of_save(client, slice);
    }
    const QList<QStringList> first = db.runs();

    for (const QString& moment : moments)
        for (const QString manner : {"fast", "immediate"}) {
            if (manner == "immediate" && moment.toInt() > 0)
                continue;
            SCOPED_TRACE((manner + ", " + moment).toStdString());
            Client client(db);
            client.open_march(machine_shop).create_run().pause("save", moment);
            server.pg_ctl("stop --mode=" + manner);
            client.go_on();
            EXPECT_THAT(client.answer().toStdString(), HasSubstr("到数据库服务器的连接中断"));

            server.pg_ctl("start");
            EXPECT_THAT(client.ask({"save"}).toStdString(), HasSubstr("到数据库服务器的连接中断"));
            db.connect(db.connection());
            EXPECT_EQ(db.runs(), first);
        }

    EXPECT_EQ(Client(db).open_march(machine_shop).create_run().ask({"save"}), saved);
    EXPECT_EQ(db.runs(), first + first);
}

void fill_the_disk(int slice) {
    Office db;
    Client client(db);
    ASSERT_EQ(client.open_march(machine_shop).create_run().ask({"save"}), saved);
    const QList<QStringList> first = db.runs();

    // With no room at all the journal cannot be begun; otherwise the commit fails with the file half written.
    client.create_run();
    const qint64 size = QFileInfo(db.settings().database).size();
    for (const qint64 limit : {qint64(0), size, size + 10'000}) {
        SCOPED_TRACE(limit);
        client.limit_files(limit);
        EXPECT_THAT(client.ask({"save"}).toStdString(), HasSubstr("请检查磁盘空间"));
        EXPECT_EQ(db.runs(), first);
    }
    client.limit_files({});
    ASSERT_EQ(client.ask({"save"}), saved);
    const QStringList moments = writes_of_save(client, slice);

    // The disk fills just before that write.
    client.create_run();
    for (const QString& moment : moments) {
        SCOPED_TRACE(moment.toStdString());
        client.pause("save", moment);
        client.limit_files(0);
        client.go_on();
        EXPECT_THAT(client.answer().toStdString(), HasSubstr("请检查磁盘空间"));
        client.limit_files({});
        EXPECT_EQ(db.runs(), first + first);
    }

    EXPECT_EQ(client.ask({"save"}), saved);
    EXPECT_EQ(client.create_run().ask({"save"}), saved);
    EXPECT_EQ(db.runs(), first + first + first + first);
    EXPECT_EQ(db.value("PRAGMA integrity_check"), "ok");
}

/// The parameter is the slice of the moments.
class AFailingDatabase : public testing::TestWithParam<int> {};

TEST_P(AFailingDatabase, IsReportedAndHoldsNoPartOfTheRun) {
    on_sqlite() ? fill_the_disk(GetParam()) : stop_the_server(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Slice, AFailingDatabase, testing::Range(0, slices));

} // namespace
} // namespace riri
