// The searches over a search value k that the rules share.
#pragma once

#include "solver/elements.hpp"
#include "solver/real.hpp"
#include "solver/rules.hpp"

#include <optional>

namespace szamsor {

// The inclusive range of k that a search tries, in increasing order.
struct SearchRange {
    Int first;
    Int last;
};

inline constexpr SearchRange kStepSearch{2, 200};      // "5", "5b", "12", "12b", "18", "18b"
inline constexpr SearchRange kMultiplierSearch{2, 20}; // "8a" to "9d"
inline constexpr SearchRange kDoublingSearch{2, 50};   // "6", "13", "19"
inline constexpr SearchRange kMeanSearch{1, 255};      // "20", "21", "22"

// A searching rule described by its conditions and its seventh element, each
// a function of k. A condition or value may have no answer for some k (a real
// quotient by a zero E1): then it reports "does not hold" or std::nullopt.
//
// Search on condition 1 alone: stop at the first k for which condition 1
// holds, then test condition 2 for that k only.
template <class Cond1, class Cond2, class Value>
RuleResult searchFirstCondition(SearchRange range, Cond1 cond1, Cond2 cond2, Value value)
{
    for (Int k = range.first; k <= range.last; ++k) {
        if (cond1(k)) {
            if (!cond2(k)) {
                return std::nullopt;
            }
            return Match{value(k), k};
        }
    }
    return std::nullopt;
}

// Search on both conditions: stop at the first k for which condition 1 and
// then condition 2 hold.
template <class Cond1, class Cond2, class Value>
RuleResult searchBothConditions(SearchRange range, Cond1 cond1, Cond2 cond2, Value value)
{
    for (Int k = range.first; k <= range.last; ++k) {
        if (cond1(k) && cond2(k)) {
            return Match{value(k), k};
        }
    }
    return std::nullopt;
}

// The doubling-table search: k from 2 to 50, the table filled from k before
// the conditions read it; the first k at which both hold ends it (Found).
template <class Cond1, class Cond2, class Value> RuleResult searchDoublingTable(Cond1 cond1, Cond2 cond2, Value value)
{
    DoublingTable table;
    bool Found = false;
    RuleResult result;
    for (Int k = kDoublingSearch.first; !Found && k <= kDoublingSearch.last; ++k) {
        table.fill(k);
        if (cond1(k, table) && cond2(k, table)) {
            result = Match{value(k, table), k};
            Found = true;
        }
    }
    return result;
}

// Real expressions: integers converted exactly, one rounded operation at a time.
inline Real real(Int value)
{
    return Real::fromInteger(value);
}

// The quotient dividend / E1. A zero E1 gives no quotient, so a rule built on
// it does not fit; the real division itself is never asked to divide by zero.
inline std::optional<Real> quotient(Int dividend, Int divisorE1)
{
    if (divisorE1 == 0) {
        return std::nullopt;
    }
    return real(dividend) / real(divisorE1);
}

// q × a + c: the product rounded, then the sum rounded. A constant of 0 adds
// nothing (the rules that add no term use the product itself).
inline Real productPlus(Real q, Int a, Int c)
{
    const Real product = q * real(a);
    return c == 0 ? product : product + real(c);
}

// q × a − c, the difference taken after the rounded product.
inline Real productMinus(Real q, Int a, Int c)
{
    return q * real(a) - real(c);
}

} // namespace szamsor
