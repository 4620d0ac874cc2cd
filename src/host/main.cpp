// The program: loads the libraries, which register what they hold, and runs the application object.

#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/window.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibrary>
#include <QTextStream>

namespace {

constexpr const char* search_list[] = {
    "zk_riri_shell", "cm_core",   "cm_tools",   "cm_lookup", "cd_codes", "hr_staff", "pr_wages",  "aa_review",
    "rt_pension",    "sg_rights", "hm_reports", "tr_course", "hr_hire",  "scrap",    "hr_bridge",
};

/// A library that is not installed is passed over: its windows say so when they are asked for.
/// Returns the faults of those that are there and cannot be loaded.
QStringList load_libraries(const QDir& folder) {
    QStringList faults;
    for (const char* name : search_list) {
        const QString path = folder.absoluteFilePath(QString("lib%1.so").arg(name));
        QLibrary library(path);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::ExportExternalSymbolsHint |
                             QLibrary::PreventUnloadHint);
        if (QFile::exists(path) && !library.load())
            faults << library.errorString();
    }
    return faults;
}

/// For a check of an installation: a line for each library that registered windows or the application,
/// with their names.
int list_windows() {
    std::map<QString, QStringList> by_library;
    if (const QString library = riri::application_library(); !library.isEmpty())
        by_library[library] << "application";
    for (const QString& name : riri::registered_windows())
        by_library[riri::window_library(name)] << name;
    QTextStream out(stdout);
    for (const auto& [library, windows] : by_library)
        out << library << ": " << windows.join(' ') << '\n';
    return EXIT_SUCCESS;
}

int refuse_to_start(const QString& reason) {
    qCritical().noquote() << reason;
    riri::MessageBox("无法启动", reason, riri::Icon::StopSign);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    const riri::UiSession session(argc, argv);
    QCoreApplication::setApplicationVersion(RIRI_VERSION);

    const QDir folder(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" RIRI_LIBRARY_DIR));
    if (const QStringList faults = load_libraries(folder); !faults.isEmpty())
        return refuse_to_start("无法加载程序库：\n" + faults.join('\n'));
    if (qEnvironmentVariableIsSet("RIRI_LIST_WINDOWS"))
        return list_windows();
    const auto application = riri::make_application();
    if (!application)
        return refuse_to_start(QString("在 %1 中找不到应用程序。").arg(folder.path()));
    return riri::run_application(*application, QCoreApplication::arguments().mid(1).join(' '));
}
