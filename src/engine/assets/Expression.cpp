/*
 * Evaluates the expressions that content writes after a dollar sign. Values are computed while the
 * text is parsed, with no tree in between: each method takes its part off the front of the
 * remaining text and returns a node. Numbers and flags are carried as text nodes, so they pass
 * through the same methods as text and lists from parameters. Any error is thrown as a fault and
 * ends the whole expression; Evaluate catches it.
 */
#include <fmt/core.h>

#include <cctype>
#include <ranges>

#include "engine/assets/Parameters.h"
#include "engine/base/Fault.h"
#include "engine/base/Strings.h"
#include "engine/math/Math.h"

namespace tiptoe {
namespace {

/// Recursive descent, one method for each level of precedence, loosest first.
class Expression {
public:
    // Keeps a view and two references, so the text, the parameters and the source must outlive the
    // object.
    Expression(std::string_view text, const Parameters& parameters, const Source& where)
        : rest(text), parameters(parameters), where(where) {}

    Node Whole() {
        Node value = Choice();
        // Text left over means that no rule could use it, as the second number in "1 2".
        if (!Trim(rest).empty()) throw Fault(fmt::format("unexpected \"{}\"", rest));
        return value;
    }

private:
    Node Choice() {
        Node condition = Either();
        if (!Take("?")) return condition;
        // Both branches are evaluated, whichever is chosen, because parsing and evaluating are one
        // step. A fault in the branch not taken therefore fails the expression too.
        Node yes = Choice();
        Need(":");
        Node no = Choice();
        return IsTrue(condition) ? yes : no;
    }

    Node Either() {
        // In the loop the right side is parsed first, since || in C++ would skip it after a true
        // left side and leave its text unread. Without an operator the value passes through
        // unchanged, so a list stays a list.
        Node value = Both();
        while (Take("||")) value = Flag(IsTrue(Both()) || IsTrue(value));
        return value;
    }

    Node Both() {
        // Here too the right side is parsed before the left is tested, so its text is consumed
        // even when the left is false.
        Node value = Comparison();
        while (Take("&&")) value = Flag(IsTrue(Comparison()) && IsTrue(value));
        return value;
    }

    // Takes at most one comparison: "1 < 2 < 3" leaves "< 3" behind, which Whole reports.
    Node Comparison() {
        Node left = Sum();
        if (Take("==")) return Flag(AreEqual(left, Sum()));
        if (Take("!=")) return Flag(!AreEqual(left, Sum()));
        // The two-character signs are tried before < and >, as Take matches any prefix and would
        // leave the "=" behind.
        if (Take("<=")) return Flag(ToNumber(left) <= ToNumber(Sum()));
        if (Take(">=")) return Flag(ToNumber(left) >= ToNumber(Sum()));
        if (Take("<")) return Flag(ToNumber(left) < ToNumber(Sum()));
        if (Take(">")) return Flag(ToNumber(left) > ToNumber(Sum()));
        return left;
    }

    Node Sum() {
        // Folds from the left, so 10 - 3 - 2 is 7 - 2, which gives 5.
        for (Node value = Product();;) {
            if (Take("+")) {
                value = Number(ToNumber(value) + ToNumber(Product()));
            } else if (Take("-")) {
                value = Number(ToNumber(value) - ToNumber(Product()));
            } else {
                return value;
            }
        }
    }

    Node Product() {
        for (Node value = Signed();;) {
            if (Take("*")) {
                value = Number(ToNumber(value) * ToNumber(Signed()));
            } else if (Take("/")) {
                value = Number(ToNumber(value) / ToNumber(Signed()));
            } else if (Take("%")) {
                // The result has the sign of the left side: -7 % 3 is -1.
                value = Number(std::fmod(ToNumber(value), ToNumber(Signed())));
            } else {
                return value;
            }
        }
    }

    Node Signed() {
        // Subtracting from 0 rather than negating keeps a zero from being printed as "-0".
        if (Take("-")) return Number(0 - ToNumber(Signed()));
        if (Take("!")) return Flag(!IsTrue(Signed()));
        return Atom();
    }

    Node Atom() {
        if (Take("(")) return Bracketed();
        if (Take("'")) {
            // There is no escape, so a quoted text can't contain a single quote.
            const std::string_view text = TakeWhile([](char c) { return c != '\''; });
            Need("'");
            return Node::MakeText(std::string(text), where);
        }
        // The dollar sign is optional inside an expression. Take also trims leading spaces when it
        // finds none, which lets the word start at the front.
        Take("$");
        const std::string_view word =
            TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) throw Fault("expected a value");
        // Numbers are tried first because a word may contain dots: "1.5" is a number, while
        // "size.x" goes on to Parameter.
        if (ParseNumber(word)) return Node::MakeText(std::string(word), where);
        return Take("(") ? Number(Function(word)) : Parameter(word);
    }

    Node Bracketed() {
        Node value = Choice();
        Need(")");
        return value;
    }

    // The opening bracket is already taken. For min and max, Bracketed reads the second argument
    // together with the closing bracket.
    double Function(std::string_view name) {
        if (name == "min" || name == "max") {
            const double first = ToNumber(Choice());
            Need(",");
            const double second = ToNumber(Bracketed());
            return name == "min" ? std::min(first, second) : std::max(first, second);
        }
        const Node argument = Bracketed();
        // Handled before the argument is turned into a number, which a list can't be.
        if (name == "count") return static_cast<double>(argument.Items().size());
        // Angles are given in degrees, so sin(90) is 1.
        const double x = ToNumber(argument), radians = x * std::numbers::pi / 180;
        if (name == "sin") return std::sin(radians);
        if (name == "cos") return std::cos(radians);
        if (name == "tan") return std::tan(radians);
        if (name == "abs") return std::abs(x);
        if (name == "floor") return std::floor(x);
        if (name == "sqrt") return std::sqrt(x);
        throw Fault(fmt::format("no function \"{}\"", name));
    }

    /// A name, then any of `.x`, `.2` or `.key`.
    Node Parameter(std::string_view path) const {
        const auto steps = Split(path, '.');
        // Searched from the end, so a loop variable, which is added last, hides a parameter of the
        // same name.
        const auto latestFirst = parameters | std::views::reverse;
        const auto found = std::ranges::find(latestFirst, steps.front(), &Node::Entry::key);
        if (found == latestFirst.end()) throw Fault(fmt::format("no parameter \"{}\"", steps.front()));

        Node value = found->value;
        for (const std::string_view step : steps | std::views::drop(1)) value = Inside(value, step);
        return value;
    }

    static Node Inside(const Node& value, std::string_view step) {
        if (value.IsMap()) return value[step];
        // A step is a number or one of the letters x, y, z and w, which stand for 0 to 3. For an
        // unknown letter find returns npos, a huge index that fails the size check below.
        const double index = ParseNumber(step).value_or(static_cast<double>(std::string_view("xyzw").find(step)));
        if (index >= static_cast<double>(value.Items().size()))
            throw Fault(fmt::format("{} has no \"{}\"", value.Summary(), step));
        return value.Items()[static_cast<size_t>(index)];
    }

    static bool AreEqual(const Node& a, const Node& b) {
        // When the left side is a number the two are compared by value, so 1 equals 1.0, and a
        // right side that is no number is unequal. Otherwise the texts must match exactly.
        const auto number = ParseNumber(a.Text());
        return number ? number == ParseNumber(b.Text()) : a.Text() == b.Text();
    }

    static double ToNumber(const Node& node) {
        if (const auto number = ParseNumber(node.Text())) return *number;
        // Flags count as 1 and 0, so (a > 1) + (b > 1) counts how many of the two hold.
        if (node.Text() == "true" || node.Text() == "false") return IsTrue(node);
        throw Fault(fmt::format("expected a number, found {}", node.Summary()));
    }

    // Results are rounded to ten significant digits at every step: 1 / 3 * 3 gives 0.9999999999.
    // Whole numbers print without a point, so 4 / 2 is "2".
    Node Number(double value) const { return Node::MakeText(fmt::format("{:.10g}", value), where); }
    Node Flag(bool value) const { return Node::MakeText(value ? "true" : "false", where); }

    bool Take(std::string_view token) {
        rest = Trim(rest);
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void Need(std::string_view token) {
        if (!Take(token)) throw Fault(fmt::format("expected \"{}\"", token));
    }

    // Doesn't trim, and may return an empty view, which Atom checks for.
    std::string_view TakeWhile(auto belongs) {
        const std::string_view taken = rest.substr(0, std::ranges::find_if_not(rest, belongs) - rest.begin());
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
    const Parameters& parameters;
    const Source& where;
};

}  // namespace

Node Evaluate(std::string_view expression, const Parameters& parameters, const Source& where) {
    try {
        const Node value = Expression(expression, parameters, where).Whole();
        // Nothing, such as a key that a map lacks, is reported where it was needed.
        return value.IsNull() ? Node::MakeNull(where) : value;
    } catch (const Fault& fault) {
        ReportMistake(where, fmt::format("in ${}: {}", expression, fault.what()));
        // The mistake is reported and a 0 takes the value's place, so loading can go on.
        return Node::MakeText("0", where);
    }
}

}  // namespace tiptoe
