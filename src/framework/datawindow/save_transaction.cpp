/*
 * Runs a save in three steps, checks, transaction and report, and holds back messages raised while
 * the transaction is open. The running saves form a chain through `running_save`, which shows
 * nested code what is already checked and where to leave its report.
 */
#include "framework/datawindow/save_transaction.h"

#include "base/messages/messages.h"
#include "framework/datawindow/u_cm_dw.h"

#include <QScopedValueRollback>

namespace riri {
namespace {

using Report = std::function<void()>;

struct RunningSave {
    const std::vector<u_cm_dw*>& checked;
    const RunningSave* outer;
    Report report;
};
RunningSave* running_save = nullptr;

void post_report(Report report) {
    static Object messenger;
    static std::weak_ptr<Report> waiting;
    // The posted call owns the report, so an unexpired pointer means that one is still due, and
    // later ones are dropped.
    if (!waiting.expired())
        return;
    auto held = std::make_shared<Report>(std::move(report));
    waiting = held;
    messenger.Post([held] {
        // Cleared before the report runs, so that another can be posted while its box is open.
        waiting.reset();
        (*held)();
    });
}

bool run_and_commit(RunningSave& save, const std::function<bool()>& work) {
    // Declared before the guard and therefore restored after the transaction has ended, on every
    // way out.
    const QScopedValueRollback running(running_save, &save);
    TransactionGuard transaction(sqlca);
    if (work() && transaction.commit())
        return true;
    // The error is copied before the guard's destructor runs. A report already held takes
    // precedence.
    if (!save.report && sqlca.SQLCode == Transaction::failed)
        save.report = [kind = sqlca.error, text = sqlca.SQLErrText] { show_database_error(kind, text); };
    return false;
}

} // namespace

bool save_in_transaction(const std::vector<u_cm_dw*>& controls, const std::function<bool()>& work,
                         const std::function<bool()>& last_check) {
    for (u_cm_dw* control : controls)
        if (!is_checked_for_save(*control) && !control->accept_and_check())
            return false;
    if (last_check && !last_check())
        return false;

    RunningSave save{controls, running_save, {}};
    const bool committed = run_and_commit(save, work);
    // `running_save` is the outer save again here, so a nested save hands its report outwards.
    if (save.report)
        report_after_transaction(std::move(save.report));
    return committed;
}

void report_after_transaction(std::function<void()> report) {
    if (running_save) {
        if (!running_save->report)
            running_save->report = std::move(report);
    } else if (sqlca.in_transaction()) {
        post_report(std::move(report));
    } else {
        report();
    }
}

bool is_checked_for_save(const u_cm_dw& control) {
    for (const RunningSave* save = running_save; save; save = save->outer)
        if (std::ranges::count(save->checked, &control) > 0)
            return true;
    return false;
}

} // namespace riri
