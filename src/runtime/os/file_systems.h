#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace riri {

/// What a file system lies on.
enum class Medium {
    Fixed,
    Removable,
    Remote,
    Optical,
    /// Memory, such as tmpfs.
    Memory,
    /// One that reports no size, such as proc.
    Unknown,
};

struct FileSystem {
    Medium medium = Medium::Unknown;
    /// The id that `statvfs` gives it.
    std::uint64_t id = 0;
    /// What the user may still write, in bytes.
    std::uint64_t free_bytes = 0;
};

/// The file system that holds a full path; a path that does not exist yet lies on that of its nearest
/// folder that does. Nothing for a relative path or one that cannot be reached.
std::optional<FileSystem> file_system_of(const QString& path);

} // namespace riri
