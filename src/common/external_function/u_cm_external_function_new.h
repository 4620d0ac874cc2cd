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
};

} // namespace riri
