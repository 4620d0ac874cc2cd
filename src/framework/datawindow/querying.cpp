// The condition query: counting before fetching, and a retrieve that shows its progress.

#include "base/datawindow/add_where.h"
#include "base/messages/messages.h"
#include "base/messages/wait_message.h"
#include "framework/datawindow/retrieve_progress.h"
#include "framework/datawindow/u_cm_dw.h"
#include "runtime/datawindow/definition.h"
#include "runtime/ui/application.h"
#include "runtime/ui/window.h"

namespace riri {
namespace {

// What `retrieverow` answers.
constexpr int go_on = 0;
constexpr int stop = 1;

/// Often enough for Cancel to feel immediate, and seldom enough for the painting not to slow the retrieve.
constexpr std::chrono::milliseconds time_between_pauses{50};

SqlArguments last_arguments(const DataStore& data) {
    const std::vector<Value>& values = data.retrieval_arguments();
    SqlArguments bound;
    for (const dw::Argument& argument : data.definition().arguments)
        bound.push_back({argument.name, bound.size() < values.size() ? values[bound.size()] : Value()});
    return bound;
}

/// The rows that the SELECT yields; nothing, after a message, if there are none or the database refuses.
std::optional<Row> count_rows(const DataStore& data) {
    Transaction& database = data.transaction();
    gf_cm_openmessage("系统正在分析查询条件，请稍候……");
    const Lookup count = database.look_up("SELECT count(*) FROM (" + data.GetSQLSelect() + "\n) counted",
                                          last_arguments(data));
    gf_cm_closemessage();

    if (count.value > 0)
        return static_cast<Row>(count.value.integer());
    if (count.failed())
        show_database_error(database);
    else
        show_notice("对不起，无满足条件的记录!");
    return std::nullopt;
}

} // namespace

void u_cm_dw::uf_query() {
    message.text = dialog_cancelled;
    OpenWithParm("w_cm_query", this);
    if (message.text == dialog_cancelled)
        return;
    SetSQLSelect(message.text);
    if (uf_prequery() == 0)
        return;
    Retrieve();
    Post([this] { SetFocus(); });
}

Row u_cm_dw::uf_prequery() {
    const auto count = count_rows(*this);
    const bool agreed =
        count && confirm(notice_title, QString("共有%1条记录满足条件，是否继续查询？").arg(*count));
    il_querycount = agreed ? *count : 0;
    return il_querycount;
}

void u_cm_dw::ue_query() {
    uf_prequery();
}

void u_cm_dw::uf_addwhere(const QString& condition, bool from_designed, bool keep) {
    const QString base = from_designed ? is_sqlselect : GetSQLSelect();
    MessageBox(from_designed ? "is_sqlselect" : "GetSqlSelect", base);
    SetSQLSelect(gf_cm_addwhere(base, condition));
    if (keep)
        is_sqlselect = GetSQLSelect();
}

int u_cm_dw::retrievestart() {
    // The clerk's input must not get into the middle of a transaction.
    if (il_querycount > 0 && !transaction().in_transaction())
        progress_ = Progress{OpenWithParm("w_cm_queryprogress", il_querycount), {}};
    return go_on;
}

int u_cm_dw::retrieverow(Row row) {
    if (!progress_)
        return go_on;
    // A copy, because the pause may close the sheet or start another retrieve.
    const Ref<Window> window = progress_->window;
    auto* progress = dynamic_cast<RetrieveProgress*>(window.get());
    if (!progress)
        return stop;
    progress->wf_setstatus(QString::number(row));
    if (const auto now = std::chrono::steady_clock::now(); now >= progress_->next_pause) {
        progress_->next_pause = now + time_between_pauses;
        Yield();
    }
    return window && !progress->ib_cancel ? go_on : stop;
}

void u_cm_dw::retrieveend(Row) {
    close_progress();
}

void u_cm_dw::close_progress() {
    if (const auto ended = std::exchange(progress_, {}); ended && ended->window)
        ended->window->Close();
}

} // namespace riri
