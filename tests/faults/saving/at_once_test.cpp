/*
 * Runs several client processes against one database and checks that saves that overlap lose
 * nothing, count nothing twice and refuse what is out of date. Most tests bring each client to the
 * point of saving, let overlap() force the transactions together, and then compare the answers and
 * the stored rows. The income and attendance figures are held against a recount from the records
 * beneath them. Amounts from mark upwards show whose typing reached the database.
 */
#include "base/payroll/payroll_figures.h"
#include "company/attendance_recount.h"
#include "company/income_recount.h"
#include "faults/saving/office.h"
#include "program/program.h"

#include <deque>

namespace riri {
namespace {

using testing::HasSubstr;

const auto conflict = HasSubstr("已有其它用户更新");

class ClerksAtOnce : public testing::Test {
protected:
    // Adds only the clients still lacking. A deque grows at its end without moving the clients
    // already there.
    void start(int count) {
        while (std::ssize(clients) < count)
            clients.emplace_back(db);
    }

    /// The first client is held before its commit until each of the others has finished or waits for a lock,
    /// so that their transactions overlap however slow the machine is. Returns what each clerk is told.
    std::vector<std::string> overlap(const QString& first_order, const QString& other_order) {
        clients[0].pause(first_order, protocol::before_commit);
        auto others = clients | std::views::drop(1);
        for (Client& client : others)
            client.tell({other_order});
        wait_until("the other clients to wait", [&] {
            // A client may be refused without ever waiting for a lock, so those that have answered
            // count as well as those that are blocked.
            const auto finished = std::ranges::count_if(others, &Client::has_answered);
            // An SQLite client reports its own waiting, and only clients[1] is asked, which is
            // enough for a crowd of two. PostgreSQL is asked how many connections are blocked.
            const auto waiting = on_sqlite() ? clients[1].has_waited()
                                             : db.connections("cardinality(pg_blocking_pids(pid)) > 0");
            return finished + waiting >= std::ssize(others);
        });
        clients[0].go_on();

        // In the order of the clients, so the first outcome belongs to the one that was held.
        std::vector<std::string> outcomes;
        for (Client& client : clients)
            outcomes.push_back(client.answer().toStdString());
        return outcomes;
    }

    /// A first run of the machine shop, which every client has before it.
    void open_one_run() {
        // The run is stored before the others open the month, so that they find it there.
        ASSERT_EQ(clients[0].open_march(machine_shop).create_run().ask({"save"}), saved);
        for (Client& client : clients | std::views::drop(1))
            client.open_march(machine_shop);
    }

    // Leaves the change unsaved, for overlap() or a later order to save.
    static void edit(Client& client, int row, int amount) {
        client.ask({"click", "pb_modify"});
        client.pay(row, QString::number(amount));
    }

    /// The stored amounts that stand out as typed by a test.
    std::vector<std::int64_t> marks() {
        // Sorted by amount. The tests type rising amounts, so the result can be compared with
        // their own list as it stands.
        std::vector<std::int64_t> found;
        for (const SqlRow& row :
             db.rows("SELECT item_value FROM hr_emp_payroll_item WHERE item_value >= :mark "
                     "ORDER BY 1",
                     {{"mark", mark}}))
            found.push_back(row[0].integer());
        return found;
    }

    // The other stored amounts have to stay below this, or marks() would return them too.
    static constexpr int mark = 7'000'000;
    const int crowd = on_sqlite() ? 2 : 8;
    // Declared before the clients, so that they are destroyed first and the database outlives
    // them.
    Office db;
    std::deque<Client> clients;
};

TEST_F(ClerksAtOnce, EachNewRunIsStoredWholeUnderANumberOfItsOwn) {
    start(crowd);
    // Of eight clients, 0, 1, 4 and 5 take the machine shop and the rest the assembly shop, so
    // runs collide within a unit and across units. On SQLite both clients take the machine shop.
    for (int index = 0; Client & client : clients)
        client.open_march(index++ % 4 < 2 ? machine_shop : assembly_shop);

    // The second time, each list lacks runs that others have stored since.
    std::vector<std::int64_t> typed;
    for (int round = 0; round < 2; ++round) {
        // The size is read before the new amount is added, so with eight clients the first round
        // types 7000000 to 7000007 and the second 7000008 to 7000015.
        for (Client& client : clients)
            client.create_run().pay(1, QString::number(typed.emplace_back(mark + std::ssize(typed))));
        EXPECT_THAT(overlap("save", "save"), testing::Each(saved.toStdString()));
    }

    EXPECT_EQ(marks(), typed);

    EXPECT_EQ(db.runs().size(), 2 * crowd);
    // A run is whole when it has 15 items for each of its employees; a save stored in part would
    // fail the comparison and lower the count.
    EXPECT_EQ(db.count("hr_org_payroll run WHERE month = 3 AND "
                       "(SELECT count(*) FROM hr_emp_payroll_item WHERE org_payroll_id = run.row_id) = "
                       "(SELECT count(*) * 15 FROM hr_emp_payroll WHERE org_payroll_id = run.row_id)"),
              2 * crowd);
    // The column quarter holds the run's number within its unit and month. As many different
    // numbers as the highest one means no gap and no duplicate: 16 runs over two units give 8|8,
    // and SQLite's 4 runs in one unit give 4|4.
    EXPECT_THAT(db.lines("SELECT count(DISTINCT quarter), max(quarter) FROM hr_org_payroll WHERE month = 3 "
                         "GROUP BY org_unit_id"),
                testing::Each(on_sqlite() ? "4|4" : "8|8"));
    EXPECT_EQ(income_view_rows(db), income_recount(db));
}

TEST_F(ClerksAtOnce, TheFirstRunsOfAYearAreEachCountedOnceInTheIncomeFigures) {
    // The rows beneath the runs go first, because they are found through the runs of the year.
    for (const char* table : {"hr_emp_payroll_item", "hr_emp_payroll"})
        db.execute(
            QString(
                "DELETE FROM %1 WHERE org_payroll_id IN (SELECT row_id FROM hr_org_payroll WHERE year = 2025)")
                .arg(table));
    db.execute("DELETE FROM hr_org_payroll WHERE year = 2025");
    // Brings the income figures into line with the emptied year, so that both saves start from a
    // year without any.
    ASSERT_TRUE(refresh_all_payroll_months(db.connection()));
    start(2);
    for (Client& client : clients)
        client.open_march(machine_shop).create_run();
    EXPECT_THAT(overlap("save", "save"), testing::Each(saved.toStdString()));
    EXPECT_EQ(income_view_rows(db), income_recount(db));
}

TEST_F(ClerksAtOnce, AnEmployeePaidByTwoUnitsAtOnceHasAYearOfBoth) {
    const auto unit = [this](const QString& name) {
        return db.value("SELECT row_id FROM cd_org_unit WHERE name = :name", {{"name", name}});
    };
    start(2);
    clients[0].open_march(machine_shop).create_run();
    // Moved after the first run was made, the employee is listed by both.
    const Value moved = db.value("SELECT min(row_id) FROM hr_emp WHERE org_unit_id = :unit AND row_id IN "
                                 "(SELECT emp_id FROM hr_emp_payroll_item WHERE item_value <> 0)",
                                 {{"unit", unit("机加工车间")}});
    db.execute("UPDATE hr_emp SET org_unit_id = :unit WHERE row_id = :emp",
               {{"unit", unit("装配车间")}, {"emp", moved}});
    clients[1].open_march(assembly_shop).create_run();
    EXPECT_THAT(overlap("save", "save"), testing::Each(saved.toStdString()));

    // One entry in each unit's run makes two; a single one would mean that the move came too early
    // or too late to test anything.
    EXPECT_EQ(
        db.count("hr_emp_payroll payee CROSS JOIN hr_org_payroll run WHERE run.row_id = payee.org_payroll_id "
                 "AND run.year = 2025 AND run.month = 3 AND payee.emp_id = :emp",
                 {{"emp", moved}}),
        2);
    EXPECT_EQ(income_view_rows(db), income_recount(db));
}

TEST_F(ClerksAtOnce, OfThoseWhoChangeOneRunTheFirstWinsAndTheOthersCanTryAgain) {
    start(crowd);
    open_one_run();
    // Each client changes a different row, so a refusal shows that the run is guarded as a whole
    // and not row by row.
    for (int index = 0; index < crowd; ++index)
        edit(clients[index], index + 1, mark + index);
    const auto outcomes = overlap("save", "save");
    EXPECT_EQ(outcomes[0], saved.toStdString());
    EXPECT_THAT(std::span(outcomes).subspan(1), testing::Each(conflict));

    std::vector<std::int64_t> typed{mark};
    for (int index = 1; index < crowd; ++index) {
        // Checked before each new attempt: the clients refused so far have left nothing behind,
        // and earlier retries are all still there.
        EXPECT_EQ(marks(), typed);
        // Gives up the refused change and takes up the run as now stored. Without it the client
        // would save from the same outdated state again.
        clients[index].ask({"restore"});
        edit(clients[index], index + 1, typed.emplace_back(mark + index));
        EXPECT_EQ(clients[index].ask({"save"}), saved);
    }
    EXPECT_EQ(marks(), typed);
    EXPECT_EQ(income_view_rows(db), income_recount(db));
}

TEST_F(ClerksAtOnce, WhatIsPassedIsWhatTheAuditorSawAndStaysSo) {
    start(2);
    open_one_run();
    edit(clients[0], 1, mark);
    // The auditor's client still shows the run as it was before the change, so it must not pass
    // amounts that nobody has looked at.
    EXPECT_THAT(overlap("save", "audit"), testing::ElementsAre(saved.toStdString(), conflict));
    EXPECT_EQ(db.value("SELECT closed_flg FROM hr_org_payroll WHERE month = 3"), "N");

    // Going to April and back makes this client read March again. The refusal below is then owed
    // to the audit and not to the earlier save, which would bring the conflict message instead.
    clients[1].ask({"enter", "em_month", "2025年04月"});
    clients[1].ask({"enter", "em_month", "2025年03月"});
    edit(clients[1], 1, mark + 1);
    EXPECT_THAT(overlap("audit", "save"), testing::ElementsAre("审核通过!", "本月工资已审核，不可修改。"));
    EXPECT_EQ(db.value("SELECT closed_flg FROM hr_org_payroll WHERE month = 3"), "Y");
    EXPECT_THAT(marks(), testing::ElementsAre(mark));
}

TEST_F(ClerksAtOnce, TwoDaysOfAUnitChangedTogetherAreBothSummedIntoTheMonth) {
    start(2);
    // The clients take 20 and 21 March, two different days of one unit, so they share only the
    // sums of the month.
    for (int day = 20; Client & client : clients) {
        client.ask({"open", "考勤考核", "职工日考勤", machine_shop, "tv_unit"});
        client.ask({"enter", "sle_date", QString("2025-03-%1").arg(day++)});
        client.ask({"click", "pb_add"});
        EXPECT_EQ(client.ask({"save"}), "");
    }
    // The first client types 2 and the second 3, and both must be found in the daily records
    // afterwards.
    for (int quantity = 2; Client & client : clients) {
        client.ask({"click", "pb_modify"});
        client.ask({"type", "dw_grid", "1", "assess_sum", QString::number(quantity++)});
    }
    EXPECT_THAT(overlap("save", "save"), testing::Each(""));
    EXPECT_EQ(
        db.lines("SELECT assess_sum FROM aa_day_assess WHERE mark_dt >= :day AND assess_sum IS NOT NULL "
                 "ORDER BY 1",
                 {{"day", DateTime{QDate(2025, 3, 20)}}}),
        (QStringList{"2.0000000", "3.0000000"}));
    // If either save had worked out the month without the other's day, the stored sums would
    // differ from the recount.
    EXPECT_EQ(summed_attendance(db), attendance_recount(db));
}

// The daily records are saved and then changed, so that the save under way takes the place of sums that the
// recount would otherwise delete and add again beside the new ones.
TEST_F(ClerksAtOnce, ARecountWaitsForTheSavesUnderWayAndThenCountsThemOnce) {
    if (on_sqlite())
        GTEST_SKIP() << "SQLite lets one writer in at a time";
    start(2);
    Client& wages = clients[0];
    wages.open_march(machine_shop).create_run();
    Client& attendance = clients[1];
    attendance.ask({"open", "考勤考核", "职工日考勤", machine_shop, "tv_unit"});
    attendance.ask({"enter", "sle_date", "2025-03-20"});
    attendance.ask({"click", "pb_add"});
    ASSERT_EQ(attendance.ask({"save"}), "");
    attendance.ask({"click", "pb_modify"});
    attendance.ask({"type", "dw_grid", "1", "assess_sum", "2"});

    // Each client in turn is held inside its save while the recount runs as a program of its own.
    for (const auto& [client, told] : {std::pair(&wages, saved), std::pair(&attendance, QString())}) {
        client->pause("save", protocol::before_commit);
        Program recount;
        db.ini_file();
        recount.setWorkingDirectory(db.folder());
        recount.setProcessChannelMode(QProcess::MergedChannels);
        recount.start(RIRI_DB_PROGRAM, {"recount"});
        // The other client is idle, so a blocked connection can only be the recount's.
        wait_until("the recount to wait for the save",
                   [&] { return db.connections("cardinality(pg_blocking_pids(pid)) > 0") > 0; });
        client->go_on();
        EXPECT_EQ(client->answer(), told);
        // Waits without a limit; the recount can finish only after the client has committed, hence
        // go_on() comes first.
        ASSERT_TRUE(recount.waitForFinished(-1));
        EXPECT_EQ(recount.exitCode(), 0) << recount.readAll().toStdString();

        EXPECT_EQ(income_view_rows(db), income_recount(db));
        EXPECT_EQ(summed_attendance(db), attendance_recount(db));
    }
    EXPECT_EQ(db.count("hr_org_payroll WHERE year = 2025 AND month = 3"), 1);
}

TEST_F(ClerksAtOnce, UnitsSavedTogetherAreAllKeptAndNumberedAsOneTree) {
    // Fills in the new unit but leaves it unsaved, so that overlap() can send both saves together.
    const auto add_unit = [](Client& client, const QString& code, const QString& name) {
        client.ask({"click", "pb_add"});
        client.ask({"fill", "org_unit_cd", code});
        client.ask({"fill", "name", name});
    };
    start(2);
    for (Client& client : clients)
        client.ask({"open", "公用资料", "组织机构", "青禾集团 > 一厂"});

    // The first clerk's unit moves the one that the second is changing to another place.
    add_unit(clients[0], "010200", "下料车间");
    clients[1].ask({"click", "pb_modify"});
    clients[1].ask({"fill", "contact", "王明"});
    // This sheet says nothing after a save, so the outcome is judged by the stored units below.
    overlap("save", "save");

    // The first client to commit has the higher code. The second must then put 010203 before it,
    // which moves 喷漆车间 from 001002004 to 001002005.
    add_unit(clients[0], "010204", "喷漆车间");
    add_unit(clients[1], "010203", "焊接车间");
    overlap("save", "save");

    EXPECT_THAT(
        db.lines("SELECT level_num, name FROM cd_org_unit WHERE org_unit_cd LIKE '0102__' ORDER BY 1"),
        testing::ElementsAre("001002001|下料车间", "001002002|机加工车间", "001002003|装配车间",
                             "001002004|焊接车间", "001002005|喷漆车间"));
    // The contact has to stay with the unit it was typed for, although 下料车间 has taken the place
    // before it.
    EXPECT_EQ(db.lines("SELECT name FROM cd_org_unit WHERE contact = '王明'"), QStringList{"机加工车间"});
}

} // namespace
} // namespace riri
