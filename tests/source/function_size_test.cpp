/*
 * Finds function bodies by matching braces in the project's sources and fails when one runs over
 * sixty lines. `function_bodies` walks a file's `code`, in which comments and the contents of
 * strings no longer count, and asks `opens_function` about the text before each outer brace. The
 * first test checks this scan on a small sample, and the second applies it to the source folders.
 */
#include "source/source_tree.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace riri::source {
namespace {

/// A function's body, with its header as one line.
struct Body {
    QString header;
    // The line of the opening brace, which for a header spread over several lines is not where the
    // header starts.
    int line = 0;
    int lines = 0;

    bool operator==(const Body&) const = default;
};

/// Whether the code before an opening brace makes it a function's body: a parameter list, perhaps followed by
/// qualifiers or a constructor's initialisers.
bool opens_function(const QString& header) {
    static const QRegularExpression statement(R"(^(if|for|while|switch|catch|do|else|try)\b)");
    // No parenthesis may follow the keyword, so `struct Row` is a type, while a function that
    // merely mentions `struct` before its parameter list is not taken for one.
    static const QRegularExpression type(R"(\b(namespace|class|struct|enum|union)\b[^()]*$)");
    static const QRegularExpression qualifiers(
        R"(^\s*((const|override|final|noexcept|mutable|->\s*[\w:<>,\s&*]+)\s*)*$)");
    const qsizetype close = header.lastIndexOf(')');
    // The `=` has to be ruled out here: `std::array<int, f()> a =` has a parenthesis and colons,
    // and the last line would accept it as a function.
    if (close < 0 || statement.match(header).hasMatch() || type.match(header).hasMatch() ||
        header.endsWith('='))
        return false;
    // A colon is enough by itself, as in `Sheet::Sheet() : w_cm_sheet(...)`, where the last
    // parenthesis belongs to an initialiser. Otherwise only qualifiers or a return type may follow
    // the parameter list, as in `height() const -> int`.
    return header.contains(':') || qualifiers.match(header.mid(close + 1)).hasMatch();
}

/// The outermost function bodies of a file: those of lambdas and local classes count with theirs.
std::vector<Body> function_bodies(const File& file) {
    struct Open {
        bool function;
        qsizetype at;
        QString header;
    };
    std::vector<Open> open;
    std::vector<Body> bodies;
    // Where the current statement begins: just after the last brace or semicolon. The text from
    // here to an opening brace is its header.
    qsizetype statement = 0;
    for (qsizetype i = 0; i < file.code.size(); ++i) {
        const QChar c = file.code[i];
        if (c == '{') {
            const QString header = file.code.mid(statement, i - statement).simplified();
            const bool within = std::ranges::any_of(open, &Open::function);
            // Every opening brace is pushed, function or not, so that a closing brace meets its
            // own partner. Inside a function nothing else is marked as one, which leaves lambdas
            // and loops to the outer body.
            open.push_back({!within && opens_function(header), i, header});
        } else if (c == '}' && !open.empty()) {
            const Open body = open.back();
            open.pop_back();
            if (body.function)
                bodies.push_back(
                    {body.header, file.line_of(body.at), file.line_of(i) - file.line_of(body.at) + 1});
        }
        // Comes after the braces are handled, because the header above still needs the old start.
        if (c == '{' || c == '}' || c == ';')
            statement = i + 1;
    }
    return bodies;
}

File file_of(const QString& text) {
    return {"a.cpp", text, code_of(text)};
}

TEST(FunctionSize, BodiesAreFoundWithTheirLinesAndNestedOnesCountWithTheirs) {
    const File file = file_of("namespace riri {\n"
                              "struct Row {\n"
                              "    int width() const { return 1; }\n"
                              "};\n"
                              "Sheet::Sheet() : w_cm_sheet(\"{\") {\n"
                              "    for (int i : {1, 2}) {\n"
                              "        const auto add = [&](int j) {\n"
                              "            if (j > 0) { total += j; }\n"
                              "        };\n"
                              "    }\n"
                              "}\n"
                              "const char* brace = \"}\"; // {\n"
                              "std::vector<int> table = {1, 2};\n"
                              "auto Row::height() const -> int {\n"
                              "    return 200'000;\n"
                              "}\n"
                              "}\n");
    EXPECT_THAT(function_bodies(file), testing::ElementsAre(Body{"int width() const", 3, 1},
                                                            Body{"Sheet::Sheet() : w_cm_sheet(\" \")", 5, 7},
                                                            Body{"auto Row::height() const -> int", 14, 3}));
}

/// The functions that only hold a table of data, which reads best whole.
const QStringList data_tables = {"module_groups", "expected_frames", "wage_items"};

TEST(FunctionSize, NoFunctionButADataTableIsLongerThanSixtyLines) {
    // The first word before a parenthesis is the function's name: `Sheet` for `Sheet::Sheet() :
    // w_cm_sheet(...)`. Exemptions go by this name alone, whatever the file or class. Sixty lines
    // still pass, and sixty-one do not.
    static const QRegularExpression name(R"((\w+)\s*\()");
    QStringList long_ones;
    for (const File& file : files_below({"src", "tests", "bench", "db", "fuzz"}))
        for (const Body& body : function_bodies(file))
            if (body.lines > 60 && !data_tables.contains(name.match(body.header).captured(1)))
                long_ones << QString("%1:%2 %3 lines: %4")
                                 .arg(file.path)
                                 .arg(body.line)
                                 .arg(body.lines)
                                 .arg(body.header);
    EXPECT_THAT(long_ones, testing::IsEmpty()) << "cut them into named steps";
}

} // namespace
} // namespace riri::source
