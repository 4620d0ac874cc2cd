/*
 * Runs the application against a test's own database. The constructor makes that database's folder
 * current, SetUp starts the clerk and logs the user in, and destruction puts the former folder
 * back. The other helpers drive the running program through the clerk, while add_user writes
 * straight to the database.
 */
#include "app/app_test.h"

#include "app/login.h"
#include "base/connection/connection_file.h"

#include <QDir>

namespace riri {

AppTest::WorkingFolder::WorkingFolder(const QString& folder) : previous(QDir::currentPath()) {
    QDir::setCurrent(folder);
}

AppTest::WorkingFolder::~WorkingFolder() {
    QDir::setCurrent(previous);
}

AppTest::AppTest(const DatabaseTemplate& contents, QString user_id)
    : db(contents), working_folder_(db.folder()), user_id_(std::move(user_id)) {
    // The bare file name is enough, since working_folder_ has already changed to the database's
    // folder.
    gs_ini_file_name = QFileInfo(db.ini_file()).fileName();
}

void AppTest::SetUp() {
    // Qt treats null and empty strings as equal, so an empty user id skips the start too.
    if (user_id_ == nobody)
        return;
    clerk.start();
    log_in(user_id_);
}

void AppTest::log_in(const QString& user_id) {
    riri::log_in(clerk, user_id);
}

void AppTest::log_in_again(const QString& user_id) {
    clerk.choose("系统", "重新登录");
    log_in(user_id);
}

void AppTest::refresh_shared_lists() {
    clerk.post("ue_cm_refresh_share_data");
}

Screen AppTest::open_hidden(const QString& frame_event) {
    return clerk.post(frame_event).active_sheet();
}

void AppTest::add_user(const QString& user_id, const Rights& rights, const QString& unit_name) {
    const Value unit = unit_name.isEmpty() ? db.value("SELECT sdept_id FROM sg_user WHERE suser_id = 'admin'")
                                           : db.value("SELECT row_id FROM cd_org_unit WHERE name = :name",
                                                      {{"name", unit_name}});
    db.execute("INSERT INTO sg_user (suser_id, suser_name, sdept_id) VALUES (:id, :name, :unit)",
               {{"id", user_id}, {"name", user_id}, {"unit", unit}});

    const QStringList all_rights{"use", "entry", "retrieve", "update", "delete", "print", "audit", "other"};
    for (const auto& [entry, granted] : rights) {
        QStringList flags;
        for (const QString& right : all_rights)
            flags << (granted.split(' ').contains(right) ? "'Y'" : "'N'");
        // Catches a misspelt or repeated right: "use prnt" yields one 'Y' for two words.
        if (flags.count("'Y'") != granted.split(' ', Qt::SkipEmptyParts).size())
            give_up(granted + " is not among " + all_rights.join(' '));
        const Value module =
            db.value("SELECT smodule_id FROM sg_module WHERE smodule_object = :entry", {{"entry", entry}});
        // The text prefixes the first right and the separator the others: spriv_use, spriv_entry
        // and so on, in the order of the flags.
        db.execute(
            QString(
                "INSERT INTO sg_user_privilege (suser_id, smodule_id, spriv_%1) VALUES (:id, :module, %2)")
                .arg(all_rights.join(", spriv_"), flags.join(", ")),
            {{"id", user_id}, {"module", module}});
    }
}

} // namespace riri
