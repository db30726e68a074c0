// SPDX-License-Identifier: MIT
// Each family's clause in English, as a teacher writes it: "each term is 3
// times the previous one, minus 1".
#include "patterns/core/record.hpp"
#include "patterns/families/params.hpp"
#include "patterns/words/en/english.hpp"
#include "patterns/words/family_words.hpp"
#include "patterns/words/writers.hpp"

#include <algorithm>
#include <array>

namespace szamsor::patterns::words::en {
namespace {

// A well-known sequence's name and one of its terms.
struct KnownName {
    std::string_view name;     // "the prime numbers"
    std::string_view singular; // "prime"
};

KnownName knownName(const Explanation& e)
{
    static constexpr std::array<KnownName, 13> kNames{{
        {"the prime numbers", "prime"},
        {"the square numbers", "square number"},
        {"the cube numbers", "cube number"},
        {"the triangular numbers", "triangular number"},
        {"the factorials", "factorial"},
        {"the Fibonacci numbers", "Fibonacci number"},
        {"the powers of two", "power of two"},
        {"the powers of three", "power of three"},
        {"the Catalan numbers", "Catalan number"},
        {"the Bell numbers", "Bell number"},
        {"the numbers n to the n-th power", "power of a number by itself"},
        {"the squares of the primes", "square of a prime"},
        {"the cubes of the primes", "cube of a prime"},
    }};
    static_assert(kNames.size() == static_cast<std::size_t>(KnownKind::PrimeCubes) + 1,
                  "one name a well-known sequence");
    return kNames[static_cast<std::size_t>(e.level.row->variant)];
}

// "the prime numbers", "the square numbers, every other one, backwards".
void appendKnownName(std::string& out, const Explanation& e)
{
    const int direction = KnownParams::read(e.level.params).direction;
    out += knownName(e).name;
    out += direction == 2 || direction == -2 ? ", every other one" : "";
    out += direction < 0 ? ", backwards" : "";
}

bool isPureKnown(const Explanation& e)
{
    if (e.family != Family::Known || e.level.row == nullptr) {
        return false;
    }
    const KnownParams typed = KnownParams::read(e.level.params);
    return typed.scale == 1 && typed.shift == 0;
}

// "the product of the two before it", "3 more than the product of the two before it".
void appendPlus(std::string& out, Int addend, std::string_view what)
{
    if (addend != 0) {
        appendDifference(out, addend, "more than ", "less than ");
    }
    out += what;
}

void appendPositiveNegative(std::string& out, const Explanation& e)
{
    out += "the terms are positive and negative in turn, and their sizes are ";
    appendPart(out, e.inner[0]);
}

} // namespace

void appendPart(std::string& out, const Explanation& e)
{
    if (e.level.row != nullptr && e.level.row->isConstant()) {
        out += "always ";
        appendInt(out, PolynomialParams::read(e.level.params, 0).leading[0]);
        return;
    }
    if (isPureKnown(e)) {
        appendKnownName(out, e);
        out += " (";
        appendList(out, e.sequence);
        out += ')';
        return;
    }
    appendList(out, e.sequence);
    if (e.family == Family::Repeat) {
        out += " (repeating)";
        return;
    }
    if (e.family == Family::Steps) {
        // The steps of steps: "their differences", not the neighbours again.
        out += " (their differences are ";
        appendPart(out, e.inner[0]);
        out += ')';
        return;
    }
    out += " (";
    appendClause(out, e, Language::English);
    out += ')';
}

// ---- Series ---------------------------------------------------------------------------

void clausePolynomial(std::string& out, const Explanation& e)
{
    const int degree = e.level.row->variant;
    const Int last = PolynomialParams::read(e.level.params, degree).leading[static_cast<std::size_t>(degree)];
    switch (degree) {
    case 0:
        out += "every term is ";
        appendInt(out, last);
        return;
    case 1:
        out += "an arithmetic series: each term is ";
        appendDifference(out, last, "more than the previous one", "less than the previous one");
        return;
    default:
        out += "the differences between neighbours are ";
        appendList(out, e.derived[0]);
        if (degree == 3 && e.derived.size() > 1) {
            out += "; their differences are ";
            appendList(out, e.derived[1]);
        }
        out += last < 0 ? ", shrinking evenly by " : ", growing evenly by ";
        appendMagnitude(out, last);
        return;
    }
}

void clauseGeometric(std::string& out, const Explanation& e)
{
    out += "a geometric series: each term is ";
    appendScaled(out, "the previous one", GeometricParams::read(e.level.params).ratio);
}

void clauseAffine(std::string& out, const Explanation& e)
{
    const AffineParams typed = AffineParams::read(e.level.params);
    out += "each term is ";
    appendScaled(out, "the previous one", typed.factor);
    appendAddend(out, typed.addend);
}

void clauseRepeat(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 5> kHowMany{"", "", "two", "three", "four"};
    const RepeatParams typed = RepeatParams::read(e.level.params, e.level.row->variant);
    const auto period = static_cast<std::size_t>(std::clamp(typed.period, 0, 4));
    out += "the same ";
    out += kHowMany[period];
    out += " numbers repeat (";
    appendList(out, std::span<const Int>(typed.block.data(), period));
    out += ')';
}

// ---- Well-known sequences -------------------------------------------------------------

void clauseKnown(std::string& out, const Explanation& e)
{
    const KnownParams typed = KnownParams::read(e.level.params);
    if (typed.scale == 1 && typed.shift == 0) {
        appendKnownName(out, e);
        return;
    }
    const std::string singular = "the matching " + std::string(knownName(e).singular);
    out += "each term is ";
    if (typed.scale == 1) {
        appendDifference(out, typed.shift, "more than ", "less than ");
        out += singular;
    } else {
        appendScaled(out, singular, whole(typed.scale));
        appendAddend(out, whole(typed.shift));
    }
    out += " (";
    appendKnownName(out, e);
    out += " in order: ";
    appendList(out, e.derived[0]);
    out += ')';
}

void clausePlusMinus(std::string& out, const Explanation& e)
{
    const Int correction = PlusMinusParams::read(e.level.params).correction;
    out += "each term is the matching ";
    out += knownName(e).singular;
    out += correction > 0 ? " plus and minus " : " minus and plus ";
    appendMagnitude(out, correction);
    out += " in turn (";
    appendKnownName(out, e);
    out += " in order: ";
    appendList(out, e.derived[0]);
    out += ')';
}

void clausePlaceTimes(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::pair<KnownKind, std::string_view>, 3> kFactors{{
        {KnownKind::PowersOf2, "2 to the n-th power"},
        {KnownKind::PowersOf3, "3 to the n-th power"},
        {KnownKind::Primes, "the n-th prime"},
    }};
    const auto kind = static_cast<KnownKind>(e.level.row->variant);
    const int first = PlaceTimesParams::read(e.level.params).first;
    out += "each term is n times ";
    for (const auto& [factorKind, words] : kFactors) {
        out += factorKind == kind ? words : "";
    }
    out += ", n counting ";
    appendInt(out, first);
    out += ", ";
    appendInt(out, first + 1);
    out += ", ";
    appendInt(out, first + 2);
    out += ", ... (the factors in order: ";
    appendList(out, e.derived[0]);
    out += ')';
}

// ---- Recurrences ----------------------------------------------------------------------

void clauseRecurrence(std::string& out, const Explanation& e)
{
    const auto kind = static_cast<RecurrenceKind>(e.level.row->variant);
    const RecurrenceParams typed = RecurrenceParams::read(e.level.params, kind);
    switch (kind) {
    case RecurrenceKind::Sum3:
        out += "from the fourth term on, each term is the sum of the three before it";
        return;
    case RecurrenceKind::Skip3:
        out += "from the fourth term on, each term is the sum of the terms two and three places back";
        return;
    case RecurrenceKind::SquarePlus:
        out += "from the second term on, each term is ";
        appendPlus(out, typed.addend, "the square of the previous one");
        return;
    case RecurrenceKind::CubePlus:
        out += "from the second term on, each term is ";
        appendPlus(out, typed.addend, "the cube of the previous one");
        return;
    default:
        break;
    }
    out += "from the third term on, each term is ";
    switch (kind) {
    case RecurrenceKind::Product2Plus:
        appendPlus(out, typed.addend, "the product of the two before it");
        return;
    case RecurrenceKind::Product2Growing: {
        // The addends one by one: "+1, +2, +3".
        out += "the product of the two before it, with ";
        std::vector<StepOperation> addends;
        for (std::size_t i = 2; i < e.sequence.size(); ++i) {
            addends.push_back({whole(1), whole(typed.addend + typed.growth * static_cast<Int>(i - 2))});
        }
        appendOperations(out, addends, ", ", "+0");
        out += " added in turn";
        return;
    }
    case RecurrenceKind::SquareBefore:
        out += "the square of the term two places back, plus the previous one";
        return;
    case RecurrenceKind::SumAll:
    case RecurrenceKind::SumAllPlus:
        appendPlus(out, typed.addend, "the sum of all the terms before it");
        return;
    case RecurrenceKind::Sum2:
        out += "the sum of the two before it";
        return;
    case RecurrenceKind::Product2:
        out += "the product of the two before it";
        return;
    case RecurrenceKind::ProductAll:
        out += "the product of all the terms before it";
        return;
    case RecurrenceKind::Sum2Plus:
        appendPlus(out, typed.addend, "the sum of the two before it");
        return;
    case RecurrenceKind::Linear2:
    case RecurrenceKind::Sum3:
    case RecurrenceKind::Skip3:
    case RecurrenceKind::SquarePlus:
    case RecurrenceKind::CubePlus:
        break;
    }
    // a · previous + b · the one before.
    bool first = true;
    for (const auto& [factor, what] :
         {std::pair{typed.previousFactor, "the previous one"}, std::pair{typed.beforeFactor, "the one before it"}}) {
        if (factor == 0) {
            continue;
        }
        if (!first || factor < 0) {
            out += factor < 0 ? (first ? "minus " : " minus ") : " plus ";
        }
        first = false;
        if (factor != 1 && factor != -1) {
            appendMagnitude(out, factor);
            out += " times ";
        }
        out += what;
    }
}

// ---- Operations -----------------------------------------------------------------------

void clauseCycle(std::string& out, const Explanation& e)
{
    out += "the operations ";
    appendOperations(out, e.operations, " and ", kUnchanged);
    out += e.operations.size() == 2 ? " take turns" : " repeat in this order";
}

void clauseGrowing(std::string& out, const Explanation& e)
{
    const GrowingParams typed = GrowingParams::read(e.level.params);
    out += typed.divides ? "each term is the previous one divided by " : "each term is the previous one multiplied by ";
    out += typed.change > 0 ? "an ever larger number (" : "an ever smaller number (";
    appendOperations(out, e.operations, ", ", "×1");
    out += ')';
}

void clauseGrowingAffine(std::string& out, const Explanation& e)
{
    out += GrowingAffineParams::read(e.level.params).addsFirst
               ? "each term comes from the previous one by an addition and then a multiplication"
               : "each term comes from the previous one by a multiplication and then an addition";
    out += ", with numbers that change step by step (";
    appendOperations(out, e.operations, ", ", kUnchanged);
    out += ')';
}

void clauseAlternateGrowing(std::string& out, const Explanation& e)
{
    const AlternateParams typed = AlternateParams::read(e.level.params);
    out += typed.divides ? "division" : "multiplication";
    out += typed.subtracts ? " and subtraction take turns" : " and addition take turns";
    out += typed.change > 0 ? ", with ever larger numbers (" : ", with ever smaller numbers (";
    // Multiplying and adding take turns: which one changes nothing is told by its place.
    if (typed.addsFirst) {
        appendOperations(out, e.operations, ", ", kUnchanged,
                         [](std::size_t step) -> std::string_view { return step % 2 == 0 ? "+0" : "×1"; });
    } else {
        appendOperations(out, e.operations, ", ", kUnchanged,
                         [](std::size_t step) -> std::string_view { return step % 2 == 0 ? "×1" : "+0"; });
    }
    out += ')';
}

// ---- Layouts --------------------------------------------------------------------------

void clauseInterleaved(std::string& out, const Explanation& e)
{
    if (e.inner.size() == 3) {
        out += "three series take turns: at places 1, 4, 7, … ";
        appendPart(out, e.inner[0]);
        out += ", at places 2, 5, 8, … ";
        appendPart(out, e.inner[1]);
        out += ", at places 3, 6, 9, … ";
        appendPart(out, e.inner[2]);
        return;
    }
    out += "two series take turns: at the odd places ";
    appendPart(out, e.inner[0]);
    out += ", at the even places ";
    appendPart(out, e.inner[1]);
}

void clauseEveryThird(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 3> kPlaces{"places 1, 4, 7", "places 2, 5, 8", "places 3, 6, 9"};
    const EveryThirdParams typed = EveryThirdParams::read(e.level.params);
    const auto phase = static_cast<std::size_t>(typed.phase);
    out += kPlaces[phase % 3];
    if (typed.specialStep == 0) {
        out += " always hold ";
        appendInt(out, typed.specialFirst);
    } else {
        out += " hold ";
        std::vector<Int> special;
        for (std::size_t i = phase; i < e.sequence.size(); i += 3) {
            special.push_back(e.sequence[i]);
        }
        appendList(out, special);
        out += typed.specialStep < 0 ? " (shrinking by " : " (growing by ";
        appendMagnitude(out, typed.specialStep);
        out += ')';
    }
    out += ", the other places ";
    appendPart(out, e.inner[0]);
}

void clauseTwice(std::string& out, const Explanation& e)
{
    out += "each value is written twice in a row";
    out += TwiceParams::read(e.level.params).alone != 0 ? " (the first only once)" : "";
    out += ", and the values are ";
    appendPart(out, e.inner[0]);
}

void clauseNTimes(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 4> kTimes{"", "once", "twice", "three times"};
    const NTimesParams typed = NTimesParams::read(e.level.params);
    out += "each value is written one time more than the one before (the first ";
    out += kTimes[static_cast<std::size_t>(std::clamp(typed.firstBlock, 0, 3))];
    out += "), and is ";
    appendDifference(out, typed.step, "more than it", "less than it");
}

// ---- Derived --------------------------------------------------------------------------

void clauseSteps(std::string& out, const Explanation& e)
{
    out += "the differences between neighbours are ";
    appendPart(out, e.inner[0]);
}

void clauseQuotients(std::string& out, const Explanation& e)
{
    out += QuotientsParams::read(e.level.params).divides
               ? "each term is the previous one divided by a number, and the divisors are "
               : "each term is a multiple of the previous one, and the factors are ";
    appendPart(out, e.inner[0]);
}

void clauseSigns(std::string& out, const Explanation& e)
{
    appendPositiveNegative(out, e);
}

void clauseAlternating(std::string& out, const Explanation& e)
{
    // The whole series names its sizes; a part of a layout, which lists its
    // values already, only how they change.
    if (e.given > 0 && !e.inner.empty()) {
        appendPositiveNegative(out, e);
        return;
    }
    const Int step = AlternatingParams::read(e.level.params).step;
    out += "positive and negative in turn, the size ";
    out += step < 0 ? "shrinking evenly by " : "growing evenly by ";
    appendMagnitude(out, step);
}

void clauseGrowingFraction(std::string& out, const Explanation& e)
{
    const bool divides = GrowingFractionParams::read(e.level.params).divides;
    out += divides ? "each term is the previous one divided by a number that changes evenly ("
                   : "each term is the previous one multiplied by a number that changes evenly (";
    appendFractionFactors(out, e.operations, divides);
    out += ')';
}

void clauseFollows(std::string& out, const Explanation& e)
{
    out += "at the odd places ";
    appendPart(out, e.inner[0]);
    const FollowsParams typed = FollowsParams::read(e.level.params);
    out += ", and each even place holds ";
    if (typed.multiplies) {
        appendScaled(out, "the term before it", typed.operand);
    } else {
        appendDifference(out, typed.operand.num(), "more than the term before it", "less than the term before it");
    }
}

void clauseFixedGrowing(std::string& out, const Explanation& e)
{
    out += "a fixed operation and one that changes evenly take turns (";
    appendOperations(out, e.operations, ", ", kUnchanged);
    out += ')';
}

void clauseCycle4(std::string& out, const Explanation& e)
{
    out += "the operations ";
    appendOperations(out, e.operations, " and ", kUnchanged);
    out += " repeat in this order";
}

void clauseEveryOther(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 2> kPlaces{"places 3, 5, 7", "places 4, 6, 8"};
    static constexpr std::array<std::string_view, 3> kMade{
        "the sum of the two terms before", "the difference of the two terms before (the earlier minus the later)",
        "the difference of the two terms before (the later minus the earlier)"};
    const EveryOtherParams typed = EveryOtherParams::read(e.level.params);
    out += kPlaces[typed.phase != 0 ? 1 : 0];
    out += " always hold ";
    out += kMade[static_cast<std::size_t>(std::clamp(typed.madeOf, 0, 2))];
    out += ", the other places ";
    // Values taken as they are, with no pattern of their own, are listed.
    if (e.inner[0].level.row == nullptr) {
        appendList(out, e.inner[0].sequence);
    } else {
        appendPart(out, e.inner[0]);
    }
}

// ---- Groups ---------------------------------------------------------------------------

void clauseGroups(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 8> kPairs{"",
                                                            "the first",
                                                            "the square of the first",
                                                            "the cube of the first",
                                                            "the fourth power of the first",
                                                            "the square root of the first",
                                                            "the cube root of the first",
                                                            "the fourth root of the first"};
    static constexpr std::array<std::string_view, 6> kTriples{
        "the sum of the two before it",
        "the difference of the two before it (the first minus the second)",
        "the difference of the two before it (the second minus the first)",
        "the product of the two before it",
        "the quotient of the two before it (the first divided by the second)",
        "the quotient of the two before it (the second divided by the first)"};
    const GroupsParams typed = GroupsParams::read(e.level.params, e.level.row->variant);
    const auto relation = static_cast<std::size_t>(std::max(typed.relation, 0));
    const Int constant = typed.constant;
    if (typed.size == 3) {
        out += "the terms go in threes, and the last of each three is ";
        out += kTriples[std::min(relation, kTriples.size() - 1)];
        return;
    }
    out += "the terms go in pairs, and the second of each pair is ";
    if (relation == groups::PairPlus) {
        appendDifference(out, constant, "more than the first", "less than the first");
        return;
    }
    if (relation == groups::PairTimes) {
        appendScaled(out, kPairs[1], whole(constant));
        return;
    }
    out += kPairs[std::min(relation, kPairs.size() - 1)];
    if (constant != 0) {
        out += constant > 0 ? " plus " : " minus ";
        appendMagnitude(out, constant);
    }
}

// ---- Digits ---------------------------------------------------------------------------

void clauseDigits(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 3> kRules{
        "each term is the previous one plus the sum of its digits",
        "each term is the previous one plus the product of its digits",
        "each term is the product of the digits of the previous one",
    };
    out += kRules[static_cast<std::size_t>(e.level.row->variant)];
}

// ---- The last resort ------------------------------------------------------------------

void clauseOneSeries(std::string& out, const Explanation& e)
{
    const bool odd = OneSeriesParams::read(e.level.params).parity == 0;
    out += odd ? "at the odd places " : "at the even places ";
    appendPart(out, e.inner[0]);
    out += odd ? ", while the even places only " : ", while the odd places only ";
    out += e.inner[1].sequence.size() > 1 && e.inner[1].sequence[1] > e.inner[1].sequence[0] ? "grow" : "shrink";
    out += " (";
    appendList(out, e.inner[1].sequence);
    out += ')';
}

} // namespace szamsor::patterns::words::en
