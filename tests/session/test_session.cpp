/*
 * Sets up the global session objects in the order in which they depend on each other: the ini file
 * name, the connected application manager, the shared lookup lists, then the login. A step that
 * fails ends in `give_up`. At the end the lookup lists are released before the manager.
 */
#include "session/test_session.h"

#include "base/connection/connection_file.h"

namespace riri {

SessionTest::SessionTest(const DatabaseTemplate& contents) : db(contents) {
    gs_ini_file_name = db.ini_file();
    gu_app_manager = std::make_unique<u_cm_app_manager>();
    gu_app_manager->is_app_id = "HM";
    gu_app_manager->is_app_version = "1.0.1";
    if (gu_app_manager->uf_connect_database() != 1)
        give_up("The session cannot be opened");
    gu_share_datastore = std::make_unique<u_cm_share_datastore>();
    log_in("admin");
}

SessionTest::Managers::~Managers() {
    gu_share_datastore.reset();
    gu_app_manager.reset();
}

void SessionTest::log_in(const QString& user_id) {
    gu_app_manager->is_user_id = user_id;
    gu_app_manager->uf_set_passwd(gu_app_manager->uf_get_passwd(user_id));
    if (gu_app_manager->uf_set_user_id() != 1)
        give_up(user_id + " cannot log in");
}

void SessionTest::share(const QStringList& data_objects) {
    for (const QString& list : data_objects) {
        gu_share_datastore->uf_add_datastore(list);
        // Only a negative count is a failure; a list without rows passes.
        if (gu_share_datastore->uf_retrieve_count(list) < 0)
            give_up(list + " cannot be read: " + sqlca.SQLErrText);
    }
}

} // namespace riri
