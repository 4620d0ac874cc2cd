#include "runtime/os/system.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace riri::system {
namespace {

bool set_system_clock(std::int64_t seconds) {
    const timespec moment{static_cast<time_t>(seconds), 0};
    return clock_settime(CLOCK_REALTIME, &moment) == 0;
}

ClockSetter& clock_setter() {
    static ClockSetter setter = set_system_clock;
    return setter;
}

} // namespace

std::uint64_t available_memory() {
    std::ifstream info("/proc/meminfo");
    std::string key;
    std::uint64_t kilobytes = 0;
    std::string unit;
    while (info >> key >> kilobytes >> unit)
        if (key == "MemAvailable:")
            return kilobytes * 1024;
    return 0;
}

QString program_path() {
    std::error_code failed;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? QString() : QString::fromStdString(path.string());
}

QString runtime_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

Lock lock_for_life(const QString& path) {
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return Lock::Failed;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(descriptor);
        return held ? Lock::HeldElsewhere : Lock::Failed;
    }
    // The descriptor stays open on purpose: the lock goes only with the process.
    return Lock::Taken;
}

bool set_clock(const DateTime& local) {
    if (!local.date.isValid() || !local.time.isValid())
        return false;
    std::tm parts{};
    parts.tm_year = local.date.year() - 1900;
    parts.tm_mon = local.date.month() - 1;
    parts.tm_mday = local.date.day();
    parts.tm_hour = local.time.hour();
    parts.tm_min = local.time.minute();
    parts.tm_sec = local.time.second();
    parts.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&parts);
    if (seconds == -1 || parts.tm_hour != local.time.hour() || parts.tm_mday != local.date.day())
        return false;
    return clock_setter()(seconds);
}

ClockSetter replace_clock_setter(ClockSetter setter) {
    return std::exchange(clock_setter(), std::move(setter));
}

} // namespace riri::system
