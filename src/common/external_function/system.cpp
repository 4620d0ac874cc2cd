/*
 * Answers questions about disks, the workstation, the running program and the network by asking
 * the runtime layer and turning its results into texts, numbers and nulls. The disk methods that
 * take a path first look up the file system holding it; its medium decides whether the disk counts
 * as available, and that in turn gates the free space. Folder and file name of the program come
 * from one split of the same path. The object keeps no state, but the running check takes a lock
 * for the process and setting the clock acts on the whole system.
 */
#include "common/external_function/u_cm_external_function_new.h"

#include "runtime/os/file_systems.h"
#include "runtime/os/network.h"
#include "runtime/os/system.h"
#include "runtime/os/workstation.h"
#include "runtime/value/gbk.h"

#include <arpa/inet.h>

#include <chrono>

namespace riri {
namespace {

// A null path and a path without a file system both end as nullopt, so the disk methods need only
// one test.
std::optional<FileSystem> file_system_named(const std::optional<QString>& path) {
    return path ? file_system_of(*path) : std::nullopt;
}

/// The program's file, cut at its last "/".
std::optional<std::pair<QString, QString>> program_folder_and_name(const u_cm_external_function_new& self) {
    const QString path = system::program_path();
    if (path.isEmpty())
        return std::nullopt;
    // The position counts GBK bytes from 1, so it is also the number of bytes up to and including
    // the "/": for "/opt/riri/app" it is 10, which leaves "/opt/riri/" and "app". The name is cut
    // by `folder.size()`, not by that position, because QString counts UTF-16 units and a Chinese
    // character takes two GBK bytes.
    const QString folder = gbk::left(path, self.uf_string_rightpos(path, "/", 0, false));
    return std::pair(folder, path.sliced(folder.size()));
}

} // namespace

std::optional<QString>
u_cm_external_function_new::uf_disk_getvolumename(const std::optional<QString>& as_rootpathname) const {
    return file_system_named(as_rootpathname) ? std::optional(QString("")) : std::nullopt;
}

std::optional<QString>
u_cm_external_function_new::uf_disk_getserialnumber(const std::optional<QString>& as_rootpathname) const {
    const std::optional<FileSystem> found = file_system_named(as_rootpathname);
    return found ? std::optional(QString::number(static_cast<std::uint32_t>(found->id))) : std::nullopt;
}

std::optional<QString>
u_cm_external_function_new::uf_disk_gettype(const std::optional<QString>& as_rootpathname) const {
    const std::optional<FileSystem> found = file_system_named(as_rootpathname);
    if (!found)
        return std::nullopt;
    switch (found->medium) {
    case Medium::Fixed:
        return "FIXED";
    case Medium::Removable:
        return "REMOVABLE";
    case Medium::Remote:
        return "REMOTE";
    case Medium::Optical:
        return "CDROM";
    case Medium::Memory:
        return "RAMDISK";
    // An unknown medium gives null although the file system was found, which also makes
    // `uf_disk_isavailable` false and the free space -1.
    case Medium::Unknown:
        break;
    }
    return std::nullopt;
}

bool u_cm_external_function_new::uf_disk_isavailable(const std::optional<QString>& as_rootpathname) const {
    return uf_disk_gettype(as_rootpathname).has_value();
}

float u_cm_external_function_new::uf_disk_getfreespace(const std::optional<QString>& as_rootpathname) const {
    const std::optional<FileSystem> found =
        uf_disk_isavailable(as_rootpathname) ? file_system_named(as_rootpathname) : std::nullopt;
    // A float holds whole numbers exactly only up to 16,777,216, so larger byte counts are
    // rounded; the result suits a comparison or a display, not exact sums.
    return found ? static_cast<float>(found->free_bytes) : -1;
}

QString u_cm_external_function_new::uf_disk_getcdrom() const {
    return "";
}

QString u_cm_external_function_new::uf_disk_getavailable() const {
    return "";
}

std::optional<QString> u_cm_external_function_new::uf_system_getlogonname() const {
    const QString name = workstation::user_name();
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

QString u_cm_external_function_new::uf_system_getcomputername() const {
    return workstation::computer_name();
}

std::uint64_t u_cm_external_function_new::uf_system_getfreememory() const {
    return system::available_memory();
}

bool u_cm_external_function_new::uf_system_setdatetime(
    const std::optional<DateTime>& adt_systemdatetime) const {
    // The null test must stand first, as it keeps the empty optional from being read.
    return adt_systemdatetime && system::set_clock(*adt_systemdatetime);
}

std::optional<QString> u_cm_external_function_new::uf_application_getlocation() const {
    const auto parts = program_folder_and_name(*this);
    return parts ? std::optional(parts->first) : std::nullopt;
}

std::optional<QString> u_cm_external_function_new::uf_application_getfilename() const {
    const auto parts = program_folder_and_name(*this);
    return parts ? std::optional(parts->second) : std::nullopt;
}

bool u_cm_external_function_new::uf_application_isrunning() const {
    const QString folder = system::runtime_folder();
    // Without the test for an empty folder the lock file would be sought in the root, as
    // "/zk_riri". Just `HeldElsewhere` counts as running; any other outcome, a failure too,
    // answers false.
    return !folder.isEmpty() && system::lock_for_life(folder + "/zk_riri") == system::Lock::HeldElsewhere;
}

bool u_cm_external_function_new::uf_network_ping(const std::optional<QString>& as_ipaddr) const {
    if (!as_ipaddr)
        return false;
    // The old conversion, which also takes "127.1" and octal or hexadecimal parts.
    const in_addr_t address = inet_addr(as_ipaddr->toLatin1().constData());
    constexpr std::chrono::milliseconds patience{200};
    return address != INADDR_NONE && network::ping(address, patience) == network::Echo::Replied;
}

QString u_cm_external_function_new::uf_network_getip(const std::optional<QString>& as_host_name) const {
    const std::optional<network::Ipv4> address =
        as_host_name ? network::ipv4_address(*as_host_name) : std::nullopt;
    return address && *address != 0 ? network::dotted(*address) : "Error";
}

} // namespace riri
