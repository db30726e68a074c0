// SPDX-License-Identifier: MIT
// The table of general patterns: one row a pattern in the fixed order that
// settles ties between equally simple ones (the rank is the position), and
// what is read of a row.
#include "patterns/core/record.hpp"

#include <algorithm>
#include <array>

namespace szamsor::patterns {
namespace {

constexpr int variantOf(KnownKind kind)
{
    return static_cast<int>(kind);
}
constexpr int variantOf(RecurrenceKind kind)
{
    return static_cast<int>(kind);
}
constexpr int variantOf(DigitRule rule)
{
    return static_cast<int>(rule);
}

// A row with its rank and its family's functions.
constexpr Row completed(Row row, int rank)
{
    row.rank = rank;
    switch (row.family) {
#define SZAMSOR_LAST_RESORT(Name, Counts)                                                                              \
    case Family::Name:                                                                                                 \
        row.generate = generate##Name;                                                                                 \
        row.explain = explain##Name;                                                                                   \
        break;
#define SZAMSOR_FAMILY(Name, Counts)                                                                                   \
    case Family::Name:                                                                                                 \
        row.fit = fit##Name;                                                                                           \
        row.generate = generate##Name;                                                                                 \
        row.explain = explain##Name;                                                                                   \
        break;
#include "patterns/core/families.def"
    }
    return row;
}

template <std::size_t N> constexpr std::array<Row, N> numbered(std::array<Row, N> rows)
{
    for (std::size_t i = 0; i < N; ++i) {
        rows[i] = completed(rows[i], static_cast<int>(i) + 1);
    }
    return rows;
}

// One row per pattern, in the fixed order that settles ties between equally
// simple patterns: the earlier row wins. `params` is how many given elements
// the pattern's parameters fix at the least, `minChecks` how many of six it
// leaves to be checked at the least: a fit must reproduce every element all
// the same.
constexpr Role S = Role::Sequence;
constexpr Role P = Role::Part;
constexpr Role D = Role::Derived;
constexpr Role L = Role::Layout;
constexpr std::array kTable = numbered(std::to_array<Row>({
    {.id = "constant",
     .params = 1,
     .minChecks = 5,
     .variant = 0,
     .role = P,
     .deepest = 2,
     .shape = Shape::Constant,
     .leadingPlaces = 2,
     .singleCheck = true,
     .sampledAsSix = true,
     .family = Family::Polynomial},
    {.id = "arithmetic",
     .params = 2,
     .minChecks = 4,
     .variant = 1,
     .role = P,
     .deepest = 2,
     .shape = Shape::EqualSteps,
     .leadingPlaces = 3,
     .singleCheck = true,
     .sampledAsSix = true,
     .family = Family::Polynomial},
    {.id = "geometric",
     .params = 2,
     .minChecks = 4,
     .variant = 0,
     .role = P,
     .deepest = 2,
     .shape = Shape::EqualFactors,
     .leadingPlaces = 3,
     .singleCheck = true,
     .sampledAsSix = true,
     .family = Family::Geometric},
    {.id = "repeat2",
     .params = 2,
     .minChecks = 4,
     .variant = 2,
     .role = P,
     .deepest = 2,
     .shape = Shape::Block,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Repeat},
    {.id = "sum2",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(RecurrenceKind::Sum2),
     .role = S,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "growing",
     .params = 2,
     .minChecks = 4,
     .variant = 0,
     .role = S,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Growing},
    {.id = "ntimes",
     .params = 2,
     .minChecks = 4,
     .variant = 0,
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::NTimes},
    {.id = "twice",
     .params = 2,
     .minChecks = 4,
     .variant = 0,
     .role = L,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Twice},
    {.id = "product2",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(RecurrenceKind::Product2),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "polynomial2",
     .params = 3,
     .minChecks = 3,
     .variant = 2,
     .role = P,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 4,
     .singleCheck = true,
     .sampledAsSix = true,
     .family = Family::Polynomial},
    {.id = "affine",
     .params = 3,
     .minChecks = 3,
     .variant = 0,
     .role = S,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 4,
     .singleCheck = true,
     .sampledAsSix = true,
     .family = Family::Affine},
    {.id = "cycle2",
     .params = 3,
     .minChecks = 3,
     .variant = 2,
     .role = P,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = true,
     .sampledAsSix = true,
     .family = Family::Cycle},
    {.id = "sum2plus",
     .params = 3,
     .minChecks = 3,
     .variant = variantOf(RecurrenceKind::Sum2Plus),
     .role = S,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "sum3",
     .params = 3,
     .minChecks = 3,
     .variant = variantOf(RecurrenceKind::Sum3),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "repeat3",
     .params = 3,
     .minChecks = 3,
     .variant = 3,
     .role = S,
     .deepest = 1,
     .shape = Shape::Block,
     .leadingPlaces = 4,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Repeat},
    {.id = "growingaffine",
     .params = 3,
     .minChecks = 3,
     .variant = 0,
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::GrowingAffine},
    {.id = "alternategrowing",
     .params = 3,
     .minChecks = 3,
     .variant = 0,
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::AlternateGrowing},
    {.id = "primes",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::Primes),
     .role = P,
     .deepest = 2,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "squares",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::Squares),
     .role = P,
     .deepest = 2,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = true,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "cubes",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::Cubes),
     .role = P,
     .deepest = 2,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = true,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "triangular",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::Triangular),
     .role = P,
     .deepest = 1,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "factorials",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::Factorials),
     .role = P,
     .deepest = 1,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "fibonacci",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::Fibonacci),
     .role = P,
     .deepest = 1,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "powers2",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::PowersOf2),
     .role = P,
     .deepest = 1,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "powers3",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::PowersOf3),
     .role = P,
     .deepest = 1,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "catalan",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::Catalan),
     .role = S,
     .deepest = 0,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "bell",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::Bell),
     .role = S,
     .deepest = 0,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "selfpowers",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::SelfPowers),
     .role = S,
     .deepest = 0,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "primesquares",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::PrimeSquares),
     .role = S,
     .deepest = 0,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "primecubes",
     .params = 2,
     .minChecks = 2,
     .variant = variantOf(KnownKind::PrimeCubes),
     .role = S,
     .deepest = 0,
     .shape = Shape::Known,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Known},
    {.id = "placepowers2",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(KnownKind::PowersOf2),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::PlaceTimes},
    {.id = "placepowers3",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(KnownKind::PowersOf3),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::PlaceTimes},
    {.id = "placeprimes",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(KnownKind::Primes),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::PlaceTimes},
    {.id = "squaresplusminus",
     .params = 3,
     .minChecks = 3,
     .variant = variantOf(KnownKind::Squares),
     .role = S,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::PlusMinus},
    {.id = "cubesplusminus",
     .params = 3,
     .minChecks = 3,
     .variant = variantOf(KnownKind::Cubes),
     .role = S,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 3,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::PlusMinus},
    {.id = "polynomial3",
     .params = 4,
     .minChecks = 2,
     .variant = 3,
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 5,
     .singleCheck = true,
     .sampledAsSix = true,
     .family = Family::Polynomial},
    {.id = "repeat4",
     .params = 4,
     .minChecks = 2,
     .variant = 4,
     .role = S,
     .deepest = 0,
     .shape = Shape::Block,
     .leadingPlaces = 5,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Repeat},
    {.id = "interleaved",
     .params = 2,
     .minChecks = 2,
     .variant = 2,
     .role = L,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Interleaved},
    {.id = "cycle3",
     .params = 4,
     .minChecks = 2,
     .variant = 3,
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Cycle},
    {.id = "steps",
     .params = 2,
     .minChecks = 2,
     .variant = 0,
     .role = D,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Steps},
    {.id = "quotients",
     .params = 2,
     .minChecks = 2,
     .variant = 0,
     .role = D,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Quotients},
    {.id = "linear2",
     .params = 4,
     .minChecks = 2,
     .variant = variantOf(RecurrenceKind::Linear2),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = true,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "everythird",
     .params = 2,
     .minChecks = 2,
     .variant = 0,
     .role = L,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::EveryThird},
    {.id = "interleaved3",
     .params = 4,
     .minChecks = 2,
     .variant = 3,
     .role = L,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = false,
     .family = Family::Interleaved},
    {.id = "squareplus",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(RecurrenceKind::SquarePlus),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "cubeplus",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(RecurrenceKind::CubePlus),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "squarebefore",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(RecurrenceKind::SquareBefore),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "sumall",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(RecurrenceKind::SumAll),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "productall",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(RecurrenceKind::ProductAll),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "product2plus",
     .params = 3,
     .minChecks = 3,
     .variant = variantOf(RecurrenceKind::Product2Plus),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "skip3",
     .params = 3,
     .minChecks = 3,
     .variant = variantOf(RecurrenceKind::Skip3),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "sumallplus",
     .params = 3,
     .minChecks = 3,
     .variant = variantOf(RecurrenceKind::SumAllPlus),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "product2growing",
     .params = 4,
     .minChecks = 2,
     .variant = variantOf(RecurrenceKind::Product2Growing),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Recurrence},
    {.id = "alternating",
     .params = 2,
     .minChecks = 4,
     .variant = 0,
     .role = P,
     .deepest = 2,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Alternating},
    {.id = "signs",
     .params = 2,
     .minChecks = 2,
     .variant = 0,
     .role = L,
     .deepest = 1,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Signs},
    {.id = "addmultiply",
     .params = 3,
     .minChecks = 3,
     .variant = 1,
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::GrowingAffine},
    {.id = "growingaffinewide",
     .params = 4,
     .minChecks = 2,
     .variant = 2,
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::GrowingAffine},
    {.id = "growingfraction",
     .params = 3,
     .minChecks = 3,
     .variant = 0,
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::GrowingFraction},
    {.id = "follows",
     .params = 3,
     .minChecks = 3,
     .variant = 0,
     .role = L,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Follows},
    {.id = "fixedgrowing",
     .params = 4,
     .minChecks = 2,
     .variant = 0,
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::FixedGrowing},
    {.id = "cycle4",
     .params = 3,
     .minChecks = 3,
     .variant = 0,
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Cycle4},
    {.id = "everyother",
     .params = 2,
     .minChecks = 2,
     .variant = 0,
     .role = L,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::EveryOther},
    {.id = "pairs",
     .params = 2,
     .minChecks = 2,
     .variant = 2,
     .role = L,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = false,
     .family = Family::Groups},
    {.id = "triples",
     .params = 4,
     .minChecks = 2,
     .variant = 3,
     .role = L,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 0,
     .singleCheck = false,
     .sampledAsSix = false,
     .family = Family::Groups},
    {.id = "digitsum",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(DigitRule::SumAdded),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 2,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Digits},
    {.id = "digitproductplus",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(DigitRule::ProductAdded),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 2,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Digits},
    {.id = "digitproduct",
     .params = 2,
     .minChecks = 4,
     .variant = variantOf(DigitRule::Product),
     .role = S,
     .deepest = 0,
     .shape = Shape::Other,
     .leadingPlaces = 2,
     .singleCheck = false,
     .sampledAsSix = true,
     .family = Family::Digits},
}));

constexpr bool checksLeft()
{
    return std::all_of(kTable.begin(), kTable.end(),
                       [](const Row& p) { return p.minChecks >= kMinChecks && p.params + p.minChecks <= kGiven; });
}
static_assert(checksLeft(), "every pattern leaves at least two checks");

// Whether a family is read after the table, by a reader of its own.
constexpr bool isLastResort(Family family)
{
    switch (family) {
#define SZAMSOR_LAST_RESORT(Name, Counts)                                                                              \
    case Family::Name:                                                                                                 \
        return true;
#define SZAMSOR_FAMILY(Name, Counts)                                                                                   \
    case Family::Name:                                                                                                 \
        return false;
#include "patterns/core/families.def"
    }
    return false;
}

// Every row of the table has a fit; the last resort, which has none, is no row.
constexpr bool noLastResortRow()
{
    return std::none_of(kTable.begin(), kTable.end(), [](const Row& p) { return isLastResort(p.family); });
}
static_assert(noLastResortRow(), "the last resort is no row of the table");

// The last resort comes after every row.
constexpr Row kLastResort = completed({.id = "oneseries",
                                       .params = kGiven - 1,
                                       .minChecks = 1,
                                       .variant = 0,
                                       .role = L,
                                       .deepest = 0,
                                       .shape = Shape::Other,
                                       .leadingPlaces = 0,
                                       .singleCheck = false,
                                       .sampledAsSix = true,
                                       .family = Family::OneSeries},
                                      static_cast<int>(kTable.size()) + 1);

} // namespace

// The rows tried at each depth, made once at compile time: most rows read
// the puzzle itself only, and the searches of the steps below it are many.
template <int Depth> constexpr std::size_t reachingCount()
{
    std::size_t count = 0;
    for (const Row& row : kTable) {
        count += row.deepest >= Depth ? 1 : 0;
    }
    return count;
}
template <int Depth> constexpr std::array<const Row*, reachingCount<Depth>()> reaching()
{
    std::array<const Row*, reachingCount<Depth>()> rows{};
    std::size_t next = 0;
    for (const Row& row : kTable) {
        if (row.deepest >= Depth) {
            rows[next++] = &row;
        }
    }
    return rows;
}
constexpr auto kReaching0 = reaching<0>();
constexpr auto kReaching1 = reaching<1>();
constexpr auto kReaching2 = reaching<2>();
static_assert(reachingCount<0>() == kTable.size() && reachingCount<3>() == 0,
              "every row reads the puzzle; none deeper than 2");

std::span<const Row> table()
{
    return kTable;
}

std::span<const Row* const> rowsAt(int depth)
{
    switch (depth) {
    case 0:
        return kReaching0;
    case 1:
        return kReaching1;
    case 2:
        return kReaching2;
    default:
        return {};
    }
}

const Row& lastResortRow()
{
    return kLastResort;
}

std::vector<PatternInfo> patternTable()
{
    std::vector<PatternInfo> rows;
    rows.reserve(kTable.size());
    for (const Row& p : kTable) {
        rows.push_back({p.id, p.rank, p.params, p.minChecks});
    }
    return rows;
}

const Row* rowOf(std::string_view id)
{
    const auto* found = std::find_if(kTable.begin(), kTable.end(), [id](const Row& p) { return p.id == id; });
    return found == kTable.end() ? nullptr : &*found;
}

int paramsOf(const Level& level)
{
    const Row& row = *level.row;
    switch (row.family) {
#define SZAMSOR_PARAMS_Row(Name) row.params
#define SZAMSOR_PARAMS_Own(Name) paramsOf##Name(&level)
#define SZAMSOR_FAMILY(Name, Counts)                                                                                   \
    case Family::Name:                                                                                                 \
        return SZAMSOR_PARAMS_##Counts(Name);
#include "patterns/core/families.def"
#undef SZAMSOR_PARAMS_Row
#undef SZAMSOR_PARAMS_Own
    }
    return row.params;
}

std::string_view idOf(const Fit& fit)
{
    return fit.row().id;
}

bool generate(const Fit& fit, int count, std::span<Int> out)
{
    if (count < 0 || count > kMaxLength || static_cast<std::size_t>(count) > out.size()) {
        return false;
    }
    return fit.row().generate(fit.levels.data(), count, out.data());
}

} // namespace szamsor::patterns
