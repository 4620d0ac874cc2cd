/*
 * Compiles the text of an expression into a checked tree in a single pass. Each level of
 * precedence is a method that reads its operands through the next tighter one, down to `primary`,
 * where brackets and calls start again from the top. The methods hand up a `Term`, and `as` checks
 * its type where it is put to use. Meanwhile `bind`, `aggregate` and `function_call` note in
 * `result_` what the expression will read. Errors leave through `lexer_.fail`, which does not
 * return, so a failed parse yields no tree.
 */
#include "runtime/expression/parser.h"

#include "runtime/expression/functions.h"
#include "runtime/expression/lexer.h"

#include <QScopedValueRollback>

namespace riri::expression {

namespace {

using enum ExpressionType;

/// More than the longest pay formula can reach, and little enough for the stack.
constexpr int max_depth = 256;

// One row of the tables below. Words must be in lower case here, since the lexer hands them over
// that way and they are compared exactly.
template <class Meaning>
struct Spelling {
    QStringView text;
    Meaning meaning;
};

// Also the table of signs for `signed_term`: an operator added here would become a sign too.
constexpr Spelling<Arithmetic> additions[] = {{u"+", Arithmetic::Add}, {u"-", Arithmetic::Subtract}};
constexpr Spelling<Arithmetic> multiplications[] = {{u"*", Arithmetic::Multiply}, {u"/", Arithmetic::Divide}};
constexpr Spelling<Comparison> comparisons[] = {
    {u"=", Comparison::Equal},        {u"<>", Comparison::NotEqual}, {u"<", Comparison::Less},
    {u"<=", Comparison::LessOrEqual}, {u">", Comparison::Greater},   {u">=", Comparison::GreaterOrEqual},
    {u"like", Comparison::Like},
};
constexpr Spelling<Fold> folds[] = {
    {u"sum", Fold::Sum},     {u"count", Fold::Count}, {u"avg", Fold::Average},
    {u"min", Fold::Minimum}, {u"max", Fold::Maximum}, {u"first", Fold::First},
};
constexpr Spelling<AggregateScope::Kind> scopes[] = {
    {u"all", AggregateScope::Kind::All},
    {u"group", AggregateScope::Kind::Group},
    {u"page", AggregateScope::Kind::Page},
    {u"crosstab", AggregateScope::Kind::Crosstab},
};

template <class Meaning, size_t count>
std::optional<Meaning> meaning_of(QStringView text, const Spelling<Meaning> (&spellings)[count]) {
    for (const Spelling<Meaning>& spelling : spellings)
        if (spelling.text == text)
            return spelling.meaning;
    return std::nullopt;
}

bool is_date(ExpressionType type) {
    return type == Date || type == ExpressionType::DateTime;
}

// The type is needed only while parsing; the nodes do not keep it.
struct Term {
    NodePtr node;
    ExpressionType type;
};

/// Recursive descent, from the loosest operator to the tightest. It binds names and checks types as it goes.
class Parser {
public:
    Parser(QStringView text, const ExpressionNames& names) : lexer_(text), names_(names) {}

    // Moves the result out, so a parser is good for one run, which the `&&` makes visible at the
    // call.
    Compiled parse() && {
        Term whole = expression();
        // A complete expression may end before the text does: in `1 2` the 2 is left over.
        if (lexer_.peek().kind != Token::Kind::End)
            lexer_.fail("expected an operator");
        result_.root = std::move(whole.node);
        result_.type = whole.type;
        std::vector<int>& read = result_.slots_read;
        // `unique` removes only neighbours, hence the sorting: 3, 1, 3 becomes 1, 3.
        std::ranges::sort(read);
        read.erase(std::unique(read.begin(), read.end()), read.end());
        return std::move(result_);
    }

private:
    using Rule = Term (Parser::*)();

    Term expression() { return nested(&Parser::disjunction); }
    Term disjunction() { return logic(u"or", Connective::Or, &Parser::conjunction); }
    Term conjunction() { return logic(u"and", Connective::And, &Parser::negation); }
    Term sum() { return arithmetic(additions, &Parser::product); }
    Term product() { return arithmetic(multiplications, &Parser::signed_term); }

    /// Every recursion passes through here.
    Term nested(Rule rule) {
        // Goes back to the old depth on leaving, also when an error is thrown.
        const QScopedValueRollback deeper(depth_, depth_ + 1);
        // Checked before the rule runs and takes more stack. Depth 256 still passes, 257 does not.
        // `(1)` has depth 2: one for the whole and one for the bracket.
        if (depth_ > max_depth)
            lexer_.fail("nested too deeply");
        result_.depth = std::max(result_.depth, depth_);
        return (this->*rule)();
    }

    // `a or b or c` becomes one node with three conditions. An operand without the word after it
    // goes up as it is, with its own type, which is how a plain sum gets through.
    Term logic(QStringView word, Connective connective, Rule operand) {
        Term first = (this->*operand)();
        if (lexer_.peek().spelling != word)
            return first;
        Nodes conditions;
        conditions.push_back(as(Boolean, std::move(first)));
        while (lexer_.accept(word))
            conditions.push_back(as(Boolean, (this->*operand)()));
        return {logic_node(connective, std::move(conditions)), Boolean};
    }

    Term negation() {
        // Takes in the whole comparison after it, so `not a = b` means `not (a = b)`. A repeated
        // `not` recurses and must therefore pass through `nested`.
        if (lexer_.accept(u"not"))
            return {not_node(as(Boolean, nested(&Parser::negation))), Boolean};
        return comparison();
    }

    // Reads one comparison at most: in `a = b = c` the second sign stays unread, and the caller
    // refuses it.
    Term comparison() {
        Term left = sum();
        const std::optional<Comparison> kind = accept(comparisons);
        if (!kind)
            return left;
        NodePtr right = as(compared_type(left.type, *kind), sum());
        return {comparison_node(std::move(left.node), *kind, std::move(right)), Boolean};
    }

    // The type follows the chain from the left: `1 + 2 + 'a'` is a Number after the first step and
    // Text after the second, while `'a' + 1 - 2` fails at the minus.
    Term arithmetic(const Spelling<Arithmetic> (&operations)[2], Rule operand) {
        Term chain = (this->*operand)();
        std::vector<ArithmeticStep> steps;
        while (const std::optional<Arithmetic> operation = accept(operations)) {
            Term right = (this->*operand)();
            chain.type = calculated_type(chain.type, *operation, right.type);
            steps.push_back({*operation, std::move(right.node)});
        }
        // A lone operand keeps its node, so that a constant can still be recognised by `constant`.
        if (!steps.empty())
            chain.node = arithmetic_node(std::move(chain.node), std::move(steps));
        return chain;
    }

    // A sign is worked out as a step from zero: `-5` is 0 - 5, and `--5` is 0 - (0 - 5). It binds
    // tighter than `*`, so `-2 * 3` is (0 - 2) * 3.
    Term signed_term() {
        const std::optional<Arithmetic> sign = accept(additions);
        if (!sign)
            return primary();
        // Filled by `push_back`, because a step owns its node and a braced list would have to copy
        // it.
        std::vector<ArithmeticStep> from_zero;
        from_zero.push_back({*sign, as(Number, nested(&Parser::signed_term))});
        return {arithmetic_node(constant_node(0), std::move(from_zero)), Number};
    }

    Term primary() {
        if (lexer_.peek().kind == Token::Kind::Literal) {
            const Value literal = lexer_.take().literal;
            return {constant_node(literal), literal.is_text() ? Text : Number};
        }
        if (lexer_.accept(u"("))
            return closed(expression());
        // Only the bracket after it makes a word a call, so `sum` alone is looked up as a name.
        const QString name = word();
        return lexer_.accept(u"(") ? closed(call(name)) : named(name);
    }

    Term closed(Term inner) {
        lexer_.expect(u")");
        return inner;
    }

    // These three words are taken before any name is looked up, so a slot called `null`, `true` or
    // `false` cannot be reached. Null has the type Any and fits everywhere: `if(c, null, 1)` is a
    // Number.
    Term named(const QString& name) {
        if (name == u"null")
            return {constant_node({}), Any};
        if (name == u"true" || name == u"false")
            return {constant_node(to_value(name == u"true")), Boolean};
        const Slot slot = bind(name);
        return {slot_node(slot.id), slot.type};
    }

    // The built-in forms come first, so a function with one of their names would not be found.
    Term call(const QString& name) {
        if (name == u"if")
            return if_call();
        if (name == u"case")
            return case_call();
        if (name == u"lookupdisplay")
            return {display_node(bind(word()).id), Text};
        if (const std::optional<Fold> fold = meaning_of(name, folds))
            return aggregate(*fold);
        return function_call(name);
    }

    Term if_call() {
        NodePtr condition = as(Boolean, expression());
        lexer_.expect(u",");
        Term when_true = expression();
        lexer_.expect(u",");
        Term otherwise = expression();
        return {if_node(std::move(condition), std::move(when_true.node), std::move(otherwise.node)),
                common_type(when_true.type, otherwise.type)};
    }

    Term case_call() {
        Term subject = expression();
        std::vector<CaseBranch> branches;
        ExpressionType type = Any;
        // Reads one result and narrows the common type of them all, which starts as Any.
        const auto outcome = [&] {
            Term term = expression();
            type = common_type(type, term.type);
            return std::move(term.node);
        };
        lexer_.expect(u"when");
        do {
            // The reference holds until the next `emplace_back`, which comes only once this branch
            // is complete.
            CaseBranch& branch = branches.emplace_back();
            do
                branch.tests.push_back(case_test(subject.type));
            while (lexer_.accept(u","));
            lexer_.expect(u"then");
            branch.result = outcome();
        } while (lexer_.accept(u"when"));
        // Without an `else` the result is null, which leaves the type as it is.
        NodePtr otherwise = lexer_.accept(u"else") ? outcome() : constant_node({});
        return {case_node(std::move(subject.node), std::move(branches), std::move(otherwise)), type};
    }

    CaseTest case_test(ExpressionType subject) {
        if (lexer_.accept(u"is")) {
            const std::optional<Comparison> kind = accept(comparisons);
            if (!kind)
                lexer_.fail("expected a comparison");
            return {*kind, as(compared_type(subject, *kind), expression())};
        }
        NodePtr value = as(subject, expression());
        // `to` is no operator, so the expression before it ends there by itself. `1 to 9` becomes
        // "at least 1" with 9 as the upper bound.
        if (lexer_.accept(u"to"))
            return {Comparison::GreaterOrEqual, std::move(value), as(subject, expression())};
        return {Comparison::Equal, std::move(value)};
    }

    Term aggregate(Fold fold) {
        // Kept from before the operand, whose names may set the flag. `sum(price for all)` needs
        // no row even if `price` alone does, but in `price + sum(price for all)` the first `price`
        // has already set it, and that must stay. Other scopes depend on the row they are asked
        // for.
        const bool needed_row = result_.needs_row;
        Term operand = expression();
        const AggregateScope scope = lexer_.accept(u"for") ? aggregate_scope() : AggregateScope();
        // The operand reads the scope's rows, whichever row the whole is evaluated on.
        result_.needs_row = needed_row || scope.kind != AggregateScope::Kind::All;
        result_.reads_other_rows = true;

        const bool adds = fold == Fold::Sum || fold == Fold::Average;
        // Sums, averages and counts are numbers; the other folds give back one of the operand's
        // values and so keep its type. It is read here because the operand is moved away below.
        const ExpressionType type = adds || fold == Fold::Count ? Number : operand.type;
        return {aggregate_node(fold, as(adds ? Number : Any, std::move(operand)), scope), type};
    }

    AggregateScope aggregate_scope() {
        const std::optional<AggregateScope::Kind> kind = accept(scopes);
        if (!kind)
            lexer_.fail("expected all, group, page or crosstab");
        if (kind != AggregateScope::Kind::Group)
            return {*kind};
        const Value level = lexer_.take().literal;
        const std::int64_t* group = level.get_if<std::int64_t>();
        // Groups count from 1, and a number too large for an `int` is refused before the cast
        // could change it.
        if (!group || *group < 1 || !std::in_range<int>(*group))
            lexer_.fail("expected the number of a group");
        return {*kind, static_cast<int>(*group)};
    }

    Term function_call(const QString& name) {
        const std::shared_ptr<const Function> function = find_function(name);
        if (!function)
            lexer_.fail("unknown function \"" + name + "\"");
        // Only the last parameters can be left out. With three parameters, one of them optional,
        // `f(a, b)` stops at the bracket before the third. With one argument the comma is missed,
        // and with four the closing bracket.
        const size_t required = function->parameters.size() - function->optional;
        Nodes arguments;
        for (const ExpressionType parameter : function->parameters) {
            if (arguments.size() >= required && lexer_.peek().spelling == u")")
                break;
            if (!arguments.empty())
                lexer_.expect(u",");
            arguments.push_back(as(parameter, expression()));
        }
        // A function that goes by the row's position needs a row and looks at others; one that
        // reads all rows does not need a current one.
        const bool positional = function->reads == Function::Reads::RowPosition;
        result_.needs_row |= positional;
        result_.reads_other_rows |= positional || function->reads == Function::Reads::AllRows;
        return {call_node(function, std::move(arguments)), function->result};
    }

    QString word() {
        if (lexer_.peek().kind != Token::Kind::Word)
            lexer_.fail("expected a value");
        return lexer_.take().spelling;
    }

    template <class Meaning, size_t count>
    std::optional<Meaning> accept(const Spelling<Meaning> (&spellings)[count]) {
        // The token stays where it is if nothing matches, so the caller can try something else.
        const std::optional<Meaning> meaning = meaning_of(lexer_.peek().spelling, spellings);
        if (meaning)
            lexer_.take();
        return meaning;
    }

    Slot bind(const QString& name) {
        // Without a lookup function every name is unknown.
        const std::optional<Slot> slot = names_ ? names_(name) : std::nullopt;
        if (!slot)
            lexer_.fail("unknown name \"" + name + "\"");
        // May add a slot twice; `parse` removes the repeats at the end.
        result_.slots_read.push_back(slot->id);
        result_.needs_row |= slot->needs_row;
        return *slot;
    }

    /// The term's node, if it can serve as `wanted`.
    NodePtr as(ExpressionType wanted, Term term) const {
        // Called only for its check: it fails if the types do not agree, and nothing is converted.
        common_type(wanted, term.type);
        return std::move(term.node);
    }

    // Any gives way to the other type, and Date with DateTime makes DateTime. Every other mixture
    // is an error.
    ExpressionType common_type(ExpressionType left, ExpressionType right) const {
        if (left == Any)
            return right;
        if (right == Any || left == right)
            return left;
        if (!is_date(left) || !is_date(right))
            lexer_.fail("the types do not agree");
        return ExpressionType::DateTime;
    }

    // For `like` both sides must be Text or Any. Otherwise the right side has to agree with the
    // left.
    ExpressionType compared_type(ExpressionType left, Comparison kind) const {
        return kind == Comparison::Like ? common_type(left, Text) : left;
    }

    // `'No. ' + 5` is Text. With Any in a sum the result stays Any, since the unknown side may
    // turn out to be a text; in `null - 1` it must be a Number. Two dates fail even in a sum, as
    // does a Boolean with anything.
    ExpressionType calculated_type(ExpressionType left, Arithmetic operation, ExpressionType right) const {
        if (operation == Arithmetic::Add && left != Boolean && right != Boolean) {
            if (left == Text || right == Text)
                return Text;
            if (left == Any || right == Any)
                return Any;
        }
        return common_type(common_type(left, Number), right);
    }

    Lexer lexer_;
    // Not a copy, so the names must outlive the parser. In `compile` it is a temporary that ends
    // first.
    const ExpressionNames& names_;
    Compiled result_;
    int depth_ = 0;
};

} // namespace

Compiled compile(QStringView text, const ExpressionNames& names) {
    return Parser(text, names).parse();
}

} // namespace riri::expression
