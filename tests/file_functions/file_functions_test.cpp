/*
 * Checks the file and folder functions of u_cm_external_function_new against real files in a
 * temporary folder that each test gets afresh. A test makes files with given bytes and modes,
 * calls a function, and compares the result, the contents, the modes and often the folder's
 * listing, so that a lost file or a leftover draft shows. Several loops remove what a round has
 * made, because the next round uses the same names. Moves between file systems are skipped where
 * there is no second one, and writes that must fail run in a child process.
 */
#include "common/external_function/u_cm_external_function_new.h"
#include "runtime/os/file_operations.h"
#include "runtime/os/files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace riri {
namespace {

using std::filesystem::perms;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

perms mode_of(const QString& path) {
    return std::filesystem::status(native_path(path)).permissions();
}

void set_mode(const QString& path, perms mode) {
    std::filesystem::permissions(native_path(path), mode);
}

/// Hidden ones too, so that a draft left behind shows.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

/// A folder of files that each test fills, and the class that works on them.
class FileFunctions : public testing::Test {
protected:
    // Must be declared before the folder, whose path is taken from it during initialisation. The
    // slash at the end of the folder lets a bare name be appended.
    QTemporaryDir temporary;
    const QString folder = temporary.path() + u'/';
    const u_cm_external_function_new fn{};

    // The mode is set after writing, so it does not depend on the umask, and a file that no one
    // may write can still be given its content.
    QString make(const QString& name, QByteArrayView bytes, perms mode = perms(0644)) const {
        const QString path = folder + name;
        EXPECT_TRUE(write_file(path, bytes));
        set_mode(path, mode);
        return path;
    }

    QString make_folder(const QString& name) const {
        EXPECT_TRUE(QDir(folder).mkdir(name));
        return folder + name;
    }

    std::optional<QByteArray> content(const QString& name) const { return read_file(folder + name); }

    QStringList names(const QString& in = QString()) const { return entries(folder + in); }
};

/// A folder on a file system other than that of the test's folder, or none where there is only one.
std::optional<QTemporaryDir> folder_elsewhere(const QString& than) {
    // The device numbers tell whether two folders share a file system. A folder that cannot be
    // made or examined counts as none, which makes the callers skip.
    struct stat here {};
    struct stat there {};
    std::optional<QTemporaryDir> elsewhere(std::in_place, "/dev/shm/riri-XXXXXX");
    if (!elsewhere->isValid() || ::stat(native_path(than).c_str(), &here) != 0 ||
        ::stat(native_path(elsewhere->path()).c_str(), &there) != 0 || here.st_dev == there.st_dev)
        return std::nullopt;
    return elsewhere;
}

// A file counts as read-only when it has no write bit for anyone. Codes are read in either case,
// and unknown letters, as well as H, S and A, change nothing.
TEST_F(FileFunctions, TheFlagsShowWhetherAnyoneMayWriteAndChangeByTheirCodes) {
    struct Case {
        perms before;
        const char* codes;
        perms after;
        const char* letters;
    };
    // With both codes given, the outcome is that of R+ followed by R-: 0664 loses its write bits
    // to become 0444, then the owner's is added, giving 0644. A lone R- leaves 0020 as it is,
    // since someone may already write.
    const Case cases[] = {
        {perms(0644), "r+h-", perms(0444), "R"},   {perms(0444), "R-", perms(0644), ""},
        {perms(0664), "xR-yR+", perms(0644), ""},  {perms(0444), "H+S+A+", perms(0444), "R"},
        {perms(0640), "nothing", perms(0640), ""}, {perms(0020), "R-", perms(0020), ""},
        {perms(0666), "R+", perms(0444), "R"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.codes);
        const QString path = make("a.txt", "a", each.before);
        EXPECT_TRUE(fn.uf_file_setattributes(path, each.codes));
        EXPECT_EQ(mode_of(path), each.after);
        EXPECT_THAT(fn.uf_file_getattributes(path), Optional(QString(each.letters)));
        // Removing a read-only file works here because that depends on the folder's mode, not on
        // the file's.
        ASSERT_TRUE(std::filesystem::remove(native_path(path)));
    }

    const QString shut = make_folder("shut");
    set_mode(shut, perms(0555));
    EXPECT_THAT(fn.uf_file_getattributes(shut), Optional(QString("RD")));
    EXPECT_THAT(fn.uf_file_getattributes(make_folder("open")), Optional(QString("D")));
    EXPECT_EQ(fn.uf_file_getattributes(folder + "missing"), std::nullopt);
    EXPECT_FALSE(fn.uf_file_setattributes(folder + "missing", "R+"));
    EXPECT_FALSE(fn.uf_file_setattributes(folder + "a.txt/", "R+"));
}

TEST_F(FileFunctions, OnlyAFullPathToAReadableFileIsAvailable) {
    const QString file = make("a\\b.txt", "a");
    const QString sub = make_folder("sub");
    // The assertion below shows that this path does lead to the file, so its refusal further down
    // is due to its being relative.
    const QString from_here = QDir::current().relativeFilePath(file);
    ASSERT_TRUE(QFile::exists(from_here));
    // A pipe exists and has a readable mode, but is no regular file.
    ASSERT_EQ(::mkfifo(native_path(folder + "pipe").c_str(), 0644), 0);

    EXPECT_TRUE(fn.uf_file_isavailable(file));
    for (const QString& path :
         {from_here, sub, folder + "pipe", folder + "missing", folder + "a", QString(), QString("C:\\a.txt")})
        EXPECT_FALSE(fn.uf_file_isavailable(path)) << path.toStdString();

    // Unlike a file, a folder may be given by a relative path.
    EXPECT_TRUE(fn.uf_directory_isavailable(sub));
    EXPECT_TRUE(fn.uf_directory_isavailable(QDir::current().relativeFilePath(sub)));
    EXPECT_FALSE(fn.uf_directory_isavailable(file));
    EXPECT_FALSE(fn.uf_directory_isavailable(folder + "missing"));
}

TEST_F(FileFunctions, AMoveReadsARelativeTargetFromTheSourcesFolderAndGoesIntoAFolderUnderItsName) {
    struct Case {
        const char* target;
        const char* arrives_as;
    };
    // An existing folder as the target, with or without a slash, keeps the file's own name: "sub"
    // gives "sub/a.txt". A.TXT is a different name from a.txt, and a backslash is an ordinary
    // character in a name, not a separator.
    const Case cases[] = {
        {"b.txt", "b.txt"},    {"sub/b.txt", "sub/b.txt"}, {"sub", "sub/a.txt"},
        {"sub/", "sub/a.txt"}, {"A.TXT", "A.TXT"},         {"a\\b.txt", "a\\b.txt"},
    };
    make_folder("sub");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.target);
        make("a.txt", "moved");
        EXPECT_TRUE(fn.uf_file_move(folder + "a.txt", each.target));
        EXPECT_EQ(content(each.arrives_as), "moved");
        EXPECT_FALSE(QFile::exists(folder + "a.txt"));
        ASSERT_TRUE(QFile::remove(folder + each.arrives_as));
    }

    make("a.txt", "moved");
    EXPECT_TRUE(fn.uf_file_move(folder + "a.txt", folder + "sub"));
    EXPECT_EQ(content("sub/a.txt"), "moved");
    // The source itself must be a full path, and a folder is not moved at all. The listing at the
    // end covers the top level, where "sub" is left.
    EXPECT_FALSE(fn.uf_file_move(QDir::current().relativeFilePath(folder + "sub/a.txt"), "b.txt"));
    EXPECT_FALSE(fn.uf_file_move(folder + "sub", "other"));
    EXPECT_THAT(names(), ElementsAre("sub"));
}

TEST_F(FileFunctions, AMoveOrCopyOntoTheSourceUnderAnotherSpellingIsRefusedAndKeepsIt) {
    make_folder("sub");
    const QString source = make("a.txt", "only copy", perms(0444));
    // A hard link is a second name for the same file, which comparing paths cannot reveal. POSIX
    // rename() between two such names reports success and does nothing, so a move relying on it
    // would claim to be done with the source still there.
    ASSERT_EQ(::link(native_path(source).c_str(), native_path(folder + "link.txt").c_str()), 0);
    // "gone" does not exist, so the system cannot follow "gone/../a.txt"; it must be recognised as
    // the source all the same. The last target, the folder itself, leads back to a.txt because a
    // file moved into a folder keeps its name.
    for (const QString& target : {QString("./a.txt"), QString("sub/../a.txt"), QString("gone/../a.txt"),
                                  QString("a.txt"), folder + "/a.txt", folder + "link.txt", folder}) {
        SCOPED_TRACE(target.toStdString());
        // Forced mode is used so that the refusal cannot come from the rule against replacing
        // files.
        EXPECT_FALSE(fn.uf_file_move(source, target, false));
        // The copy gets full paths, whereas the move reads a relative target from the source's
        // folder.
        EXPECT_FALSE(fn.uf_file_copy(source, target.startsWith(u'/') ? target : folder + target, false));
        EXPECT_EQ(content("a.txt"), "only copy");
        EXPECT_EQ(mode_of(source), perms(0444));
    }
    EXPECT_THAT(names(), ElementsAre("a.txt", "link.txt", "sub"));
}

TEST_F(FileFunctions, SafeModeNeverReplacesAFileAndForcedModeReplacesItOnlyWhenDone) {
    const QString source = make("a.txt", "new", perms(0444));
    const QString target = make("b.txt", "old", perms(0444));

    // Leaving out the last argument must have the same effect as passing true, so both forms are
    // tried.
    EXPECT_FALSE(fn.uf_file_move(source, "b.txt"));
    EXPECT_FALSE(fn.uf_file_move(source, target, true));
    EXPECT_FALSE(fn.uf_file_copy(source, target));
    EXPECT_FALSE(fn.uf_file_copy(source, target, true));
    EXPECT_FALSE(fn.uf_file_rename(source, "b.txt"));
    EXPECT_EQ(content("b.txt"), "old");
    EXPECT_EQ(content("a.txt"), "new");

    // A copy takes over the source's mode, so the read-only flag goes with it, also when it
    // replaces a file.
    EXPECT_TRUE(fn.uf_file_copy(source, folder + "c.txt"));
    EXPECT_THAT(fn.uf_file_getattributes(folder + "c.txt"), Optional(QString("R")));
    EXPECT_TRUE(fn.uf_file_copy(source, target, false));
    EXPECT_EQ(content("b.txt"), "new");
    EXPECT_EQ(mode_of(target), perms(0444));

    // The copy above has already put "new" into b.txt. Writing "old" again makes sure that the
    // next check can succeed through the move alone.
    make("b.txt", "old", perms(0444));
    EXPECT_TRUE(fn.uf_file_move(source, "b.txt", false));
    EXPECT_EQ(content("b.txt"), "new");
    // A forced move makes the file writable for its owner, 0444 becoming 0644, while the forced
    // copy above left 0444.
    EXPECT_EQ(mode_of(target), perms(0644));
    EXPECT_THAT(names(), ElementsAre("b.txt", "c.txt"));
}

TEST_F(FileFunctions, AFileMadeJustBeforeTheMoveOrCopyIsNotReplacedInSafeMode) {
    const QString source = make("a.txt", "new");
    const QString target = make("b.txt", "made meanwhile");
    // Calling these directly with the target in place stands for a file that appears after a
    // caller has checked the name. The refusal must therefore come from the operation itself.
    EXPECT_FALSE(move_file(source, target, Replace::Never));
    EXPECT_FALSE(copy_file(source, target, Replace::Never));
    EXPECT_EQ(content("b.txt"), "made meanwhile");
    EXPECT_THAT(names(), ElementsAre("a.txt", "b.txt"));

    // With the name free, the same mode lets the move through, so the refusals above are due to
    // the existing file.
    EXPECT_TRUE(move_file(source, folder + "c.txt", Replace::Never));
    EXPECT_THAT(names(), ElementsAre("b.txt", "c.txt"));
}

TEST_F(FileFunctions, AMoveToAnotherFileSystemCopiesAndRemovesTheSource) {
    // A rename cannot cross file systems, so the move has to copy the bytes and then remove the
    // source. The test needs a second file system to reach that path.
    std::optional<QTemporaryDir> elsewhere = folder_elsewhere(folder);
    if (!elsewhere)
        GTEST_SKIP() << "one file system only";
    const QString away = elsewhere->filePath("a.txt");
    const QByteArray bytes(200'000, 'x');
    for (const bool safe : {true, false}) {
        const QString source = make("a.txt", bytes, perms(0440));
        EXPECT_TRUE(fn.uf_file_move(source, away, safe));
        EXPECT_EQ(read_file(away), bytes);
        // The modes follow the same rule as within one file system: a safe move keeps 0440, and a
        // forced one adds the owner's write bit, giving 0640.
        EXPECT_EQ(mode_of(away), safe ? perms(0440) : perms(0640));
        EXPECT_THAT(names(), IsEmpty());

        // Replace::Never must hold on the copying path too. The refused move has to leave the file
        // on the other side as well, since it is moved back below.
        const QString taken = make("b.txt", "made meanwhile");
        EXPECT_FALSE(move_file(away, taken, Replace::Never));
        EXPECT_EQ(content("b.txt"), "made meanwhile");
        EXPECT_THAT(names(), ElementsAre("b.txt"));
        ASSERT_TRUE(QFile::remove(taken));

        // The target is the folder, so the file returns under the name a.txt, which is the path
        // the round began with. That is why removing the source at the end clears the folder for
        // the next round.
        EXPECT_TRUE(fn.uf_file_move(away, folder, safe));
        EXPECT_EQ(content("a.txt"), bytes);
        EXPECT_THAT(entries(elsewhere->path()), IsEmpty());
        ASSERT_TRUE(QFile::remove(source));
    }
}

/// Runs the write in a child process whose files cannot grow beyond 1000 bytes, to exit with 0 when the write
/// says it was done.
void within_small_file_size(const std::function<bool()>& write) {
    // Growing a file past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the tested function has to report, so the child exits
    // with 1 instead of dying from a signal.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit no_core{0, 0};
    const rlimit small{1000, 1000};
    setrlimit(RLIMIT_CORE, &no_core);
    setrlimit(RLIMIT_FSIZE, &small);
    // Leaves at once, without running the exit handlers the child has inherited from the test
    // program.
    _exit(write() ? 0 : 1);
}

TEST_F(FileFunctions, AForcedCopyOrMoveThatCannotBeWrittenLeavesBothFilesAndTheirFlags) {
    // At 5000 bytes the source exceeds the child's limit of 1000, so the writing breaks off after
    // it has begun.
    const QString source = make("a.txt", QByteArray(5000, 'x'), perms(0444));
    const QString near = make("b.txt", "old", perms(0444));
    // Checks the target, the source and the modes of both, and that nothing lies beside the target
    // but the given names. An unfinished draft would show in that listing.
    const auto kept = [&](const QString& target, const QStringList& beside) {
        EXPECT_EQ(read_file(target), "old");
        EXPECT_EQ(mode_of(target), perms(0444));
        EXPECT_EQ(content("a.txt"), QByteArray(5000, 'x'));
        EXPECT_EQ(mode_of(source), perms(0444));
        EXPECT_EQ(entries(QFileInfo(target).path()), beside);
    };
    // EXPECT_EXIT runs the statement in a child process, so the limits do not reach the later
    // tests. Code 1 means that the function returned false.
    EXPECT_EXIT(within_small_file_size([&] { return fn.uf_file_copy(source, near, false); }),
                testing::ExitedWithCode(1), "");
    kept(near, {"a.txt", "b.txt"});

    std::optional<QTemporaryDir> elsewhere = folder_elsewhere(folder);
    if (!elsewhere)
        GTEST_SKIP() << "one file system only";
    const QString far = elsewhere->filePath("b.txt");
    ASSERT_TRUE(write_file(far, "old"));
    set_mode(far, perms(0444));
    EXPECT_EXIT(within_small_file_size([&] { return fn.uf_file_copy(source, far, false); }),
                testing::ExitedWithCode(1), "");
    // A forced move is tried on the other file system because there it has to write the bytes anew
    // and meets the limit. Within one file system a rename writes no content.
    EXPECT_EXIT(within_small_file_size([&] { return fn.uf_file_move(source, far, false); }),
                testing::ExitedWithCode(1), "");
    kept(far, {"b.txt"});
}

TEST_F(FileFunctions, ARenameStaysInTheFilesFolderAndTakesNoNameThatExists) {
    struct Case {
        QString new_name;
        bool renamed;
        const char* arrives_as;
    };
    make_folder("sub");
    make("taken.txt", "");
    // A full path or "./" is accepted as long as it stays in the file's folder. Names that lead
    // into "sub", that are taken by a file or folder, that are the file's own, or that are empty
    // are refused, and the file is then expected under a.txt.
    const Case cases[] = {
        {"b.txt", true, "b.txt"},      {folder + "c.txt", true, "c.txt"},
        {"./d.txt", true, "d.txt"},    {"A.TXT", true, "A.TXT"},
        {"sub/b.txt", false, "a.txt"}, {folder + "sub/b.txt", false, "a.txt"},
        {"taken.txt", false, "a.txt"}, {"sub", false, "a.txt"},
        {"a.txt", false, "a.txt"},     {"", false, "a.txt"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.new_name.toStdString());
        const QString source = make("a.txt", "renamed");
        EXPECT_EQ(fn.uf_file_rename(source, each.new_name), each.renamed);
        EXPECT_EQ(content(each.arrives_as), "renamed");
        EXPECT_EQ(QFile::exists(source), !each.renamed);
        // Removes the file under its new name or, after a refusal, its old one, so that the next
        // round starts without it.
        ASSERT_TRUE(QFile::remove(folder + each.arrives_as));
    }
    EXPECT_THAT(names(), ElementsAre("sub", "taken.txt"));
    EXPECT_THAT(names("sub"), IsEmpty());
}

TEST_F(FileFunctions, SafeModeKeepsAFileThatNoOneMayWriteAndNothingDeletesAFolder) {
    const QString shut = make("shut.txt", "", perms(0444));
    const QString sub = make_folder("sub");
    // Safe mode is the default, so the call with and without the argument must refuse alike.
    // Forced mode still deletes neither a folder nor a missing file.
    EXPECT_FALSE(fn.uf_file_delete(shut));
    EXPECT_FALSE(fn.uf_file_delete(shut, true));
    EXPECT_FALSE(fn.uf_file_delete(sub, false));
    EXPECT_FALSE(fn.uf_file_delete(folder + "missing", false));
    EXPECT_THAT(names(), ElementsAre("shut.txt", "sub"));

    EXPECT_TRUE(fn.uf_file_delete(make("open.txt", ""), true));
    EXPECT_TRUE(fn.uf_file_delete(shut, false));
    EXPECT_THAT(names(), ElementsAre("sub"));
}

TEST_F(FileFunctions, AFolderIsMadeOneLevelAtATimeAndRemovedOnlyWhenEmpty) {
    // Fails because "a" is not there yet; the same call succeeds once it is. Making a folder that
    // exists also counts as a failure.
    EXPECT_FALSE(fn.uf_directory_create(folder + "a/b"));
    EXPECT_TRUE(fn.uf_directory_create(folder + "a"));
    EXPECT_FALSE(fn.uf_directory_create(folder + "a"));
    EXPECT_TRUE(fn.uf_directory_create(folder + "a/b"));
    make("a/b/c.txt", "");

    EXPECT_FALSE(fn.uf_directory_remove(folder + "a/b"));
    // The call for folders must not remove a file either, which the next check confirms.
    EXPECT_FALSE(fn.uf_directory_remove(folder + "a/b/c.txt"));
    EXPECT_TRUE(QFile::exists(folder + "a/b/c.txt"));
    ASSERT_TRUE(QFile::remove(folder + "a/b/c.txt"));
    EXPECT_TRUE(fn.uf_directory_remove(folder + "a/b"));
    EXPECT_THAT(names("a"), IsEmpty());
}

TEST_F(FileFunctions, TheStandardFolders) {
    EXPECT_THAT(fn.uf_directory_getcurrent(), Optional(QDir::currentPath()));
    EXPECT_FALSE(fn.uf_directory_getcurrent()->endsWith(u'/'));

    // qgetenv() returns an empty array both for an unset variable and for an empty one, so whether
    // it was set is recorded separately. Otherwise the restoring below could leave it set but
    // empty.
    const std::optional<QByteArray> before =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    // The folder is reported with one slash at its end, whether TMPDIR has one or not. These
    // checks must not end the test early, or TMPDIR would stay changed for the tests that follow.
    EXPECT_THAT(fn.uf_directory_gettemp(), Optional(folder));
    qputenv("TMPDIR", QFile::encodeName(folder));
    EXPECT_THAT(fn.uf_directory_gettemp(), Optional(folder));
    if (before)
        qputenv("TMPDIR", *before);
    else
        qunsetenv("TMPDIR");

    EXPECT_EQ(fn.uf_directory_getwindows(), std::nullopt);
    EXPECT_EQ(fn.uf_directory_getsystem(), std::nullopt);
}

TEST_F(FileFunctions, AFilesTimesAreInLocalTimeToTheSecond) {
    const QString path = make("a.txt", "");
    const QDateTime changed(QDate(2024, 3, 15), QTime(10, 20, 30));
    const QDateTime read(QDate(2023, 1, 2), QTime(3, 4, 5));
    // utimensat() takes the time of access first and that of modification second. The fractions
    // show that they are cut off and not rounded: 03:04:05.999 must come back as 03:04:05.
    const std::array times{timespec{read.toSecsSinceEpoch(), 999'000'000},
                           timespec{changed.toSecsSinceEpoch(), 500'000'000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, native_path(path).c_str(), times.data(), 0), 0);

    // The selector 0 asks for the last change, 1 for the creation and 2 for the last access; 3 is
    // unknown and gives nothing.
    EXPECT_THAT(fn.uf_file_getdatetime(path, 0), Optional(DateTime{changed.date(), changed.time()}));
    EXPECT_THAT(fn.uf_file_getdatetime(path, 2), Optional(DateTime{read.date(), read.time()}));
    // Not every file system records when a file was made, so having no answer is accepted. A time
    // that is given cannot be set by the test and is merely checked not to lie in the future.
    if (const std::optional<DateTime> made = fn.uf_file_getdatetime(path, 1)) {
        EXPECT_LE(*made, DateTime::now());
    }
    EXPECT_EQ(fn.uf_file_getdatetime(path, 3), std::nullopt);
    EXPECT_EQ(fn.uf_file_getdatetime(folder + "missing", 0), std::nullopt);
}

} // namespace
} // namespace riri
