// Mean and weighted-sum rules: each element from the third on is made of the
// two before it (a, then b) plus a searched k, or their plain sum.
#include "solver/rules.hpp"
#include "solver/search.hpp"

namespace szamsor {
namespace {

// Tests next(E1, E2) + k = E3 and next(E4, E5) + k = E6 for k from 1 to 255
// and gives next(E5, E6) + k.
template <SearchMode mode, class Next> bool weightedPlusK(const RunTerms& e, Next next, Match& out)
{
    return searchBothConditions<mode>(
        kMeanSearch, exactCondition([&](Int k) { return next(e.E1, e.E2) + k - e.E3; }),
        exactCondition([&](Int k) { return next(e.E4, e.E5) + k - e.E6; }),
        [&](Int k) { return SeventhElement{next(e.E5, e.E6) + k}; }, out);
}

// The exact sum halved, rounded toward minus infinity (an arithmetic shift).
constexpr Int halved(Int sum)
{
    return sum >> 1;
}

} // namespace

// The mean of the two before, rounded down, plus k.
template <SearchMode mode> bool rule20(const RunTerms& e, Match& out)
{
    return weightedPlusK<mode>(
        e, [](Int a, Int b) { return halved(a + b); }, out);
}

// a + 2b + k.
template <SearchMode mode> bool rule21(const RunTerms& e, Match& out)
{
    return weightedPlusK<mode>(
        e, [](Int a, Int b) { return a + 2 * b; }, out);
}

// 2a + b + k.
template <SearchMode mode> bool rule22(const RunTerms& e, Match& out)
{
    return weightedPlusK<mode>(
        e, [](Int a, Int b) { return 2 * a + b; }, out);
}

SZAMSOR_RULE_IN_BOTH_MODES(rule20);
SZAMSOR_RULE_IN_BOTH_MODES(rule21);
SZAMSOR_RULE_IN_BOTH_MODES(rule22);

// The plain sum.
bool rule23(const RunTerms& e, Match& out)
{
    if (e.E1 + e.E2 != e.E3 || e.E4 + e.E5 != e.E6) {
        return false;
    }
    return fits(out, e.E5 + e.E6);
}

} // namespace szamsor
