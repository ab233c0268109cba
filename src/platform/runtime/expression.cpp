/*
 * Computes the value of an expression given as text, in one pass and without building a tree. Each
 * level of binding calls the next tighter one for its operands, from OR down to single operands,
 * and parentheses lead back to the top. All of them share rest_, the text not yet read, which
 * starts at a symbol and not at white space whenever a level begins. Unknown names, unreadable
 * text and arithmetic that overflows end in ExpressionError.
 */
#include "platform/runtime/expression.h"

#include "platform/runtime/text.h"

namespace korva {
namespace {

// Bounds the recursion, and with it the stack, for parentheses, signs and NOT alike.
constexpr int MaxDepth = 64;
constexpr std::string_view NumberCharacters = "0123456789.";
constexpr std::string_view NameCharacters = "0123456789_:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// Trailing blanks do not count, as in stored text.
Value comparable(const Value& value)
{
    const auto* text = std::get_if<std::string>(&value.content());
    return text ? Value(clipped(*text)) : value;
}

/// Evaluates while it reads, with a function for each level of binding.
class Evaluator {
public:
    // Skips leading white space, as the reading functions expect none. `names` is held by
    // reference and must outlive the evaluator.
    Evaluator(std::string_view expression, const Names& names) : rest_(expression), names_(names) { skip(0); }

    Value whole()
    {
        Value value = disjunction();
        // Anything left over is an error: "1 2" reads the 1 and stops before the 2.
        if (!rest_.empty())
            unexpected();
        return value;
    }

private:
    Value disjunction()
    {
        Value value = conjunction();
        // The new operand stands left of || so that it is read in any case; the other way round a
        // true value would skip it and leave its text behind. Without an OR the value passes
        // through unchanged and is not made a truth value.
        while (takeWord("OR"))
            value = !conjunction().isBlank() || !value.isBlank();
        return value;
    }

    Value conjunction()
    {
        Value value = negation();
        // As for OR, the right side has to be read even when the result is already settled.
        while (takeWord("AND"))
            value = !negation().isBlank() && !value.isBlank();
        return value;
    }

    // Binds more loosely than a comparison: NOT A = B means NOT (A = B).
    Value negation() { return takeWord("NOT") ? nested(&Evaluator::negation).isBlank() : comparison(); }

    Value comparison()
    {
        Value left = concatenation();
        // Reads the right side only when called, after its symbol has been taken. The
        // two-character symbols are tried first, or "<" would match the start of "<=" and "<>".
        // There is one comparison to a level, so "1 < 2 < 3" is refused at the second "<".
        const auto order = [&] { return comparable(left) <=> comparable(concatenation()); };
        if (take("<>"))
            return std::is_neq(order());
        if (take("<="))
            return std::is_lteq(order());
        if (take(">="))
            return std::is_gteq(order());
        if (take("<"))
            return std::is_lt(order());
        if (take(">"))
            return std::is_gt(order());
        if (take("="))
            return std::is_eq(order());
        return left;
    }

    Value concatenation()
    {
        Value value = sum();
        while (take("&"))
            value = value.text() + sum().text();
        return value;
    }

    Value sum()
    {
        // Works from left to right: 10 - 4 - 3 is 3.
        for (Value value = product();;) {
            if (take("+"))
                value = value.decimal() + product().decimal();
            else if (take("-"))
                value = value.decimal() - product().decimal();
            else
                return value;
        }
    }

    Value product()
    {
        for (Value value = operand();;) {
            if (take("*"))
                value = value.decimal() * operand().decimal();
            else if (take("/"))
                value = value.decimal() / operand().decimal();
            else
                return value;
        }
    }

    Value operand()
    {
        // A sign belongs to the operand alone and binds tighter than "*" and "/".
        if (take("-"))
            return -nested(&Evaluator::operand).decimal();
        if (take("+"))
            return nested(&Evaluator::operand).decimal();
        if (take("("))
            return parenthesized();
        if (rest_.starts_with('\''))
            return quoted();
        // Digits are looked for first, so a name cannot begin with one.
        return next(NumberCharacters).empty() ? named() : number();
    }

    Value parenthesized()
    {
        Value value = nested(&Evaluator::disjunction);
        if (!take(")"))
            unexpected();
        return value;
    }

    Value quoted()
    {
        std::vector<std::string> pieces;
        // A doubled quote stands for one: 'it''s' is read as the pieces it and s, then joined with
        // a quote. White space is skipped only after the loop, so 'a' 'b' is not taken for one
        // text.
        while (rest_.starts_with('\'')) {
            const std::size_t end = rest_.find('\'', 1);
            if (end == rest_.npos)
                throw ExpressionError("A text in the expression has no closing quote.");
            pieces.emplace_back(rest_.substr(1, end - 1));
            rest_.remove_prefix(end + 1);
        }
        skip(0);
        return joined(pieces, "'");
    }

    Value number()
    {
        const std::string_view digits = next(NumberCharacters);
        const auto value = Decimal::parse(digits);
        // Catches "1.2.3". Nothing has been skipped yet, so the message quotes the number itself.
        if (!value)
            unexpected();
        skip(digits.size());
        return *value;
    }

    Value named()
    {
        const std::string_view name = next(NameCharacters);
        if (name.empty())
            unexpected();
        // Without a lookup function each name counts as unknown.
        const auto value = names_ ? names_(name) : std::nullopt;
        if (!value)
            throw ExpressionError("The name " + std::string(name) + " is not known.");
        skip(name.size());
        return *value;
    }

    // depth_ is not counted down when a level throws; the evaluator is not used after that.
    Value nested(Value (Evaluator::*level)())
    {
        if (++depth_ > MaxDepth)
            throw ExpressionError("The expression is nested too deeply.");
        Value value = (this->*level)();
        --depth_;
        return value;
    }

    [[nodiscard]] std::string_view next(std::string_view characters) const
    {
        return rest_.substr(0, rest_.find_first_not_of(characters));
    }

    /// Passes over so many bytes and the white space after them.
    void skip(std::size_t bytes)
    {
        rest_.remove_prefix(bytes);
        rest_.remove_prefix(next(" \t\r\n").size());
    }

    bool take(std::string_view symbol)
    {
        const bool found = rest_.starts_with(symbol);
        if (found)
            skip(symbol.size());
        return found;
    }

    bool takeWord(std::string_view word)
    {
        // Compares the whole run of name characters, so ORDER is not taken for OR.
        const std::string_view seen = next(NameCharacters);
        return equalIgnoringCase(seen, word) && take(seen);
    }

    [[noreturn]] void unexpected() const
    {
        throw ExpressionError(rest_.empty() ? "The expression ends too early."
                                            : "The expression cannot be read at \"" + leftOf(rest_, 20) + "\".");
    }

    std::string_view rest_;
    const Names& names_;
    int depth_ = 0;
};

} // namespace

Value EVALUATE(std::string_view expression, const Names& names)
{
    // Division by zero is reported as an OverflowError too and is converted here.
    try {
        return Evaluator(expression, names).whole();
    } catch (const OverflowError& error) {
        throw ExpressionError(error.what());
    }
}

} // namespace korva
