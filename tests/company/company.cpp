#include "company/company.h"

namespace riri {
namespace {

DatabaseTemplate set_up_with(const QString& name, const QString& variant, const SetupOptions& options) {
    return {name, RIRI_SETUP_DIGEST + variant.toUtf8(),
            [options](Transaction& database) { return bool(create_database(database, options)); }};
}

} // namespace

DatabaseTemplate empty_company() {
    return set_up_with("empty", "", {});
}

DatabaseTemplate sample_company(const SampleOptions& options) {
    const auto& [today, employees, months] = options;
    const QString variant = QString("%1 %2 %3").arg(today.toString(Qt::ISODate)).arg(employees).arg(months);
    return set_up_with("sample", variant, {.sample = options});
}

} // namespace riri
