#pragma once

#include "runtime/db/driver.h"
#include "runtime/db/transaction.h"

#include <QHash>

namespace riri {

/// The state behind a `Transaction`: its connection, its prepared statements, the open guards and the
/// counters. Private to this library.
class Transaction::Session {
public:
    db::Status connect(const ConnectionSettings& settings);
    void disconnect();
    /// Null while not connected.
    db::Driver* driver() const { return driver_.get(); }
    const ConnectionSettings& settings() const { return settings_; }

    db::Status run(const QString& sql, const SqlArguments& arguments, const SqlRowReader& reader = {});
    db::Status run(const QString& sql, const SqlArguments& arguments, const CompactRowReader& reader);
    db::Status write(const QString& sql, const SqlArguments& arguments);
    db::Status run_batch(const SqlBatch& batch, BatchResult& result);
    db::Status run_script(const QString& sql);
    db::Status describe(const QString& sql, std::vector<SqlColumn>& columns);

    bool in_transaction() const { return guards_ > 0; }
    void begin();
    db::Status commit();
    void rollback();
    /// Lets a failure spoil the open transaction.
    db::Status noted(db::Status status);

    db::Status prepare_new_database();
    /// Takes `count` numbers of a sequence, of which `last` is the highest.
    db::Status draw(const QString& sequence, std::int64_t count, std::int64_t& last);

private:
    /// Why no statement can run now, if none can.
    db::Status readiness() const;
    db::Status atomically(const std::function<db::Status()>& work);
    std::shared_ptr<db::Statement> statement(const QString& sql);
    /// Has the statement's names filled from the arguments, and runs it so.
    db::Status run_bound(const QString& sql, const SqlArguments& arguments,
                         const std::function<db::Status(db::Statement&, const SqlRow&)>& work);
    db::Status begin_outermost();
    void roll_back_outermost();

    db::Status advance_counter(const QString& name, std::int64_t count, std::int64_t& last);
    db::Status advance_counter_aside(const QString& name, std::int64_t count, std::int64_t& last);
    db::Status store_unsaved_counters();

    ConnectionSettings settings_;
    std::unique_ptr<db::Driver> driver_;
    QHash<QString, std::shared_ptr<db::Statement>> statements_;

    int guards_ = 0;
    /// Success while the open transaction is sound; otherwise the first failure in it, which every further
    /// statement then reports, until the outermost guard ends.
    db::Status soundness_;

    /// The table of counters was created by the open transaction, so no other connection sees it yet.
    bool counters_are_new_ = false;
    /// SQLite: the highest number given out of each sequence, until it is known to be in the file.
    QHash<QString, std::int64_t> unsaved_counters_;
    /// PostgreSQL: a connection on which a counter is stored at once, and held up by no clerk's save.
    std::unique_ptr<Session> counter_session_;
};

} // namespace riri
