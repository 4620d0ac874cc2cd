#include "runtime/os/file_operations.h"

#include <QDateTime>
#include <QFile>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace riri {

namespace {

// Opened without blocking, so that a pipe without a writer cannot hold the caller up; it is no plain file and
// is refused.
constexpr int read_only = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0)
            ::close(number_);
    }

    int number() const { return number_; }
    bool is_open() const { return number_ >= 0; }
    /// A write can fail as late as the close, on a file system over the network.
    [[nodiscard]] bool close() { return ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

bool write_all(int file, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(file, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool copy_bytes(int from, int to) {
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return read == 0;
        if (!write_all(to, buffer.data(), static_cast<std::size_t>(read)))
            return false;
    }
}

/// Leaves errno as the failure set it, so that the caller can tell another file system.
bool rename_without_replacing(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // Where the file system cannot rename without replacing, a second name, which an existing file refuses,
    // does the same.
    if (::link(from, to) != 0)
        return false;
    if (::unlink(from) == 0)
        return true;
    const int cause = errno;
    ::unlink(to);
    errno = cause;
    return false;
}

bool put_in_place(const char* from, const char* to, Replace replace) {
    return replace == Replace::Existing ? ::rename(from, to) == 0 : rename_without_replacing(from, to);
}

/// Tested before a copy across file systems replaces anything, since the source goes only after that.
bool may_remove(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace

std::filesystem::path native_path(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

QString path_text(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

bool same_file(const QString& one, const QString& other) {
    const std::filesystem::path first = native_path(one);
    const std::filesystem::path second = native_path(other);
    std::error_code failed;
    if (std::filesystem::exists(first, failed) && std::filesystem::exists(second, failed))
        return std::filesystem::equivalent(first, second, failed);
    const auto normal = [&](const std::filesystem::path& path) {
        return std::filesystem::absolute(path, failed).lexically_normal();
    };
    return normal(first) == normal(second);
}

bool name_taken(const QString& path) {
    struct stat status {};
    return ::lstat(native_path(path).c_str(), &status) == 0;
}

bool can_read_file(const QString& path) {
    const Descriptor file(::open(native_path(path).c_str(), read_only));
    struct stat status {};
    return file.is_open() && ::fstat(file.number(), &status) == 0 && S_ISREG(status.st_mode);
}

bool move_file(const QString& from, const QString& to, Replace replace) {
    const std::filesystem::path source = native_path(from);
    const std::filesystem::path target = native_path(to);
    if (put_in_place(source.c_str(), target.c_str(), replace))
        return true;
    if (errno != EXDEV || !may_remove(source) || !copy_file(from, to, replace))
        return false;
    if (::unlink(source.c_str()) == 0)
        return true;
    // The copy is ours alone only when it replaced nothing.
    if (replace == Replace::Never)
        ::unlink(target.c_str());
    return false;
}

bool copy_file(const QString& from, const QString& to, Replace replace) {
    const Descriptor source(::open(native_path(from).c_str(), read_only));
    struct stat status {};
    if (!source.is_open() || ::fstat(source.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;

    const std::filesystem::path target = native_path(to);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::string draft = folder / ".riri-copy-XXXXXX";
    Descriptor copy(::mkostemp(draft.data(), O_CLOEXEC));
    if (!copy.is_open())
        return false;
    const std::array times{status.st_atim, status.st_mtim};
    const bool written = copy_bytes(source.number(), copy.number()) &&
                         ::fchmod(copy.number(), status.st_mode & 0777) == 0 &&
                         ::futimens(copy.number(), times.data()) == 0 && ::fsync(copy.number()) == 0;
    if (copy.close() && written && put_in_place(draft.c_str(), target.c_str(), replace))
        return true;
    ::unlink(draft.c_str());
    return false;
}

bool delete_file(const QString& path) {
    return ::unlink(native_path(path).c_str()) == 0;
}

bool remove_folder(const QString& path) {
    return ::rmdir(native_path(path).c_str()) == 0;
}

std::optional<DateTime> file_time(const QString& path, FileTime which) {
    struct statx status {};
    if (::statx(AT_FDCWD, native_path(path).c_str(), 0, STATX_MTIME | STATX_BTIME | STATX_ATIME, &status) !=
        0)
        return std::nullopt;
    const auto [recorded, stamp] = which == FileTime::Modified  ? std::pair(STATX_MTIME, status.stx_mtime)
                                   : which == FileTime::Created ? std::pair(STATX_BTIME, status.stx_btime)
                                                                : std::pair(STATX_ATIME, status.stx_atime);
    if (!(status.stx_mask & recorded))
        return std::nullopt;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(stamp.tv_sec);
    return DateTime{local.date(), local.time()};
}

} // namespace riri
