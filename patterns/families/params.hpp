// SPDX-License-Identifier: MIT
// Each family's typed parameters: a struct of its own kept in the slots of
// Params. `static T read(const Params&)` takes them out of a level and
// `bool write(Params&) const` puts them in, false when a number has no
// fraction (the most negative 64-bit value), so that no fit offers it; `of`
// reads them from a level of the family's row. The fits, the words and the
// samplers read a level through these.
#pragma once

#include "patterns/core/record.hpp"

#include <array>

namespace szamsor::patterns {

// An operation that takes x to y: adding an integer, or multiplying by an
// integer or dividing by one.
struct Operation {
    bool multiply = false;
    Fraction operand{};
};

struct StepsParams {
    Int first = 0; // slot 0: the first element

    static StepsParams read(const Params& params) { return {intAt(params, 0)}; }
    bool write(Params& params) const { return putInt(params, 0, first); }
};

struct QuotientsParams {
    Int first = 0;        // slot 0: the first element
    bool divides = false; // choice 0

    static QuotientsParams read(const Params& params) { return {intAt(params, 0), params.choice[0] != 0}; }
    bool write(Params& params) const
    {
        params.choice[0] = divides ? 1 : 0;
        return putInt(params, 0, first);
    }
};

// a · s(start + i · direction) + b.
struct KnownParams {
    Int scale = 1;     // slot 0: a
    Int shift = 0;     // slot 1: b
    int start = 0;     // choice 0: the index of the first element
    int direction = 1; // choice 1: +1 or -1, or ±2 for every other one

    static KnownParams read(const Params& params)
    {
        return {intAt(params, 0), intAt(params, 1), params.choice[0], params.choice[1]};
    }
    bool write(Params& params) const
    {
        params.choice[0] = start;
        params.choice[1] = direction;
        return putInt(params, 0, scale) && putInt(params, 1, shift);
    }
    // The sequence itself fixes two elements; scaled or shifted one more each.
    [[nodiscard]] int fixes() const { return 2 + (scale != 1 ? 1 : 0) + (shift != 0 ? 1 : 0); }
};

struct EveryThirdParams {
    Int specialFirst = 0; // slot 2: the first value at the special places
    Int specialStep = 0;  // slot 3: their step, 0 for a constant
    int phase = 0;        // choice 2: which place of three is special

    static EveryThirdParams read(const Params& params)
    {
        return {intAt(params, 2), intAt(params, 3), params.choice[2]};
    }
    bool write(Params& params) const
    {
        params.choice[2] = phase;
        return putInt(params, 2, specialFirst) && putInt(params, 3, specialStep);
    }
    // The k-th value of the series at the special places.
    bool specialAt(int k, Int& out) const
    {
        Int offset = 0;
        return mul(specialStep, k, offset) && add(specialFirst, offset, out);
    }
};

struct TwiceParams {
    int alone = 0; // choice 0: 1 when the first value is written once

    static TwiceParams read(const Params& params) { return {params.choice[0]}; }
    bool write(Params& params) const
    {
        params.choice[0] = alone;
        return true;
    }
};

// The block of the i-th element.
struct NTimesParams {
    Int first = 0;      // slot 0: the first value
    Int step = 0;       // slot 1: the step of the values
    int firstBlock = 1; // choice 0: how many times the first value is written

    static NTimesParams read(const Params& params) { return {intAt(params, 0), intAt(params, 1), params.choice[0]}; }
    bool write(Params& params) const
    {
        params.choice[0] = firstBlock;
        return putInt(params, 0, first) && putInt(params, 1, step);
    }
};

// Slots 0 to period - 1: the operands; choices 0 to period - 1: whether
// each multiplies; choice 3: the period; slot 3: the first element.
struct CycleParams {
    std::array<Operation, 3> operations{};
    int period = 0;
    Int first = 0;

    static CycleParams read(const Params& params)
    {
        CycleParams typed;
        typed.period = params.choice[3];
        typed.first = intAt(params, 3);
        for (int j = 0; j < typed.period; ++j) {
            const auto slot = static_cast<std::size_t>(j);
            typed.operations[slot] = {params.choice[slot] != 0, params.number[slot]};
        }
        return typed;
    }
    bool write(Params& params) const
    {
        params.choice[3] = period;
        for (int j = 0; j < period; ++j) {
            const auto slot = static_cast<std::size_t>(j);
            params.number[slot] = operations[slot].operand;
            params.choice[slot] = operations[slot].multiply ? 1 : 0;
        }
        return putInt(params, 3, first);
    }
};

struct GrowingParams {
    Int operand = 0;      // slot 0: m
    Int first = 0;        // slot 1
    bool divides = false; // choice 0
    int change = 1;       // choice 1: +1 or -1 a step

    static GrowingParams read(const Params& params)
    {
        return {intAt(params, 0), intAt(params, 1), params.choice[0] != 0, params.choice[1]};
    }
    bool write(Params& params) const
    {
        params.choice[0] = divides ? 1 : 0;
        params.choice[1] = change;
        return putInt(params, 0, operand) && putInt(params, 1, first);
    }
};

struct GrowingAffineParams {
    Int factor = 0;         // slot 0: m
    Int addend = 0;         // slot 1: b
    Int first = 0;          // slot 2
    int factorChange = 0;   // choice 0: α
    Int addendChange = 0;   // choice 1: β from -2 to +2; slot 3 when wide
    bool addsFirst = false; // choice 2
    bool wide = false;      // choice 3: β a parameter of its own

    static GrowingAffineParams read(const Params& params)
    {
        const bool wide = params.choice[3] != 0;
        return {intAt(params, 0),
                intAt(params, 1),
                intAt(params, 2),
                params.choice[0],
                wide ? intAt(params, 3) : Int{params.choice[1]},
                params.choice[2] != 0,
                wide};
    }
    bool write(Params& params) const
    {
        params.choice[0] = factorChange;
        params.choice[1] = wide ? 0 : static_cast<int>(addendChange);
        params.choice[2] = addsFirst ? 1 : 0;
        params.choice[3] = wide ? 1 : 0;
        return putInt(params, 0, factor) && putInt(params, 1, addend) && putInt(params, 2, first) &&
               (!wide || putInt(params, 3, addendChange));
    }
    // The multiplier and the addend of step i; false when one leaves the 64-bit range.
    bool step(int i, Int& m, Int& b) const
    {
        Int growth = 0;
        return add(factor, Int{factorChange} * i, m) && mul(addendChange, i, growth) && add(addend, growth, b);
    }
};

struct AlternateParams {
    Int operand = 0;        // slot 0: m
    Int change = 0;         // slot 1: d
    Int first = 0;          // slot 2
    bool addsFirst = false; // choice 0
    int pace = 2;           // choice 1: operations a change of the operand
    bool divides = false;   // choice 2
    bool subtracts = false; // choice 3

    static AlternateParams read(const Params& params)
    {
        return {intAt(params, 0), intAt(params, 1),      intAt(params, 2),     params.choice[0] != 0,
                params.choice[1], params.choice[2] != 0, params.choice[3] != 0};
    }
    bool write(Params& params) const
    {
        params.choice[0] = addsFirst ? 1 : 0;
        params.choice[1] = pace;
        params.choice[2] = divides ? 1 : 0;
        params.choice[3] = subtracts ? 1 : 0;
        return putInt(params, 0, operand) && putInt(params, 1, change) && putInt(params, 2, first);
    }
};

struct RecurrenceParams {
    RecurrenceKind kind = RecurrenceKind::Sum2;
    // Slots 0 to 2: the first elements. The third is read by Sum3 alone; the
    // others keep it in slot 2, save Sum2Plus and Linear2, whose slot 2 is
    // theirs.
    std::array<Int, 3> start{};
    Int addend = 0;         // slot 2: c of Sum2Plus, Product2Plus, Product2Growing, SquarePlus, SumAllPlus, CubePlus
    Int growth = 0;         // Product2Growing, slot 3: the change of c
    Int previousFactor = 0; // Linear2, slot 2: a
    Int beforeFactor = 0;   // Linear2, slot 3: b

    static bool hasAddend(RecurrenceKind kind)
    {
        return kind == RecurrenceKind::Sum2Plus || kind == RecurrenceKind::Product2Plus ||
               kind == RecurrenceKind::Product2Growing || kind == RecurrenceKind::SquarePlus ||
               kind == RecurrenceKind::SumAllPlus || kind == RecurrenceKind::CubePlus;
    }

    static RecurrenceParams read(const Params& params, RecurrenceKind kind)
    {
        RecurrenceParams typed;
        typed.kind = kind;
        typed.start = {intAt(params, 0), intAt(params, 1), 0};
        if (hasAddend(kind)) {
            typed.addend = intAt(params, 2);
            typed.growth = kind == RecurrenceKind::Product2Growing ? intAt(params, 3) : 0;
            return typed;
        }
        switch (kind) {
        case RecurrenceKind::Linear2:
            typed.previousFactor = intAt(params, 2);
            typed.beforeFactor = intAt(params, 3);
            break;
        default:
            typed.start[2] = intAt(params, 2);
            break;
        }
        return typed;
    }
    bool write(Params& params) const
    {
        if (!putInt(params, 0, start[0]) || !putInt(params, 1, start[1])) {
            return false;
        }
        switch (kind) {
        case RecurrenceKind::Sum2Plus:
        case RecurrenceKind::Product2Plus:
        case RecurrenceKind::SquarePlus:
        case RecurrenceKind::SumAllPlus:
        case RecurrenceKind::CubePlus:
            return putInt(params, 2, addend);
        case RecurrenceKind::Product2Growing:
            return putInt(params, 2, addend) && putInt(params, 3, growth);
        case RecurrenceKind::Linear2:
            return putInt(params, 2, previousFactor) && putInt(params, 3, beforeFactor);
        case RecurrenceKind::Sum3:
        case RecurrenceKind::Skip3:
            return putInt(params, 2, start[2]);
        case RecurrenceKind::Sum2:
        case RecurrenceKind::Product2:
        case RecurrenceKind::SquareBefore:
        case RecurrenceKind::SumAll:
        case RecurrenceKind::ProductAll:
            // Kept where it has a fraction; the recurrence does not read it.
            (void)putInt(params, 2, start[2]);
            return true;
        }
        return false;
    }
};

// The first element and the first of its differences of each order, up to
// the degree (slots 0 to 3).
struct PolynomialParams {
    std::array<Int, 4> leading{};
    int degree = 0;

    static PolynomialParams read(const Params& params, int degree)
    {
        PolynomialParams typed;
        typed.degree = degree;
        for (int d = 0; d <= degree; ++d) {
            typed.leading[static_cast<std::size_t>(d)] = intAt(params, static_cast<std::size_t>(d));
        }
        return typed;
    }
    bool write(Params& params) const
    {
        for (int d = 0; d <= degree; ++d) {
            if (!putInt(params, static_cast<std::size_t>(d), leading[static_cast<std::size_t>(d)])) {
                return false;
            }
        }
        return true;
    }
};

struct GeometricParams {
    Int first = 0;    // slot 0
    Fraction ratio{}; // slot 1: an integer or a fraction, never 0 or 1

    static GeometricParams read(const Params& params) { return {intAt(params, 0), params.number[1]}; }
    bool write(Params& params) const
    {
        params.number[1] = ratio;
        return putInt(params, 0, first);
    }
};

struct AffineParams {
    Fraction factor{}; // slot 0: p, never 0 or 1
    Fraction addend{}; // slot 1: q, never 0
    Int first = 0;     // slot 2

    static AffineParams read(const Params& params) { return {params.number[0], params.number[1], intAt(params, 2)}; }
    bool write(Params& params) const
    {
        params.number[0] = factor;
        params.number[1] = addend;
        return putInt(params, 2, first);
    }
};

struct RepeatParams {
    std::array<Int, 4> block{}; // slots 0 to period - 1
    int period = 0;

    static RepeatParams read(const Params& params, int period)
    {
        RepeatParams typed;
        typed.period = period;
        for (int i = 0; i < period; ++i) {
            typed.block[static_cast<std::size_t>(i)] = intAt(params, static_cast<std::size_t>(i));
        }
        return typed;
    }
    bool write(Params& params) const
    {
        for (int i = 0; i < period; ++i) {
            if (!putInt(params, static_cast<std::size_t>(i), block[static_cast<std::size_t>(i)])) {
                return false;
            }
        }
        return true;
    }
};

// Factors that change by a fraction: the first factor or divisor (slot 0),
// its change (slot 1), the first element (slot 2); choice 0: divisors.
struct GrowingFractionParams {
    Fraction start{};
    Fraction change{};
    Fraction first{};
    bool divides = false;

    static GrowingFractionParams read(const Params& params)
    {
        return {params.number[0], params.number[1], params.number[2], params.choice[0] != 0};
    }
};

// Each even place from the odd place before it: the operand (slot 0), and
// whether it multiplies (choice 0) or adds.
struct FollowsParams {
    Fraction operand{};
    bool multiplies = false;

    static FollowsParams read(const Params& params) { return {params.number[0], params.choice[0] != 0}; }
};

// The last resort: the places between the series, taken as they are.
inline constexpr int kBetween = kGiven / 2;

// The last resort: which places hold the series (choice 0), 0 the odd ones.
struct OneSeriesParams {
    int parity = 0;

    static OneSeriesParams read(const Params& params) { return {params.choice[0]}; }
};

// Every other place made of the two before it: the first other value (slot
// 0), the place it stands at (choice 0, 0 or 1) and how the made places are
// made of the two before them (choice 1, a TwoTerms).
struct EveryOtherParams {
    Int other = 0;
    int phase = 0;
    int madeOf = 0;

    static EveryOtherParams read(const Params& params)
    {
        return {intAt(params, 0), params.choice[0], params.choice[1]};
    }
};

// Signs in turn over sizes that change by a constant: the first element
// (slot 0) and the change of the sizes (slot 1).
struct AlternatingParams {
    Int first = 0;
    Int step = 0;

    static AlternatingParams read(const Params& params) { return {intAt(params, 0), intAt(params, 1)}; }
};

// The operations of four in turn over two operands, kept in its choices 0 to 3.
namespace cycle4 {
enum Kind { Plus, Minus, Times, Divide };
} // namespace cycle4

// A well-known sequence with a correction added and subtracted in turn:
// the correction (slot 0) and, as for KnownParams, the start index (choice
// 0) and the direction (choice 1: 1, or 2 for every other one).
struct PlusMinusParams {
    Int correction = 0;
    int start = 0;
    int direction = 1;

    static PlusMinusParams read(const Params& params) { return {intAt(params, 0), params.choice[0], params.choice[1]}; }
    bool write(Params& params) const
    {
        params.choice[0] = start;
        params.choice[1] = direction;
        return putInt(params, 0, correction);
    }
};

// n · s(n) from n = first (choice 0).
struct PlaceTimesParams {
    int first = 1;

    static PlaceTimesParams read(const Params& params) { return {params.choice[0]}; }
    bool write(Params& params) const
    {
        params.choice[0] = first;
        return true;
    }
};

// A rule of the digits: the first element (slot 0); the rule is the row's variant.
struct DigitsParams {
    Int first = 0;

    static DigitsParams read(const Params& params) { return {intAt(params, 0)}; }
    bool write(Params& params) const { return putInt(params, 0, first); }
};

// Pairs and threes: the relations kept in the choices of a level.
namespace groups {
inline constexpr int kMaxListed = 4;

// Pairs: the second of each pair from the first (choice 0), with an integer
// constant (choice 1): x + c, c · x, x^k + c for k = 2, 3, 4, or the k-th
// root of x for k = 2, 3, 4.
enum PairRelation { PairPlus, PairTimes, Square, Cube, Fourth, SquareRoot, CubeRoot, FourthRoot };
inline constexpr std::array kPairRelations{PairPlus, PairTimes, Square, Cube, Fourth, SquareRoot, CubeRoot, FourthRoot};

// Threes: the third of each three from the first two (choice 0).
enum TripleRelation { Sum, FirstMinusSecond, SecondMinusFirst, Product, FirstOverSecond, SecondOverFirst };
inline constexpr std::array kTripleRelations{Sum,     FirstMinusSecond, SecondMinusFirst,
                                             Product, FirstOverSecond,  SecondOverFirst};
} // namespace groups

// The size of a group (the row's variant, 2 or 3), its relation (choice 0: a
// PairRelation or a TripleRelation) and the pairs' constant (choice 1).
struct GroupsParams {
    int size = 2;
    int relation = 0;
    Int constant = 0;

    static GroupsParams read(const Params& params, int size) { return {size, params.choice[0], params.choice[1]}; }
};

} // namespace szamsor::patterns
