#pragma once

#include "company/company.h"
#include "faults/saving/client.h"

namespace riri {

inline const QString machine_shop = "青禾集团 > 一厂 > 机加工车间";
inline const QString assembly_shop = "青禾集团 > 一厂 > 装配车间";
inline const QString saved = "保存成功";

inline bool on_sqlite() {
    return TestDatabase::dbms() == Dbms::SQLite;
}

/// The sample company's database, and what clients have stored in it.
class Office : public TestDatabase {
public:
    Office() : TestDatabase(sample_company()) {}

    /// What is stored of each run of March, in the order of their ids: its state, employees and amounts.
    /// Rows without a header count as a run.
    QList<QStringList> runs();
    /// How many clients' connections to PostgreSQL meet a condition on pg_stat_activity.
    std::int64_t connections(const QString& condition = "true");
};

} // namespace riri
