// SPDX-License-Identifier: MIT
// A row of the pattern table: the record of one general pattern with every
// fact the search, the printed forms and the layouts ask of it, and each
// family's declarations, made from families.def. Private to the patterns
// library.
#pragma once

#include "patterns/explain.hpp"
#include "patterns/patterns.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace szamsor::patterns {

class Fitting;

enum class Role {
    Sequence, // a sequence of its own
    Part,     // a sequence of its own that may also be a part of a layout (the simple, common ones)
    Derived,  // the steps or quotients of the sequence follow a pattern (levels[1] on)
    Layout,   // built of parts at other places: each part's pattern is one level (levels[1], levels[2])
};

// What a row's own sequence is, as a part of a layout or of the last
// resort: the layouts and the last resort ask which series a part is.
enum class Shape {
    Constant,     // one value throughout
    EqualSteps,   // an arithmetic series
    EqualFactors, // a geometric series
    Block,        // a repeated block
    Known,        // a well-known sequence
    Other,
};

// One general pattern: a row of the table. `variant` picks a member of a
// family (the degree of a polynomial, the length of a block, the
// well-known sequence) so that one family's functions serve several rows.
// The columns up to `family` have no default: a row that leaves one out does
// not build (missing initializers are errors). The table sets the rest from
// the row's position and its family.
struct Row {
    std::string_view id;
    int params;    // elements its parameters fix, at the least
    int minChecks; // checks left on six given elements, at the least
    int variant;
    Role role;
    int deepest; // the deepest level it is tried on: 0 the puzzle, 1 its steps, 2 their steps
    Shape shape;
    // How many leading places its fit reads to find its parameters, when its
    // fit reads no other place (its own sequence is then compared at the
    // known places only); 0 when its fit may read any place.
    int leadingPlaces;
    // One of the simplest series (equal steps, equal factors, steps that grow
    // evenly, a fixed factor and addend), that may read a printed puzzle of
    // fewer than six known terms with a single check. Every other pattern
    // reads three or four numbers in too many ways to be trusted so.
    bool singleCheck;
    // The property tests draw it with a fixed number of parameters: six terms
    // and the seventh, or a printed puzzle of any length. Pairs and threes
    // have tests of their own: six terms of them never end on a made place,
    // and their free terms are taken as they are, so their parameters grow
    // with the length. Three series in turn need nine terms or more, and are
    // drawn as printed puzzles only.
    bool sampledAsSix;
    Family family;

    // Fixed order among equally simple patterns, lower first: the row's position.
    int rank = 0;
    // Offers every parameter set that may reproduce the given elements;
    // null for the last resort, which the search reads after the table.
    void (*fit)(Fitting& fitting) = nullptr;
    // The first `count` elements of the pattern's own sequence; false when
    // one is not an integer or leaves the 64-bit range. A derived pattern
    // reads the pattern of its steps from levels[1].
    bool (*generate)(const Level* levels, int count, Int* out) = nullptr;
    // The data its words are made of (operations, inner levels), for a
    // sequence of `count` elements; explainLevel() fills the rest.
    void (*explain)(const Level* levels, int count, Explanation& out) = nullptr;

    // Elements its parameters fix at the most on six given elements.
    [[nodiscard]] constexpr int maxParams() const { return kGiven - minChecks; }
    [[nodiscard]] constexpr bool isConstant() const { return shape == Shape::Constant; }
    // A part that a layout would read as a simpler pattern of its own: a
    // constant, a repeated block or a geometric series keep their readings.
    [[nodiscard]] constexpr bool keepsOwnReading() const
    {
        return shape == Shape::Constant || shape == Shape::Block || shape == Shape::EqualFactors;
    }
    // Equal steps or equal factors.
    [[nodiscard]] constexpr bool isPlainSeries() const
    {
        return shape == Shape::EqualSteps || shape == Shape::EqualFactors;
    }
    // The series the last resort's own check rests on: equal steps or
    // factors, or a well-known sequence as it is.
    [[nodiscard]] constexpr bool isLastResortSeries() const { return isPlainSeries() || shape == Shape::Known; }
};

// All rows in their fixed order.
std::span<const Row> table();
// The rows tried at `depth` (0: the puzzle, 1: its steps, ...), in the
// table's order: those whose `deepest` reaches it.
std::span<const Row* const> rowsAt(int depth);
// The row of an id; nullptr when there is none.
const Row* rowOf(std::string_view id);
// The last resort's record: not a row of the table.
const Row& lastResortRow();

// ---- The families: made from families.def ----------------------------------------

#define SZAMSOR_COUNTS_Row(Name)
#define SZAMSOR_COUNTS_Own(Name) int paramsOf##Name(const Level* levels);
#define SZAMSOR_LAST_RESORT(Name, Counts)                                                                              \
    bool generate##Name(const Level* levels, int count, Int* out);                                                     \
    void explain##Name(const Level* levels, int count, Explanation& out);                                              \
    SZAMSOR_COUNTS_##Counts(Name)
#define SZAMSOR_FAMILY(Name, Counts)                                                                                   \
    void fit##Name(Fitting& fitting);                                                                                  \
    SZAMSOR_LAST_RESORT(Name, Counts)
#include "patterns/core/families.def"
#undef SZAMSOR_COUNTS_Row
#undef SZAMSOR_COUNTS_Own

enum class KnownKind {
    Primes,
    Squares,
    Cubes,
    Triangular,
    Factorials,
    Fibonacci,
    PowersOf2,
    PowersOf3,
    Catalan,
    Bell,
    SelfPowers,
    PrimeSquares,
    PrimeCubes,
};
// Each term from the decimal digits of the previous one: the previous plus
// the sum of its digits, plus their product, or their product alone.
enum class DigitRule {
    SumAdded,
    ProductAdded,
    Product,
};

// Product2Plus: the product of the previous two plus a constant;
// Product2Growing: plus a number that grows evenly; SquarePlus: the square of
// the previous plus a constant; SquareBefore: the square of the one two back
// plus the previous; Skip3: the ones two and three back added; SumAll: the
// sum of every previous element, SumAllPlus: plus a constant; ProductAll:
// the product of every previous element.
enum class RecurrenceKind {
    Sum2,
    Sum2Plus,
    Sum3,
    Product2,
    Linear2,
    Product2Plus,
    Product2Growing,
    SquarePlus,
    SquareBefore,
    Skip3,
    SumAll,
    SumAllPlus,
    ProductAll,
    CubePlus,
};

// ---- Typed parameters ----------------------------------------------------------------
// Each family names its parameters in a struct of its own, kept in the slots
// of Params: `static T read(const Params&)` takes them out of a level, and
// `bool write(Params&) const` puts them in, false when a number has no
// fraction (the most negative 64-bit value), so that no fit offers it.

// An integer parameter in a number slot.
[[nodiscard]] inline Int intAt(const Params& params, std::size_t slot)
{
    return params.number[slot].num();
}
[[nodiscard]] inline bool putInt(Params& params, std::size_t slot, Int value)
{
    return makeWhole(value, params.number[slot]);
}

// A term made of the two before it: their sum, or either difference.
enum class TwoTerms { Sum, EarlierMinusLater, LaterMinusEarlier };
inline constexpr std::array kTwoTerms{TwoTerms::Sum, TwoTerms::EarlierMinusLater, TwoTerms::LaterMinusEarlier};
[[nodiscard]] inline bool madeOfTwo(TwoTerms relation, Int earlier, Int later, Int& out)
{
    switch (relation) {
    case TwoTerms::Sum:
        return add(earlier, later, out);
    case TwoTerms::EarlierMinusLater:
        return sub(earlier, later, out);
    case TwoTerms::LaterMinusEarlier:
        return sub(later, earlier, out);
    }
    return false;
}

// How many elements a level's parameters fix: the row's own count, or the
// family's paramsOf function (see families.def).
int paramsOf(const Level& level);

// The explanation of one level and those below it, for `count` elements of
// its own sequence: the row's data and its own sequence.
Explanation explainLevel(const Level* levels, int count);

// An arithmetic series as a level.
Level arithmeticLevel(Int first, Int step);

// Up to kMaxLength values, taken from the given elements at chosen places.
struct Values {
    std::array<Int, kMaxLength> values{};
    int count = 0;
    void push(Int value) { values[static_cast<std::size_t>(count++)] = value; }
    [[nodiscard]] std::span<const Int> view() const { return {values.data(), static_cast<std::size_t>(count)}; }
};

} // namespace szamsor::patterns
