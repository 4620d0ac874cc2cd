#pragma once

#include "runtime/db/postgres_link.h"
#include "runtime/db/postgres_values.h"

#include <map>

/// The statements of a PostgreSQL connection. Private to this library.
namespace riri::db::postgres {

struct Prepared {
    QByteArray name;
    Binding binding;
    /// As it was prepared, with its parameters numbered.
    QByteArray text;
};

class PostgresStatement final : public Statement {
public:
    PostgresStatement(std::shared_ptr<Link> link, const QString& text)
        : Statement(text), link_(std::move(link)) {}
    ~PostgresStatement() override;

    Status run(const SqlRow& values, const SqlRowReader& reader) override { return run_with(values, reader); }
    Status run_compact(const SqlRow& values, const CompactRowReader& reader) override {
        return run_with(values, reader);
    }
    Status describe(std::vector<SqlColumn>& columns) override;

    /// Rows that differ only in where they hold nulls share a variant, or a wide table would need thousands.
    Status prepare(Types types, const Prepared*& prepared);

private:
    /// Rows as values, or as a large store keeps them.
    template <class Row>
    Status run_with(const SqlRow& values, const std::function<bool(Row&)>& reader);
    /// Takes every result, also those that the reader no longer wants, until the statement is done.
    template <class Row>
    Status read_each(const std::function<bool(Row&)>& reader) const;

    /// After its first few runs the server may keep to one plan for any values, made on a guess of how many
    /// rows they choose; a guess that is far out can make a large result take much longer. A statement that
    /// has read this many rows is planned for its values each time, which costs little beside reading them.
    static constexpr std::int64_t rows_worth_planning = 1000;

    std::shared_ptr<Link> link_;
    std::map<Types, Prepared> variants_;
    Types last_types_;
    std::int64_t rows_last_read_ = 0;
};

/// Sends the steps in one exchange, and stops at the first failure, as `Driver::send_each` does.
Status send_pipelined(Link& link, std::span<const BatchStep> steps, BatchResult& result);

} // namespace riri::db::postgres
