/*
 * Splits the text of an expression into tokens, keeping one token read ahead. The constructor
 * reads the first; `take`, and `accept` on a match, move on through `advance`, which skips spaces
 * and picks a reader by the next character. Bad input ends in `fail`, which throws a
 * `CompileError`.
 */
#include "runtime/expression/lexer.h"

#include "runtime/expression/quoting.h"

namespace riri::expression {

namespace {

// ASCII digits only: a digit of another script counts as part of a word instead.
bool is_digit(QChar character) {
    return character >= u'0' && character <= u'9';
}

bool is_in_number(QChar character) {
    return is_digit(character) || character == u'.';
}

bool is_in_word(QChar character) {
    return character.isLetterOrNumber() || character == u'_' || character == u'#' || character == u'$';
}

} // namespace

Lexer::Lexer(QStringView text) : text_(text) {
    advance();
}

// Reading ahead can throw, so an unclosed quote already shows when the token before it is taken.
Token Lexer::take() {
    Token taken = token_;
    advance();
    return taken;
}

// Words are held in lower case, so `spelling` must be too. Literals carry no spelling, so a quoted
// 'for' does not pass for the word.
bool Lexer::accept(QStringView spelling) {
    if (token_.spelling != spelling)
        return false;
    advance();
    return true;
}

void Lexer::expect(QStringView spelling) {
    if (!accept(spelling))
        fail("expected \"" + spelling.toString() + "\"");
}

// Positions count from 0 and the message from 1. It names the start of the current token, not
// where reading stopped.
void Lexer::fail(const QString& message) const {
    throw CompileError{message + " near character " + QString::number(token_.position + 1)};
}

void Lexer::advance() {
    read_while([](QChar character) { return character.isSpace(); });
    token_ = {.position = position_};
    if (position_ == text_.size())
        return;

    const QChar first = text_[position_];
    // Tested before words, which may contain digits as well: `a1` is one word, but `1a` is the
    // number 1 and then the word `a`.
    if (is_in_number(first)) {
        token_.kind = Token::Kind::Literal;
        token_.literal = read_number();
    } else if (first == u'\'' || first == u'"') {
        token_.kind = Token::Kind::Literal;
        token_.literal = read_text();
    } else if (is_in_word(first)) {
        token_.kind = Token::Kind::Word;
        token_.spelling = read_while(is_in_word).toString().toLower();
    } else {
        token_.kind = Token::Kind::Symbol;
        token_.spelling = read_symbol();
    }
    token_.end = position_;
}

QStringView Lexer::read_while(bool (*belongs)(QChar)) {
    const qsizetype start = position_;
    while (position_ < text_.size() && belongs(text_[position_]))
        ++position_;
    return text_.sliced(start, position_ - start);
}

Value Lexer::read_number() {
    const QStringView digits = read_while(is_in_number);
    bool is_whole = false;
    // Fails for 2.5 and for 9223372036854775808, one more than 64 bits hold; such digits are then
    // read as a `Decimal`. A sign is not part of them but a symbol of its own.
    const qint64 whole = digits.toLongLong(&is_whole);
    const Value number = is_whole ? Value(whole) : Value(Decimal::parse(digits));
    if (number.is_null())
        fail("not a number");
    return number;
}

Value Lexer::read_text() {
    const std::optional<QString> text = read_quoted(text_, position_);
    if (!text)
        fail("the quote is not closed");
    return *text;
}

QString Lexer::read_symbol() {
    const QChar first = at(position_);
    const QChar second = at(position_ + 1);
    // Covers `<>`, `<=` and `>=`. Any other character stands alone, even one that the language
    // does not know, as nothing is refused here.
    const bool is_pair =
        (first == u'<' && second == u'>') || ((first == u'<' || first == u'>') && second == u'=');
    const QStringView symbol = text_.sliced(position_, is_pair ? 2 : 1);
    position_ += symbol.size();
    return symbol.toString();
}

} // namespace riri::expression
