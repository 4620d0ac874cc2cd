#pragma once

#include "runtime/value/value.h"

#include <QString>

namespace riri {

class Window;

/// The operating system's services that the modules call now and then: text searches in GBK byte
/// positions, files and folders, disks, the workstation, the program itself, the network, the paper of
/// the application's printing, window placement, the theme's colours and sound. It keeps nothing between
/// calls; a module makes one where it needs a service and drops it after.
class u_cm_external_function_new {
public:
    // Texts, windows, colours and sound.

    /// Where the last `as_string2` in `as_string1` begins that begins at or before byte `al_start` (0, or
    /// one beyond the end: the whole text), and with `ab_overendpos` false also ends there. Positions count
    /// GBK bytes from 1, and only whole characters match. 0 when there is none, for an empty search text, a
    /// negative start and a null text, search text or start.
    std::int32_t uf_string_rightpos(const std::optional<QString>& as_string1,
                                    const std::optional<QString>& as_string2,
                                    std::optional<std::int32_t> al_start,
                                    std::optional<bool> ab_overendpos) const;
    /// Each `as_string2` replaced by `as_string3`, from the left, without searching what was put in. The
    /// text unchanged when the search text is null, empty or absent; null for a null text, and for a null
    /// replacement of a text that occurs.
    std::optional<QString> uf_string_replaceall(const std::optional<QString>& as_string1,
                                                const std::optional<QString>& as_string2,
                                                const std::optional<QString>& as_string3) const;
    /// Moves the window to the middle of the whole screen, taskbar and parent left out of account.
    void uf_window_center(Window& aw_window) const;
    /// The theme's colour of the part of the screen with that number (0 to 30: 5 a window, 8 its text, 13 a
    /// selection, 15 a button's face ...) as a colour number; 0 for another.
    std::uint32_t uf_system_getsyscolor(std::int16_t ai_index) const;
    /// Plays a WAV file: bit 1 of `ai_option` in the background, and with bit 8 as well over and over until
    /// the next call; without bit 1 it returns when the sound has ended. Other bits change nothing. A null
    /// or empty name stops what plays. -1 where there is no audio output or the file cannot be played.
    std::int16_t uf_playsound(const std::optional<QString>& as_filename, std::int16_t ai_option) const;

    // The paper of the application's printing.

    /// Width and height in tenths of a millimetre, 1 upright or 2 landscape, for whatever asks for no paper
    /// of its own. FALSE, and nothing changes, for a side outside 10-5000 mm or another orientation.
    bool uf_printer_setpapersize(std::uint16_t ai_width, std::uint16_t ai_height,
                                 std::uint16_t ai_orient) const;

    // Files and folders.
    // A path is parted by "/" alone, so a backslash is part of a name, and a full path begins with "/".

    /// "R" when no one may write to it and "D" for a folder, in that order; "" for a plain writable file and
    /// null for a path that cannot be read. The file system keeps no hidden, system or archive marks.
    std::optional<QString> uf_file_getattributes(const QString& as_filename) const;
    /// Applies the codes "R+" (no one may write) and then "R-" (the owner may), wherever they stand in the
    /// text and in either case; "H", "S" and "A" codes change nothing. FALSE for a path that cannot be read.
    [[nodiscard]] bool uf_file_setattributes(const QString& as_filename,
                                             const QString& as_fileattributes) const;
    /// One folder, in a parent that exists.
    [[nodiscard]] bool uf_directory_create(const QString& as_pathname) const;
    /// Without a "/" at the end.
    std::optional<QString> uf_directory_getcurrent() const;
    /// A full path to a plain file that can be opened for reading now.
    [[nodiscard]] bool uf_file_isavailable(const QString& as_filename) const;
    /// Moves a file that `uf_file_isavailable` finds. A relative target is read from the source's folder, and
    /// a folder as the target receives the file under its own name. Never onto the source itself, under any
    /// spelling. In safe mode an existing target refuses the move; else the move itself replaces it, so that
    /// a failure leaves both files and their flags, and the moved file may then be written by its owner.
    [[nodiscard]] bool uf_file_move(const QString& as_existingfilename, const QString& as_newfilename,
                                    bool ab_securitymode) const;
    /// In safe mode.
    [[nodiscard]] bool uf_file_move(const QString& as_existingfilename, const QString& as_newfilename) const;
    /// Copies a file that `uf_file_isavailable` finds, with its permissions, to a target read as given. Never
    /// onto the source itself. In safe mode an existing target refuses the copy; else the finished copy
    /// replaces it.
    [[nodiscard]] bool uf_file_copy(const QString& as_existingfilename, const QString& as_newfilename,
                                    bool ab_securitymode) const;
    /// In safe mode.
    [[nodiscard]] bool uf_file_copy(const QString& as_existingfilename, const QString& as_newfilename) const;
    /// One empty folder.
    [[nodiscard]] bool uf_directory_remove(const QString& as_pathname) const;
    /// One file, never a folder. Safe mode keeps a file that no one may write.
    [[nodiscard]] bool uf_file_delete(const QString& as_filename, bool ab_securitymode) const;
    /// In safe mode.
    [[nodiscard]] bool uf_file_delete(const QString& as_filename) const;
    /// A new name in the file's own folder, which a relative name is read from; never one that exists.
    [[nodiscard]] bool uf_file_rename(const QString& as_oldfilename, const QString& as_newfilename) const;
    [[nodiscard]] bool uf_directory_isavailable(const QString& as_pathname) const;
    /// Mode 0 the last change, 1 the creation, 2 the last access, in local time; null for another mode, and
    /// where the file system does not record that time.
    std::optional<DateTime> uf_file_getdatetime(const QString& as_filename, std::uint16_t ai_mode) const;
    /// With a "/" at the end.
    std::optional<QString> uf_directory_gettemp() const;
    /// Null: there are no such folders here.
    std::optional<QString> uf_directory_getwindows() const;
    std::optional<QString> uf_directory_getsystem() const;

    // Disks, the workstation, the program and the network.
    //
    // A disk is named by a full path, and each answer is for the file system that holds it; there are no
    // drive letters, so any other text, "D:" too, names none.

    /// "" for a file system, which has no label here; null for none.
    std::optional<QString> uf_disk_getvolumename(const std::optional<QString>& as_rootpathname) const;
    /// The low 32 bits of the file system's id, in decimal; null for none.
    std::optional<QString> uf_disk_getserialnumber(const std::optional<QString>& as_rootpathname) const;
    /// "FIXED", "REMOVABLE", "REMOTE", "CDROM" or "RAMDISK"; null for none, and for one that reports no
    /// size.
    std::optional<QString> uf_disk_gettype(const std::optional<QString>& as_rootpathname) const;
    /// Whether the file system has a type.
    bool uf_disk_isavailable(const std::optional<QString>& as_rootpathname) const;
    /// The bytes that the user may still write, in single precision; -1 for none.
    float uf_disk_getfreespace(const std::optional<QString>& as_rootpathname) const;
    /// The letters of the drives of a kind: always "", as there are none.
    QString uf_disk_getcdrom() const;
    QString uf_disk_getavailable() const;

    /// Null when the system does not tell.
    std::optional<QString> uf_system_getlogonname() const;
    /// "" when the system does not tell.
    QString uf_system_getcomputername() const;
    /// The memory that new work can have without swapping, in bytes.
    std::uint64_t uf_system_getfreememory() const;
    /// Sets the system clock to that local time, to the second. False without the right, and for null.
    bool uf_system_setdatetime(const std::optional<DateTime>& adt_systemdatetime) const;

    /// The folder of the program's file, with its trailing "/"; null when the system does not tell.
    std::optional<QString> uf_application_getlocation() const;
    /// The name of the program's file; null when the system does not tell.
    std::optional<QString> uf_application_getfilename() const;
    /// Whether another process of the application, or an earlier call in this one, has claimed to run. The
    /// claim lasts until the process ends.
    bool uf_application_isrunning() const;

    /// Whether the dotted IPv4 address answers one echo request within 200 ms. A host name is no address.
    bool uf_network_ping(const std::optional<QString>& as_ipaddr) const;
    /// The host's first IPv4 address, dotted; "Error" for a name that finds none.
    QString uf_network_getip(const std::optional<QString>& as_host_name) const;
};

} // namespace riri
