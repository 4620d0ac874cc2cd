#include "source/source_tree.h"

#include <QDir>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace riri::source {
namespace {

/// The calls that place a control by hand, as "path:line", where neither the line nor the one above it has a
/// comment that says why.
QStringList unexplained_placements(const std::vector<File>& files) {
    static const QRegularExpression call(R"((?<![\w:])(SetPlace|Move)\s*\()");
    static const QRegularExpression declaration(R"(\b(void|override)\b)");
    QStringList calls;
    for (const File& file : files) {
        const QStringList lines = file.text.split('\n');
        const QStringList code = file.code.split('\n');
        for (const auto& match : call.globalMatch(file.code)) {
            const int line = file.line_of(match.capturedStart());
            const bool explained =
                lines[line - 1].contains("//") || (line > 1 && lines[line - 2].trimmed().startsWith("//"));
            if (!explained && !declaration.match(code[line - 1]).hasMatch())
                calls << QString("%1:%2").arg(file.path).arg(line);
        }
    }
    return calls;
}

TEST(Placement, ACallIsExplainedByACommentOnItsLineOrTheLineAbove) {
    const std::vector<File> files{{"a.cpp",
                                   "    pb_1.Move(10, 20);\n"
                                   "    // The report rises to the top.\n"
                                   "    dw_edit.SetPlace({0, 0, 100, 100});\n"
                                   "    tv_1.SetPlace(tree); // as tall as the sheet\n"
                                   "    void SetPlace(Place place) override;\n"
                                   "    text = \"Move(\";\n"
                                   "    SetPlace(place);\n",
                                   {}}};
    std::vector<File> with_code = files;
    with_code.front().code = code_of(with_code.front().text);
    EXPECT_THAT(unexplained_placements(with_code), testing::ElementsAre("a.cpp:1", "a.cpp:7"));
}

/// The calls in the modules that placed a control by hand without a comment when this test was written.
constexpr int unexplained_before = 51;

/// The sheets' controls take their places from their declarations, their buttons from the toolbar or a block
/// (`place_block`). Placing one by hand in a module, where neither can serve, says why in a comment.
TEST(Placement, TheModulesPlaceNoMoreControlsByHandWithoutSayingWhy) {
    QStringList modules;
    for (const QString& folder : QDir(RIRI_SOURCE_DIR "/src").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!QStringList{"runtime", "framework", "common"}.contains(folder))
            modules << "src/" + folder;
    const QStringList calls = unexplained_placements(files_below(modules));
    EXPECT_LE(calls.size(), unexplained_before) << calls.join('\n').toStdString();
}

} // namespace
} // namespace riri::source
