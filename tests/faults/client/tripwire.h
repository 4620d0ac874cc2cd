#pragma once

#include <functional>

/// Watches what this process writes to its database: each write to SQLite's file or journal, and each packet
/// for PostgreSQL. Nothing else changes what others find there, so the gaps between these writes are all the
/// moments at which a save can be cut short.
namespace riri::tripwire {

struct Write {
    /// It is the one that makes a transaction last.
    bool commits = false;
    /// It is a full packet, so that the statements of a batch are still on their way.
    bool is_within_batch = false;
};

struct Watchers {
    std::function<void(Write)> before_write;
    std::function<void()> after_commit;
    /// SQLite has found its file locked and will try again.
    std::function<void()> file_is_locked;
};

/// Calls `watchers` while `work` runs.
void watch(const Watchers& watchers, const std::function<void()>& work);

} // namespace riri::tripwire
