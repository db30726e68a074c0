// Sum rules: from the third element on, each element is the sum of the two
// before it plus a term that follows the position.
#include "solver/rules.hpp"
#include "solver/search.hpp"

namespace szamsor {
namespace {

// Terms add3 (third element), add6 (sixth) and add7 (seventh).
bool sumPlusTerm(const RunTerms& e, Int add3, Int add6, Int add7, Match& out)
{
    if (e.E1 + e.E2 + add3 != e.E3 || e.E4 + e.E5 + add6 != e.E6) {
        return false;
    }
    return fits(out, e.E5 + e.E6 + add7);
}

// Terms ±n·k: "18" adds -2k, +5k, -6k; "18b" the opposite signs (sign = -1).
template <SearchMode mode> bool sumAlternating(const RunTerms& e, Int sign, Match& out)
{
    return searchFirstCondition<mode>(
        kStepSearch, exactCondition([&](Int k) { return e.E1 + e.E2 - sign * 2 * k - e.E3; }),
        [&](Int k) { return e.E4 + e.E5 + sign * 5 * k == e.E6; },
        [&](Int k) { return SeventhElement{e.E5 + e.E6 - sign * 6 * k}; }, out);
}

} // namespace

// The squares 4, 25, 36.
bool rule14(const RunTerms& e, Match& out)
{
    return sumPlusTerm(e, 4, 25, 36, out);
}

// The powers of two 2, 16, 32.
bool rule15(const RunTerms& e, Match& out)
{
    return sumPlusTerm(e, 2, 16, 32, out);
}

// The cycle 2, 0, 1: also tests the fifth element.
bool rule16(const RunTerms& e, Match& out)
{
    if (e.E1 + e.E2 + 2 != e.E3 || e.E4 + e.E5 + 2 != e.E6 || e.E3 + e.E4 + 1 != e.E5) {
        return false;
    }
    return fits(out, e.E5 + e.E6);
}

// The triangular numbers 3, 15, 21.
bool rule17(const RunTerms& e, Match& out)
{
    return sumPlusTerm(e, 3, 15, 21, out);
}

template <SearchMode mode> bool rule18(const RunTerms& e, Match& out)
{
    return sumAlternating<mode>(e, +1, out);
}

template <SearchMode mode> bool rule18b(const RunTerms& e, Match& out)
{
    return sumAlternating<mode>(e, -1, out);
}

// The doubling table: T1 for the fifth element, T2 for the sixth, T3 for the
// seventh.
template <SearchMode mode> bool rule19(const RunTerms& e, Match& out)
{
    return searchDoublingTable<mode>(
        exactCondition([&](Int, const DoublingTable& t) { return e.E3 + e.E4 + t.T1 - e.E5; }),
        exactCondition([&](Int, const DoublingTable& t) { return e.E4 + e.E5 + t.T2 - e.E6; }),
        [&](Int, const DoublingTable& t) { return SeventhElement{e.E5 + e.E6 + t.T3}; }, out);
}

SZAMSOR_RULE_IN_BOTH_MODES(rule18);
SZAMSOR_RULE_IN_BOTH_MODES(rule18b);
SZAMSOR_RULE_IN_BOTH_MODES(rule19);

} // namespace szamsor
