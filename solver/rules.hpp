// The 35 sequence rules. Each is a pure function of the six elements: it
// either does not fit (std::nullopt) or gives the seventh element and, for a
// searching rule, the search value k at which it fitted. Which text a rule's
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

using RuleResult = std::optional<Match>;
using Rule = RuleResult (*)(const Elements&);

// How a searching rule finds its k: Literal tries the values one after
// another as the rule is stated (the reference); Fast computes the only
// candidate (see search.hpp). The real rules without a search have the two
// forms too: Fast first rules out what the exact arithmetic excludes. Both
// forms give the same result for every input.
enum class SearchMode { Literal, Fast };

// Difference rules.
RuleResult rule0(const Elements& e);
RuleResult rule1(const Elements& e);
RuleResult rule2(const Elements& e);
RuleResult rule3(const Elements& e);
RuleResult rule4(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule5(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule5b(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule6(const Elements& e);

// Quotient rules: a real factor E2 / E1 (or a variant of it), or a searched
// integer multiplier.
template <SearchMode mode = SearchMode::Fast> RuleResult rule7(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule8(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule8a(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule8b(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule8c(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule8d(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule9(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule9a(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule9b(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule9c(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule9d(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule10(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule11(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule12(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule12b(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule13(const Elements& e);

// Sum rules.
RuleResult rule14(const Elements& e);
RuleResult rule15(const Elements& e);
RuleResult rule16(const Elements& e);
RuleResult rule17(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule18(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule18b(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule19(const Elements& e);

// Mean and weighted-sum rules.
template <SearchMode mode = SearchMode::Fast> RuleResult rule20(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule21(const Elements& e);
template <SearchMode mode = SearchMode::Fast> RuleResult rule22(const Elements& e);
RuleResult rule23(const Elements& e);

} // namespace szamsor
