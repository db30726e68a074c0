// SPDX-License-Identifier: MIT
// Families built of other series: two series interleaved, every third place
// apart, each value written several times, and the steps or quotients of
// neighbours following a pattern of their own.
#include "patterns/internal.hpp"

#include <algorithm>
#include <array>

namespace szamsor::patterns {
namespace {

// Up to kMaxLength values taken from the given elements at chosen places.
struct Picked {
    std::array<Int, kMaxLength> values{};
    int count = 0;
    void push(Int value) { values[static_cast<std::size_t>(count++)] = value; }
    [[nodiscard]] std::span<const Int> view() const { return {values.data(), static_cast<std::size_t>(count)}; }
};

} // namespace

// The first `count` elements of a part (a single-level pattern).
bool generatePart(const Level& part, int count, Int* out)
{
    return count <= 0 || part.pattern->generate(&part, count, out);
}

// ---- Two series interleaved ------------------------------------------------------
// The odd places hold one sequence and the even places another, each a
// pattern of its own that leaves a check of its own: levels[1] and levels[2].

void fitInterleaved(Fitting& fitting)
{
    Picked odd;
    Picked even;
    for (int i = 0; i < fitting.count(); ++i) {
        (i % 2 == 0 ? odd : even).push(fitting.at(i));
    }
    const std::optional<Fit> oddFit = fitting.fitPart(odd.view(), odd.count - 1);
    const std::optional<Fit> evenFit = oddFit ? fitting.fitPart(even.view(), even.count - 1) : std::nullopt;
    if (!oddFit || !evenFit) {
        return;
    }
    // Two constants are a repeating block.
    if (idOf(*oddFit) == "constant" && idOf(*evenFit) == "constant") {
        return;
    }
    const std::array<Level, 2> parts{oddFit->levels[0], evenFit->levels[0]};
    fitting.offerNested(Params{}, oddFit->params + evenFit->params, parts);
}

bool generateInterleaved(const Level* levels, int count, Int* out)
{
    std::array<Int, kMaxLength> odd{};
    std::array<Int, kMaxLength> even{};
    if (!generatePart(levels[1], (count + 1) / 2, odd.data()) || !generatePart(levels[2], count / 2, even.data())) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        out[i] = (i % 2 == 0 ? odd : even)[static_cast<std::size_t>(i / 2)];
    }
    return true;
}

void explainInterleaved(const Level* levels, int count, Explanation& out)
{
    const int odd = (count + 1) / 2;
    out.inner = {explainLevel(&levels[1], odd), explainLevel(&levels[2], count / 2)};
    // Each part's parameters fix its first values.
    for (int i = 0; i < paramsOf(levels[1]); ++i) {
        out.fixed.push_back(2 * i);
    }
    for (int i = 0; i < paramsOf(levels[2]); ++i) {
        out.fixed.push_back(2 * i + 1);
    }
}

Sample sampleInterleaved(const Pattern& row, Draw& draw)
{
    Sample sample;
    sample.levels[0] = {&row, Params{}};
    sample.levels[1] = simplePart(draw, sample.params);
    sample.levels[2] = simplePart(draw, sample.params);
    return sample;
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

} // namespace

void fitEveryThird(Fitting& fitting)
{
    for (int phase = 0; phase < 3; ++phase) {
        Picked main;
        Picked special;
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
        if (!mainFit || idOf(*mainFit) == "constant") {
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
    out.parameters = {{"special value", whole(typed.specialFirst)},
                      {"special step", whole(typed.specialStep)},
                      {"place", whole(phase)}};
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

Sample sampleEveryThird(const Pattern& row, Draw& draw)
{
    EveryThirdParams typed;
    typed.phase = static_cast<int>(draw.pick(0, 2));
    // A constant far from the other series (step 0).
    typed.specialFirst = draw.pick(500, 900);
    Sample sample;
    sample.levels[0] = levelWith(row, typed);
    const Int first = draw.pick(-50, 50);
    sample.levels[1] = arithmeticLevel(first, draw.nonzero(-9, 9));
    sample.params = 3;
    return sample;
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

struct TwiceParams {
    int alone = 0; // choice 0: 1 when the first value is written once

    static TwiceParams read(const Params& params) { return {params.choice[0]}; }
    bool write(Params& params) const
    {
        params.choice[0] = alone;
        return true;
    }
};

} // namespace

void fitTwice(Fitting& fitting)
{
    for (const int alone : {0, 1}) {
        if (fitting.at(alone) != fitting.at(alone + 1)) {
            continue;
        }
        Picked values;
        for (int i = 0; i < fitting.count(); ++i) {
            if (twiceIndex(i, alone) == values.count) {
                values.push(fitting.at(i));
            }
        }
        if (values.count < 3) {
            continue;
        }
        const std::optional<Fit> series = fitting.fitPart(values.view(), values.count - 1);
        if (!series || idOf(*series) == "constant") {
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
    out.parameters = {{"first alone", whole(alone)}};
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

Sample sampleTwice(const Pattern& row, Draw& draw)
{
    Sample sample;
    sample.levels[0] = levelWith(row, TwiceParams{static_cast<int>(draw.pick(0, 1))});
    sample.levels[1] = simplePart(draw, sample.params);
    return sample;
}

// ---- Each value written once, twice, three times, ... -------------------------------
// The values form an arithmetic series; the first is written `length`
// times, each further one once more than the one before. Numbers: the first
// value and the step; choice 0: the length of the first block.

namespace {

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
    out.parameters = {
        {"first", whole(typed.first)}, {"step", whole(typed.step)}, {"first block", whole(typed.firstBlock)}};
    // The first value, and the first of the second block.
    out.fixed = {0, typed.firstBlock};
}

Sample sampleNTimes(const Pattern& row, Draw& draw)
{
    NTimesParams typed;
    typed.first = draw.pick(-20, 20);
    typed.step = draw.nonzero(-5, 5);
    typed.firstBlock = static_cast<int>(draw.pick(1, 2));
    return single(levelWith(row, typed), 2);
}

// ---- The steps follow a pattern ------------------------------------------------------
// The pattern of the steps is the next level.

namespace {

struct StepsParams {
    Int first = 0; // slot 0: the first element

    static StepsParams read(const Params& params) { return {intAt(params, 0)}; }
    bool write(Params& params) const { return putInt(params, 0, first); }
};

} // namespace

void fitSteps(Fitting& fitting)
{
    std::array<Int, kMaxLength> steps{};
    for (int i = 0; i + 1 < fitting.count(); ++i) {
        if (!sub(fitting.at(i + 1), fitting.at(i), steps[static_cast<std::size_t>(i)])) {
            return;
        }
    }
    const std::optional<Fit> inner =
        fitting.fitInner(std::span(steps.data(), static_cast<std::size_t>(fitting.count() - 1)));
    if (!inner) {
        return;
    }
    offerTypedNested(fitting, StepsParams{fitting.at(0)}, inner->params + 1, inner->levels);
}

bool generateSteps(const Level* levels, int count, Int* out)
{
    std::array<Int, kMaxLength> steps{};
    if (count > 1 && !levels[1].pattern->generate(levels + 1, count - 1, steps.data())) {
        return false;
    }
    out[0] = StepsParams::read(levels[0].params).first;
    for (int i = 1; i < count; ++i) {
        if (!add(out[i - 1], steps[static_cast<std::size_t>(i - 1)], out[i])) {
            return false;
        }
    }
    return true;
}

void explainSteps(const Level* levels, int count, Explanation& out)
{
    out.parameters = {{"first", whole(StepsParams::read(levels[0].params).first)}};
    out.inner = {explainLevel(levels + 1, count - 1)};
}

Sample sampleSteps(const Pattern& row, Draw& draw)
{
    Sample sample;
    sample.levels[0] = levelWith(row, StepsParams{draw.pick(-50, 50)});
    switch (draw.pick(0, 2)) {
    case 0:
        sample.levels[1] = knownPure(draw, "primes", 20);
        break;
    case 1:
        sample.levels[1] = knownPure(draw, "squares", 9);
        break;
    default: {
        sample.levels[1] = levelOf("twice");
        const Int first = draw.pick(1, 5);
        sample.levels[2] = arithmeticLevel(first, draw.pick(1, 3));
        break;
    }
    }
    sample.params = 3;
    return sample;
}

// ---- The quotients follow a pattern ----------------------------------------------------
// Each element is the one before times an integer factor (or divided by an
// integer divisor); the factors follow a pattern of their own, on the next
// level.

namespace {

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

} // namespace

void fitQuotients(Fitting& fitting)
{
    for (const int divide : {0, 1}) {
        std::array<Int, kMaxLength> factors{};
        bool exact = true;
        for (int i = 0; i + 1 < fitting.count() && exact; ++i) {
            const Int before = fitting.at(i);
            const Int after = fitting.at(i + 1);
            exact = before != 0 && after != 0 &&
                    (divide != 0 ? divideExactly(before, after, factors[static_cast<std::size_t>(i)])
                                 : divideExactly(after, before, factors[static_cast<std::size_t>(i)]));
        }
        if (!exact) {
            continue;
        }
        const std::optional<Fit> inner =
            fitting.fitInner(std::span(factors.data(), static_cast<std::size_t>(fitting.count() - 1)));
        if (!inner) {
            continue;
        }
        offerTypedNested(fitting, QuotientsParams{fitting.at(0), divide != 0}, inner->params + 1, inner->levels);
    }
}

bool generateQuotients(const Level* levels, int count, Int* out)
{
    std::array<Int, kMaxLength> factors{};
    if (count > 1 && !levels[1].pattern->generate(levels + 1, count - 1, factors.data())) {
        return false;
    }
    const QuotientsParams typed = QuotientsParams::read(levels[0].params);
    out[0] = typed.first;
    for (int i = 1; i < count; ++i) {
        const Int factor = factors[static_cast<std::size_t>(i - 1)];
        if (factor == 0 ||
            !(typed.divides ? divideExactly(out[i - 1], factor, out[i]) : mul(out[i - 1], factor, out[i]))) {
            return false;
        }
    }
    return true;
}

void explainQuotients(const Level* levels, int count, Explanation& out)
{
    const QuotientsParams typed = QuotientsParams::read(levels[0].params);
    out.parameters = {{"first", whole(typed.first)}, {"divides", whole(typed.divides ? 1 : 0)}};
    out.inner = {explainLevel(levels + 1, count - 1)};
}

Sample sampleQuotients(const Pattern& row, Draw& draw)
{
    Sample sample;
    sample.levels[0] = levelWith(row, QuotientsParams{draw.nonzero(-3, 3), false});
    sample.levels[1] = knownPure(draw, "primes", 2);
    sample.params = 3;
    return sample;
}

} // namespace szamsor::patterns
