#include "runtime/db/postgres_link.h"

#include <utility>

namespace riri::db::postgres {
namespace {

// Compiling a statement to machine code takes longer than any of ours runs. The database's checks of what the
// rows of a run name are written for read committed, where each statement sees what other clerks have
// committed, and refuse at a higher level what they cannot see. So whatever level the server, the database,
// the role or dbparm would give a session, each statement outside a transaction works at read committed, and
// each transaction says so when it begins.
constexpr auto connection_setup = R"(
    SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL READ COMMITTED;
    SET DateStyle = 'ISO, YMD';
    SET bytea_output = hex;
    SET standard_conforming_strings = on;
    SET jit = off;
    SET lock_timeout = %1;
    SELECT set_config('search_path', current_setting('search_path') || ', pg_catalog', false))";

} // namespace

std::shared_ptr<Link> Link::connect(const ConnectionSettings& settings, Status& status) {
    // libpq's own complaint would quote the options, and a password may be among them.
    const QByteArray options = settings.parameters.trimmed().toUtf8();
    PQconninfoOption* parsed = PQconninfoParse(options.constData(), nullptr);
    if (!parsed) {
        status = Status::failure("数据库连接参数 dbparm 的格式不正确。");
        return nullptr;
    }
    PQconninfoFree(parsed);

    const bool has_port = settings.server.count(u':') == 1;
    // The first "dbname" is read as options; later keys replace earlier ones unless they are empty.
    const std::pair<const char*, QByteArray> pairs[] = {
        {"connect_timeout", "10"},
        {"keepalives_idle", "60"},
        {"fallback_application_name", "riri"},
        {"dbname", options},
        {"dbname", settings.database.toUtf8()},
        {"host", (has_port ? settings.server.section(u':', 0, 0) : settings.server).toUtf8()},
        {"port", (has_port ? settings.server.section(u':', 1) : QString()).toUtf8()},
        {"user", settings.login.toUtf8()},
        {"password", settings.password.toUtf8()},
        {"client_encoding", "UTF8"},
    };
    std::vector<const char*> keys, values;
    for (const auto& [key, value] : pairs) {
        keys.push_back(key);
        values.push_back(value.constData());
    }
    keys.push_back(nullptr);
    auto link = std::make_shared<Link>(PQconnectdbParams(keys.data(), values.data(), !options.isEmpty()));
    if (!link->is_open()) {
        status = link->failure();
        return link;
    }
    PQsetNoticeProcessor(
        link->handle(), [](void*, const char*) {}, nullptr);
    status = link->run(QString(connection_setup).arg(longest_wait.count()).toUtf8());
    return link;
}

} // namespace riri::db::postgres
