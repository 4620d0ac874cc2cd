#pragma once

#include "runtime/expression/quoting.h"
#include "runtime/value/value.h"

#include <QHash>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace riri {

/// What an expression or a name yields. Dates and date-times mix freely; `Any` passes every check.
enum class ExpressionType { Any, Boolean, Number, Text, Date, Time, DateTime };

/// A column, computed field or retrieval argument, as an expression refers to it once it is bound.
struct Slot {
    /// Chosen by `ExpressionNames` and handed back to `ExpressionData`.
    int id = 0;
    ExpressionType type = ExpressionType::Any;
    /// False for what is the same on every row, such as an argument.
    bool needs_row = true;
};

/// Finds a name, which arrives in lower case; "#3" is a name too. It is asked only while compiling.
using ExpressionNames = std::function<std::optional<Slot>(const QString& name)>;

/// The rows that an aggregate covers: `for all`, `for group n`, `for page` or `for crosstab`.
struct AggregateScope {
    enum class Kind { All, Group, Page, Crosstab };
    Kind kind = Kind::All;
    int group = 0;
};

/// Both ends belong to it; empty when `last` is before `first`.
struct RowRange {
    int first = 1;
    int last = 0;
};

/// The aggregates folded so far, so that a total costs one pass however many rows show it.
class AggregateCache {
public:
    /// For the owner to call whenever rows, their order, arguments or computed fields change.
    void clear() { folded_.clear(); }

private:
    friend class AggregateNode;

    /// By the aggregate's serial number, then by the two ends of its rows.
    QHash<std::pair<quint64, std::pair<int, int>>, Value> folded_;
};

/// What an expression reads while it is evaluated. Rows count from 1, and may not exist.
class ExpressionData {
public:
    virtual ~ExpressionData() = default;

    /// Null on a row that does not exist. It may evaluate other expressions: a cycle ends in null.
    virtual Value value(int slot, int row) const = 0;
    virtual int row_count() const = 0;
    virtual AggregateCache& aggregates() const = 0;

    /// `lookupdisplay(name)`
    virtual QString display(int slot, int row) const { return value(slot, row).text(); }
    /// The group or page that holds `row`. Not asked for `for all`.
    virtual RowRange rows_in(AggregateScope, int /*row*/) const { return {1, row_count()}; }
    virtual int page(int /*row*/) const { return 1; }
    virtual int page_count() const { return 1; }
    virtual QString describe(const QString& /*request*/) const { return "!"; }
    /// The cells of a cross-tab's n-th value across `row`, for `crosstabsum(n)` and `crosstabcount(n)`.
    virtual std::vector<Value> crosstab_cells(int /*n*/, int /*row*/) const { return {}; }
};

/// A formula, filter, search or computed field: parsed, bound and type-checked once, then evaluated
/// on any number of rows. Copies share the compiled form. docs/expressions.md describes the language.
class Expression {
public:
    /// Invalid.
    Expression() = default;
    /// Any text is safe to try; ask `is_valid`. An empty one is invalid.
    Expression(QStringView text, const ExpressionNames& names);

    bool is_valid() const { return program_ != nullptr; }
    /// Why it is invalid and where, for a developer.
    const QString& error() const { return error_; }
    /// A filter or a search must be `Boolean`, a pay formula `Number`.
    ExpressionType type() const;
    /// The ids of the slots that it reads, inside aggregates too; ascending, each once.
    std::span<const int> slots_read() const;
    /// False when every row gives the same result, so that it has one even without rows.
    bool needs_row() const;
    /// Whether it may depend on more than its own row's slots: on an aggregate, a row number, a page.
    bool reads_other_rows() const;

    /// A condition gives 1, 0 or null. An invalid expression gives null.
    Value evaluate(const ExpressionData& data, int row) const;
    /// False for null too.
    bool is_true(const ExpressionData& data, int row) const;
    /// As `Evaluate` answers: "" for null, all digits of a number, "true" or "false", "!" when invalid.
    QString evaluate_text(const ExpressionData& data, int row) const;

private:
    struct Program;

    std::shared_ptr<const Program> program_;
    QString error_;
};

/// The text with each name that `rename` gives another for (it is asked in lower case) replaced by that one.
/// Quoted texts, functions and the scope after `for` stay as they are; a text that cannot be read stays
/// whole.
QString renamed(QStringView text, const std::function<std::optional<QString>(const QString& name)>& rename);

/// Tells whether a number overflowed in the evaluations of this thread since it began. The language makes
/// such a number null, as it does an empty cell, so that only this tells the two apart.
class OverflowWatch {
public:
    OverflowWatch();
    bool overflowed() const;

private:
    quint64 overflows_before_;
};

/// A function that the application adds to the language. Its arguments may be null.
struct ExpressionFunction {
    ExpressionType result = ExpressionType::Any;
    std::vector<ExpressionType> parameters;
    std::function<Value(std::span<const Value> arguments)> call;
};

/// For the expressions compiled from now on; it replaces an earlier one of that name. Always true, so
/// that it can initialise a constant when its library is loaded.
bool register_expression_function(const QString& name, ExpressionFunction function);

} // namespace riri
