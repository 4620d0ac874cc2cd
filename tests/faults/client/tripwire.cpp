/*
 * Passes the process's writes, file removals and packets through watched(), which tells the
 * watchers before each call and, when the call commits, after it too. Outside watch() the calls go
 * straight to the kernel.
 */
#include "faults/client/tripwire.h"

#include <QScopedValueRollback>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace riri::tripwire {
namespace {

const Watchers* watching = nullptr;

long watched(Write write, const auto& call) {
    if (watching)
        watching->before_write(write);
    const long result = call();
    if (watching && write.commits)
        watching->after_commit();
    return result;
}

int sleep_on_lock(sqlite3_vfs*, int microseconds) {
    watching->file_is_locked();
    usleep(microseconds);
    return microseconds;
}

} // namespace

void watch(const Watchers& watchers, const std::function<void()>& work) {
    const QScopedValueRollback watchers_set(watching, &watchers);
    // Replaces the sleep of SQLite's default VFS, where its busy wait ends up; the old function
    // returns even if the work throws.
    const QScopedValueRollback sleep_set(sqlite3_vfs_find(nullptr)->xSleep, &sleep_on_lock);
    work();
}

// These take the place of the C library's functions.
extern "C" {

ssize_t pwrite64(int file, const void* data, size_t size, off64_t offset) {
    return watched({}, [&] { return syscall(SYS_pwrite64, file, data, size, offset); });
}

int unlink(const char* path) noexcept {
    // With a rollback journal, SQLite's transaction lasts once the journal is deleted, not at the
    // last write to the database.
    return static_cast<int>(watched({.commits = std::string_view(path).ends_with("-journal")},
                                    [&] { return syscall(SYS_unlinkat, AT_FDCWD, path, 0); }));
}

ssize_t send(int socket, const void* data, size_t size, int flags) {
    using namespace std::string_view_literals;
    constexpr size_t full_packet = 8192;
    const std::string_view packet(static_cast<const char*>(data), size);
    // The sv literal keeps the zero that ends a query message, which a plain C string would drop
    // from the comparison.
    return watched({.commits = packet.ends_with("COMMIT\0"sv), .is_within_batch = size >= full_packet},
                   [&] { return syscall(SYS_sendto, socket, data, size, flags, nullptr, 0); });
}

} // extern "C"

} // namespace riri::tripwire
