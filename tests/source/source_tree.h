#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace riri::source {

/// One C++ file of the project, with its comments and the insides of its literals blanked out, so that a
/// pattern finds only code. Offsets and lines stay those of the file.
struct File {
    QString path; ///< relative to the project's root
    QString text; ///< as it is written
    QString code; ///< without comments and literals

    /// The 1-based line of an offset into `text` or `code`.
    int line_of(qsizetype offset) const;
};

/// Blanks out comments and the insides of string and character literals, keeping every line break.
QString code_of(const QString& text);

/// The .h and .cpp files below the project's folders, in a stable order.
std::vector<File> files_below(const QStringList& folders);

} // namespace riri::source
