// SPDX-License-Identifier: MIT
// The search over the table: each row's fit in the table's order, the
// simplest fit kept with its first rival.
#include "patterns/core/search.hpp"

#include <algorithm>
#include <array>

namespace szamsor::patterns {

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
        !(search_.singleCheck && (search_.everyRow || !search_.options.empty() || row.singleCheck))) {
        return;
    }
    Fit fit;
    fit.levels[0] = {&row, params};
    std::copy_n(below.begin(), std::min<std::size_t>(below.size(), kMaxLevels - 1), fit.levels.begin() + 1);
    fit.params = paramCount;
    fit.length = count();
    fit.known = known;
    fit.extra = search_.extra;
    const auto holdsGiven = [&] {
        for (std::size_t i = 0; i < given.size(); ++i) {
            if (search_.isKnown(i) && given[i] != fit.sequence[i]) {
                return false;
            }
        }
        return true;
    };
    if (!row.generate(fit.levels.data(), count() + search_.extra, fit.sequence.data())) {
        // A part that holds the given values but ends there (see searchBelow).
        search_.endedShort =
            search_.endedShort || (search_.partsOnly && search_.extra > 0 &&
                                   row.generate(fit.levels.data(), count(), fit.sequence.data()) && holdsGiven());
        return;
    }
    if (!holdsGiven()) {
        return;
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
    // A part of a layout is generated as far as the layout needs it: where
    // no part continues in integers, one that only holds the given values
    // may still do (28 14 7, halved, when the asked place lies in another).
    if (partsOnly && !below.result.best && below.endedShort) {
        below.extra = 0;
        runSearch(values, depth + 1, below);
    }
    if (entry != nullptr) {
        entry->keep(search_.memo->generation(), values, depth + 1, maxParams, partsOnly, below.result.best);
    }
    return below.result.best;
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
    const auto ranksBefore = [](const Fit& a, const Fit& b) { return a.row().rank < b.row().rank; };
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
    for (const Row* const candidate : rowsAt(depth)) {
        const Row& row = *candidate;
        if (search.sameBefore > 0 && depth == 0) {
            const int reads = row.leadingPlaces;
            if (reads > 0 && reads <= search.sameBefore) {
                continue;
            }
        }
        if ((search.noRecurrence && depth == 0 && row.family == Family::Recurrence) ||
            (search.partsOnly && row.role != Role::Part) || (row.role == Role::Derived && given.size() < 5)) {
            continue;
        }
        const int limit =
            search.result.best && search.collect == nullptr ? search.result.best->params : search.maxParams;
        if (row.params > limit) {
            continue;
        }
        Fitting fitting(row, given, depth, search);
        row.fit(fitting);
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
