// The searches over a search value k that the rules share.
//
// Every search exists in two forms, chosen by a SearchMode:
//  - Literal: tries k one after another, exactly as the rule is stated. It is
//    the reference the fast form is checked against (tests, benchmarks).
//  - Fast: finds in constant time the only k at which condition 1 can hold
//    and tests the conditions there, exactly as the literal search would.
//
// The fast form rests on one fact. Condition 1 of every search is an
// equality that, in exact arithmetic, reads "an affine function of k is
// zero": the rule gives that function as its residual (integer rules: left
// side minus right side; real rules: the exact rational difference
// multiplied by E1, so that it is an integer too). Two evaluations of the
// residual give its slope, and the only zero in the range follows from one
// exact integer division. How far the residual decides the condition is the
// condition's `Residual` kind (below); where it decides nothing the fast
// form runs the literal search.
#pragma once

#include "solver/elements.hpp"
#include "solver/real.hpp"
#include "solver/rules.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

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

// What the residual r(k) of a condition tells about the condition.
enum class Residual {
    Exact,   // the condition holds exactly when r(k) = 0 (integer conditions)
    Bounded, // the condition can hold only where r(k) = 0, but may fail there
             // (real conditions whose rounding error is provably too small to
             // reach the next representable exact difference)
    Unknown, // nothing: the fast search runs the literal one
};

// A condition of a search: `holds(k)` is the condition exactly as the rule
// states it, `residual(k)` an integer, affine in k, zero where the condition
// holds in exact arithmetic.
template <class Holds, class ResidualOf> struct Condition {
    Holds holds;
    ResidualOf residual;
    Residual kind;
};

// An integer condition "residual(k) = 0", evaluated exactly.
template <class ResidualOf> auto exactCondition(ResidualOf residual)
{
    auto holds = [residual](auto... args) { return residual(args...) == 0; };
    return Condition<decltype(holds), ResidualOf>{holds, residual, Residual::Exact};
}

// A condition that the rule evaluates in its own way (real arithmetic), with
// its exact residual and what the residual tells.
template <class Holds, class ResidualOf> auto roundedCondition(Holds holds, ResidualOf residual, Residual kind)
{
    return Condition<Holds, ResidualOf>{holds, residual, kind};
}

// The zero of atFirst + slope × (k − first) in the range, all in 64 bits:
// needs |atFirst| < 2^62 and |slope| < 2^63, so that no negation overflows.
// A product slope × (last − first) beyond 64 bits is beyond |atFirst| too.
// The range is checked before dividing, so that most calls divide nothing.
[[gnu::always_inline]] inline AffineZeros affineZerosOf(SearchRange range, Int atFirst, Int slope)
{
    if (slope == 0) {
        return {atFirst == 0 ? AffineZeros::Kind::Every : AffineZeros::Kind::None, range.first};
    }
    // slope × steps = target, 0 ≤ steps ≤ last − first.
    Int target = -atFirst;
    if (slope < 0) {
        slope = -slope;
        target = -target;
    }
    Int reach = 0;
    if (target < 0 || (!__builtin_mul_overflow(slope, range.last - range.first, &reach) && target > reach)) {
        return {};
    }
    if (target % slope != 0) {
        return {};
    }
    return {AffineZeros::Kind::One, range.first + target / slope};
}

// Whether atFirst + slope × (k − first) is zero nowhere in the range, told
// without dividing: an exact rejection that a rule can ask cheaply before
// its search.
inline bool noZeroIn(SearchRange range, Wide atFirst, Wide slope)
{
    if (slope == 0) {
        return atFirst != 0;
    }
    if (slope < 0) {
        slope = -slope;
        atFirst = -atFirst;
    }
    // The zero lies -atFirst / slope steps after `first`.
    return atFirst > 0 || -atFirst > slope * (range.last - range.first);
}

// Two evaluations give f(first) and the slope; the zero, if any, lies
// `steps` = -f(first) / slope after `first`, when that division is exact.
// Residuals below 2^62 in magnitude (every integer residual, and the real
// residuals of elements below about 2^30) are worked on in 64 bits; larger
// ones in 128 bits.
template <class F> [[gnu::always_inline]] inline AffineZeros affineZeros(SearchRange range, F f)
{
    constexpr Int kNarrow = Int{1} << 62;
    const auto narrow = [](auto value) { return value > -kNarrow && value < kNarrow; };
    const auto first = f(range.first);
    const auto second = f(range.first + 1);
    // A residual of type Int is an integer condition's: a few 32-bit
    // elements and small multiples of k, far below 2^62.
    if (std::is_same_v<decltype(first), const Int> || (narrow(first) && narrow(second))) {
        return affineZerosOf(range, static_cast<Int>(first), static_cast<Int>(second - first));
    }
    const Wide atFirst = first;
    Wide slope = Wide{second} - atFirst;
    if (slope == 0) {
        return {atFirst == 0 ? AffineZeros::Kind::Every : AffineZeros::Kind::None, range.first};
    }
    Wide target = -atFirst;
    if (slope < 0) {
        slope = -slope;
        target = -target;
    }
    if (target < 0 || target > slope * (range.last - range.first) || target % slope != 0) {
        return {};
    }
    return {AffineZeros::Kind::One, range.first + static_cast<Int>(target / slope)};
}

// A rule that fits: its seventh element and search value written into the
// caller's match (see Rule).
template <class Value> bool fits(Match& out, const Value& value, std::optional<Int> k = std::nullopt)
{
    out.value = value;
    out.k = k;
    return true;
}

// Search on condition 1 alone: stop at the first k for which condition 1
// holds, then test condition 2 for that k only. `cond2` is a predicate.
template <SearchMode mode, class Cond1, class Cond2, class Value> [[gnu::always_inline]] inline bool
searchFirstCondition(SearchRange range, const Cond1& cond1, Cond2 cond2, Value value, Match& out)
{
    const auto literal = [&]() {
        for (Int k = range.first; k <= range.last; ++k) {
            if (cond1.holds(k)) {
                return cond2(k) && fits(out, value(k), k);
            }
        }
        return false;
    };
    if constexpr (mode == SearchMode::Literal) {
        return literal();
    } else {
        if (cond1.kind == Residual::Unknown) {
            return literal();
        }
        const AffineZeros zeros = affineZeros(range, cond1.residual);
        switch (zeros.kind) {
        case AffineZeros::Kind::None:
            return false;
        case AffineZeros::Kind::Every:
            if (cond1.kind != Residual::Exact) {
                return literal(); // rounding alone decides where it first holds
            }
            break;
        case AffineZeros::Kind::One:
            break;
        }
        // The only k at which condition 1 can hold; where it does not, it
        // holds nowhere and the literal search tries in vain.
        return cond1.holds(zeros.k) && cond2(zeros.k) && fits(out, value(zeros.k), zeros.k);
    }
}

// Search on both conditions: stop at the first k for which condition 1 and
// then condition 2 hold.
template <SearchMode mode, class Cond1, class Cond2, class Value> [[gnu::always_inline]] inline bool
searchBothConditions(SearchRange range, const Cond1& cond1, const Cond2& cond2, Value value, Match& out)
{
    const auto bothAt = [&](Int k) { return cond1.holds(k) && cond2.holds(k) && fits(out, value(k), k); };
    const auto literal = [&]() {
        for (Int k = range.first; k <= range.last; ++k) {
            if (bothAt(k)) {
                return true;
            }
        }
        return false;
    };
    if constexpr (mode == SearchMode::Literal) {
        return literal();
    } else {
        if (cond1.kind == Residual::Unknown) {
            return literal();
        }
        const AffineZeros zeros1 = affineZeros(range, cond1.residual);
        if (zeros1.kind == AffineZeros::Kind::None) {
            return false;
        }
        if (zeros1.kind == AffineZeros::Kind::One) {
            return bothAt(zeros1.k);
        }
        // Condition 1 holds for every k (exactly) or rounding decides.
        if (cond1.kind != Residual::Exact || cond2.kind == Residual::Unknown) {
            return literal();
        }
        const AffineZeros zeros2 = affineZeros(range, cond2.residual);
        switch (zeros2.kind) {
        case AffineZeros::Kind::None:
            return false;
        case AffineZeros::Kind::One:
            return bothAt(zeros2.k);
        case AffineZeros::Kind::Every:
            if (cond2.kind != Residual::Exact) {
                return literal();
            }
            return bothAt(range.first);
        }
        return false;
    }
}

// The table of a search value, as the doubling-table rules read it.
inline DoublingTable tableFor(Int k)
{
    DoublingTable table;
    table.fill(k);
    return table;
}

// A condition of a doubling-table rule, whose functions take (k, table),
// seen as a condition of k alone.
template <class Cond> auto withTable(const Cond& cond)
{
    auto holds = [&cond](Int k) { return cond.holds(k, tableFor(k)); };
    auto residual = [&cond](Int k) { return cond.residual(k, tableFor(k)); };
    return Condition<decltype(holds), decltype(residual)>{holds, residual, cond.kind};
}

// The doubling-table search: k from 2 to 50, the table filled from k before
// the conditions read it; the first k at which both hold ends it (Found).
template <SearchMode mode, class Cond1, class Cond2, class Value>
[[gnu::always_inline]] inline bool searchDoublingTable(const Cond1& cond1, const Cond2& cond2, Value value, Match& out)
{
    if constexpr (mode == SearchMode::Literal) {
        DoublingTable table;
        bool Found = false;
        for (Int k = kDoublingSearch.first; !Found && k <= kDoublingSearch.last; ++k) {
            table.fill(k);
            if (cond1.holds(k, table) && cond2.holds(k, table)) {
                Found = fits(out, value(k, table), k);
            }
        }
        return Found;
    } else {
        return searchBothConditions<mode>(
            kDoublingSearch, withTable(cond1), withTable(cond2), [&](Int k) { return value(k, tableFor(k)); }, out);
    }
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

// What the exact residual of a real condition tells, for conditions of the
// form
//     ((a / E1) × b) + t = c       each operation rounded as the rule states,
// with integers a, b, t and c that may depend on k, |a × b| ≤ maxAB and
// |t| ≤ maxT over the whole search range. The residual is
//     N(k) = a × b + t × E1 − c × E1,
// the exact difference of the two sides multiplied by E1.
//
// Why rounding cannot make a k with N(k) ≠ 0 match. Each operation rounds to
// nearest with a 64-bit significand: its result is z (1 + δ) with
// |δ| ≤ u = 2^-64 (no value here comes near overflow or underflow, and a
// zero result is exact). With X = a b / E1 and Y = X + t the exact left side,
//     q = (a / E1)(1 + δ1),  p = q b (1 + δ2) = X (1 + δ1)(1 + δ2),
//     s = (p + t)(1 + δ3),
//     s − Y = (p − X)(1 + δ3) + Y δ3,
//     |s − Y| ≤ |X| (2u + u²)(1 + u) + (|X| + |t|) u < (4 |X| + |t|) u.
// (A rule that adds no term has one rounding fewer; the bound covers it.
// With X = 0 the product is exactly 0 and s = t exactly, so s = Y.)
// If the condition holds as evaluated, s = c, so |Y − c| = |s − Y|, and
// Y − c = N / E1, hence
//     |N| = |E1| |s − Y| < (4 |a b| + |t| |E1|) u ≤ (4 maxAB + maxT |E1|) 2^-64.
// N is an integer: when 4 maxAB + maxT |E1| ≤ 2^64, |N| < 1 gives N = 0.
// In other words a non-zero exact difference is at least 1 / |E1|, and the
// rounding error stays below that. With 32-bit elements 4 maxAB can pass
// 2^64 only when both |a| and |b| are near 2^31; there the residual decides
// nothing and the search runs literally.
//
// With E1 = 0 the rule's condition never holds (no quotient), so "holds
// only where N = 0" is true whatever N is.
inline Residual realResidualKind(Wide maxAB, Wide maxT, Int e1)
{
    const Wide absE1 = e1 < 0 ? -Wide{e1} : Wide{e1};
    const Wide limit = Wide{1} << 64;
    return 4 * maxAB + maxT * absE1 <= limit ? Residual::Bounded : Residual::Unknown;
}

inline Wide magnitude(Int value)
{
    return value < 0 ? -Wide{value} : Wide{value};
}

// Whether the real condition ((a / E1) × b) + t = c, evaluated as the rule
// states it, is ruled out by its exact residual alone: true when
// a × b + t × E1 − c × E1 is not zero and the rounding bound of
// realResidualKind holds (then no real operation is needed to know that the
// condition fails). Worked in 64 bits where nothing overflows there (every
// element below about 2^31 in magnitude); a 64-bit bound that overflows
// counts as not holding, which only leaves the decision to the real
// arithmetic.
inline bool realConditionRuledOut(Int a, Int b, Int t, Int c, Int e1)
{
    Int ab = 0;
    Int tc = 0;
    Int tcE1 = 0;
    Int residual = 0;
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_sub_overflow(t, c, &tc) ||
        __builtin_mul_overflow(tc, e1, &tcE1) || __builtin_add_overflow(ab, tcE1, &residual)) {
        const Wide wide = Wide{a} * b + (Wide{t} - c) * e1;
        return wide != 0 && realResidualKind(magnitude(a) * magnitude(b), magnitude(t), e1) == Residual::Bounded;
    }
    if (residual == 0) {
        return false;
    }
    const auto absolute = [](Int value) {
        return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    };
    std::uint64_t fourAB = 0;
    std::uint64_t tE1 = 0;
    std::uint64_t bound = 0;
    return !__builtin_mul_overflow(absolute(ab), std::uint64_t{4}, &fourAB) &&
           !__builtin_mul_overflow(absolute(t), absolute(e1), &tE1) && !__builtin_add_overflow(fourAB, tE1, &bound);
}

// Each searching rule exists for both modes. (A template name cannot be
// parenthesized.)
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SZAMSOR_RULE_IN_BOTH_MODES(rule)                                                                               \
    template bool rule<SearchMode::Literal>(const RunTerms&, Match&);                                                  \
    template bool rule<SearchMode::Fast>(const RunTerms&, Match&)
// NOLINTEND(bugprone-macro-parentheses)

} // namespace szamsor
