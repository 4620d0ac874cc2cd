// The program as it is installed: which of the installed libraries it loads.

#include "program/program.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace riri {
namespace {

/// The run time, the menus and what only the database tool uses. Every other library holds windows, or the
/// application, which the listing names "application".
const QStringList without_windows = {"rt_value", "rt_expression", "rt_os",   "rt_db",   "rt_datawindow",
                                     "rt_ui",    "cm_base",       "zk_menu", "db_setup"};

QString output_of(const QString& path, const QStringList& arguments, const QProcessEnvironment& environment) {
    Program program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(path, arguments);
    constexpr int patience_ms = 120'000;
    const bool ended = program.waitForFinished(patience_ms) && program.exitStatus() == QProcess::NormalExit;
    EXPECT_TRUE(ended && program.exitCode() == 0) << path.toStdString();
    return QString::fromUtf8(program.readAllStandardOutput());
}

/// "libhr_hire.so: w_a w_b" for each library that registered windows or the application.
std::map<QString, QStringList> windows_by_library(const QString& listing) {
    std::map<QString, QStringList> windows;
    for (const QString& line : listing.split('\n', Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(": ");
        windows[line.left(colon)] = line.mid(colon + 2).split(' ');
    }
    return windows;
}

TEST(InstalledProgram, LoadsTheWindowsOfEveryLibraryThatIsInstalled) {
    const QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    output_of(RIRI_CMAKE, {"--install", RIRI_BUILD_DIR, "--prefix", prefix.path()}, plain);
    const QStringList installed =
        QDir(prefix.filePath("lib/riri")).entryList({"lib*.so"}, QDir::Files, QDir::Name);
    ASSERT_GT(installed.size(), without_windows.size());

    QProcessEnvironment environment = plain;
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("RIRI_LIST_WINDOWS", "1");
    const std::map<QString, QStringList> windows =
        windows_by_library(output_of(prefix.filePath("bin/riri"), {}, environment));
    for (const QString& file : installed) {
        const QString library = file.mid(3).chopped(3);
        EXPECT_NE(windows.contains(file), without_windows.contains(library)) << file.toStdString();
    }
    for (const auto& [file, names] : windows)
        EXPECT_TRUE(installed.contains(file))
            << file.toStdString() << " is not one of the installed libraries";
    ASSERT_TRUE(windows.contains("libscrap.so"));
    for (const char* trial : {"w_test", "w_hr_hire_exotic", "w_hr_hire_person11"})
        EXPECT_TRUE(windows.at("libscrap.so").contains(trial)) << trial;
}

} // namespace
} // namespace riri
