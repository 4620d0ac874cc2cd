#pragma once

#include <functional>
#include <vector>

// A box keeps its caller waiting, and an open transaction keeps the other clerks waiting, so a save talks to
// the clerk only before its transaction begins and after it has ended.
namespace riri {

class u_cm_dw;

/// Accepts and checks each of `controls`, then runs `work` as one transaction of `sqlca`, which is committed
/// if that answers true. The `ue_save` of those controls does not check them a second time. `last_check`
/// comes between the two: it may still show boxes, and false from it ends the save.
///
/// When it fails, everything is rolled back and the clerk is then told why: by the first report that was held
/// back, or else by the error in `sqlca`, if there is one. The update flags are the caller's to reset.
/// Called inside another such save, it is a part of that one.
///
///     if (save_in_transaction({&dw_form}, [&] { return dw_form.on_ue_save() == 1; }))
///         dw_form.ResetUpdate();
[[nodiscard]] bool save_in_transaction(const std::vector<u_cm_dw*>& controls,
                                       const std::function<bool()>& work,
                                       const std::function<bool()>& last_check = {});

/// Runs `report` at once if no transaction is open. Otherwise it waits for the end of `save_in_transaction`
/// or, under a plain `TransactionGuard`, of the running script. Only the first of those waiting is shown,
/// as the others follow from it.
void report_after_transaction(std::function<void()> report);

/// Whether the running `save_in_transaction` has checked that control.
bool is_checked_for_save(const u_cm_dw& control);

} // namespace riri
