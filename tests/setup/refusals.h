#pragma once

#include "company/company.h"

#include <libpq-fe.h>

namespace riri {

/// A company whose database is asked to take changes that it may refuse, as the program sends them or as any
/// client could.
class Refusals : public testing::Test {
protected:
    /// A COPY takes the rows on the lines after it, as a bulk save sends them, on a connection of its own.
    /// What the database said of a refusal is left in `told`.
    SqlError outcome(const QString& sql) {
        if (sql.startsWith("COPY"))
            return copied(sql.section('\n', 0, 0), sql.section('\n', 1) + '\n');
        if (db.connection().execute_script(sql))
            return SqlError::None;
        told = db.connection().SQLErrText;
        return db.connection().error;
    }

    QString told;
    TestDatabase db{empty_company()};

private:
    SqlError copied(const QString& copy, const QString& rows) {
        const std::unique_ptr<PGconn, decltype(&PQfinish)> server(
            PQconnectdb(qUtf8Printable("dbname=" + db.settings().database)), PQfinish);
        const std::unique_ptr<PGresult, decltype(&PQclear)> started(
            PQexec(server.get(), qUtf8Printable(copy)), PQclear);
        EXPECT_EQ(PQresultStatus(started.get()), PGRES_COPY_IN) << PQerrorMessage(server.get());
        const QByteArray data = rows.toUtf8();
        EXPECT_EQ(PQputCopyData(server.get(), data.data(), int(data.size())), 1);
        EXPECT_EQ(PQputCopyEnd(server.get(), nullptr), 1);
        const std::unique_ptr<PGresult, decltype(&PQclear)> ended(PQgetResult(server.get()), PQclear);
        if (PQresultStatus(ended.get()) == PGRES_COMMAND_OK)
            return SqlError::None;
        told = QString::fromUtf8(PQresultErrorField(ended.get(), PG_DIAG_MESSAGE_PRIMARY));
        return QByteArray(PQresultErrorField(ended.get(), PG_DIAG_SQLSTATE)) == "23503" ? SqlError::ForeignKey
                                                                                        : SqlError::Other;
    }
};

/// Run "r" lists 李 alone and pays him a wage; 王 is in no run, and no amount names the item "tax".
class OneRun : public Refusals {
protected:
    OneRun() {
        db.execute(R"(
            INSERT INTO hr_emp (row_id, emp_num) VALUES ('li', '1'), ('wang', '2');
            INSERT INTO cd_payroll_item (row_id, item_cd) VALUES ('wage', 'P1'), ('tax', 'P2');
            INSERT INTO hr_org_payroll (row_id) VALUES ('r');
            INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id) VALUES ('1', 'r', 'li');
            INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
            VALUES ('1', 'r', 'li', 'wage', 1000.25))");
    }
};

} // namespace riri
