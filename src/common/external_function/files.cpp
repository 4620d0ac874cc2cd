/*
 * File and folder operations on "/" paths that report failure by false or an empty optional. The
 * attribute letters from uf_file_getattributes are the common basis: deletion looks for "R", the
 * folder test for "D", and renaming for any result at all. Moving, copying and deleting take a
 * security mode, which keeps existing targets and read-only files from being replaced or deleted;
 * the overloads without that argument turn it on.
 */
#include "common/external_function/u_cm_external_function_new.h"
#include "runtime/os/file_operations.h"

namespace riri {

namespace {

using std::filesystem::perms;

constexpr perms write_bits = perms::owner_write | perms::group_write | perms::others_write;

/// Up to and with the last "/".
QString folder_part(const QString& path) {
    // "/data/a.txt" gives "/data/". Without a "/" lastIndexOf gives -1, so this part is empty and
    // name_part returns the whole text.
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString name_part(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool is_full_path(const QString& path) {
    return path.startsWith(u'/');
}

QString read_from_folder_of(const QString& source, const QString& path) {
    // A relative path is taken from the source's folder, not the current one: "b.txt" beside
    // "/data/a.txt" becomes "/data/b.txt".
    return is_full_path(path) ? path : folder_part(source) + path;
}

Replace replacing(bool ab_securitymode) {
    return ab_securitymode ? Replace::Never : Replace::Existing;
}

} // namespace

std::optional<QString> u_cm_external_function_new::uf_file_getattributes(const QString& as_filename) const {
    std::error_code failed;
    const std::filesystem::file_status status = std::filesystem::status(native_path(as_filename), failed);
    // No value means missing or not accessible. An ordinary writable file gives an empty text
    // instead, so callers must tell the two apart.
    if (failed || !std::filesystem::exists(status))
        return std::nullopt;
    QString letters;
    // Read-only means that nobody has a write bit: mode 0444 gives "R", while 0644 does not,
    // whoever asks.
    if ((status.permissions() & write_bits) == perms::none)
        letters += u'R';
    if (std::filesystem::is_directory(status))
        letters += u'D';
    return letters;
}

bool u_cm_external_function_new::uf_file_setattributes(const QString& as_filename,
                                                       const QString& as_fileattributes) const {
    const std::filesystem::path path = native_path(as_filename);
    std::error_code failed;
    const std::filesystem::file_status status = std::filesystem::status(path, failed);
    if (failed || !std::filesystem::exists(status))
        return false;
    const QString codes = as_fileattributes.toUpper();
    perms mode = status.permissions();
    // "R+" takes the write bit from everyone, and "R-" gives it back to the owner alone, and only
    // if nobody has it: 0664 becomes 0444 and then 0644. Other letters change nothing.
    if (codes.contains(u"R+"))
        mode &= ~write_bits;
    if (codes.contains(u"R-") && (mode & write_bits) == perms::none)
        mode |= perms::owner_write;
    std::filesystem::permissions(path, mode, std::filesystem::perm_options::replace, failed);
    return !failed;
}

bool u_cm_external_function_new::uf_directory_create(const QString& as_pathname) const {
    std::error_code failed;
    // Only the last folder of the path is made, so its parent must exist. A folder that is already
    // there also gives false.
    return std::filesystem::create_directory(native_path(as_pathname), failed);
}

std::optional<QString> u_cm_external_function_new::uf_directory_getcurrent() const {
    std::error_code failed;
    const std::filesystem::path current = std::filesystem::current_path(failed);
    if (failed)
        return std::nullopt;
    return path_text(current);
}

bool u_cm_external_function_new::uf_file_isavailable(const QString& as_filename) const {
    return is_full_path(as_filename) && can_read_file(as_filename);
}

bool u_cm_external_function_new::uf_file_move(const QString& as_existingfilename,
                                              const QString& as_newfilename, bool ab_securitymode) const {
    if (!uf_file_isavailable(as_existingfilename))
        return false;
    QString target = read_from_folder_of(as_existingfilename, as_newfilename);
    // A move to a folder keeps the file's name: "/in/a.txt" to "/out" or "/out/" becomes
    // "/out/a.txt". This has to come before the tests below, which look at the final name.
    if (uf_directory_isavailable(target))
        target += (target.endsWith(u'/') ? QString() : QStringLiteral("/")) + name_part(as_existingfilename);
    // A file is not moved onto itself in either mode. In security mode a taken name is refused
    // here, and Replace::Never carries the same rule into the move.
    if (same_file(as_existingfilename, target) || (ab_securitymode && name_taken(target)) ||
        !move_file(as_existingfilename, target, replacing(ab_securitymode)))
        return false;
    if (!ab_securitymode)
        (void)uf_file_setattributes(target, QStringLiteral("R-"));
    return true;
}

bool u_cm_external_function_new::uf_file_move(const QString& as_existingfilename,
                                              const QString& as_newfilename) const {
    return uf_file_move(as_existingfilename, as_newfilename, true);
}

bool u_cm_external_function_new::uf_file_copy(const QString& as_existingfilename,
                                              const QString& as_newfilename, bool ab_securitymode) const {
    // The tests run before the copy and stop at the first that fails. Unlike in uf_file_move, the
    // target is used as given: it is neither taken from the source's folder nor completed with the
    // file's name.
    return uf_file_isavailable(as_existingfilename) && !same_file(as_existingfilename, as_newfilename) &&
           !(ab_securitymode && name_taken(as_newfilename)) &&
           copy_file(as_existingfilename, as_newfilename, replacing(ab_securitymode));
}

bool u_cm_external_function_new::uf_file_copy(const QString& as_existingfilename,
                                              const QString& as_newfilename) const {
    return uf_file_copy(as_existingfilename, as_newfilename, true);
}

bool u_cm_external_function_new::uf_directory_remove(const QString& as_pathname) const {
    return remove_folder(as_pathname);
}

bool u_cm_external_function_new::uf_file_delete(const QString& as_filename, bool ab_securitymode) const {
    // The file system lets anyone who may change the folder delete a file that no one may write.
    if (ab_securitymode && uf_file_getattributes(as_filename).value_or(QString()).contains(u'R'))
        return false;
    return delete_file(as_filename);
}

bool u_cm_external_function_new::uf_file_delete(const QString& as_filename) const {
    return uf_file_delete(as_filename, true);
}

bool u_cm_external_function_new::uf_file_rename(const QString& as_oldfilename,
                                                const QString& as_newfilename) const {
    if (!uf_file_isavailable(as_oldfilename))
        return false;
    const QString target = read_from_folder_of(as_oldfilename, as_newfilename);
    // A new name in another folder is refused, so "/data/a.txt" cannot become "/data/old/a.txt"
    // here. The attribute test asks whether there is a value, so even the empty text of an
    // ordinary file counts as a taken name.
    return same_file(folder_part(as_oldfilename), folder_part(target)) && !uf_file_getattributes(target) &&
           move_file(as_oldfilename, target, Replace::Never);
}

bool u_cm_external_function_new::uf_directory_isavailable(const QString& as_pathname) const {
    return uf_file_getattributes(as_pathname).value_or(QString()).contains(u'D');
}

std::optional<DateTime> u_cm_external_function_new::uf_file_getdatetime(const QString& as_filename,
                                                                        std::uint16_t ai_mode) const {
    constexpr std::array modes{FileTime::Modified, FileTime::Created, FileTime::Accessed};
    // Modes 0, 1 and 2 pick the modified, created and accessed time; the type rules out negative
    // values, and 3 or more gives none.
    if (ai_mode >= modes.size())
        return std::nullopt;
    return file_time(as_filename, modes[ai_mode]);
}

std::optional<QString> u_cm_external_function_new::uf_directory_gettemp() const {
    std::error_code failed;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(failed);
    if (failed)
        return std::nullopt;
    const QString folder = path_text(temporary);
    // The result ends in "/", so a caller can append a file name directly.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

std::optional<QString> u_cm_external_function_new::uf_directory_getwindows() const {
    // This and uf_directory_getsystem give no value under any condition, so callers must be ready
    // for an empty optional.
    return std::nullopt;
}

std::optional<QString> u_cm_external_function_new::uf_directory_getsystem() const {
    return std::nullopt;
}

} // namespace riri
