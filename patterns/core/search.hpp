// SPDX-License-Identifier: MIT
// The search over the table: what a search keeps, the searches one level
// down that a puzzle has made, and the context a row's fit works in.
// Private to the patterns library.
#pragma once

#include "patterns/core/record.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace szamsor::patterns {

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
    bool partsOnly = false;  // only patterns that may be a part of a layout
    bool monotonic = false;  // every step of the known elements has the same sign, or is zero
    bool endedShort = false; // a fit's own sequence did not reach the places beyond the given ones

    // Printed puzzles: some given places may be unknown (filled with a
    // candidate value that the fit need not reproduce), the answer may be
    // more than the next element, and a short puzzle may be read with a
    // single check by the simplest patterns.
    std::span<const bool> known;  // empty: every given element is known
    int knownCount = 0;           // 0: every given element is known
    int extra = 1;                // places generated beyond the given ones
    std::span<const int> asked;   // the places whose values answer; empty: the next place
    bool singleCheck = false;     // a fit of the simplest patterns may leave one check
    std::span<const Int> options; // not empty: only a fit whose first answer is one of them
    // With singleCheck: every pattern may leave one check, not only the
    // simplest (a printed option filled in as a known term is that check).
    bool everyRow = false;
    // A recurrence of the terms themselves is left out: with one check it
    // reads almost any three or four numbers (the readings that rest on a
    // printed option alone).
    bool noRecurrence = false;
    Memo* memo = nullptr;             // the searches below already made for this puzzle
    Continuations* collect = nullptr; // not null: every fit, with no check needed, is kept here too
    // Patterns whose fit reads only places before this one are left out: a
    // search with another candidate for a gap there finds what they found.
    int sameBefore = 0;

    [[nodiscard]] bool isKnown(std::size_t place) const { return known.empty() || known[place]; }
};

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

// The context a row's fit function works in.
class Fitting {
public:
    Fitting(const Row& pattern, std::span<const Int> elements, int level, Search& search)
        : given(elements), row(pattern), depth(level), search_(search)
    {
    }

    std::span<const Int> given; // the elements to reproduce
    const Row& row;             // the row being fitted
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

} // namespace szamsor::patterns
