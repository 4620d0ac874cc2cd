#pragma once

#include "app/app_test.h"

namespace riri {

/// Brings a window up, for "admin" in the sample company.
using Opening = void (*)(Clerk& clerk, TestDatabase& db);

/// By the window's name. A registered window that has none is simply opened.
std::map<QString, Opening>& openings();

template <class Parameter>
void open_with(Clerk& clerk, const QString& window, Parameter parameter) {
    clerk.run([=] { OpenWithParm(window, parameter); });
}

/// Through its opening, or simply opened when it has none.
inline void open_window(Clerk& clerk, TestDatabase& db, const QString& window) {
    if (openings().contains(window))
        openings().at(window)(clerk, db);
    else
        open_with(clerk, window, QString());
}

/// For a window that needs a parameter or an opener, or is not registered. Each library has its file in
/// openings/:
///
///     OPENING(w_cm_waiting) {
///         open_with(clerk, "w_cm_waiting", "正在计算...");
///     }
#define OPENING(window)                                                                                      \
    static void open_##window(Clerk&, TestDatabase&);                                                        \
    static const bool window##_has_opening = openings().emplace(#window, open_##window).second;              \
    static void open_##window([[maybe_unused]] Clerk& clerk, [[maybe_unused]] TestDatabase& db)

} // namespace riri
