/*
 * Reads queries and reloads tables over a single libpq connection. `copy_for_loading` streams each
 * table through a binary COPY into a temporary file and notes in `loads_` where the rows are to
 * go; `load_copy` then sends those files back in one transaction, so it has to come second.
 * `require` turns a failed step into an exception with the connection's message.
 */
#include "bare_driver.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>

namespace riri {
namespace {

using Connection = std::unique_ptr<PGconn, decltype([](PGconn* handle) { PQfinish(handle); })>;
using Result = std::unique_ptr<PGresult, decltype([](PGresult* result) { PQclear(result); })>;
using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

/// Where the copies of the tables are made, under the same names.
std::string copy_of(const std::string& table) {
    return "bare." + table;
}

/// Null for a null.
const char* text_of(const Result& result, int row, int column) {
    // PQgetvalue gives an empty string for a null, so the two have to be told apart first. The
    // pointer belongs to the result and dies with it.
    return PQgetisnull(result.get(), row, column) ? nullptr : PQgetvalue(result.get(), row, column);
}

class BarePostgres final : public BareDriver {
public:
    /// The server and the login are those of PGHOST, PGPORT and PGUSER.
    explicit BarePostgres(const QString& database)
        : connection_(PQconnectdb(qUtf8Printable("client_encoding=UTF8 dbname=" + database))) {
        // PQconnectdb hands back an object even when it fails, so the status has to be asked for.
        // `connection_` already owns it and closes it if this throws.
        require(PQstatus(handle()) == CONNECTION_OK);
        // Without JIT no query spends time on compiling. The message level drops notices such as
        // that of DROP TABLE IF EXISTS for a missing table.
        run("SET jit = off; SET client_min_messages = warning");
    }

    std::int64_t read(const std::string& query) override {
        // PQexec returns once the whole result is in memory, so the loop below adds just the look
        // at each value.
        const Result result = run(query);
        const int rows = PQntuples(result.get());
        const int columns = PQnfields(result.get());
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                text_of(result, row, column);
        return rows;
    }

    void copy_for_loading(const std::vector<std::string>& tables, Into into) override {
        // Closes the files of an earlier call, which also deletes them, as they come from tmpfile.
        loads_.clear();
        if (into == Into::LeastChecked)
            run("CREATE SCHEMA IF NOT EXISTS bare");
        for (const std::string& table : tables) {
            const std::string target = into == Into::Tables ? table : copy_of(table);
            if (into == Into::LeastChecked) {
                // An earlier `load_copy` committed its rows into this copy, and they would clash
                // with the same rows on the next load.
                run("DROP TABLE IF EXISTS " + target);
                // Foreign keys are never copied by LIKE.
                run("CREATE TABLE " + target + " (LIKE " + table + " INCLUDING ALL)");
            }
            Load& load = loads_.emplace_back(Load{target, File(std::tmpfile())});
            require(load.rows != nullptr);
            // Reads from the table itself in both modes; `target` matters only to `load_copy`.
            start_copy("COPY " + table + " TO STDOUT (FORMAT binary)", PGRES_COPY_OUT);
            char* line = nullptr;
            // Each call allocates a buffer, which the loop's last clause frees. The size is -1 at
            // the end and -2 on an error; both end the loop, and `finish_copy` tells them apart.
            for (int size; (size = PQgetCopyData(handle(), &line, 0)) > 0; PQfreemem(line))
                require(std::fwrite(line, 1, size, load.rows.get()) == std::size_t(size));
            finish_copy();
        }
    }

    std::int64_t load_copy() override {
        // Chunks of 1 MiB may cut a row in two, since COPY takes its data as a continuous stream.
        std::vector<char> chunk(1 << 20);
        std::int64_t rows = 0;
        run("BEGIN");
        for (const Load& load : loads_) {
            // A stream that was written to must be repositioned before it is read. It also lets
            // the same files be loaded again.
            std::rewind(load.rows.get());
            start_copy("COPY " + load.table + " FROM STDIN (FORMAT binary)", PGRES_COPY_IN);
            for (std::size_t size; (size = std::fread(chunk.data(), 1, chunk.size(), load.rows.get())) > 0;)
                require(PQputCopyData(handle(), chunk.data(), int(size)) == 1);
            // A null message ends the COPY normally; a text would make the server abandon it.
            require(PQputCopyEnd(handle(), nullptr) == 1);
            rows += finish_copy();
        }
        run("COMMIT");
        return rows;
    }

private:
    struct Load {
        std::string table;
        /// As COPY writes them in binary, which the server reads as it holds them, parsing no text.
        File rows;
    };

    /// Then the copy gives or takes its rows.
    void start_copy(const std::string& sql, ExecStatusType started) const {
        // `run` would reject this result, because a COPY that has started is neither a finished
        // command nor a set of rows.
        require(PQresultStatus(Result(PQexec(handle(), sql.c_str())).get()) == started);
    }

    /// The number of rows of the COPY that has just ended.
    std::int64_t finish_copy() const {
        const Result result(PQgetResult(handle()));
        require(PQresultStatus(result.get()) == PGRES_COMMAND_OK);
        const std::int64_t rows = std::atoll(PQcmdTuples(result.get()));
        // libpq takes no new command until PQgetResult has returned null.
        while (Result(PQgetResult(handle())))
            ;
        return rows;
    }

    PGconn* handle() const { return connection_.get(); }

    void require(bool succeeded) const {
        if (!succeeded)
            throw std::runtime_error(PQerrorMessage(handle()));
    }

    Result run(const std::string& sql) const {
        Result result(PQexec(handle(), sql.c_str()));
        // PQexec answers for the last statement of several, or for the one that failed, where it
        // stops.
        require(PQresultStatus(result.get()) == PGRES_COMMAND_OK ||
                PQresultStatus(result.get()) == PGRES_TUPLES_OK);
        return result;
    }

    Connection connection_;
    std::vector<Load> loads_;
};

} // namespace

std::unique_ptr<BareDriver> connect_postgres(const ConnectionSettings& settings) {
    return std::make_unique<BarePostgres>(settings.database);
}

} // namespace riri
