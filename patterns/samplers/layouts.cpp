// SPDX-License-Identifier: MIT
// Random parameters of the layouts, for the property tests.
#include "patterns/samplers/samplers.hpp"

#include "patterns/families/params.hpp"

#include <array>

namespace szamsor::patterns {

Sample sampleInterleaved(const Row& row, Draw& draw)
{
    Sample sample;
    sample.levels[0] = {&row, Params{}};
    for (int t = 1; t <= (row.variant == 3 ? 3 : 2); ++t) {
        sample.levels[static_cast<std::size_t>(t)] = simplePart(draw, sample.params);
    }
    return sample;
}

Sample sampleEveryThird(const Row& row, Draw& draw)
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

Sample sampleTwice(const Row& row, Draw& draw)
{
    Sample sample;
    sample.levels[0] = levelWith(row, TwiceParams{static_cast<int>(draw.pick(0, 1))});
    sample.levels[1] = simplePart(draw, sample.params);
    return sample;
}

Sample sampleNTimes(const Row& row, Draw& draw)
{
    NTimesParams typed;
    typed.first = draw.pick(-20, 20);
    typed.step = draw.nonzero(-5, 5);
    typed.firstBlock = static_cast<int>(draw.pick(1, 2));
    return single(levelWith(row, typed), 2);
}

Sample sampleFollows(const Row& row, Draw& draw)
{
    Sample sample;
    sample.levels[0] = {&row, Params{}};
    const bool multiplies = draw.coin();
    sample.levels[0].params.choice[0] = multiplies ? 1 : 0;
    sample.levels[0].params.number[0] = whole(multiplies ? draw.pick(2, 4) : draw.nonzero(-9, 9));
    sample.levels[1] = simplePart(draw, sample.params);
    sample.params += 1;
    sample.multipliesZero = multiplies;
    return sample;
}

Sample sampleEveryOther(const Row& row, Draw& draw)
{
    Sample sample;
    sample.levels[0] = {&row, Params{}};
    Params& params = sample.levels[0].params;
    params.choice[0] = draw.coin() ? 1 : 0;
    params.choice[1] = static_cast<int>(draw.pick(0, static_cast<Int>(kTwoTerms.size()) - 1));
    params.number[0] = whole(draw.pick(-30, 30));
    sample.levels[1] = simplePart(draw, sample.params);
    sample.params += 1;
    return sample;
}

} // namespace szamsor::patterns
