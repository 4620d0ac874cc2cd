#pragma once

#include "runtime/value/value.h"

namespace riri::expression {

/// Thrown while compiling, and caught by `Expression`'s constructor.
struct CompileError {
    QString message;
};

struct Token {
    enum class Kind { End, Literal, Word, Symbol };

    Kind kind = Kind::End;
    /// A symbol, or a word in lower case.
    QString spelling;
    Value literal;
    qsizetype position = 0;
    /// Just after its last character.
    qsizetype end = 0;
};

/// Cuts an expression into tokens. No word is reserved here: the parser knows a keyword by its place.
class Lexer {
public:
    explicit Lexer(QStringView text);

    const Token& peek() const { return token_; }
    Token take();
    /// Takes the next token if it is that word or symbol.
    bool accept(QStringView spelling);
    void expect(QStringView spelling);
    [[noreturn]] void fail(const QString& message) const;

private:
    void advance();
    QChar at(qsizetype position) const { return position < text_.size() ? text_[position] : QChar(); }
    QStringView read_while(bool (*belongs)(QChar));
    Value read_number();
    Value read_text();
    QString read_symbol();

    QStringView text_;
    qsizetype position_ = 0;
    Token token_;
};

} // namespace riri::expression
