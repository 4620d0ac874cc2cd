#pragma once

#include <QString>

#include <vector>

namespace riri::dw {

/// Thrown inside the readers of definitions; their public calls turn it into an error text.
struct Fault {
    QString message;
};

/// "name=value", or "name=(...)" with further assignments inside.
struct Assignment {
    QString name;
    QString value;
    std::vector<Assignment> inner;
};

/// Reads the words and values of which Describe, Modify and the definition text are made.
/// Blanks, TABs and line ends between them mean nothing.
class Scanner {
public:
    explicit Scanner(QStringView text) : text_(text) {}

    bool at_end();
    bool next_is(QChar mark);
    /// Steps over the mark if it comes next.
    bool take(QChar mark);
    void expect(QChar mark);
    /// A name, dots included, in lower case; empty if none comes next.
    QString word();
    /// A quoted value with its "~" escapes undone, or a bare one, which may hold parentheses: decimal(2).
    QString value();
    /// "(name=value ...)", whose values may be such lists themselves, one level deep.
    std::vector<Assignment> assignments() { return assignments(true); }

    [[noreturn]] void fail(const QString& what) const;

private:
    std::vector<Assignment> assignments(bool may_nest);
    QString quoted_value();
    QChar escaped_character();

    QStringView text_;
    qsizetype at_ = 0;
};

/// Fit to be the name of a column or object: one word without a dot.
bool is_name(QStringView text);

} // namespace riri::dw
