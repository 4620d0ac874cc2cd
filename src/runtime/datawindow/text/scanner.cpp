/*
 * Reads names, values and bracketed lists out of a text, and writes values in the quoted form that
 * the same reader undoes. A Scanner keeps one position, which only moves forward: each call starts
 * where the last one stopped. Blanks are skipped just before a mark, word or value is looked for.
 * Malformed text ends in a thrown Fault that tells the place reached.
 */
#include "runtime/datawindow/text/scanner.h"

#include "runtime/datawindow/properties.h"

#include <algorithm>

namespace riri::dw {
namespace {

bool is_word_character(QChar character) {
    return !character.isSpace() && !QStringView(u"=(),'\"~").contains(character);
}

bool parentheses_balance(QStringView text) {
    qsizetype depth = 0;
    for (const QChar character : text) {
        depth += (character == '(') - (character == ')');
        // A ")" that comes before its "(" counts as unbalanced even if the numbers match, as in
        // ")(".
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

} // namespace

bool is_name(QStringView text) {
    return !text.isEmpty() && !text.startsWith('#') && !text.contains('.') &&
           std::ranges::all_of(text, is_word_character);
}

// With balanced parentheses "f(x)" keeps them, while "a(" is written as "a~h28", which
// escaped_character() turns back into "a(".
QString quoted_property(QStringView text) {
    // Whoever looks for the end of the table block counts parentheses without regard to quotes.
    const bool hide_parentheses = !parentheses_balance(text);
    QString quoted = "\"";
    for (const QChar character : text) {
        switch (character.unicode()) {
        case '~':
            quoted += u"~~";
            break;
        case '"':
            quoted += u"~\"";
            break;
        case '\r':
            quoted += u"~r";
            break;
        case '\n':
            quoted += u"~n";
            break;
        case '(':
            quoted += hide_parentheses ? "~h28" : "(";
            break;
        case ')':
            quoted += hide_parentheses ? "~h29" : ")";
            break;
        default:
            quoted += character;
        }
    }
    return quoted + '"';
}

bool Scanner::at_end() {
    while (at_ < text_.size() && text_[at_].isSpace())
        ++at_;
    return at_ == text_.size();
}

bool Scanner::next_is(QChar mark) {
    // Blanks are stepped over even when the answer is false.
    return !at_end() && text_[at_] == mark;
}

bool Scanner::take(QChar mark) {
    const bool found = next_is(mark);
    at_ += found;
    return found;
}

void Scanner::expect(QChar mark) {
    if (!take(mark))
        fail(QString("\"%1\" is missing").arg(mark));
}

QString Scanner::word() {
    // Called only to skip blanks; the result does not matter here.
    at_end();
    const qsizetype start = at_;
    while (at_ < text_.size() && is_word_character(text_[at_]))
        ++at_;
    return text_.sliced(start, at_ - start).toString().toLower();
}

QString Scanner::value() {
    if (next_is('"') || next_is('\''))
        return quoted_value();
    // A bare value ends at a blank, comma or ")" outside its own parentheses, so "decimal(10, 2)"
    // is read whole, and the ")" that closes a list is left for assignments().
    const qsizetype start = at_;
    for (qsizetype depth = 0; at_ < text_.size(); ++at_) {
        const QChar character = text_[at_];
        if (depth == 0 && (character.isSpace() || character == ')' || character == ','))
            break;
        depth += (character == '(') - (character == ')');
    }
    return text_.sliced(start, at_ - start).toString();
}

QString Scanner::quoted_value() {
    const QChar quote = text_[at_++];
    QString value;
    while (at_ < text_.size()) {
        const QChar character = text_[at_++];
        if (character == quote)
            return value;
        // An escaped quote is consumed here, so it cannot close the value.
        value += character == '~' && at_ < text_.size() ? escaped_character() : character;
    }
    fail("a quote is not closed");
}

QChar Scanner::escaped_character() {
    const QChar letter = text_[at_++];
    switch (letter.unicode()) {
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 'n':
        return '\n';
    case 'h': {
        bool is_code = false;
        const ushort code = text_.mid(at_, 2).toUShort(&is_code, 16);
        // Near the end mid() may give a single digit, which would still convert, so the length is
        // checked too. Without a code the "h" stands for itself.
        if (!is_code || at_ + 2 > text_.size())
            return letter;
        at_ += 2;
        return QChar(code);
    }
    default:
        return letter;
    }
}

std::vector<Assignment> Scanner::assignments(bool may_nest) {
    expect('(');
    std::vector<Assignment> list;
    while (!take(')')) {
        Assignment& assignment = list.emplace_back();
        assignment.name = word();
        if (assignment.name.isEmpty())
            fail("a name or \")\" is missing");
        expect('=');
        // Inside an inner list a further "(" is read as a bare value: "(a=(b=(c)))" gives b the
        // value "(c)".
        if (may_nest && next_is('('))
            assignment.inner = assignments(false);
        else
            assignment.value = value();
    }
    return list;
}

void Scanner::fail(const QString& what) const {
    const QStringView read = text_.first(at_);
    // Without an earlier line end lastIndexOf() gives -1, so the first character is in column 1.
    throw Fault{QString("line %1, column %2: %3")
                    .arg(read.count('\n') + 1)
                    .arg(at_ - read.lastIndexOf('\n'))
                    .arg(what)};
}

} // namespace riri::dw
