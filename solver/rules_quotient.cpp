// Quotient rules: each element is its predecessor times a factor plus a term
// that follows the position. The factor is a real quotient by E1 or a
// searched integer multiplier.
#include "solver/rules.hpp"
#include "solver/search.hpp"

namespace szamsor {
namespace {

// The part of realFactor after condition 1's exact rejection.
template <SearchMode mode>
bool realFactorRest(const RunTerms& e, Int dividend, Int add2, Int add5, Int add6, Match& out)
{
    if constexpr (mode == SearchMode::Fast) {
        if (realConditionRuledOut(dividend, e.E5, add5, e.E6, e.E1)) {
            return false;
        }
    }
    const std::optional<Real> q = quotient(dividend, e.E1);
    if (!q || productPlus(*q, e.E2, add2) != real(e.E3) || productPlus(*q, e.E5, add5) != real(e.E6)) {
        return false;
    }
    return fits(out, productPlus(*q, e.E6, add6));
}

// q = (E2 − less) / E1; tests q × E2 + add2 = E3 and q × E5 + add5 = E6
// and gives q × E6 + add6 (each product rounded, then each sum).
// The fast form first asks the exact residuals of both conditions (the
// first from the run's shared term, see RunTerms; the second by
// realConditionRuledOut); only where they cannot rule a condition out does
// it evaluate the rule in real arithmetic, exactly as the literal form does.
// The first rejection is kept apart from the rest so that it is all that a
// rule which does not fit runs.
template <SearchMode mode> bool realFactor(const RunTerms& e, Int less, Int add2, Int add5, Int add6, Match& out)
{
    if constexpr (mode == SearchMode::Fast) {
        if (e.E1 == 0 || (e.quotientResidualDecides && e.residualOverE2 - Wide{less} * e.E2 + Wide{add2} * e.E1 != 0)) {
            return false;
        }
    }
    return realFactorRest<mode>(e, e.E2 - less, add2, add5, add6, out);
}

// The search of integerFactor, after its exact rejection.
template <SearchMode mode>
bool integerFactorSearch(const RunTerms& e, Int offset2, Int offset5, Int add2, Int add5, Int add6, Match& out)
{
    return searchBothConditions<mode>(
        kMultiplierSearch, exactCondition([&](Int k) { return e.E2 * (k + offset2) + add2 - e.E3; }),
        exactCondition([&](Int k) { return e.E5 * (k + offset5) + add5 - e.E6; }),
        [&](Int k) { return SeventhElement{e.E6 * (k + offset2) + add6}; }, out);
}

// Multipliers k + offset2 (from E2 to E3, and for the seventh element) and
// k + offset5 (from E5 to E6), searched for k from 2 to 20. `multiplier`
// is the run's only multiplier m with E2 × m + add2 = E3 (see RunTerms):
// the fast form rules out at once a rule whose k = m − offset2 is out of
// range.
template <SearchMode mode> bool integerFactor(const RunTerms& e, const AffineZeros& multiplier, Int offset2,
                                              Int offset5, Int add2, Int add5, Int add6, Match& out)
{
    if constexpr (mode == SearchMode::Fast) {
        const Int k = multiplier.k - offset2;
        if (multiplier.kind == AffineZeros::Kind::None ||
            (multiplier.kind == AffineZeros::Kind::One &&
             (k < kMultiplierSearch.first || k > kMultiplierSearch.last))) {
            return false;
        }
    }
    return integerFactorSearch<mode>(e, offset2, offset5, add2, add5, add6, out);
}

// The squares 4, 25, 36 added at positions 2, 5 and 6.
template <SearchMode mode> bool integerFactorSquares(const RunTerms& e, Int offset2, Int offset5, Match& out)
{
    return integerFactor<mode>(e, e.multiplierSquares, offset2, offset5, 4, 25, 36, out);
}

// The powers of two 2, 16, 32 added at positions 2, 5 and 6.
template <SearchMode mode> bool integerFactorPowers(const RunTerms& e, Int offset2, Int offset5, Match& out)
{
    return integerFactor<mode>(e, e.multiplierPowers, offset2, offset5, 2, 16, 32, out);
}

// The search of realFactorAlternating, after its exact rejection.
template <SearchMode mode> bool realFactorAlternatingSearch(const RunTerms& e, Int sign, Match& out)
{
    const auto dividend = [&](Int k) { return e.E2 - sign * k; };
    const auto q = [&](Int k) { return quotient(dividend(k), e.E1); };
    const auto plusTerm = [](Real product, Int term) {
        return term < 0 ? product - real(-term) : product + real(term);
    };
    // Condition 1 is (a / E1) × b + t = c with a = E2 ∓ k, b = E2,
    // t = ∓2k, c = E3 (see realResidualKind); its residual and what the
    // residual tells are the run's (see RunTerms).
    const Int slope = e.E2 + 2 * e.E1;
    const auto cond1 = roundedCondition(
        [&](Int k) {
            const auto qk = q(k);
            return qk && plusTerm(*qk * real(e.E2), -sign * 2 * k) == real(e.E3);
        },
        [&](Int k) { return e.residualOverE2 - Wide{sign} * k * slope; },
        e.alternatingResidualDecides ? Residual::Bounded : Residual::Unknown);
    return searchFirstCondition<mode>(
        kStepSearch, cond1, [&](Int k) { return plusTerm(*q(k) * real(e.E5), sign * 5 * k) == real(e.E6); },
        [&](Int k) { return SeventhElement{plusTerm(*q(k) * real(e.E6), -sign * 6 * k)}; }, out);
}

// Terms ±n·k: "12" has q = (E2 - k) / E1 and terms -2k, +5k, -6k; "12b" has
// q = (E2 + k) / E1 and the opposite signs (sign = -1). The fast form first
// rules out a condition 1 whose residual (see RunTerms) is zero nowhere in
// the range.
template <SearchMode mode> bool realFactorAlternating(const RunTerms& e, Int sign, Match& out)
{
    if constexpr (mode == SearchMode::Fast) {
        const Int slope = e.E2 + 2 * e.E1;
        if (e.alternatingResidualDecides &&
            noZeroIn(kStepSearch, e.residualOverE2 - Wide{sign} * kStepSearch.first * slope, Wide{-sign} * slope)) {
            return false;
        }
    }
    return realFactorAlternatingSearch<mode>(e, sign, out);
}

} // namespace

template <SearchMode mode> bool rule7(const RunTerms& e, Match& out)
{
    return realFactor<mode>(e, 0, 0, 0, 0, out);
}

template <SearchMode mode> bool rule8(const RunTerms& e, Match& out)
{
    return realFactor<mode>(e, 1, 4, 25, 36, out);
}

template <SearchMode mode> bool rule8a(const RunTerms& e, Match& out)
{
    return integerFactorSquares<mode>(e, -1, 0, out);
}

template <SearchMode mode> bool rule8b(const RunTerms& e, Match& out)
{
    return integerFactorSquares<mode>(e, +1, 0, out);
}

template <SearchMode mode> bool rule8c(const RunTerms& e, Match& out)
{
    return integerFactorSquares<mode>(e, 0, -1, out);
}

template <SearchMode mode> bool rule8d(const RunTerms& e, Match& out)
{
    return integerFactorSquares<mode>(e, 0, +1, out);
}

template <SearchMode mode> bool rule9(const RunTerms& e, Match& out)
{
    return realFactor<mode>(e, 1, 2, 16, 32, out);
}

template <SearchMode mode> bool rule9a(const RunTerms& e, Match& out)
{
    return integerFactorPowers<mode>(e, 0, +1, out);
}

template <SearchMode mode> bool rule9b(const RunTerms& e, Match& out)
{
    return integerFactorPowers<mode>(e, +1, 0, out);
}

template <SearchMode mode> bool rule9c(const RunTerms& e, Match& out)
{
    return integerFactorPowers<mode>(e, 0, -1, out);
}

template <SearchMode mode> bool rule9d(const RunTerms& e, Match& out)
{
    return integerFactorPowers<mode>(e, -1, 0, out);
}

// The cycle 1, 2, 0: the seventh element adds nothing.
template <SearchMode mode> bool rule10(const RunTerms& e, Match& out)
{
    return realFactor<mode>(e, 1, 2, 2, 0, out);
}

// The triangular numbers 3, 15, 21.
template <SearchMode mode> bool rule11(const RunTerms& e, Match& out)
{
    return realFactor<mode>(e, 1, 3, 15, 21, out);
}

template <SearchMode mode> bool rule12(const RunTerms& e, Match& out)
{
    return realFactorAlternating<mode>(e, +1, out);
}

template <SearchMode mode> bool rule12b(const RunTerms& e, Match& out)
{
    return realFactorAlternating<mode>(e, -1, out);
}

namespace {

// The search of "13", after its exact rejection.
template <SearchMode mode> bool rule13Search(const RunTerms& e, Match& out)
{
    const auto q = [&](Int k) { return quotient(e.E2 - k, e.E1); };
    // Condition 1 is (a / E1) × b + t = c with a = E2 - k, b = E4, t = T2,
    // c = E5 (see realResidualKind); condition 2 likewise with b = E5,
    // t = T3, c = E6. With moderate elements the bound holds for both:
    // 4 × (2^30 + 50) × 2^30 + 841 × 2^30 < 2^64.
    const Int kMax = kDoublingSearch.last;
    const Wide maxA = magnitude(e.E2) + kMax;
    const auto kindOf = [&](Int b, Int maxT) {
        return e.moderate ? Residual::Bounded : realResidualKind(maxA * magnitude(b), maxT, e.E1);
    };
    const auto cond1 = roundedCondition(
        [&](Int k, const DoublingTable& t) {
            const auto qk = q(k);
            return qk && productPlus(*qk, e.E4, t.T2) == real(e.E5);
        },
        [&](Int k, const DoublingTable& t) { return Wide{e.E2 - k} * e.E4 + Wide{t.T2} * e.E1 - Wide{e.E5} * e.E1; },
        kindOf(e.E4, tableFor(kMax).T2));
    const auto cond2 = roundedCondition(
        [&](Int k, const DoublingTable& t) { return productPlus(*q(k), e.E5, t.T3) == real(e.E6); },
        [&](Int k, const DoublingTable& t) { return Wide{e.E2 - k} * e.E5 + Wide{t.T3} * e.E1 - Wide{e.E6} * e.E1; },
        kindOf(e.E5, tableFor(kMax).T3));
    return searchDoublingTable<mode>(
        cond1, cond2, [&](Int k, const DoublingTable& t) { return SeventhElement{productPlus(*q(k), e.E6, t.T4)}; },
        out);
}

} // namespace

// q = (E2 - k) / E1 with the doubling table: q × E4 + T2 = E5,
// q × E5 + T3 = E6, seventh element q × E6 + T4.
// The fast form first rules out a condition 1 whose residual (see rule13Search) is
// zero nowhere in the range, when the elements are moderate enough for the
// residual to decide.
template <SearchMode mode> bool rule13(const RunTerms& e, Match& out)
{
    if constexpr (mode == SearchMode::Fast) {
        const auto residual1 = [&](Int k) { return Wide{e.E2 - k} * e.E4 + Wide{tableFor(k).T2 - e.E5} * e.E1; };
        const Int first = kDoublingSearch.first;
        if (e.moderate && noZeroIn(kDoublingSearch, residual1(first), residual1(first + 1) - residual1(first))) {
            return false;
        }
    }
    return rule13Search<mode>(e, out);
}

SZAMSOR_RULE_IN_BOTH_MODES(rule7);
SZAMSOR_RULE_IN_BOTH_MODES(rule8);
SZAMSOR_RULE_IN_BOTH_MODES(rule9);
SZAMSOR_RULE_IN_BOTH_MODES(rule10);
SZAMSOR_RULE_IN_BOTH_MODES(rule11);
SZAMSOR_RULE_IN_BOTH_MODES(rule8a);
SZAMSOR_RULE_IN_BOTH_MODES(rule8b);
SZAMSOR_RULE_IN_BOTH_MODES(rule8c);
SZAMSOR_RULE_IN_BOTH_MODES(rule8d);
SZAMSOR_RULE_IN_BOTH_MODES(rule9a);
SZAMSOR_RULE_IN_BOTH_MODES(rule9b);
SZAMSOR_RULE_IN_BOTH_MODES(rule9c);
SZAMSOR_RULE_IN_BOTH_MODES(rule9d);
SZAMSOR_RULE_IN_BOTH_MODES(rule12);
SZAMSOR_RULE_IN_BOTH_MODES(rule12b);
SZAMSOR_RULE_IN_BOTH_MODES(rule13);

} // namespace szamsor
