/*
 * Turns the global `error` into one text and hands it to the log file, the database table and the
 * error window, in that order, before the application ends. The file comes before the database, so
 * that a server out of reach still leaves a record. One moment, taken at the start, dates both
 * records.
 */
#include "base/errors/error_recorder.h"

#include "base/errors/u_cm_external_function.h"
#include "base/session/app_manager.h"
#include "runtime/os/files.h"
#include "runtime/ui/application.h"
#include "runtime/value/gbk.h"

namespace riri {
namespace {

constexpr auto log_file = "SYSTEM.LOG";
constexpr auto error_window = "w_cm_error";
constexpr int rule_length = 62;

// Reads the global `error` as it stands at the call. The lines are joined by CR LF, with none
// after the last.
QString error_report(const DateTime& moment) {
    return QStringList{Value(moment).text() + "   An application error occured:",
                       QString(rule_length, u'-'),
                       "  Window ：" + error.WindowMenu,
                       "  Object ：" + error.Object,
                       "   Event ：" + error.ObjectEvent,
                       "    Line ：" + QString::number(error.Line),
                       "  Script ：" + error.Text}
        .join("\r\n");
}

// Gives up at the first step that fails: connecting, drawing a number or inserting.
bool store_report(const QString& report, const DateTime& moment, const u_cm_app_manager& session) {
    Transaction own;
    // `sqlca` is disconnected by now, so only its settings serve here, for a connection that
    // shares nothing with the broken work.
    if (!own.connect(sqlca.settings()))
        return false;
    const auto number = own.SC_GET_SEQ_NUM("sc_error_seq");
    // Without a sequence number the insert is not tried.
    return number && own.execute(R"(
        INSERT INTO sc_error (ner_sequence, ter_date, ser_app_id, ser_user_id, ser_user_name, ser_unit_id,
                              ser_unit_name, ser_pc_user, ser_pc_comp, ser_mess)
        VALUES (:number, :moment, :app_id, :user_id, :user_name, :unit_id, :unit_name, :pc_user, :pc, :report))",
                                 {{"number", *number},
                                  {"moment", moment},
                                  {"app_id", session.is_app_id},
                                  {"user_id", session.is_user_id},
                                  {"user_name", session.is_user_name},
                                  {"unit_id", session.is_unit_id},
                                  {"unit_name", session.is_unit_name},
                                  {"pc_user", u_cm_external_function::uf_get_user_name()},
                                  {"pc", u_cm_external_function::uf_get_computer_name()},
                                  {"report", report}});
}

} // namespace

void gf_cm_record_error() {
    // What the broken script left half done must neither be stored nor keep other clerks waiting.
    sqlca.disconnect();

    // There is nowhere left to report a failure of either record.
    const DateTime moment = DateTime::now();
    const QString report = error_report(moment);
    // The two line breaks end the report and leave an empty line before the next one in the file.
    std::ignore = append_to_file(log_file, gbk::encode(report + "\r\n\r\n"));
    // An error may come before there is a session; then the log file alone gets the report, since
    // the row needs the session's user and unit.
    if (gu_app_manager && gu_app_manager->ib_log_enabled)
        store_report(report, moment, *gu_app_manager);

    // Opened after both records, so that neither waits for the clerk.
    OpenWithParm(error_window, report);
    Halt();
}

} // namespace riri
