/*
 * Collects the C++ files below the given folders and gives each a second text in which comments
 * and the contents of literals are spaces, so that a search meets code alone. files_below reads
 * the files and passes each text to code_of, a single pass over the characters that asks the two
 * helpers about raw strings and digit separators. Characters are replaced and not removed, so both
 * texts have the same length and line_of serves offsets into either.
 */
#include "source/source_tree.h"

#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace riri::source {

// Counts the line breaks before the offset: in "a\nb" offset 0 gives 1 and offset 2 gives 2.
int File::line_of(qsizetype offset) const {
    return 1 + static_cast<int>(text.left(offset).count('\n'));
}

namespace {

enum class Lexing { Code, LineComment, BlockComment, Literal };

/// Where a raw string literal that starts at `at` ends, or -1 if none starts there.
qsizetype raw_literal_end(const QString& text, qsizetype at) {
    if (!text.mid(at).startsWith(QStringLiteral("R\"")))
        return -1;
    const qsizetype open = text.indexOf('(', at);
    if (open < 0)
        return -1;
    // The delimiter between the quote and the parenthesis has to come back at the end: for
    // R"x(a)x" the search is for )x", so a plain )" inside does not end the literal.
    const QString closing = ')' + text.mid(at + 2, open - at - 2) + '"';
    const qsizetype end = text.indexOf(closing, open);
    // A literal that is never closed runs to the end of the text.
    return end < 0 ? text.size() : end + closing.size();
}

/// Whether the quote at `at` stands inside a number, as in 200'000.
bool is_digit_separator(const QString& text, qsizetype at) {
    // Walks back to the start of the run of letters, digits and quotes. In 200'000 the run starts
    // with 2, so the quote is a separator; in u'a' it starts with u, so the quote opens a literal.
    qsizetype start = at;
    while (start > 0 && (text[start - 1].isLetterOrNumber() || text[start - 1] == '\''))
        --start;
    return start < at && text[start].isDigit();
}

} // namespace

QString code_of(const QString& text) {
    QString code = text;
    const auto blank = [&](qsizetype i) {
        // Line breaks stay even inside comments and literals, or line numbers would shift.
        if (code[i] != '\n')
            code[i] = ' ';
    };
    Lexing state = Lexing::Code;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A null character stands in after the last one, so looking ahead stays within the text.
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        switch (state) {
        case Lexing::Code:
            if (c == '/' && next == '/') {
                state = Lexing::LineComment;
                blank(i);
            } else if (c == '/' && next == '*') {
                state = Lexing::BlockComment;
                blank(i);
            } else if (const qsizetype end = raw_literal_end(text, i); end > 0) {
                // Keeps the R and the last quote and blanks what lies between, the delimiter and
                // parentheses included.
                for (qsizetype j = i + 1; j + 1 < end; ++j)
                    blank(j);
                // The loop's own increment then lands on the first character after the literal.
                i = end - 1;
            } else if (c == '"' || (c == '\'' && !is_digit_separator(text, i))) {
                state = Lexing::Literal;
                quote = c;
            }
            break;
        case Lexing::LineComment:
            if (c == '\n')
                state = Lexing::Code;
            else
                blank(i);
            break;
        case Lexing::BlockComment:
            blank(i);
            if (c == '*' && next == '/') {
                // The slash is taken together with the star, so that it is not read again as the
                // start of another comment.
                blank(i + 1);
                ++i;
                state = Lexing::Code;
            }
            break;
        case Lexing::Literal:
            if (c == '\\') {
                blank(i);
                if (i + 1 < text.size())
                    blank(++i);
            } else if (c == quote) {
                state = Lexing::Code;
            } else {
                blank(i);
            }
            break;
        }
    }
    return code;
}

std::vector<File> files_below(const QStringList& folders) {
    const QString root = QStringLiteral(RIRI_SOURCE_DIR "/");
    std::vector<File> files;
    for (const QString& folder : folders) {
        QDirIterator it(root + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that cannot be opened is left out of the result without a message.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            files.push_back({file.fileName().mid(root.size()), text, code_of(text)});
        }
    }
    // QDirIterator promises no order, so sorting by path is what makes the result repeatable.
    std::ranges::sort(files, {}, &File::path);
    return files;
}

} // namespace riri::source
