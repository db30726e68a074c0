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

// Wide enough for the exact residuals of the real rules: products of two
// 32-bit elements and sums of a few of them.
__extension__ using Wide = __int128;

// Where an affine function of k is zero within a range.
struct AffineZeros {
    enum class Kind { None, One, Every } kind = Kind::None;
    Int k = 0; // the zero, for One
};

// The elements of a run with the terms that several rules share, worked out
// once for the run. The rules use them only to rule out exactly, and cheaply,
// what cannot fit (most rules fail on most sequences); where a rule may fit
// it decides as it is stated.
struct RunTerms : Elements {
    explicit RunTerms(const Elements& elements);

    // Every element within ±2^30: the rounding bounds of the real rules
    // (realResidualKind) hold then with room to spare.
    bool moderate = false;
    // Condition 1 of the real-factor rules "7" to "11" is
    // (a / E1) × E2 + t = E3 with a = E2 − less, less = 0 ("7") or 1 ("8"
    // to "11"), and t from 0 to 4; its exact residual a × E2 + (t − E3) × E1
    // (see realResidualKind) is this term − less × E2 + t × E1.
    Wide residualOverE2 = 0; // E2 × E2 − E3 × E1
    // Whether the rounding bound of realResidualKind holds for every one of
    // those conditions (|a| ≤ |E2| + 1, |t| ≤ 4): then a non-zero residual
    // rules the condition out.
    bool quotientResidualDecides = false;
    // The same for condition 1 of "12" and "12b", (a / E1) × E2 + t = E3
    // with a = E2 ∓ k and t = ∓2k for k up to 200: its residual is
    // residualOverE2 ∓ k × (E2 + 2 × E1).
    bool alternatingResidualDecides = false;
    // The multiplier rules "8a" to "9d": the only multiplier m from 1 to 21
    // with E2 × m + c = E3, for the added squares (c = 4) and powers (c = 2).
    AffineZeros multiplierSquares;
    AffineZeros multiplierPowers;
};

// A rule writes into the caller's match only when it fits, so that a chain
// keeps the outcome that stands in the same place and builds no result for
// the many rules that do not fit.
using Rule = bool (*)(const RunTerms&, Match&);

// A rule's result as a value: the match, or std::nullopt when it does not fit.
using RuleResult = std::optional<Match>;
inline RuleResult resultOf(Rule rule, const Elements& e)
{
    Match match{Int{0}, std::nullopt};
    if (!rule(RunTerms(e), match)) {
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
bool rule0(const RunTerms& e, Match& out);
bool rule1(const RunTerms& e, Match& out);
bool rule2(const RunTerms& e, Match& out);
bool rule3(const RunTerms& e, Match& out);
bool rule4(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule5(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule5b(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule6(const RunTerms& e, Match& out);

// Quotient rules: a real factor E2 / E1 (or a variant of it), or a searched
// integer multiplier.
template <SearchMode mode = SearchMode::Fast> bool rule7(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule8(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule8a(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule8b(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule8c(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule8d(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule9(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule9a(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule9b(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule9c(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule9d(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule10(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule11(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule12(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule12b(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule13(const RunTerms& e, Match& out);

// Sum rules.
bool rule14(const RunTerms& e, Match& out);
bool rule15(const RunTerms& e, Match& out);
bool rule16(const RunTerms& e, Match& out);
bool rule17(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule18(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule18b(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule19(const RunTerms& e, Match& out);

// Mean and weighted-sum rules.
template <SearchMode mode = SearchMode::Fast> bool rule20(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule21(const RunTerms& e, Match& out);
template <SearchMode mode = SearchMode::Fast> bool rule22(const RunTerms& e, Match& out);
bool rule23(const RunTerms& e, Match& out);

} // namespace szamsor
