#pragma once

#include "runtime/value/dates.h"

#include <QString>

#include <cstdint>
#include <functional>

/// The machine the program runs on, and the program's own process.
namespace riri::system {

/// The bytes of memory that new work can have without swapping, as the kernel estimates them; 0 when it
/// does not say.
std::uint64_t available_memory();

/// The full path of the running program's file; "" when the system does not tell.
QString program_path();

/// The folder for the user's sockets and locks, which lasts until the user logs out; "" if there is none.
QString runtime_folder();

enum class Lock {
    Taken,
    /// By another process, or by an earlier call of this one.
    HeldElsewhere,
    /// The file could not be opened.
    Failed,
};
/// Creates the file if need be and locks it for as long as the process runs.
[[nodiscard]] Lock lock_for_life(const QString& path);

/// Sets the system clock to that local time, to the second. False without the right, or for a time that
/// the local zone skips.
[[nodiscard]] bool set_clock(const DateTime& local);

/// What `set_clock` hands the time to, in seconds since 1970 UTC. Tests put their own here, so that they
/// never change the clock of the machine; `replace_clock_setter` gives back the one it replaced.
using ClockSetter = std::function<bool(std::int64_t seconds)>;
ClockSetter replace_clock_setter(ClockSetter setter);

} // namespace riri::system
