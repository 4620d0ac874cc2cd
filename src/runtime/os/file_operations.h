#pragma once

#include "runtime/value/dates.h"

#include <QString>

#include <filesystem>
#include <optional>

/// Single files moved, copied, renamed and deleted so that a failure halfway leaves every file as it was,
/// and the times that the file system keeps of a file. A path is parted by "/" alone.
namespace riri {

/// The path as the file system spells it, and back.
std::filesystem::path native_path(const QString& text);
QString path_text(const std::filesystem::path& path);

/// Whether a file already bearing the target's name may give way to the new one.
enum class Replace { Never, Existing };

/// The two paths name one file: the same file where both exist, else the same path once "." and ".." are
/// resolved (so a path through a folder that is not there still counts as the file it spells).
[[nodiscard]] bool same_file(const QString& one, const QString& other);

/// Something, perhaps a link that leads nowhere, bears this name.
[[nodiscard]] bool name_taken(const QString& path);

/// A plain file that this process can open for reading now.
[[nodiscard]] bool can_read_file(const QString& path);

/// Gives the file the name `to`, in another folder or on another file system, where it is copied and the
/// source then removed. With `Replace::Never` a file of that name stays, even one made a moment ago, and the
/// move fails.
[[nodiscard]] bool move_file(const QString& from, const QString& to, Replace replace);

/// A copy with the source's permissions and modification time. It is written beside `to` and then takes its
/// name, so that a failure leaves any file called `to` as it was.
[[nodiscard]] bool copy_file(const QString& from, const QString& to, Replace replace);

/// One file, never a folder.
[[nodiscard]] bool delete_file(const QString& path);

/// One empty folder, never a file.
[[nodiscard]] bool remove_folder(const QString& path);

enum class FileTime { Modified, Created, Accessed };

/// In local time, to the second; nothing where the file system does not record it or the path cannot be read.
std::optional<DateTime> file_time(const QString& path, FileTime which);

} // namespace riri
