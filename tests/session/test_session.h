#pragma once

#include "base/session/app_manager.h"
#include "base/shared_data/share_datastore.h"
#include "company/company.h"
#include "driver/clerk.h"

namespace riri {

/// The session that the shell would set up, for tests of the classes below it: a database of the test's own,
/// `sqlca` connected to it, `gu_app_manager` with "admin" logged in, and an empty `gu_share_datastore`.
/// A test program that meets the wait popups or the error window also uses `cm_tools`.
///
///     class Stations : public SessionTest {};                                   // the base rows
///     struct Payroll : SessionTest { Payroll() : SessionTest(sample_company()) {} };
class SessionTest : public testing::Test {
protected:
    explicit SessionTest(const DatabaseTemplate& contents = empty_company());

    /// As another user of `sg_user`, without asking for the password.
    static void log_in(const QString& user_id);
    /// Registers these lookup lists and reads them.
    static void share(const QStringList& data_objects);

    TestDatabase db;

private:
    /// Between the database and the clerk, because windows use the managers until they are gone.
    struct Managers {
        ~Managers();
    } managers_;

protected:
    Clerk clerk;
};

} // namespace riri
