// The 35 sequence rules. Each is a pure function of the six elements: it
// either does not fit (false, and the match it was given stays as it was) or
// fits (true) and writes the seventh element and, for a searching rule, the
// search value k at which it fitted into the match. Which text a rule's
// value is shown as and what follows a match is the chain's business.
#pragma once

#include "solver/elements.hpp"
#include "solver/real.hpp"

#include <optional>
#include <variant>

namespace szamsor {

// An integer result is kept exact; a real result is the rounded real value.
using SeventhElement = std::variant<Int, Real>;

struct Match {
    SeventhElement value;
    std::optional<Int> k; // the search value, for a rule that searches
};

// A rule writes into the caller's match only when it fits, so that a chain
// keeps the outcome that stands in the same place and builds no result for
// the many rules that do not fit.
using Rule = bool (*)(const Elements&, Match&);

// A rule's result as a value: the match, or std::nullopt when it does not fit.
using RuleResult = std::optional<Match>;
inline RuleResult resultOf(Rule rule, const Elements& e)
{
    Match match{Int{0}, std::nullopt};
    if (!rule(e, match)) {
        return std::nullopt;
    }
    return match;
}

// How a searching rule finds its k: Literal tries the values one after
// another as the rule is stated (the reference); Fast computes the only
// candidate (see search.hpp). The real rules without a search have the two
// forms too: Fast first rules out what the exact arithmetic excludes. Both
// forms give the same result for every input.
enum class SearchMode { Literal, Fast };

// Difference rules.
bool rule0(const Elements& e, Match& out);
bool rule1(const Elements& e, Match& out);
bool rule2(const Elements& e, Match& out);
bool rule3(const Elements& e, Match& out);
bool rule4(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule5(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule5b(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule6(const Elements& e, Match& out);

// Quotient rules: a real factor E2 / E1 (or a variant of it), or a searched
// integer multiplier.
template <SearchMode mode = SearchMode::Fast> bool rule7(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule8(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule8a(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule8b(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule8c(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule8d(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule9(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule9a(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule9b(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule9c(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule9d(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule10(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule11(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule12(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule12b(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule13(const Elements& e, Match& out);

// Sum rules.
bool rule14(const Elements& e, Match& out);
bool rule15(const Elements& e, Match& out);
bool rule16(const Elements& e, Match& out);
bool rule17(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule18(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule18b(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule19(const Elements& e, Match& out);

// Mean and weighted-sum rules.
template <SearchMode mode = SearchMode::Fast> bool rule20(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule21(const Elements& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule22(const Elements& e, Match& out);
bool rule23(const Elements& e, Match& out);

} // namespace szamsor
