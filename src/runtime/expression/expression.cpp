/*
 * Compiles a text into a program that copies of an `Expression` share, and runs it against rows of
 * data. A compile error is caught in the constructor and leaves `program_` null, which the other
 * methods allow for. Evaluations go through `Program::run`, which accounts for their depth and
 * drops the result if the work was abandoned. `renamed` needs no program: it reads tokens and
 * edits the text itself.
 */
#include "runtime/expression/expression.h"

#include "runtime/expression/lexer.h"
#include "runtime/expression/nesting.h"
#include "runtime/expression/parser.h"

namespace riri {

using expression::Nesting;

struct Expression::Program : expression::Compiled {
    /// The way from one expression to the next, through the data, takes stack as well.
    static constexpr int entry_depth = 4;

    explicit Program(Compiled compiled) : Compiled(std::move(compiled)) {}

    /// Null if the evaluation is abandoned.
    template <class Result>
    Result run(Result (expression::Node::*way)(const ExpressionData&, int) const, const ExpressionData& data,
               int row) const {
        // A tree of depth 10 asks for 14. The guard is a named local so that it covers the whole
        // walk below.
        const Nesting nesting(entry_depth + depth);
        if (!nesting.admits())
            return {};
        Result result = (*root.*way)(data, row);
        // The walk may also be abandoned deeper down, in an expression reached through `data`;
        // what came back is then partial.
        if (Nesting::abandoned())
            return {};
        return result;
    }
};

Expression::Expression(QStringView text, const ExpressionNames& names) {
    try {
        program_ = std::make_shared<Program>(expression::compile(text, names));
    } catch (const expression::CompileError& error) {
        error_ = error.message;
    }
}

ExpressionType Expression::type() const {
    return program_ ? program_->type : ExpressionType::Any;
}

std::span<const int> Expression::slots_read() const {
    return program_ ? std::span<const int>(program_->slots_read) : std::span<const int>();
}

bool Expression::needs_row() const {
    return program_ && program_->needs_row;
}

bool Expression::reads_other_rows() const {
    return program_ && program_->reads_other_rows;
}

Value Expression::evaluate(const ExpressionData& data, int row) const {
    return program_ ? program_->run(&expression::Node::evaluate, data, row) : Value();
}

bool Expression::is_true(const ExpressionData& data, int row) const {
    return program_ && program_->run(&expression::Node::test, data, row) == true;
}

QString Expression::evaluate_text(const ExpressionData& data, int row) const {
    if (!is_valid())
        return "!";
    const Value result = evaluate(data, row);
    // A condition arrives as a number, so the compiled type is what tells a true from a plain 1.
    if (type() == ExpressionType::Boolean && !result.is_null())
        return result.integer() != 0 ? "true" : "false";
    return result.text();
}

QString renamed(QStringView text, const std::function<std::optional<QString>(const QString& name)>& rename) {
    QString result;
    qsizetype copied = 0;
    try {
        expression::Lexer lexer(text);
        bool after_for = false;
        while (lexer.peek().kind != expression::Token::Kind::End) {
            const expression::Token token = lexer.take();
            // `token` is already taken, so `peek` shows what follows it. In `sum(pay for all)`,
            // `sum` is passed over for its bracket and `all` for the `for` before it.
            const bool is_name =
                token.kind == expression::Token::Kind::Word && !after_for && lexer.peek().spelling != u"(";
            after_for = token.kind == expression::Token::Kind::Word && token.spelling == u"for";
            if (const auto other = is_name ? rename(token.spelling) : std::nullopt) {
                // What lies between replacements is copied from the source, spaces and case
                // included. With `pay` renamed to `wage`, `Pay + 1` gives `wage`, `copied` becomes
                // 3, and ` + 1` follows after the loop.
                result += text.sliced(copied, token.position - copied);
                result += *other;
                copied = token.end;
            }
        }
    } catch (const expression::CompileError&) {
        return text.toString();
    }
    result += text.sliced(copied);
    return result;
}

} // namespace riri
