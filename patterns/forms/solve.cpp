// SPDX-License-Identifier: MIT
// Printed puzzles, solved with the pattern table (forms/read.cpp reads
// their text). An unknown place inside the series is filled with candidate
// values for the search; a fit need not reproduce the candidate (it answers
// with its own value there), so a candidate only has to be right for the
// patterns whose parameters are read at that place. The candidates come
// from the series on either side of the gap, from the polynomials and
// factors through the known terms, and from what an earlier round found.
#include "patterns/puzzle.hpp"

#include "patterns/core/search.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace szamsor::patterns {

namespace {

constexpr int kMaxCandidates = 32;
constexpr Int kNearMisprint = 2; // a wrong term's own neighbours tried as the right value
// A reading fixes at most four terms, however many are printed: a long
// series is read by the same patterns as six terms, with more checks. A
// reading built of parts (two series interleaved) may fix five or six when
// at least four more known terms check them.
constexpr int kMaxParams = 4;
constexpr int kMaxLongParams = 6;
constexpr int kLongChecks = 4;
constexpr int kLongChecksWithOptions = 2;
constexpr int kShortPuzzle = 6; // fewer known terms than this: a tie answers nothing

using Fill = std::array<Int, kMaxGaps>;

// A puzzle as the search sees it: the places through the last known one,
// the unknown places among them, and the asked places beyond them.
struct Frame {
    std::array<Int, kMaxLength> given{};
    std::array<bool, kMaxLength> known{};
    int length = 0; // places through the last known one
    int knownCount = 0;
    std::array<int, kMaxUnknown> asked{}; // every unknown place, in order
    int askedCount = 0;
    std::array<int, kMaxGaps> inner{}; // the unknown places inside `length`
    int innerCount = 0;

    // The asked places beyond the known ones: the next terms.
    [[nodiscard]] int extra() const
    {
        return askedCount == 0 ? 0 : std::max(0, asked[static_cast<std::size_t>(askedCount - 1)] + 1 - length);
    }
    [[nodiscard]] Int at(int place) const { return given[static_cast<std::size_t>(place)]; }
    [[nodiscard]] bool isKnown(int place) const { return known[static_cast<std::size_t>(place)]; }
};

// `place` marked unknown in addition to the puzzle's own unknown places.
Frame frameOf(const Puzzle& puzzle, int extraUnknown)
{
    Frame frame;
    int last = -1;
    for (int i = 0; i < puzzle.count; ++i) {
        const auto place = static_cast<std::size_t>(i);
        const bool known = puzzle.known[place] && i != extraUnknown;
        frame.known[place] = known;
        frame.given[place] = known ? puzzle.value[place] : 0;
        if (known) {
            last = i;
            ++frame.knownCount;
        } else if (frame.askedCount < kMaxUnknown) {
            frame.asked[static_cast<std::size_t>(frame.askedCount++)] = i;
        }
    }
    frame.length = last + 1;
    for (int a = 0; a < frame.askedCount; ++a) {
        if (frame.asked[static_cast<std::size_t>(a)] < frame.length && frame.innerCount < kMaxGaps) {
            frame.inner[static_cast<std::size_t>(frame.innerCount++)] = frame.asked[static_cast<std::size_t>(a)];
        }
    }
    return frame;
}

// The rules for how many checks a reading leaves.
void setChecks(Search& search, int knownCount, bool twoChecks, std::span<const Int> options, bool everyRow,
               bool optionKnown)
{
    search.knownCount = knownCount;
    search.everyRow = everyRow;
    search.singleCheck = !twoChecks && (knownCount < kShortPuzzle || !options.empty() || everyRow);
    // A long puzzle may be read by more parameters, as long as four known
    // terms check them, or two and a printed option (searched for, or
    // written in as a known term).
    const int longChecks = optionKnown       ? kLongChecksWithOptions + 1
                           : options.empty() ? kLongChecks
                                             : kLongChecksWithOptions;
    const int limit = std::max(kMaxParams, std::min(kMaxLongParams, knownCount - longChecks));
    search.maxParams = std::min(limit, knownCount - (search.singleCheck ? 1 : kMinChecks));
    search.options = options;
    search.wantRival = true;
}

// The simplest readings of an all-known series, with `extra` places beyond.
// Every continuation of an all-known run of terms, with `extra` places
// beyond it: the candidates for a gap next to the run. No check is asked of
// them; the puzzle's own search checks them against every known term.
void readRun(std::span<const Int> values, int extra, Continuations& out)
{
    Search search;
    search.maxParams = std::min(kMaxParams, static_cast<int>(values.size()));
    search.extra = extra;
    search.collect = &out;
    runSearch(values, 0, search);
}

class Candidates {
public:
    void add(const Fill& fill)
    {
        if (count_ < kMaxCandidates &&
            std::find(fills_.begin(), fills_.begin() + count_, fill) == fills_.begin() + count_) {
            fills_[static_cast<std::size_t>(count_++)] = fill;
        }
    }
    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] const Fill& operator[](int i) const { return fills_[static_cast<std::size_t>(i)]; }

private:
    std::array<Fill, kMaxCandidates> fills_{};
    int count_ = 0;
};

// The value at `place` of a polynomial of degree `degree` through the first
// degree + 1 known places: Lagrange's formula in exact fractions.
bool interpolate(const Frame& frame, int degree, int place, Int& out)
{
    std::array<int, 4> xs{};
    int n = 0;
    for (int i = 0; i < frame.length && n <= degree; ++i) {
        if (frame.isKnown(i)) {
            xs[static_cast<std::size_t>(n++)] = i;
        }
    }
    if (n <= degree) {
        return false;
    }
    Fraction sum = whole(0);
    for (int i = 0; i < n; ++i) {
        Fraction term;
        if (!makeFraction(frame.at(xs[static_cast<std::size_t>(i)]), 1, term)) {
            return false;
        }
        for (int j = 0; j < n; ++j) {
            if (j == i) {
                continue;
            }
            Fraction factor;
            if (!makeFraction(place - xs[static_cast<std::size_t>(j)],
                              xs[static_cast<std::size_t>(i)] - xs[static_cast<std::size_t>(j)], factor) ||
                !multiply(term, factor, term)) {
                return false;
            }
        }
        if (!plus(sum, term, sum)) {
            return false;
        }
    }
    if (!sum.isInteger()) {
        return false;
    }
    out = sum.num();
    return true;
}

constexpr int kPeriodicSources = 5;

// A value for the gap at `place` from the places `period` apart:
//  0: the series of those places is arithmetic (from the two nearest known
//     places of that series on either side);
//  1: it is geometric;
//  2: the step into the gap is the step one period on (or back);
//  3: the step out of the gap is the step one period on (or back);
//  4: the factor into the gap is the factor one period on (or back).
bool periodic(const Frame& frame, int place, int period, int source, Int& out)
{
    const auto known = [&](int i) { return i >= 0 && i < frame.length && frame.isKnown(i); };
    const auto value = [&](int i) { return frame.at(i); };
    switch (source) {
    case 0:
    case 1: {
        // Two known places of the series: before and after, or both on one side.
        std::array<int, 2> pair{};
        if (known(place - period) && known(place + period)) {
            pair = {place - period, place + period};
        } else if (known(place - period) && known(place - 2 * period)) {
            pair = {place - 2 * period, place - period};
        } else if (known(place + period) && known(place + 2 * period)) {
            pair = {place + period, place + 2 * period};
        } else {
            return false;
        }
        const Int a = value(pair[0]);
        const Int b = value(pair[1]);
        const int distance = (pair[1] - pair[0]) / period; // 2 across the gap, else 1
        const int offset = (place - pair[0]) / period;
        if (source == 0) {
            Int step = 0;
            Int total = 0;
            return sub(b, a, step) && divideExactly(step, distance, step) && mul(step, offset, total) &&
                   add(a, total, out);
        }
        if (a == 0) {
            return false;
        }
        if (distance == 1) {
            // Both on one side: one factor further on, or one factor back.
            Fraction ratio;
            if (offset == 2) {
                return makeFraction(b, a, ratio) && affine(ratio, b, whole(0), out);
            }
            return b != 0 && makeFraction(a, b, ratio) && affine(ratio, a, whole(0), out);
        }
        // Across the gap: the geometric mean, with the sign of its neighbours.
        const Wide product = Wide{a} * b;
        if (product <= 0) {
            return false;
        }
        // Only a mean well inside the range is tried: the root of a product
        // of two 64-bit values may not be one.
        const double estimate = std::sqrt(static_cast<double>(product));
        if (estimate > 0x1p62) {
            return false;
        }
        const auto root = static_cast<Int>(estimate);
        for (Int r = std::max<Int>(root - 2, 0); r <= root + 2; ++r) {
            if (Wide{r} * r == product) {
                out = a < 0 ? -r : r;
                return true;
            }
        }
        return false;
    }
    case 2:
    case 4: {
        for (const int shift : {period, -period}) {
            if (known(place - 1) && known(place - 1 + shift) && known(place + shift) && place + shift != place - 1) {
                if (source == 2) {
                    Int step = 0;
                    return sub(value(place + shift), value(place - 1 + shift), step) &&
                           add(value(place - 1), step, out);
                }
                Fraction factor;
                return value(place - 1 + shift) != 0 &&
                       makeFraction(value(place + shift), value(place - 1 + shift), factor) &&
                       affine(factor, value(place - 1), whole(0), out);
            }
        }
        return false;
    }
    default: {
        for (const int shift : {period, -period}) {
            if (known(place + 1) && known(place + shift) && known(place + 1 + shift) && place + shift != place + 1) {
                Int step = 0;
                return sub(value(place + 1 + shift), value(place + shift), step) && sub(value(place + 1), step, out);
            }
        }
        return false;
    }
    }
}

// A value for the gap at `place` from a relation that holds between
// neighbours: each term the sum of the two (width 3) or three (width 4)
// before it plus a constant read where the relation is whole, or the product
// of the two before it.
bool neighbourRelation(const Frame& frame, int place, int width, bool product, Int& out)
{
    const auto known = [&](int i) { return i >= 0 && i < frame.length && frame.isKnown(i); };
    // Σ of the terms before the last of a window, less the last: checked.
    const auto rest = [&](int start, Int& sum) {
        sum = 0;
        for (int i = start; i < start + width - 1; ++i) {
            if (!add(sum, frame.at(i), sum)) {
                return false;
            }
        }
        return true;
    };
    Int constant = 0;
    if (!product) {
        bool found = false;
        for (int start = 0; start + width <= frame.length && !found; ++start) {
            bool whole = true;
            for (int i = start; i < start + width; ++i) {
                whole = whole && known(i);
            }
            Int sum = 0;
            found = whole && rest(start, sum) && sub(frame.at(start + width - 1), sum, constant);
        }
        if (!found) {
            return false;
        }
    }
    for (int start = std::max(0, place - width + 1); start <= place && start + width <= frame.length; ++start) {
        bool others = true;
        for (int i = start; i < start + width; ++i) {
            others = others && (i == place || known(i));
        }
        if (!others) {
            continue;
        }
        const int last = start + width - 1;
        if (product) {
            const Int a = frame.at(start);
            const Int b = frame.at(start + 1);
            const Int c = frame.at(last);
            if (place == last) {
                return mul(a, b, out);
            }
            return divideExactly(c, place == start ? b : a, out);
        }
        Int sum = 0;
        if (place == last) {
            return rest(start, sum) && add(sum, constant, out);
        }
        // The gap among the added terms: the last less the others and the constant.
        Int value = frame.at(last);
        for (int i = start; i < last; ++i) {
            if (i != place && !sub(value, frame.at(i), value)) {
                return false;
            }
        }
        return sub(value, constant, out);
    }
    return false;
}

// Candidates for the unknown places inside a frame.
// The earlier of two terms, from the later one and the term they make.
bool earlierOfTwo(TwoTerms relation, Int later, Int made, Int& out)
{
    switch (relation) {
    case TwoTerms::Sum:
        return sub(made, later, out);
    case TwoTerms::EarlierMinusLater:
        return add(made, later, out);
    case TwoTerms::LaterMinusEarlier:
        return sub(later, made, out);
    }
    return false;
}

void gatherCandidates(const Frame& frame, bool periodicToo, Candidates& candidates)
{
    const int first = frame.inner[0];
    const int last = frame.inner[static_cast<std::size_t>(frame.innerCount - 1)];
    Fill fill{};

    // The runs of known terms before the first gap, read forward, and after
    // the last one, read backward: every continuation either reading gives.
    std::array<Fill, Continuations::kMax> fromBefore{};
    int beforeCount = 0;
    if (first >= kMinKnown) {
        Continuations before;
        readRun(std::span(frame.given.data(), static_cast<std::size_t>(first)), last - first + 1, before);
        for (int c = 0; c < before.count; ++c) {
            const Fit& fit = before.fits[static_cast<std::size_t>(c)];
            for (int u = 0; u < frame.innerCount; ++u) {
                fill[static_cast<std::size_t>(u)] =
                    fit.sequence[static_cast<std::size_t>(frame.inner[static_cast<std::size_t>(u)])];
            }
            fromBefore[static_cast<std::size_t>(beforeCount++)] = fill;
            candidates.add(fill);
        }
    }
    const int after = frame.length - 1 - last;
    if (after >= kMinKnown) {
        std::array<Int, kMaxLength> reversed{};
        for (int j = 0; j < after; ++j) {
            reversed[static_cast<std::size_t>(j)] = frame.at(frame.length - 1 - j);
        }
        Continuations behind;
        readRun(std::span(reversed.data(), static_cast<std::size_t>(after)), last - first + 1, behind);
        for (int c = 0; c < behind.count; ++c) {
            const Fit& fit = behind.fits[static_cast<std::size_t>(c)];
            for (int u = 0; u < frame.innerCount; ++u) {
                const int place = frame.inner[static_cast<std::size_t>(u)];
                fill[static_cast<std::size_t>(u)] = fit.sequence[static_cast<std::size_t>(frame.length - 1 - place)];
            }
            candidates.add(fill);
            // Two gaps apart: the first from before, the second from after.
            for (int b = 0; b < beforeCount && frame.innerCount == 2; ++b) {
                candidates.add({fromBefore[static_cast<std::size_t>(b)][0], fill[1]});
            }
        }
    }
    // Polynomials through the known terms.
    for (int degree = 1; degree <= 3 && degree + 2 <= frame.knownCount; ++degree) {
        bool ok = true;
        for (int u = 0; u < frame.innerCount && ok; ++u) {
            ok =
                interpolate(frame, degree, frame.inner[static_cast<std::size_t>(u)], fill[static_cast<std::size_t>(u)]);
        }
        if (ok) {
            candidates.add(fill);
        }
    }
    // A factor between known neighbours carried over to the gap.
    for (int i = 0; i + 1 < frame.length; ++i) {
        if (!frame.isKnown(i) || !frame.isKnown(i + 1) || frame.at(i) == 0) {
            continue;
        }
        Fraction ratio;
        if (!makeFraction(frame.at(i + 1), frame.at(i), ratio)) {
            continue;
        }
        bool ok = true;
        for (int u = 0; u < frame.innerCount && ok; ++u) {
            const int place = frame.inner[static_cast<std::size_t>(u)];
            Int before = 0;
            if (place > 0 && frame.isKnown(place - 1)) {
                before = frame.at(place - 1);
            } else if (u == 1 && frame.inner[0] == place - 1) {
                before = fill[0];
            } else {
                ok = false;
                break;
            }
            ok = affine(ratio, before, whole(0), fill[static_cast<std::size_t>(u)]);
        }
        if (ok) {
            candidates.add(fill);
        }
        break;
    }
    // Every second or third place on its own (two or three series
    // interleaved), and the steps or factors repeating with that period.
    for (int period = 2; period <= 3 && periodicToo; ++period) {
        for (int source = 0; source < kPeriodicSources; ++source) {
            bool ok = true;
            for (int u = 0; u < frame.innerCount && ok; ++u) {
                ok = periodic(frame, frame.inner[static_cast<std::size_t>(u)], period, source,
                              fill[static_cast<std::size_t>(u)]);
            }
            if (ok) {
                candidates.add(fill);
            }
        }
    }
    // Each term the sum of the two or three before it (plus a constant), or
    // their product.
    for (const auto& [width, product] : {std::pair{3, false}, std::pair{4, false}, std::pair{3, true}}) {
        bool ok = true;
        for (int u = 0; u < frame.innerCount && ok; ++u) {
            ok = neighbourRelation(frame, frame.inner[static_cast<std::size_t>(u)], width, product,
                                   fill[static_cast<std::size_t>(u)]);
        }
        if (ok) {
            candidates.add(fill);
        }
    }
    // A single gap made of the two terms before it, or making the one two
    // after it with the term between, by a relation (the sum, or either
    // difference) that three known terms in a row show elsewhere.
    if (frame.innerCount == 1 && periodicToo) {
        const auto known = [&](int i) { return i >= 0 && i < frame.length && frame.isKnown(i); };
        for (const TwoTerms relation : {TwoTerms::Sum, TwoTerms::EarlierMinusLater, TwoTerms::LaterMinusEarlier}) {
            bool shown = false;
            for (int j = 2; j < frame.length && !shown; ++j) {
                Int made = 0;
                shown = known(j - 2) && known(j - 1) && known(j) &&
                        madeOfTwo(relation, frame.at(j - 2), frame.at(j - 1), made) && made == frame.at(j);
            }
            if (!shown) {
                continue;
            }
            if (known(first - 2) && known(first - 1) &&
                madeOfTwo(relation, frame.at(first - 2), frame.at(first - 1), fill[0])) {
                candidates.add(fill);
            }
            if (known(first + 1) && known(first + 2) &&
                earlierOfTwo(relation, frame.at(first + 1), frame.at(first + 2), fill[0])) {
                candidates.add(fill);
            }
        }
    }
    if (candidates.count() == 0) {
        candidates.add(Fill{});
    }
}

// The readings of a frame: one search, or one per candidate for its gaps,
// all of them kept in one search so that the simplest reading wins.
// What a reading gives at the gaps.
Fill fillOf(const Fit& fit, const Frame& frame)
{
    Fill fill{};
    for (int u = 0; u < frame.innerCount; ++u) {
        fill[static_cast<std::size_t>(u)] =
            fit.sequence[static_cast<std::size_t>(frame.inner[static_cast<std::size_t>(u)])];
    }
    return fill;
}

// How a frame is read: which checks, which candidates, and what an
// earlier reading of the same frame already found.
struct Reader {
    bool twoChecks = false;
    std::span<const Int> options;
    bool everyRow = false;    // every pattern may leave a single check
    bool optionKnown = false; // a printed option is written in as a known term
    bool noRecurrence = false;
    int maxParams = kMaxLength;
    bool gather = true;           // the candidates from the series around the gaps
    bool periodicToo = true;      // and from the places two or three apart
    std::span<const Int> near;    // further candidates for a single gap
    const Result* seed = nullptr; // the readings found so far, with their values tried
    bool searchedBefore = false;  // the frame was searched already, with other candidates
    Memo* memo = nullptr;
};

// The searches below of the puzzle being solved. Kept between puzzles so
// that solving one allocates nothing and asks little of the stack.
Memo& puzzleMemo()
{
    thread_local Memo memo;
    memo.clear();
    return memo;
}

// The readings of a frame: one search, or one per candidate for its gaps,
// all of them kept in one search so that the simplest reading wins.
Result readFrame(const Frame& frame, const Reader& reader)
{
    Search search;
    setChecks(search, frame.knownCount, reader.twoChecks, reader.options, reader.everyRow, reader.optionKnown);
    search.maxParams = std::min(search.maxParams, reader.maxParams);
    search.known = std::span(frame.known.data(), static_cast<std::size_t>(frame.length));
    search.asked = std::span(frame.asked.data(), static_cast<std::size_t>(frame.askedCount));
    search.extra = frame.extra();
    search.memo = reader.memo;
    search.noRecurrence = reader.noRecurrence;
    if (reader.seed != nullptr) {
        search.result = *reader.seed;
    }
    if (search.maxParams < 1) {
        return search.result;
    }
    if (frame.innerCount == 0) {
        runSearch(std::span(frame.given.data(), static_cast<std::size_t>(frame.length)), 0, search);
        if (!reader.twoChecks && frame.knownCount == frame.length && frame.extra() == 1) {
            readLastResort(std::span(frame.given.data(), static_cast<std::size_t>(frame.length)), search);
        }
        return search.result;
    }
    Candidates candidates;
    int tried = 0;
    if (reader.seed != nullptr) {
        for (const std::optional<Fit>& fit : {reader.seed->best, reader.seed->rival}) {
            if (fit) {
                candidates.add(fillOf(*fit, frame));
            }
        }
        tried = candidates.count();
    }
    if (reader.gather) {
        gatherCandidates(frame, reader.periodicToo, candidates);
    }
    for (const Int value : reader.near) {
        candidates.add({value, 0});
    }
    // The printed options are candidates for a single gap themselves.
    for (const Int value : frame.innerCount == 1 ? reader.options : std::span<const Int>{}) {
        candidates.add({value, 0});
    }
    Frame filled = frame;
    // The patterns that read only the places before the first gap find the
    // same with every candidate: they are searched with the first only.
    bool first = !reader.searchedBefore;
    const auto tryFrom = [&](int from) {
        for (int c = from; c < candidates.count(); ++c) {
            for (int u = 0; u < frame.innerCount; ++u) {
                filled.given[static_cast<std::size_t>(frame.inner[static_cast<std::size_t>(u)])] =
                    candidates[c][static_cast<std::size_t>(u)];
            }
            search.sameBefore = first ? 0 : frame.inner[0];
            first = false;
            runSearch(std::span(filled.given.data(), static_cast<std::size_t>(frame.length)), 0, search);
        }
        search.sameBefore = 0;
    };
    tryFrom(tried);
    // What a reading gives at the gaps may be read more simply by a pattern
    // whose parameters are taken there: more rounds with those values.
    for (int round = 0; round < 2; ++round) {
        const int before = candidates.count();
        for (const std::optional<Fit>& fit : {search.result.best, search.result.rival}) {
            if (fit) {
                candidates.add(fillOf(*fit, frame));
            }
        }
        if (candidates.count() == before) {
            break;
        }
        tryFrom(before);
    }
    return search.result;
}

Reading readingOf(const Fit& fit, const Frame& frame)
{
    Reading reading;
    reading.fit = fit;
    for (int a = 0; a < frame.askedCount; ++a) {
        reading.values[static_cast<std::size_t>(reading.valueCount++)] =
            fit.sequence[static_cast<std::size_t>(frame.asked[static_cast<std::size_t>(a)])];
    }
    return reading;
}

// One reading of a frame: the simplest, with an equally simple rival that
// answers otherwise (a tie on a short puzzle answers nothing).
PuzzleResult resultOf(const Result& result, const Frame& frame)
{
    PuzzleResult out;
    if (!result.best) {
        return out;
    }
    out.best = readingOf(*result.best, frame);
    if (result.rival) {
        out.rival = readingOf(*result.rival, frame);
    }
    out.verdict = result.rival && frame.knownCount < kShortPuzzle ? Verdict::Ambiguous : Verdict::Answered;
    return out;
}

// Whether option i is what the reading answers: its first value, or all
// of them for an option printed as a group.
bool answersOption(const Puzzle& puzzle, const Reading& reading, int i)
{
    for (int k = 0; k < std::min(puzzle.optionWidth, reading.valueCount); ++k) {
        if (puzzle.optionValue(i, k) != reading.values[static_cast<std::size_t>(k)]) {
            return false;
        }
    }
    return true;
}

bool amongOptions(const Puzzle& puzzle, const Reading& reading)
{
    for (int i = 0; i < puzzle.optionCount; ++i) {
        if (answersOption(puzzle, reading, i)) {
            return true;
        }
    }
    return false;
}

// The printed options that the answer leaves out: every numeric option
// other than the answer.
std::uint8_t ruledOut(const Puzzle& puzzle, const Reading& reading)
{
    std::uint8_t mask = 0;
    for (int i = 0; i < puzzle.optionCount; ++i) {
        if (!answersOption(puzzle, reading, i)) {
            mask = static_cast<std::uint8_t>(mask | (1U << static_cast<unsigned>(i)));
        }
    }
    return mask;
}

// The readings that rest on an option alone: each numeric option is
// written in at the first asked place as a known term, the only check a
// reading of any pattern then needs. The option read by the simplest
// reading answers; another option read as simply leaves it open.
// A reading with no check of its own among the printed terms fixes at most
// this many of them, unless it is one of the simplest series (steps whose
// steps grow evenly): four printed terms read as a block of four, or as
// three operations in turn, say nothing of the fifth, and would take any
// option that happens to repeat the first.
constexpr int kMostFixedOnOptionAlone = 3;

PuzzleResult onOptionAlone(const Puzzle& puzzle, const Frame& frame, Memo& memo)
{
    PuzzleResult out;
    int bestParams = kMaxLength;
    for (int i = 0; i < puzzle.optionCount; ++i) {
        Puzzle filled = puzzle;
        for (int a = 0; a < puzzle.optionWidth; ++a) {
            const auto asked = static_cast<std::size_t>(frame.asked[static_cast<std::size_t>(a)]);
            filled.value[asked] = puzzle.optionValue(i, a);
            filled.known[asked] = true;
        }
        Reader reader;
        reader.everyRow = true;
        reader.optionKnown = true;
        reader.noRecurrence = true;
        reader.memo = &memo;
        const Result result = readFrame(frameOf(filled, -1), reader);
        if (!result.best || result.best->params > bestParams ||
            (result.best->params >= frame.knownCount && result.best->params > kMostFixedOnOptionAlone &&
             !result.best->row().singleCheck)) {
            continue;
        }
        // The reading as one of the puzzle as printed: the option is no
        // check of its own.
        Fit fit = *result.best;
        fit.length = frame.length;
        fit.known = frame.knownCount;
        fit.extra = frame.extra();
        const Reading reading = readingOf(fit, frame);
        if (fit.params < bestParams) {
            bestParams = fit.params;
            out.best = reading;
            out.rival.reset();
        } else if (!out.rival && reading.values != out.best->values) {
            out.rival = reading;
        }
    }
    out.onOptionAlone = out.best.has_value();
    if (out.best) {
        out.verdict = out.rival ? Verdict::Ambiguous : Verdict::Answered;
    }
    return out;
}

// A puzzle read without its options first: an answer among the options
// stands (the options never take an answer away). Otherwise the options
// are evidence: a reading whose answer is an option counts it as a check,
// so one check of its own is enough; where none has one, a reading that
// lands on an option with no check of its own answers, when no reading as
// simple lands on another option.
PuzzleResult solveUnknown(const Puzzle& puzzle, const SolveSettings& settings)
{
    const Frame frame = frameOf(puzzle, -1);
    const std::span<const Int> options(puzzle.options.data(), static_cast<std::size_t>(puzzle.optionCount));
    Reader reader;
    reader.memo = &puzzleMemo();
    reader.everyRow = settings.everyPatternOnOneCheck && frame.knownCount < kShortPuzzle;
    PuzzleResult plain = resultOf(readFrame(frame, reader), frame);
    const bool plainAmongOptions = plain.verdict == Verdict::Answered && amongOptions(puzzle, *plain.best);
    // An answer outside the printed numbers stands too when an option in
    // words says "none of the others": that option is then the answer.
    if (options.empty() || plainAmongOptions || (plain.verdict == Verdict::Answered && puzzle.noneOfTheOthers)) {
        if (plain.best && !options.empty()) {
            plain.optionsRuledOut = ruledOut(puzzle, *plain.best);
            plain.noneOfTheOthers = !plainAmongOptions;
        }
        return plain;
    }
    // The searches below read no options: what they found stands.
    reader.options = options;
    reader.everyRow = false;
    PuzzleResult out = resultOf(readFrame(frame, reader), frame);
    // The search matches an option's first value; an option printed as a
    // group must match in every value.
    if (out.rival && !amongOptions(puzzle, *out.rival)) {
        out.rival.reset();
        out.verdict = out.best ? Verdict::Answered : out.verdict;
    }
    if (out.best && !amongOptions(puzzle, *out.best)) {
        out = {};
    }
    // A reading that answers outside the options is not overruled by one
    // that rests on an option alone.
    if (!out.best && plain.verdict != Verdict::Answered) {
        out = onOptionAlone(puzzle, frame, *reader.memo);
    }
    if (out.best) {
        out.optionsRuledOut = ruledOut(puzzle, *out.best);
    }
    return out;
}

bool isOption(const Puzzle& puzzle, Int value)
{
    return puzzle.optionCount == 0 || std::find(puzzle.options.begin(), puzzle.options.begin() + puzzle.optionCount,
                                                value) != puzzle.options.begin() + puzzle.optionCount;
}

// The wrong term: the place whose leaving out lets the simplest pattern
// read all the others with two checks, giving another value there, when no
// pattern reads all the terms as printed as simply. Every place is read first with the
// candidates from the series around it; then, no less simple than what was
// found, with the values next to the printed one, since a misprinted term
// is most often near the right one.
PuzzleResult solveWrong(const Puzzle& puzzle)
{
    PuzzleResult out;
    Reader strict;
    strict.twoChecks = true;
    strict.periodicToo = false;
    strict.memo = &puzzleMemo();
    // A pattern that reads every term as printed leaves a wrong term only
    // to a strictly simpler reading of the others.
    int bestParams = kMaxLength;
    if (const Result printed = readFrame(frameOf(puzzle, -1), strict); printed.best) {
        bestParams = printed.best->params - 1;
        if (bestParams < 1) {
            return out; // every term fits the simplest pattern: none is wrong
        }
    }
    std::array<Result, kMaxTerms + 1> readings{};
    const auto readPlace = [&](int place, const Reader& reader) {
        const auto p = static_cast<std::size_t>(place);
        Reader pruned = reader;
        pruned.maxParams = bestParams;
        pruned.seed = &readings[p];
        readings[p] = readFrame(frameOf(puzzle, place), pruned);
        if (readings[p].best && readings[p].best->sequence[p] == puzzle.value[p]) {
            readings[p].best = readings[p].rival; // the printed value is not wrong by this reading
            readings[p].rival.reset();
        }
        if (readings[p].best) {
            bestParams = std::min(bestParams, readings[p].best->params);
        }
    };
    for (int place = 0; place < puzzle.count; ++place) {
        if (isOption(puzzle, puzzle.value[static_cast<std::size_t>(place)])) {
            readPlace(place, strict);
        }
    }
    for (int place = 0; place < puzzle.count; ++place) {
        const auto p = static_cast<std::size_t>(place);
        if (!isOption(puzzle, puzzle.value[p])) {
            continue;
        }
        std::array<Int, 2 * kNearMisprint> near{};
        std::size_t nearCount = 0;
        for (Int d = 1; d <= kNearMisprint; ++d) {
            for (const Int sign : {1, -1}) {
                if (Int value = 0; add(puzzle.value[p], sign * d, value)) {
                    near[nearCount++] = value;
                }
            }
        }
        Reader nearby = strict;
        nearby.gather = false;
        nearby.searchedBefore = true;
        nearby.near = std::span(near.data(), nearCount);
        readPlace(place, nearby);
    }

    // The simplest readings decide; two places read equally simply leave
    // the question open.
    int places = 0;
    for (int place = 0; place < puzzle.count; ++place) {
        const Result& result = readings[static_cast<std::size_t>(place)];
        if (!result.best || result.best->params != bestParams) {
            continue;
        }
        const Frame frame = frameOf(puzzle, place);
        Reading reading = readingOf(*result.best, frame);
        reading.wrongPlace = place;
        reading.correct = result.best->sequence[static_cast<std::size_t>(place)];
        if (++places == 1) {
            out.best = reading;
            if (result.rival && result.rival->sequence[static_cast<std::size_t>(place)] !=
                                    puzzle.value[static_cast<std::size_t>(place)]) {
                Reading other = readingOf(*result.rival, frame);
                other.wrongPlace = place;
                other.correct = result.rival->sequence[static_cast<std::size_t>(place)];
                out.rival = other;
            }
        } else if (places == 2) {
            out.rival = reading;
        }
    }
    if (out.best) {
        const bool shortTie =
            out.rival && out.rival->wrongPlace == out.best->wrongPlace && puzzle.count - 1 < kShortPuzzle;
        out.verdict = places > 1 || shortTie ? Verdict::Ambiguous : Verdict::Answered;
    }
    return out;
}

} // namespace

PuzzleResult solvePuzzle(const Puzzle& puzzle, const SolveSettings& settings)
{
    if (puzzle.count < kMinTerms || puzzle.count > kMaxTerms + 1 || puzzle.knownCount() < kMinKnown) {
        return {};
    }
    return puzzle.question == Question::Wrong ? solveWrong(puzzle) : solveUnknown(puzzle, settings);
}

} // namespace szamsor::patterns
