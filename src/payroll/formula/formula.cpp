/*
 * Replaces item names in a formula with their codes and compiles the result, accepting only
 * formulas that yield a number.
 */
#include "payroll/formula/formula.h"

namespace riri {
namespace {

// The longest name wins: with items "工资" and "工资补贴", the text "工资补贴+1" matches the second. An
// empty name never matches, so the caller's loop always moves on.
const FormulaItem* longest_name_at(QStringView text, const std::vector<FormulaItem>& items) {
    const FormulaItem* longest = nullptr;
    for (const FormulaItem& item : items)
        if (item.name.size() > (longest ? longest->name.size() : 0) && text.startsWith(item.name))
            longest = &item;
    return longest;
}

} // namespace

QString formula_with_codes(const QString& written, const std::vector<FormulaItem>& items) {
    QString converted;
    for (QStringView rest = written; !rest.isEmpty();) {
        const FormulaItem* item = longest_name_at(rest, items);
        converted += item ? QStringView(item->code) : rest.first(1);
        rest = rest.sliced(item ? item->name.size() : 1);
    }
    return converted;
}

std::optional<Expression> compile_formula(const DataStore& grid, const QString& formula) {
    Expression expression = grid.compile(formula);
    if (!expression.is_valid() || expression.type() != ExpressionType::Number)
        return std::nullopt;
    return expression;
}

} // namespace riri
