#include "runtime/os/file_systems.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

namespace riri {
namespace {

namespace fs = std::filesystem;

struct Mount {
    std::string device;
    fs::path point;
    std::string type;
    std::string source;
};

/// Mount points in the mount table write a space, a tab, a newline and a backslash as octal escapes.
std::string unescaped(const std::string& text) {
    std::string plain;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '\\' && index + 3 < text.size()) {
            plain += static_cast<char>(std::stoi(text.substr(index + 1, 3), nullptr, 8));
            index += 3;
        } else {
            plain += text[index];
        }
    }
    return plain;
}

/// The mount whose point is the longest one above the path; of two on one point, the later covers the
/// earlier.
std::optional<Mount> mount_holding(const fs::path& path) {
    std::ifstream table("/proc/self/mountinfo");
    std::optional<Mount> best;
    size_t best_length = 0;
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point;
        fields >> id >> parent >> device >> root >> point;
        std::string field;
        while (fields >> field && field != "-") {
        }
        Mount mount{device, unescaped(point), {}, {}};
        fields >> mount.type >> mount.source;
        const auto [ends, _] =
            std::mismatch(mount.point.begin(), mount.point.end(), path.begin(), path.end());
        const size_t length = mount.point.native().size();
        if (ends == mount.point.end() && length >= best_length) {
            best_length = length;
            best = std::move(mount);
        }
    }
    return best;
}

bool is_remote(const std::string& type) {
    static const std::set<std::string> remote{
        "nfs",       "nfs4",       "cifs",  "smb3",           "smbfs",       "ncpfs",
        "afs",       "coda",       "9p",    "ceph",           "lustre",      "gfs2",
        "glusterfs", "fuse.sshfs", "davfs", "fuse.glusterfs", "fuse.rclone", "fuse.s3fs"};
    return remote.contains(type);
}

/// The block device's folder in sysfs, with its partition's disk where it is a partition.
std::optional<fs::path> block_device(const std::string& device) {
    std::error_code failed;
    const fs::path folder = fs::canonical("/sys/dev/block/" + device, failed);
    return failed ? std::nullopt : std::optional(folder);
}

bool reads_one(const fs::path& file) {
    std::ifstream flag(file);
    int value = 0;
    return flag >> value && value == 1;
}

Medium medium_of(const Mount& mount, const struct statvfs& sizes) {
    if (mount.type == "iso9660" || mount.type == "udf")
        return Medium::Optical;
    if (mount.type == "tmpfs" || mount.type == "ramfs")
        return Medium::Memory;
    if (is_remote(mount.type))
        return Medium::Remote;
    if (const std::optional<fs::path> device = block_device(mount.device)) {
        if (device->filename().string().starts_with("sr"))
            return Medium::Optical;
        if (reads_one(*device / "removable") || reads_one(device->parent_path() / "removable"))
            return Medium::Removable;
    }
    return sizes.f_blocks > 0 ? Medium::Fixed : Medium::Unknown;
}

} // namespace

std::optional<FileSystem> file_system_of(const QString& path) {
    if (!path.startsWith('/'))
        return std::nullopt;
    std::error_code failed;
    fs::path existing = fs::path(QFile::encodeName(path).toStdString()).lexically_normal();
    while (!fs::exists(existing, failed) && existing.has_relative_path())
        existing = existing.parent_path();
    existing = fs::canonical(existing, failed);
    struct statvfs sizes {};
    if (failed || statvfs(existing.c_str(), &sizes) != 0)
        return std::nullopt;
    const std::optional<Mount> mount = mount_holding(existing);
    if (!mount)
        return std::nullopt;
    return FileSystem{medium_of(*mount, sizes), sizes.f_fsid,
                      static_cast<std::uint64_t>(sizes.f_bavail) * sizes.f_frsize};
}

} // namespace riri
