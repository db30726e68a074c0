// Difference rules: each step E(n+1) - En is a base value plus a term that
// follows the position n.
#include "solver/rules.hpp"
#include "solver/search.hpp"

namespace szamsor {
namespace {

// Steps d + a1, d + a2, ..., d + a6 with d = E2 - E1 - 1 and a1 = 1: step 2
// (adds `add2`) and step 5 (adds `add5`) are tested, step 6 adds `add6`.
bool stepsAroundD(const RunTerms& e, Int add2, Int add5, Int add6, Match& out)
{
    const Int d = (e.E2 - e.E1) - 1;
    if (d + e.E2 + add2 != e.E3 || d + e.E5 + add5 != e.E6) {
        return false;
    }
    return fits(out, d + e.E6 + add6);
}

} // namespace

// Equal steps.
bool rule0(const RunTerms& e, Match& out)
{
    const Int step = e.E2 - e.E1;
    if (step + e.E2 != e.E3 || (e.E4 - e.E3) + e.E5 != e.E6) {
        return false;
    }
    return fits(out, step + e.E6);
}

// d plus the squares 1, 4, 9, 16, 25, 36.
bool rule1(const RunTerms& e, Match& out)
{
    return stepsAroundD(e, 4, 25, 36, out);
}

// d plus the powers of two 1, 2, 4, 8, 16, 32.
bool rule2(const RunTerms& e, Match& out)
{
    return stepsAroundD(e, 2, 16, 32, out);
}

// d plus the cycle 1, 2, 0.
bool rule3(const RunTerms& e, Match& out)
{
    return stepsAroundD(e, 2, 2, 0, out);
}

// d plus the triangular numbers 1, 3, 6, 10, 15, 21.
bool rule4(const RunTerms& e, Match& out)
{
    return stepsAroundD(e, 3, 15, 21, out);
}

// Base E2 - E1 - k plus k, -2k, 3k, -4k, 5k, -6k.
template <SearchMode mode> bool rule5(const RunTerms& e, Match& out)
{
    const auto base = [&](Int k) { return e.E2 - e.E1 - k; };
    return searchFirstCondition<mode>(
        kStepSearch, exactCondition([&](Int k) { return base(k) + e.E2 - 2 * k - e.E3; }),
        [&](Int k) { return base(k) + e.E3 + 3 * k == e.E4; },
        [&](Int k) { return SeventhElement{base(k) + e.E6 - 6 * k}; }, out);
}

// Base E2 - E1 + k plus -k, 2k, -3k, 4k, -5k, 6k.
template <SearchMode mode> bool rule5b(const RunTerms& e, Match& out)
{
    const auto base = [&](Int k) { return e.E2 - e.E1 + k; };
    return searchFirstCondition<mode>(
        kStepSearch, exactCondition([&](Int k) { return base(k) + e.E2 + 2 * k - e.E3; }),
        [&](Int k) { return base(k) + e.E3 - 3 * k == e.E4; },
        [&](Int k) { return SeventhElement{base(k) + e.E6 + 6 * k}; }, out);
}

// Base E2 - k - E1 plus k and then the doubling table T0 to T4.
template <SearchMode mode> bool rule6(const RunTerms& e, Match& out)
{
    const auto base = [&](Int k) { return e.E2 - k - e.E1; };
    return searchDoublingTable<mode>(
        exactCondition([&](Int k, const DoublingTable& t) { return base(k) + e.E4 + t.T2 - e.E5; }),
        exactCondition([&](Int k, const DoublingTable& t) { return base(k) + e.E5 + t.T3 - e.E6; }),
        [&](Int k, const DoublingTable& t) { return SeventhElement{base(k) + e.E6 + t.T4}; }, out);
}

SZAMSOR_RULE_IN_BOTH_MODES(rule5);
SZAMSOR_RULE_IN_BOTH_MODES(rule5b);
SZAMSOR_RULE_IN_BOTH_MODES(rule6);

} // namespace szamsor
