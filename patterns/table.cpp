// SPDX-License-Identifier: MIT
// The table of general patterns and the search over it.
#include "patterns/internal.hpp"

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

// One row per pattern, in the fixed order that settles ties between equally
// simple patterns. `params` is how many given elements the pattern's
// parameters fix at the least, `minChecks` how many of six it leaves to be
// checked at the least: a fit must reproduce every element all the same.
#define SZAMSOR_ROW(name) fit##name, generate##name, Family::name, explain##name, sample##name
constexpr Role S = Role::Sequence;
constexpr Role P = Role::Part;
constexpr Role D = Role::Derived;
constexpr Role L = Role::Layout;
constexpr std::array kTable{
    //      id, rank, params, checks, variant, role, deepest, functions
    Pattern{"constant", 1, 1, 5, 0, P, 2, SZAMSOR_ROW(Polynomial)},
    Pattern{"arithmetic", 2, 2, 4, 1, P, 2, SZAMSOR_ROW(Polynomial)},
    Pattern{"geometric", 3, 2, 4, 0, P, 2, SZAMSOR_ROW(Geometric)},
    Pattern{"repeat2", 4, 2, 4, 2, P, 2, SZAMSOR_ROW(Repeat)},
    Pattern{"sum2", 5, 2, 4, variantOf(RecurrenceKind::Sum2), S, 1, SZAMSOR_ROW(Recurrence)},
    Pattern{"growing", 6, 2, 4, 0, S, 1, SZAMSOR_ROW(Growing)},
    Pattern{"ntimes", 7, 2, 4, 0, S, 0, SZAMSOR_ROW(NTimes)},
    Pattern{"twice", 8, 2, 4, 0, L, 1, SZAMSOR_ROW(Twice)},
    Pattern{"product2", 9, 2, 4, variantOf(RecurrenceKind::Product2), S, 0, SZAMSOR_ROW(Recurrence)},
    Pattern{"polynomial2", 10, 3, 3, 2, P, 1, SZAMSOR_ROW(Polynomial)},
    Pattern{"affine", 11, 3, 3, 0, S, 1, SZAMSOR_ROW(Affine)},
    Pattern{"cycle2", 12, 3, 3, 2, P, 1, SZAMSOR_ROW(Cycle)},
    Pattern{"sum2plus", 13, 3, 3, variantOf(RecurrenceKind::Sum2Plus), S, 1, SZAMSOR_ROW(Recurrence)},
    Pattern{"sum3", 14, 3, 3, variantOf(RecurrenceKind::Sum3), S, 0, SZAMSOR_ROW(Recurrence)},
    Pattern{"repeat3", 15, 3, 3, 3, S, 1, SZAMSOR_ROW(Repeat)},
    Pattern{"growingaffine", 16, 3, 3, 0, S, 0, SZAMSOR_ROW(GrowingAffine)},
    Pattern{"alternategrowing", 17, 3, 3, 0, S, 0, SZAMSOR_ROW(AlternateGrowing)},
    Pattern{"primes", 18, 2, 2, variantOf(KnownKind::Primes), P, 2, SZAMSOR_ROW(Known)},
    Pattern{"squares", 19, 2, 2, variantOf(KnownKind::Squares), P, 2, SZAMSOR_ROW(Known)},
    Pattern{"cubes", 20, 2, 2, variantOf(KnownKind::Cubes), P, 2, SZAMSOR_ROW(Known)},
    Pattern{"triangular", 21, 2, 2, variantOf(KnownKind::Triangular), P, 1, SZAMSOR_ROW(Known)},
    Pattern{"factorials", 22, 2, 2, variantOf(KnownKind::Factorials), P, 1, SZAMSOR_ROW(Known)},
    Pattern{"fibonacci", 23, 2, 2, variantOf(KnownKind::Fibonacci), P, 1, SZAMSOR_ROW(Known)},
    Pattern{"powers2", 24, 2, 2, variantOf(KnownKind::PowersOf2), P, 1, SZAMSOR_ROW(Known)},
    Pattern{"powers3", 25, 2, 2, variantOf(KnownKind::PowersOf3), P, 1, SZAMSOR_ROW(Known)},
    Pattern{"catalan", 26, 2, 2, variantOf(KnownKind::Catalan), S, 0, SZAMSOR_ROW(Known)},
    Pattern{"bell", 27, 2, 2, variantOf(KnownKind::Bell), S, 0, SZAMSOR_ROW(Known)},
    Pattern{"polynomial3", 28, 4, 2, 3, S, 0, SZAMSOR_ROW(Polynomial)},
    Pattern{"repeat4", 29, 4, 2, 4, S, 0, SZAMSOR_ROW(Repeat)},
    Pattern{"interleaved", 30, 2, 2, 0, L, 1, SZAMSOR_ROW(Interleaved)},
    Pattern{"cycle3", 31, 4, 2, 3, S, 0, SZAMSOR_ROW(Cycle)},
    Pattern{"steps", 32, 2, 2, 0, D, 1, SZAMSOR_ROW(Steps)},
    Pattern{"quotients", 33, 2, 2, 0, D, 1, SZAMSOR_ROW(Quotients)},
    Pattern{"linear2", 34, 4, 2, variantOf(RecurrenceKind::Linear2), S, 0, SZAMSOR_ROW(Recurrence)},
    Pattern{"everythird", 35, 2, 2, 0, L, 0, SZAMSOR_ROW(EveryThird)},
    Pattern{"squareplus", 36, 2, 4, variantOf(RecurrenceKind::SquarePlus), S, 0, SZAMSOR_ROW(Recurrence)},
    Pattern{"squarebefore", 37, 2, 4, variantOf(RecurrenceKind::SquareBefore), S, 0, SZAMSOR_ROW(Recurrence)},
    Pattern{"sumall", 38, 2, 4, variantOf(RecurrenceKind::SumAll), S, 0, SZAMSOR_ROW(Recurrence)},
    Pattern{"product2plus", 39, 3, 3, variantOf(RecurrenceKind::Product2Plus), S, 0, SZAMSOR_ROW(Recurrence)},
    Pattern{"skip3", 40, 3, 3, variantOf(RecurrenceKind::Skip3), S, 0, SZAMSOR_ROW(Recurrence)},
    Pattern{"sumallplus", 41, 3, 3, variantOf(RecurrenceKind::SumAllPlus), S, 0, SZAMSOR_ROW(Recurrence)},
    Pattern{"product2growing", 42, 4, 2, variantOf(RecurrenceKind::Product2Growing), S, 0, SZAMSOR_ROW(Recurrence)},
    Pattern{"alternating", 43, 2, 4, 0, P, 2, SZAMSOR_ROW(Alternating)},
    Pattern{"signs", 44, 2, 2, 0, L, 1, SZAMSOR_ROW(Signs)},
    Pattern{"addmultiply", 45, 3, 3, 1, S, 0, SZAMSOR_ROW(GrowingAffine)},
    Pattern{"growingaffinewide", 46, 4, 2, 2, S, 0, SZAMSOR_ROW(GrowingAffine)},
    Pattern{"growingfraction", 47, 3, 3, 0, S, 0, SZAMSOR_ROW(GrowingFraction)},
    Pattern{"follows", 48, 3, 3, 0, L, 0, SZAMSOR_ROW(Follows)},
    Pattern{"fixedgrowing", 49, 4, 2, 0, S, 0, SZAMSOR_ROW(FixedGrowing)},
    Pattern{"cycle4", 50, 3, 3, 0, S, 0, SZAMSOR_ROW(Cycle4)},
    Pattern{"everyother", 51, 2, 2, 0, L, 0, SZAMSOR_ROW(EveryOther)},
    Pattern{"pairs", 52, 2, 2, 2, L, 0, SZAMSOR_ROW(Groups)},
    Pattern{"triples", 53, 4, 2, 3, L, 0, SZAMSOR_ROW(Groups)},
};
#undef SZAMSOR_ROW

constexpr bool ranksAscend()
{
    for (std::size_t i = 1; i < kTable.size(); ++i) {
        if (kTable[i].rank <= kTable[i - 1].rank) {
            return false;
        }
    }
    return true;
}
static_assert(ranksAscend(), "the table is in the order of its ranks");

constexpr bool checksLeft()
{
    return std::all_of(kTable.begin(), kTable.end(),
                       [](const Pattern& p) { return p.minChecks >= kMinChecks && p.params + p.minChecks <= kGiven; });
}
static_assert(checksLeft(), "every pattern leaves at least two checks");

} // namespace

std::span<const Pattern> table()
{
    return kTable;
}

std::vector<PatternInfo> patternTable()
{
    std::vector<PatternInfo> rows;
    rows.reserve(kTable.size());
    for (const Pattern& p : kTable) {
        rows.push_back({p.id, p.rank, p.params, p.minChecks, p.role == Role::Derived || p.role == Role::Layout});
    }
    return rows;
}

const Pattern* rowOf(std::string_view id)
{
    const auto* found = std::find_if(kTable.begin(), kTable.end(), [id](const Pattern& p) { return p.id == id; });
    return found == kTable.end() ? nullptr : &*found;
}

std::string_view idOf(const Fit& fit)
{
    return fit.pattern().id;
}

bool generate(const Fit& fit, int count, std::span<Int> out)
{
    if (count < 0 || count > kMaxLength || static_cast<std::size_t>(count) > out.size()) {
        return false;
    }
    return fit.pattern().generate(fit.levels.data(), count, out.data());
}

bool Fitting::canOffer(int paramCount) const
{
    return paramCount <= search_.maxParams &&
           (search_.collect != nullptr || !search_.result.best || paramCount <= search_.result.best->params);
}

void Fitting::offer(const Params& params, int paramCount)
{
    offerNested(params, paramCount, {});
}

void Fitting::offerNested(const Params& params, int paramCount, std::span<const Level> below)
{
    if (!canOffer(paramCount)) {
        return;
    }
    const int known = search_.knownCount > 0 ? search_.knownCount : count();
    // A level below, or a part of a layout, keeps to the checks its own search allows.
    // With printed options, the option the answer must be is the second check.
    // A search for candidates needs none.
    if (depth == 0 && search_.collect == nullptr && known - paramCount < kMinChecks &&
        !(search_.singleCheck && (!search_.options.empty() || readsWithSingleCheck(pattern)))) {
        return;
    }
    Fit fit;
    fit.levels[0] = {&pattern, params};
    std::copy_n(below.begin(), std::min<std::size_t>(below.size(), kMaxLevels - 1), fit.levels.begin() + 1);
    fit.params = paramCount;
    fit.length = count();
    fit.known = known;
    fit.extra = search_.extra;
    if (!pattern.generate(fit.levels.data(), count() + search_.extra, fit.sequence.data())) {
        return;
    }
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (search_.isKnown(i) && given[i] != fit.sequence[i]) {
            return;
        }
    }
    if (!search_.options.empty()) {
        const auto first = static_cast<std::size_t>(search_.asked.empty() ? count() : search_.asked.front());
        if (std::find(search_.options.begin(), search_.options.end(), fit.sequence[first]) == search_.options.end()) {
            return;
        }
    }
    if (search_.collect != nullptr && depth == 0) {
        keepContinuation(fit);
    }
    consider(fit);
}

void Fitting::keepContinuation(const Fit& fit) const
{
    Continuations& kept = *search_.collect;
    const auto first = static_cast<std::ptrdiff_t>(fit.length);
    const auto last = first + static_cast<std::ptrdiff_t>(fit.extra);
    for (int i = 0; i < kept.count; ++i) {
        const Fit& other = kept.fits[static_cast<std::size_t>(i)];
        if (std::equal(fit.sequence.begin() + first, fit.sequence.begin() + last, other.sequence.begin() + first)) {
            return;
        }
    }
    if (kept.count < Continuations::kMax) {
        kept.fits[static_cast<std::size_t>(kept.count++)] = fit;
    }
}

std::optional<Fit> Fitting::fitInner(std::span<const Int> derived) const
{
    int maxParams = search_.maxParams - 1;
    if (search_.result.best) {
        maxParams = std::min(maxParams, search_.result.best->params - 1);
    }
    // The derived sequence is one shorter: its own checks are those of this level.
    maxParams = std::min(maxParams, static_cast<int>(derived.size()) - kMinChecks);
    return searchBelow(derived, maxParams, false);
}

std::optional<Fit> Fitting::fitPart(std::span<const Int> values, int maxParams) const
{
    return searchBelow(values, maxParams, true);
}

std::optional<Fit> Fitting::searchBelow(std::span<const Int> values, int maxParams, bool partsOnly) const
{
    if (maxParams < 1) {
        return std::nullopt;
    }
    Memo::Entry* entry = nullptr;
    if (search_.memo != nullptr) {
        entry = &search_.memo->slot(values, depth + 1, maxParams, partsOnly);
        if (entry->holds(search_.memo->generation(), values, depth + 1, maxParams, partsOnly)) {
            return entry->fit;
        }
    }
    Search below;
    below.maxParams = maxParams;
    below.partsOnly = partsOnly;
    below.memo = search_.memo;
    runSearch(values, depth + 1, below);
    if (entry != nullptr) {
        entry->keep(search_.memo->generation(), values, depth + 1, maxParams, partsOnly, below.result.best);
    }
    return below.result.best;
}

Memo::Entry& Memo::slot(std::span<const Int> values, int depth, int maxParams, bool partsOnly)
{
    // FNV-1a over the values and the search's limits.
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](std::uint64_t word) {
        hash ^= word;
        hash *= 1099511628211ULL;
    };
    for (const Int value : values) {
        mix(static_cast<std::uint64_t>(value));
    }
    mix(static_cast<std::uint64_t>(depth) << 8U | static_cast<std::uint64_t>(maxParams) << 1U | (partsOnly ? 1U : 0U));
    return entries_[static_cast<std::size_t>(hash % entries_.size())];
}

bool Memo::Entry::holds(std::uint64_t generation, std::span<const Int> values, int depth, int maxParams,
                        bool partsOnly) const
{
    return generation_ == generation && depth_ == depth && maxParams_ == maxParams && partsOnly_ == partsOnly &&
           size_ == values.size() && std::equal(values.begin(), values.end(), values_.begin());
}

void Memo::Entry::keep(std::uint64_t generation, std::span<const Int> values, int depth, int maxParams, bool partsOnly,
                       const std::optional<Fit>& found)
{
    generation_ = generation;
    depth_ = depth;
    maxParams_ = maxParams;
    partsOnly_ = partsOnly;
    size_ = values.size();
    std::copy(values.begin(), values.end(), values_.begin());
    fit = found;
}

bool sameAnswer(const Search& search, const Fit& a, const Fit& b)
{
    if (search.asked.empty()) {
        return a.next() == b.next();
    }
    return std::all_of(search.asked.begin(), search.asked.end(), [&](int place) {
        return a.sequence[static_cast<std::size_t>(place)] == b.sequence[static_cast<std::size_t>(place)];
    });
}

// The simplest fit wins; among equally simple ones the first in the table's
// order. Within one search the rows come in that order, so a later fit
// never displaces an equally simple one; a puzzle searched once per
// candidate for its unknown places may find them out of order.
void Fitting::consider(const Fit& fit)
{
    Result& result = search_.result;
    const auto ranksBefore = [](const Fit& a, const Fit& b) { return a.pattern().rank < b.pattern().rank; };
    if (!result.best || fit.params < result.best->params) {
        result.best = fit;
        result.rival.reset();
        return;
    }
    if (fit.params != result.best->params) {
        return;
    }
    if (ranksBefore(fit, *result.best)) {
        if (search_.wantRival && !sameAnswer(search_, fit, *result.best)) {
            result.rival = result.best;
        }
        result.best = fit;
        return;
    }
    if (search_.wantRival && !sameAnswer(search_, fit, *result.best) &&
        (!result.rival || ranksBefore(fit, *result.rival))) {
        result.rival = fit;
    }
}

void runSearch(std::span<const Int> given, int depth, Search& search)
{
    // The most negative 64-bit value has no negation and no fraction of its
    // own: a series that holds it is not read.
    if (std::find(given.begin(), given.end(), kMostNegative) != given.end()) {
        return;
    }
    bool rises = false;
    bool falls = false;
    std::optional<Int> previous;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (!search.isKnown(i)) {
            continue;
        }
        if (previous) {
            rises = rises || given[i] > *previous;
            falls = falls || given[i] < *previous;
        }
        previous = given[i];
    }
    search.monotonic = rises != falls;
    for (const Pattern& pattern : kTable) {
        if (search.sameBefore > 0 && depth == 0) {
            const int reads = leadingPlacesRead(pattern);
            if (reads > 0 && reads <= search.sameBefore) {
                continue;
            }
        }
        if (depth > pattern.deepest || (search.partsOnly && pattern.role != Role::Part) ||
            (pattern.role == Role::Derived && given.size() < 5)) {
            continue;
        }
        const int limit =
            search.result.best && search.collect == nullptr ? search.result.best->params : search.maxParams;
        if (pattern.params > limit) {
            continue;
        }
        Fitting fitting(pattern, given, depth, search);
        pattern.fit(fitting);
    }
}

Result solve(std::span<const Int> given)
{
    if (given.size() > static_cast<std::size_t>(kGiven)) {
        given = given.first(kGiven);
    }
    Search search;
    search.maxParams = static_cast<int>(given.size()) - kMinChecks;
    search.wantRival = true;
    if (given.size() >= 4) {
        runSearch(given, 0, search);
        readLastResort(given, search);
    }
    return search.result;
}

} // namespace szamsor::patterns
