// SPDX-License-Identifier: MIT
// The pattern table's rows and the fitting context they work in; private to
// the patterns library.
#pragma once

#include "patterns/explain.hpp"
#include "patterns/patterns.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>

namespace szamsor::patterns {

class Fitting;

enum class Role {
    Sequence, // a sequence of its own
    Part,     // a sequence of its own that may also be a part of a layout (the simple, common ones)
    Derived,  // the steps or quotients of the sequence follow a pattern (levels[1] on)
    Layout,   // built of parts at other places: each part's pattern is one level (levels[1], levels[2])
};

struct Sample;
class Draw;

// One general pattern: the record of a row of the table, and all that is
// needed to add one. `variant` picks a member of a family (the degree of a
// polynomial, the period of a block, the well-known sequence) so that one
// family's functions serve several rows.
struct Pattern {
    std::string_view id;
    int rank = 0;      // fixed order among equally simple patterns: lower first
    int params = 0;    // elements its parameters fix, at the least
    int minChecks = 0; // checks left on six given elements, at the least
    int variant = 0;
    Role role = Role::Sequence;
    int deepest = 0; // the deepest level it is tried on: 0 the puzzle, 1 its steps, 2 their steps
    // Offers every parameter set that may reproduce the given elements.
    void (*fit)(Fitting& fitting) = nullptr;
    // The first `count` elements of the pattern's own sequence; false when
    // one is not an integer or leaves the 64-bit range. A derived pattern
    // reads the pattern of its steps from levels[1].
    bool (*generate)(const Level* levels, int count, Int* out) = nullptr;
    Family family = Family::Polynomial;
    // The data its words are made of (named parameters, operations, inner
    // levels), for a sequence of `count` elements; explainLevel() fills the
    // rest (see words.cpp).
    void (*explain)(const Level* levels, int count, Explanation& out) = nullptr;
    // Random parameters of the row, for its property tests.
    Sample (*sample)(const Pattern& row, Draw& draw) = nullptr;

    // Elements its parameters fix at the most on six given elements.
    [[nodiscard]] constexpr int maxParams() const { return kGiven - minChecks; }
};

// All patterns in their fixed order.
std::span<const Pattern> table();

struct Search;

// The searches one level down that a puzzle's searches have made: a
// puzzle is searched once per candidate for its gaps, and the parts of a
// layout, or the steps of a sequence, recur from one candidate to the next.
class Memo {
public:
    class Entry {
    public:
        [[nodiscard]] bool holds(std::uint64_t generation, std::span<const Int> values, int depth, int maxParams,
                                 bool partsOnly) const;
        void keep(std::uint64_t generation, std::span<const Int> values, int depth, int maxParams, bool partsOnly,
                  const std::optional<Fit>& found);
        std::optional<Fit> fit;

    private:
        std::uint64_t generation_ = 0;
        int depth_ = 0;
        int maxParams_ = 0;
        bool partsOnly_ = false;
        std::size_t size_ = 0;
        std::array<Int, kMaxLength> values_{};
    };
    Entry& slot(std::span<const Int> values, int depth, int maxParams, bool partsOnly);
    [[nodiscard]] std::uint64_t generation() const { return generation_; }
    // Forgets every entry, by counting a new generation.
    void clear() { ++generation_; }

private:
    std::uint64_t generation_ = 1;
    std::array<Entry, 64> entries_{};
};

// Every fit a search finds with its own continuation, not only the
// simplest: the candidates for a gap, which the puzzle's own search checks.
struct Continuations {
    static constexpr int kMax = 6;
    std::array<Fit, kMax> fits{};
    int count = 0;
};

// What a search keeps: the simplest fit and its first rival.
struct Search {
    Result result;
    int maxParams = 0;
    bool wantRival = false;
    bool partsOnly = false; // only patterns that may be a part of a layout
    bool monotonic = false; // every step of the known elements has the same sign, or is zero

    // Printed puzzles: some given places may be unknown (filled with a
    // candidate value that the fit need not reproduce), the answer may be
    // more than the next element, and a short puzzle may be read with a
    // single check by the simplest patterns.
    std::span<const bool> known;      // empty: every given element is known
    int knownCount = 0;               // 0: every given element is known
    int extra = 1;                    // places generated beyond the given ones
    std::span<const int> asked;       // the places whose values answer; empty: the next place
    bool singleCheck = false;         // a fit of the simplest patterns may leave one check
    std::span<const Int> options;     // not empty: only a fit whose first answer is one of them
    Memo* memo = nullptr;             // the searches below already made for this puzzle
    Continuations* collect = nullptr; // not null: every fit, with no check needed, is kept here too
    // Patterns whose fit reads only places before this one are left out: a
    // search with another candidate for a gap there finds what they found.
    int sameBefore = 0;

    [[nodiscard]] bool isKnown(std::size_t place) const { return known.empty() || known[place]; }
};

// How many leading places a pattern's fit reads to find its parameters, for
// the patterns whose fit reads no other place (their own sequence is then
// compared at the known places only); 0 for every other pattern, whose fit
// may read any place.
int leadingPlacesRead(const Pattern& pattern);

// The simplest patterns, that may read a puzzle of fewer than six known
// terms with a single check.
bool readsWithSingleCheck(const Pattern& pattern);

// Whether two fits answer the same at the asked places.
bool sameAnswer(const Search& search, const Fit& a, const Fit& b);

// Runs every row of the table over `given` (4 to 6 elements) at `depth`
// (0 for the puzzle itself, 1 for its steps, ...).
void runSearch(std::span<const Int> given, int depth, Search& search);

// The last resort, not a row of the table: when the search found nothing in
// six known terms, the places of the next term's kind may form a series
// with a check of its own while the places between only rise or only fall.
// Its reading leaves one check.
void readLastResort(std::span<const Int> given, Search& search);
const Pattern& lastResortPattern();

// The context a row's fit function works in.
class Fitting {
public:
    Fitting(const Pattern& row, std::span<const Int> elements, int level, Search& search)
        : given(elements), pattern(row), depth(level), search_(search)
    {
    }

    std::span<const Int> given; // the elements to reproduce
    const Pattern& pattern;     // the row being fitted
    int depth;

    [[nodiscard]] int count() const { return static_cast<int>(given.size()); }
    // Every step has the same sign, or is zero (worked out once per search).
    [[nodiscard]] bool monotonic() const { return search_.monotonic; }
    // Places generated beyond the given ones (the asked next terms).
    [[nodiscard]] int extra() const { return search_.extra; }
    [[nodiscard]] Int at(int i) const { return given[static_cast<std::size_t>(i)]; }
    // Whether place i was printed (not a candidate for a gap).
    [[nodiscard]] bool isKnown(int i) const { return search_.isKnown(static_cast<std::size_t>(i)); }

    // Whether a candidate that fixes `paramCount` elements could still be
    // kept: it leaves enough checks and is not less simple than what is held.
    [[nodiscard]] bool canOffer(int paramCount) const;
    // A candidate whose parameters fix `params` of the given elements: kept
    // when its own sequence reproduces every given element and nothing
    // simpler is held.
    void offer(const Params& params, int paramCount);
    // A candidate with the levels below it: the pattern of the steps (and
    // of their steps), or the parts of a layout.
    void offerNested(const Params& params, int paramCount, std::span<const Level> below);
    // The simplest fit of a derived sequence one level down, simple enough
    // to leave checks on this level and to beat what is held.
    [[nodiscard]] std::optional<Fit> fitInner(std::span<const Int> derived) const;
    // The simplest single-level pattern of a part of a layout that fixes at
    // most `maxParams` of its values.
    [[nodiscard]] std::optional<Fit> fitPart(std::span<const Int> values, int maxParams) const;

private:
    // The simplest fit of `values` one level down.
    [[nodiscard]] std::optional<Fit> searchBelow(std::span<const Int> values, int maxParams, bool partsOnly) const;
    void consider(const Fit& fit);
    void keepContinuation(const Fit& fit) const;
    Search& search_;
};

// ---- The families: fit, generate, explain and sample per family ------------------

#define SZAMSOR_PATTERN_FAMILY(name)                                                                                   \
    void fit##name(Fitting& fitting);                                                                                  \
    bool generate##name(const Level* levels, int count, Int* out);                                                     \
    void explain##name(const Level* levels, int count, Explanation& out);                                              \
    Sample sample##name(const Pattern& row, Draw& draw);

SZAMSOR_PATTERN_FAMILY(Polynomial)       // variant: degree 0 to 3
SZAMSOR_PATTERN_FAMILY(Geometric)        // a · r^n
SZAMSOR_PATTERN_FAMILY(Affine)           // p · previous + q
SZAMSOR_PATTERN_FAMILY(Repeat)           // variant: block length
SZAMSOR_PATTERN_FAMILY(Known)            // variant: KnownKind
SZAMSOR_PATTERN_FAMILY(Recurrence)       // variant: RecurrenceKind
SZAMSOR_PATTERN_FAMILY(Cycle)            // variant: number of operations
SZAMSOR_PATTERN_FAMILY(Growing)          // ×m, ×(m+1), ... or ÷
SZAMSOR_PATTERN_FAMILY(GrowingAffine)    // ×m + b with m and b growing
SZAMSOR_PATTERN_FAMILY(AlternateGrowing) // ×m, +m, ×(m+d), +(m+d), ...
SZAMSOR_PATTERN_FAMILY(Interleaved)      // odd and even places
SZAMSOR_PATTERN_FAMILY(EveryThird)       // every third place apart
SZAMSOR_PATTERN_FAMILY(Twice)            // each value written twice
SZAMSOR_PATTERN_FAMILY(NTimes)           // each value written 1, 2, 3, ... times
SZAMSOR_PATTERN_FAMILY(Steps)            // the steps follow a pattern
SZAMSOR_PATTERN_FAMILY(Quotients)        // the quotients follow a pattern
SZAMSOR_PATTERN_FAMILY(Signs)            // signs in turn over a series of sizes
SZAMSOR_PATTERN_FAMILY(Alternating)      // signs in turn over sizes with equal steps (a part too)
SZAMSOR_PATTERN_FAMILY(GrowingFraction)  // factors or divisors changing by a fraction
SZAMSOR_PATTERN_FAMILY(Follows)          // each even place from the odd place before it
SZAMSOR_PATTERN_FAMILY(FixedGrowing)     // a fixed operation and a growing one in turn
SZAMSOR_PATTERN_FAMILY(Cycle4)           // four operations in turn over two operands
SZAMSOR_PATTERN_FAMILY(EveryOther)       // every other place the sum or difference of the two before
SZAMSOR_PATTERN_FAMILY(OneSeries)        // the last resort: a series at every other place
SZAMSOR_PATTERN_FAMILY(Groups)           // variant: pairs (2) or threes (3), the last of each made of the others

#undef SZAMSOR_PATTERN_FAMILY

// Offers the typed parameters of a candidate (see Fitting::offer and offerNested).
template <class Typed> void offerTyped(Fitting& fitting, const Typed& typed, int paramCount)
{
    Params params;
    if (typed.write(params)) {
        fitting.offer(params, paramCount);
    }
}

template <class Typed>
void offerTypedNested(Fitting& fitting, const Typed& typed, int paramCount, std::span<const Level> below)
{
    Params params;
    if (typed.write(params)) {
        fitting.offerNested(params, paramCount, below);
    }
}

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
};
// Product2Plus: the product of the previous two plus a constant;
// Product2Growing: plus a number that grows evenly; SquarePlus: the square of
// the previous plus a constant; SquareBefore: the square of the one two back
// plus the previous; Skip3: the ones two and three back added; SumAll: the
// sum of every previous element, SumAllPlus: plus a constant.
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

// A level of `row` with typed parameters, for the samplers; their values are small.
template <class Typed> Level levelWith(const Pattern& row, const Typed& typed)
{
    Level level{&row, Params{}};
    (void)typed.write(level.params);
    return level;
}

// A term made of the two before it: their sum, or either difference.
enum class TwoTerms { Sum, EarlierMinusLater, LaterMinusEarlier };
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

// How many elements an every-other level's parameters fix.
int everyOtherParams(const Level* levels);

// The row of an id; nullptr when there is none.
const Pattern* rowOf(std::string_view id);

// The explanation of one level and those below it, for `count` elements of
// its own sequence: the row's data and its own sequence.
Explanation explainLevel(const Level* levels, int count);
// How many elements a single level's parameters fix.
int paramsOf(const Level& level);

// ---- Random parameters for the property tests ----------------------------------

// Draws of a seeded generator.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : random_(seed) {}

    Int pick(Int low, Int high) { return std::uniform_int_distribution<Int>(low, high)(random_); }
    Int nonzero(Int low, Int high)
    {
        Int value = 0;
        while (value == 0) {
            value = pick(low, high);
        }
        return value;
    }
    bool coin() { return pick(0, 1) == 1; }

private:
    std::mt19937_64 random_;
};

// A row with random parameters: its levels and how many elements its
// parameters fix.
struct Sample {
    std::array<Level, kMaxLevels> levels{};
    int params = 0;
    // A multiplication that meets a zero cannot be seen in the elements.
    bool multipliesZero = false;
};

// A sample of a single level.
Sample single(const Level& only, int params);
// A level of the row `id` with no parameters set yet.
Level levelOf(std::string_view id);
// An arithmetic series as a level.
Level arithmeticLevel(Int first, Int step);
// A simple part of a layout: arithmetic with a non-zero step, or geometric;
// adds the elements it fixes to `params`.
Level simplePart(Draw& draw, int& params);
// A well-known sequence as it is, rising from a random start up to `maxStart`.
Level knownPure(Draw& draw, std::string_view id, int maxStart);

} // namespace szamsor::patterns
