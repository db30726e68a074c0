// SPDX-License-Identifier: MIT
// Layouts: parts at other places. Two series interleaved, every third
// place apart, each value written several times, each even place following
// from the odd place before it, every other place made of the two before it.
#include "patterns/core/search.hpp"
#include "patterns/families/params.hpp"

#include <algorithm>
#include <array>

namespace szamsor::patterns {

// The first `count` elements of a part (a single-level pattern).
bool generatePart(const Level& part, int count, Int* out)
{
    return count <= 0 || part.row->generate(&part, count, out);
}

// ---- Two or three series interleaved ------------------------------------------------
// The places take turns between two series (odd and even places) or three
// (places 1, 4, 7, ...; 2, 5, 8, ...; 3, 6, 9, ...): the row's variant. Each
// is a pattern of its own that leaves a check of its own: levels[1] onwards.

namespace {

int seriesOf(const Row& row)
{
    return row.variant == 3 ? 3 : 2;
}

} // namespace

void fitInterleaved(Fitting& fitting)
{
    const int ways = seriesOf(fitting.row);
    // Three series need three values each: two say nothing of a series.
    if (ways == 3 && fitting.count() < 9) {
        return;
    }
    std::array<Values, 3> series;
    for (int i = 0; i < fitting.count(); ++i) {
        series[static_cast<std::size_t>(i % ways)].push(fitting.at(i));
    }
    std::array<Level, 3> parts{};
    int params = 0;
    bool allConstant = true;
    for (int t = 0; t < ways; ++t) {
        const Values& values = series[static_cast<std::size_t>(t)];
        const std::optional<Fit> part = fitting.fitPart(values.view(), values.count - 1);
        if (!part) {
            return;
        }
        parts[static_cast<std::size_t>(t)] = part->levels[0];
        params += part->params;
        allConstant = allConstant && part->row().isConstant();
    }
    // Constants alone are a repeating block.
    if (allConstant) {
        return;
    }
    fitting.offerNested(Params{}, params, std::span(parts.data(), static_cast<std::size_t>(ways)));
}

bool generateInterleaved(const Level* levels, int count, Int* out)
{
    const int ways = seriesOf(*levels[0].row);
    std::array<std::array<Int, kMaxLength>, 3> series{};
    for (int t = 0; t < ways; ++t) {
        if (!generatePart(levels[t + 1], (count + ways - 1 - t) / ways, series[static_cast<std::size_t>(t)].data())) {
            return false;
        }
    }
    for (int i = 0; i < count; ++i) {
        out[i] = series[static_cast<std::size_t>(i % ways)][static_cast<std::size_t>(i / ways)];
    }
    return true;
}

void explainInterleaved(const Level* levels, int count, Explanation& out)
{
    const int ways = seriesOf(*levels[0].row);
    for (int t = 0; t < ways; ++t) {
        out.inner.push_back(explainLevel(&levels[t + 1], (count + ways - 1 - t) / ways));
    }
    // Each series' parameters fix its first values.
    for (int t = 0; t < ways; ++t) {
        for (int i = 0; i < paramsOf(levels[t + 1]); ++i) {
            out.fixed.push_back(t + ways * i);
        }
    }
}

// ---- Every third place apart ---------------------------------------------------------
// Every third place (the first, second or third of each three) holds a
// constant or an arithmetic series (numbers 2 and 3: its first value and its
// step, 0 for a constant; choice 2: which place of three) that stands apart
// from the other places; these hold a sequence of their own that is not
// constant (levels[1]).

namespace {

bool isSpecialPlace(int i, int phase)
{
    return i % 3 == phase;
}

} // namespace

void fitEveryThird(Fitting& fitting)
{
    for (int phase = 0; phase < 3; ++phase) {
        Values main;
        Values special;
        for (int i = 0; i < fitting.count(); ++i) {
            (isSpecialPlace(i, phase) ? special : main).push(fitting.at(i));
        }
        Int step = 0;
        if (special.count < 2 || !sub(special.values[1], special.values[0], step)) {
            continue;
        }
        // The next element must rest on a checked series: when it falls on
        // a special place, that series must be a constant.
        if (isSpecialPlace(fitting.count(), phase) && step != 0) {
            continue;
        }
        // The values at every third place stand apart from the others: a
        // constant is none of them, and a series that changes (fixed by its
        // values alone) lies outside their range. Otherwise the split is a
        // chance one through the other series' own flow.
        const auto mainValues = main.view();
        const auto range = std::minmax_element(mainValues.begin(), mainValues.end());
        const Int low = *range.first;
        const Int high = *range.second;
        const auto within = [&](Int value) {
            return step == 0 ? std::find(mainValues.begin(), mainValues.end(), value) != mainValues.end()
                             : value >= low && value <= high;
        };
        if (std::any_of(special.values.begin(), special.values.begin() + special.count, within)) {
            continue;
        }
        const EveryThirdParams typed{special.values[0], step, phase};
        const int specialParams = step == 0 ? 1 : 2;
        const int mainBudget = std::min(main.count - 1, fitting.count() - kMinChecks - specialParams);
        const std::optional<Fit> mainFit = fitting.fitPart(main.view(), mainBudget);
        if (!mainFit || mainFit->row().isConstant()) {
            continue;
        }
        const std::array<Level, 1> parts{mainFit->levels[0]};
        offerTypedNested(fitting, typed, mainFit->params + specialParams, parts);
    }
}

bool generateEveryThird(const Level* levels, int count, Int* out)
{
    const EveryThirdParams typed = EveryThirdParams::read(levels[0].params);
    std::array<Int, kMaxLength> main{};
    if (!generatePart(levels[1], count, main.data())) {
        return false;
    }
    int mainIndex = 0;
    int specialIndex = 0;
    for (int i = 0; i < count; ++i) {
        if (isSpecialPlace(i, typed.phase)) {
            if (!typed.specialAt(specialIndex++, out[i])) {
                return false;
            }
        } else {
            out[i] = main[static_cast<std::size_t>(mainIndex++)];
        }
    }
    return true;
}

void explainEveryThird(const Level* levels, int count, Explanation& out)
{
    const EveryThirdParams typed = EveryThirdParams::read(levels[0].params);
    const int phase = typed.phase;
    const int specialParams = typed.specialStep == 0 ? 1 : 2;
    const int mainParams = paramsOf(levels[1]);
    int special = 0;
    int main = 0;
    for (int i = 0; i < count; ++i) {
        if (isSpecialPlace(i, phase) ? special++ < specialParams : main++ < mainParams) {
            out.fixed.push_back(i);
        }
    }
    out.inner = {explainLevel(&levels[1], main)};
}

// ---- Each value written twice --------------------------------------------------------
// The values follow a pattern of their own that is not constant and leaves a
// check of its own (levels[1]); each is written twice, the first perhaps
// only once (choice 0).

namespace {

int twiceIndex(int i, int alone)
{
    return (i + alone) / 2;
}

} // namespace

void fitTwice(Fitting& fitting)
{
    for (const int alone : {0, 1}) {
        if (fitting.at(alone) != fitting.at(alone + 1)) {
            continue;
        }
        Values values;
        for (int i = 0; i < fitting.count(); ++i) {
            if (twiceIndex(i, alone) == values.count) {
                values.push(fitting.at(i));
            }
        }
        if (values.count < 3) {
            continue;
        }
        const std::optional<Fit> series = fitting.fitPart(values.view(), values.count - 1);
        if (!series || series->row().isConstant()) {
            continue;
        }
        const std::array<Level, 1> parts{series->levels[0]};
        offerTypedNested(fitting, TwiceParams{alone}, series->params, parts);
    }
}

bool generateTwice(const Level* levels, int count, Int* out)
{
    const int alone = TwiceParams::read(levels[0].params).alone;
    std::array<Int, kMaxLength> values{};
    if (count > 0 && !generatePart(levels[1], twiceIndex(count - 1, alone) + 1, values.data())) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        out[i] = values[static_cast<std::size_t>(twiceIndex(i, alone))];
    }
    return true;
}

void explainTwice(const Level* levels, int count, Explanation& out)
{
    const int alone = TwiceParams::read(levels[0].params).alone;
    const int values = count > 0 ? twiceIndex(count - 1, alone) + 1 : 0;
    // The part's parameters fix its first values, each at its first place.
    for (int i = 0, value = 0; i < count && value < paramsOf(levels[1]); ++i) {
        if (twiceIndex(i, alone) == value) {
            out.fixed.push_back(i);
            ++value;
        }
    }
    out.inner = {explainLevel(&levels[1], values)};
}

// ---- Each value written once, twice, three times, ... -------------------------------
// The values form an arithmetic series; the first is written `length`
// times, each further one once more than the one before. Numbers: the first
// value and the step; choice 0: the length of the first block.

namespace {

int blockOf(int i, int firstLength)
{
    int block = 0;
    int end = firstLength;
    while (i >= end) {
        ++block;
        end += firstLength + block;
    }
    return block;
}

} // namespace

void fitNTimes(Fitting& fitting)
{
    for (const int firstLength : {1, 2, 3}) {
        Int step = 0;
        // The second block is at least two long.
        if (firstLength + 1 >= fitting.count() || fitting.at(firstLength) != fitting.at(firstLength + 1) ||
            !sub(fitting.at(firstLength), fitting.at(0), step) || step == 0) {
            continue;
        }
        offerTyped(fitting, NTimesParams{fitting.at(0), step, firstLength}, 2);
    }
}

bool generateNTimes(const Level* levels, int count, Int* out)
{
    const NTimesParams typed = NTimesParams::read(levels[0].params);
    for (int i = 0; i < count; ++i) {
        Int offset = 0;
        if (!mul(typed.step, blockOf(i, typed.firstBlock), offset) || !add(typed.first, offset, out[i])) {
            return false;
        }
    }
    return true;
}

void explainNTimes(const Level* levels, int /*count*/, Explanation& out)
{
    const NTimesParams typed = NTimesParams::read(levels[0].params);
    // The first value, and the first of the second block.
    out.fixed = {0, typed.firstBlock};
}

// ---- One series of places following from the other ----------------------------------------
// The odd places form an arithmetic or geometric series (levels[1]); each even place
// is the odd place before it plus a constant (choice 0: 0) or times an
// integer (choice 0: 1), number 0.

namespace {

bool followerOf(const Params& params, Int leader, Int& out)
{
    if (params.choice[0] != 0) {
        return mul(leader, params.number[0].num(), out);
    }
    return add(leader, params.number[0].num(), out);
}

} // namespace

void fitFollows(Fitting& fitting)
{
    if (fitting.count() < 4) {
        return;
    }
    // The first two pairs by the same step or the same factor, before the
    // odd places are searched.
    const Wide a0 = fitting.at(0);
    const Wide a1 = fitting.at(1);
    const Wide b0 = fitting.at(2);
    const Wide b1 = fitting.at(3);
    if (a1 - a0 != b1 - b0 && a1 * b0 != b1 * a0) {
        return;
    }
    Values leaders;
    for (int i = 0; i < fitting.count(); i += 2) {
        leaders.push(fitting.at(i));
    }
    // The odd places an arithmetic or geometric series: on three or four
    // values a well-known sequence is read too easily.
    const std::optional<Fit> part = fitting.fitPart(leaders.view(), leaders.count - 1);
    if (!part || !part->row().isPlainSeries()) {
        return;
    }
    const Int leader = fitting.at(0);
    const Int follower = fitting.at(1);
    for (const int multiplies : {1, 0}) {
        Int operand = 0;
        if (multiplies != 0 ? leader == 0 || !divideExactly(follower, leader, operand) || operand == 0 || operand == 1
                            : !sub(follower, leader, operand)) {
            continue;
        }
        Params params;
        params.number[0] = whole(operand);
        params.choice[0] = multiplies;
        const std::array<Level, 1> parts{part->levels[0]};
        fitting.offerNested(params, part->params + 1, parts);
    }
}

bool generateFollows(const Level* levels, int count, Int* out)
{
    std::array<Int, kMaxLength> leaders{};
    const int leaderCount = (count + 1) / 2;
    if (leaderCount > 0 && !levels[1].row->generate(&levels[1], leaderCount, leaders.data())) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const Int leader = leaders[static_cast<std::size_t>(i / 2)];
        if (i % 2 == 0) {
            out[i] = leader;
        } else if (!followerOf(levels[0].params, leader, out[i])) {
            return false;
        }
    }
    return true;
}

void explainFollows(const Level* levels, int count, Explanation& out)
{
    out.inner = {explainLevel(&levels[1], (count + 1) / 2)};
    // The part's parameters fix its first values; the operand, the second place.
    for (int i = 0; i < paramsOf(levels[1]); ++i) {
        out.fixed.push_back(2 * i);
    }
    out.fixed.push_back(1);
}

// ---- Every other place made of the two before it ---------------------------------------------
// Every other place (choice 0: 0 the third, fifth, ...; 1 the fourth, sixth,
// ...) is made of the two elements before it: their sum (choice 1: 0), the
// earlier minus the later (1) or the later minus the earlier (2); number 0 is
// the one element that is neither (the first or the second). The places
// between follow a pattern of their own (levels[1]); when none fits, up to
// three printed ones are taken as they are (numbers 1 to 3, choice 2 how
// many), if every asked place is a made one and no made place holds a single
// digit: the made places are the checks.

namespace {

constexpr int kMaxListed = 3;

bool madeOf(int kind, Int earlier, Int later, Int& out)
{
    return madeOfTwo(static_cast<TwoTerms>(kind), earlier, later, out);
}

bool isMadePlace(int i, int phase)
{
    return i >= 2 + phase && (i - phase) % 2 == 0;
}

// How many of the first `count` places lie between the made ones.
int betweenCount(int count, int phase)
{
    return std::max(0, (count - (1 - phase) + 1) / 2);
}

// The values between the made places: those of their own pattern, or those
// taken as they are.
bool generateBetween(const Level* levels, int count, Int* out)
{
    const Params& params = levels[0].params;
    const int listed = params.choice[2];
    if (listed == 0) {
        return count == 0 || levels[1].row->generate(&levels[1], count, out);
    }
    if (count > listed) {
        return false;
    }
    for (int k = 0; k < count; ++k) {
        out[k] = params.number[static_cast<std::size_t>(k) + 1].num();
    }
    return true;
}

// Whether every place from `first` on, two apart, was printed.
bool allKnown(const Fitting& fitting, int first)
{
    for (int i = first; i < fitting.count(); i += 2) {
        if (!fitting.isKnown(i)) {
            return false;
        }
    }
    return true;
}

// Whether a made place holds a single digit: the sums and differences of
// small numbers meet by chance too easily for values taken as they are.
bool madeOfDigits(const Fitting& fitting, int phase)
{
    for (int i = 2 + phase; i < fitting.count(); i += 2) {
        if (fitting.at(i) > -10 && fitting.at(i) < 10) {
            return true;
        }
    }
    return false;
}

} // namespace

int paramsOfEveryOther(const Level* levels)
{
    const int listed = levels[0].params.choice[2];
    return 1 + (listed > 0 ? listed : paramsOf(levels[1]));
}

void fitEveryOther(Fitting& fitting)
{
    const int count = fitting.count();
    for (int phase = 0; phase < 2; ++phase) {
        for (const TwoTerms relation : kTwoTerms) {
            const auto kind = static_cast<int>(relation);
            int made = 0;
            bool holds = true;
            for (int i = 2 + phase; i < count && holds; i += 2, ++made) {
                Int value = 0;
                holds = madeOf(kind, fitting.at(i - 2), fitting.at(i - 1), value) && value == fitting.at(i);
            }
            if (!holds || made < 2) {
                continue;
            }
            Values between;
            for (int i = 1 - phase; i < count; i += 2) {
                between.push(fitting.at(i));
            }
            Params params;
            params.number[0] = whole(fitting.at(phase));
            params.choice[0] = phase;
            params.choice[1] = kind;
            // The next place rests on checked places when it is a made one;
            // one between needs a check of its own series.
            const bool nextMade = isMadePlace(count, phase);
            const int budget = std::min(kMaxListed, between.count - (nextMade ? 0 : 1));
            if (const std::optional<Fit> part = fitting.fitPart(between.view(), budget)) {
                const std::array<Level, 1> parts{part->levels[0]};
                fitting.offerNested(params, part->params + 1, parts);
            } else if (between.count <= kMaxListed && betweenCount(count + fitting.extra(), phase) == between.count &&
                       allKnown(fitting, 1 - phase) && !madeOfDigits(fitting, phase) &&
                       fitting.canOffer(between.count + 1)) {
                params.choice[2] = between.count;
                bool written = true;
                for (int k = 0; k < between.count; ++k) {
                    written = written && makeWhole(between.values[static_cast<std::size_t>(k)],
                                                   params.number[static_cast<std::size_t>(k) + 1]);
                }
                if (written) {
                    fitting.offer(params, between.count + 1);
                }
            }
        }
    }
}

bool generateEveryOther(const Level* levels, int count, Int* out)
{
    const Params& params = levels[0].params;
    const int phase = params.choice[0];
    std::array<Int, kMaxLength> between{};
    if (!generateBetween(levels, betweenCount(count, phase), between.data())) {
        return false;
    }
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        if (i == phase) {
            out[i] = params.number[0].num();
        } else if (isMadePlace(i, phase)) {
            if (!madeOf(params.choice[1], out[i - 2], out[i - 1], out[i])) {
                return false;
            }
        } else {
            out[i] = between[next++];
        }
    }
    return true;
}

void explainEveryOther(const Level* levels, int count, Explanation& out)
{
    const Params& params = levels[0].params;
    const int phase = params.choice[0];
    const int listed = params.choice[2];
    const int betweenTotal = betweenCount(count, phase);
    if (listed > 0) {
        Explanation values;
        std::array<Int, kMaxLength> between{};
        const int shown = std::min(betweenTotal, listed);
        if (generateBetween(levels, shown, between.data())) {
            values.sequence.assign(between.begin(), between.begin() + shown);
        }
        out.inner = {values};
    } else {
        out.inner = {explainLevel(&levels[1], betweenTotal)};
    }
    out.fixed.push_back(phase);
    for (int k = 0; k < paramsOfEveryOther(levels) - 1; ++k) {
        out.fixed.push_back(1 - phase + 2 * k);
    }
}

int paramsOfInterleaved(const Level* levels)
{
    const int ways = seriesOf(*levels[0].row);
    return paramsOf(levels[1]) + paramsOf(levels[2]) + (ways == 3 ? paramsOf(levels[3]) : 0);
}

// The special places' value, and their step when they change.
int paramsOfEveryThird(const Level* levels)
{
    return (levels[0].params.number[3] == whole(0) ? 1 : 2) + paramsOf(levels[1]);
}

int paramsOfTwice(const Level* levels)
{
    return paramsOf(levels[1]);
}

// The odd places' series and the operand.
int paramsOfFollows(const Level* levels)
{
    return paramsOf(levels[1]) + 1;
}

} // namespace szamsor::patterns
