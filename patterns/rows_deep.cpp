// SPDX-License-Identifier: MIT
// Families of the harder exam puzzles: signs that alternate over a series of
// their own, one series of places following from the other, factors that
// change by a fraction each step, one operation fixed while the other grows,
// four operations in turn whose operands form a pattern, and every other
// place made of the two before it.
#include "patterns/internal.hpp"

#include <algorithm>
#include <array>

namespace szamsor::patterns {
namespace {

// Up to kMaxLength values.
struct Values {
    std::array<Int, kMaxLength> values{};
    int count = 0;
    void push(Int value) { values[static_cast<std::size_t>(count++)] = value; }
    [[nodiscard]] std::span<const Int> view() const { return {values.data(), static_cast<std::size_t>(count)}; }
};

// A part that the layout would read as a simpler pattern of its own: a
// constant, a repeated block or a geometric series keep their readings.
bool isPlainPart(const Fit& part)
{
    const Family family = part.pattern().family;
    return idOf(part) == "constant" || family == Family::Repeat || family == Family::Geometric;
}

bool negated(Int value, Int& out)
{
    return sub(0, value, out);
}

} // namespace

// ---- Alternating signs ----------------------------------------------------------------
// The elements are by turns positive and negative, and their sizes, rising
// or falling throughout, follow a pattern of their own (levels[1]): 9, -13, 17, -21; on the steps of a
// series, +1, -4, +9, -16. Choice 0: the first element is negative.

void fitSigns(Fitting& fitting)
{
    // The sizes rise or fall throughout: a series of sizes that turns back
    // would make the signs a second pattern laid over a first.
    Values sizes;
    const bool firstNegative = fitting.at(0) < 0;
    for (int i = 0; i < fitting.count(); ++i) {
        const Int value = fitting.at(i);
        const bool negative = (i % 2 == 0) == firstNegative;
        Int size = value;
        if (value == 0 || (value < 0) != negative || (negative && !negated(value, size))) {
            return;
        }
        if (i >= 2 && (size > sizes.values[static_cast<std::size_t>(i - 1)]) != (sizes.values[1] > sizes.values[0])) {
            return;
        }
        if (i >= 1 && size == sizes.values[static_cast<std::size_t>(i - 1)]) {
            return;
        }
        sizes.push(size);
    }
    const std::optional<Fit> part = fitting.fitPart(sizes.view(), fitting.count() - kMinChecks);
    if (!part || isPlainPart(*part)) {
        return;
    }
    Params params;
    params.choice[0] = firstNegative ? 1 : 0;
    const std::array<Level, 1> parts{part->levels[0]};
    fitting.offerNested(params, part->params, parts);
}

bool generateSigns(const Level* levels, int count, Int* out)
{
    if (count > 0 && !levels[1].pattern->generate(&levels[1], count, out)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const bool negative = (i % 2 == 0) == (levels[0].params.choice[0] != 0);
        if (negative && !negated(out[i], out[i])) {
            return false;
        }
    }
    return true;
}

void explainSigns(const Level* levels, int count, Explanation& out)
{
    out.parameters = {{"first negative", whole(levels[0].params.choice[0])}};
    out.inner = {explainLevel(&levels[1], count)};
}

Sample sampleSigns(const Pattern& row, Draw& draw)
{
    Sample sample;
    sample.levels[0] = {&row, Params{}};
    sample.levels[0].params.choice[0] = static_cast<int>(draw.pick(0, 1));
    if (draw.coin()) {
        sample.levels[1] = levelOf("arithmetic");
        sample.levels[1].params.number[0] = whole(draw.pick(1, 30));
        sample.levels[1].params.number[1] = whole(draw.pick(1, 9));
    } else {
        sample.levels[1] = knownPure(draw, draw.coin() ? "squares" : "primes", 9);
    }
    sample.params = 2;
    return sample;
}

// ---- Alternating signs over equal steps of size ------------------------------------------
// A single series, the part of a layout too: by turns positive and negative,
// the sizes changing by a constant, 9, -13, 17, -21. Numbers 0 and 1: the
// first element (its sign starts the turns) and the step of the sizes.

namespace {

bool alternatingAt(Int first, Int step, int i, Int& out)
{
    Int size = first;
    if (first < 0 && !negated(first, size)) {
        return false;
    }
    Int offset = 0;
    if (!mul(step, i, offset) || !add(size, offset, size) || size <= 0) {
        return false;
    }
    const bool negative = (i % 2 == 0) == (first < 0);
    return negative ? negated(size, out) : (out = size, true);
}

} // namespace

void fitAlternating(Fitting& fitting)
{
    const Int first = fitting.at(0);
    const Int second = fitting.at(1);
    Int firstSize = first;
    Int secondSize = second;
    Int step = 0;
    if (fitting.count() < 3 || first == 0 || second == 0 || (first < 0) == (second < 0) ||
        (first < 0 && !negated(first, firstSize)) || (second < 0 && !negated(second, secondSize)) ||
        !sub(secondSize, firstSize, step) || step == 0) {
        return;
    }
    Params params;
    params.number[0] = whole(first);
    params.number[1] = whole(step);
    fitting.offer(params, 2);
}

bool generateAlternating(const Level* levels, int count, Int* out)
{
    const Int first = levels[0].params.number[0].num();
    const Int step = levels[0].params.number[1].num();
    for (int i = 0; i < count; ++i) {
        if (!alternatingAt(first, step, i, out[i])) {
            return false;
        }
    }
    return true;
}

void explainAlternating(const Level* levels, int count, Explanation& out)
{
    const Int first = levels[0].params.number[0].num();
    const Int step = levels[0].params.number[1].num();
    out.parameters = {{"first", whole(first)}, {"step", whole(step)}};
    // The sizes, an arithmetic series of their own.
    Int size = first;
    if (first > 0 || negated(first, size)) {
        const Level sizes = arithmeticLevel(size, step);
        out.inner = {explainLevel(&sizes, count)};
    }
}

Sample sampleAlternating(const Pattern& row, Draw& draw)
{
    Level level{&row, Params{}};
    const Int size = draw.pick(1, 30);
    level.params.number[0] = whole(draw.coin() ? size : -size);
    level.params.number[1] = whole(draw.pick(1, 9));
    return single(level, 2);
}

// ---- Factors that change by a fraction ---------------------------------------------------
// Each element is the one before times a factor, and the factors (choice 0:
// 0) or the divisors (choice 0: 1) form an arithmetic series whose step or
// start is a fraction: ÷3, ÷2.5, ÷2, ÷1.5; ×1/2, ×1, ×3/2, ×2. Numbers: the
// first factor or divisor, its step, the first element.

namespace {

constexpr Int kLargestStepDenominator = 6;

// The factor of step i: r0 + i·δ, or 1 / (d0 + i·δ).
bool fractionFactorAt(const Params& params, int i, Fraction& out)
{
    Fraction growth;
    Fraction term;
    if (!multiply(params.number[1], whole(i), growth) || !plus(params.number[0], growth, term)) {
        return false;
    }
    if (params.choice[0] == 0) {
        out = term;
        return true;
    }
    return makeFraction(term.den(), term.num(), out);
}

} // namespace

// Whether the factors (or the divisors) of the first four elements may
// change evenly: e3/e2 - e2/e1 = e2/e1 - e1/e0, cross-multiplied in 128
// bits. Elements beyond 2^40 are not tested here (the fit itself decides).
bool mayChangeEvenly(const Fitting& fitting, bool divides)
{
    constexpr Int kSmall = Int{1} << 40;
    if (fitting.count() < 4) {
        return true;
    }
    std::array<Wide, 4> e{};
    for (std::size_t i = 0; i < e.size(); ++i) {
        const Int value = fitting.at(static_cast<int>(i));
        if (value == 0) {
            return false;
        }
        if (value > kSmall || value < -kSmall) {
            return true;
        }
        e[i] = value;
    }
    if (divides) {
        return e[2] * e[2] * e[1] + e[0] * e[2] * e[3] == 2 * e[1] * e[1] * e[3];
    }
    return e[3] * e[1] * e[0] + e[1] * e[1] * e[2] == 2 * e[2] * e[2] * e[0];
}

void fitGrowingFraction(Fitting& fitting)
{
    const Int e0 = fitting.at(0);
    const Int e1 = fitting.at(1);
    const Int e2 = fitting.at(2);
    for (const int divides : {0, 1}) {
        if (!mayChangeEvenly(fitting, divides != 0)) {
            continue;
        }
        Fraction first;
        Fraction second;
        Fraction step;
        if (!(divides != 0 ? makeFraction(e0, e1, first) && makeFraction(e1, e2, second)
                           : makeFraction(e1, e0, first) && makeFraction(e2, e1, second)) ||
            !plus(second, first.negated(), step) || step.num() == 0 || step.den() > kLargestStepDenominator ||
            (step.isInteger() && first.isInteger())) {
            continue;
        }
        Params params;
        params.number[0] = first;
        params.number[1] = step;
        params.number[2] = whole(e0);
        params.choice[0] = divides;
        fitting.offer(params, 3);
    }
}

bool generateGrowingFraction(const Level* levels, int count, Int* out)
{
    const Params& params = levels[0].params;
    out[0] = params.number[2].num();
    for (int i = 1; i < count; ++i) {
        Fraction factor;
        if (!fractionFactorAt(params, i - 1, factor) || factor.num() == 0 ||
            !affine(factor, out[i - 1], whole(0), out[i])) {
            return false;
        }
    }
    return true;
}

void explainGrowingFraction(const Level* levels, int count, Explanation& out)
{
    const Params& params = levels[0].params;
    out.parameters = {{params.choice[0] != 0 ? "divisor" : "factor", params.number[0]},
                      {"change", params.number[1]},
                      {"first", params.number[2]}};
    for (int i = 0; i + 1 < count; ++i) {
        Fraction factor;
        if (!fractionFactorAt(params, i, factor)) {
            break;
        }
        out.operations.push_back({factor, whole(0)});
    }
}

Sample sampleGrowingFraction(const Pattern& row, Draw& draw)
{
    Level grow{&row, Params{}};
    // 2^6 · 3^4 · 5^2 · 7: divisible by the halves and the small odd factors on the way.
    constexpr Int kRich = 907200;
    grow.params.number[2] = whole(kRich * draw.pick(1, 2));
    const bool divides = draw.coin();
    grow.params.choice[0] = divides ? 1 : 0;
    Fraction half;
    (void)makeFraction(1, 2, half);
    if (divides) {
        // ÷3, ÷5/2, ÷2, ...: from 3 to 4 down by halves.
        (void)makeFraction(draw.pick(6, 8), 2, grow.params.number[0]);
        grow.params.number[1] = half.negated();
    } else {
        (void)makeFraction(draw.coin() ? 1 : 3, 2, grow.params.number[0]);
        grow.params.number[1] = half;
    }
    return single(grow, 3);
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
    if (!part || (idOf(*part) != "arithmetic" && idOf(*part) != "geometric")) {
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
    if (leaderCount > 0 && !levels[1].pattern->generate(&levels[1], leaderCount, leaders.data())) {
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
    const Params& params = levels[0].params;
    out.parameters = {{params.choice[0] != 0 ? "factor" : "addend", params.number[0]}};
    out.inner = {explainLevel(&levels[1], (count + 1) / 2)};
    // The part's parameters fix its first values; the operand, the second place.
    for (int i = 0; i < paramsOf(levels[1]); ++i) {
        out.fixed.push_back(2 * i);
    }
    out.fixed.push_back(1);
}

Sample sampleFollows(const Pattern& row, Draw& draw)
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

// ---- One operation fixed, the other growing ----------------------------------------------
// Two operations take turns: one always the same (×2), the other of the
// other kind, adding or multiplying by a number that changes evenly (-1, -2,
// -3). Numbers: the
// fixed operand, the growing operand's start and change, the first element;
// choices: whether the growing one comes first, whether the fixed one
// multiplies, whether the growing one multiplies.

namespace {

struct Turn {
    bool multiply = false;
    Fraction operand{};
};

bool applyTurn(const Turn& turn, Int x, Int& out)
{
    if (turn.multiply) {
        return affine(turn.operand, x, whole(0), out);
    }
    return add(x, turn.operand.num(), out);
}

std::optional<Turn> fixedGrowingTurn(const Params& params, int step)
{
    const bool growingTurn = (step % 2 == 0) == (params.choice[0] != 0);
    if (!growingTurn) {
        return Turn{params.choice[1] != 0, params.number[0]};
    }
    Int growth = 0;
    Int operand = 0;
    if (!mul(params.number[2].num(), step / 2, growth) || !add(params.number[1].num(), growth, operand) ||
        operand == kMostNegative || (params.choice[2] != 0 && operand == 0)) {
        return std::nullopt;
    }
    return Turn{params.choice[2] != 0, whole(operand)};
}

// The readings of a step x to y: multiplying by an integer (or dividing by
// one, for the fixed operation), and adding.
int turnsBetween(Int x, Int y, bool divisions, std::array<Turn, 2>& out)
{
    int count = 0;
    Fraction ratio;
    if (x != 0 && y != 0 && makeFraction(y, x, ratio) &&
        ((ratio.isInteger() && ratio.num() != 1) || (divisions && ratio.num() == 1 && ratio.den() >= 2))) {
        out[static_cast<std::size_t>(count++)] = {true, ratio};
    }
    Int difference = 0;
    if (sub(y, x, difference)) {
        out[static_cast<std::size_t>(count++)] = {false, whole(difference)};
    }
    return count;
}

} // namespace

void fitFixedGrowing(Fitting& fitting)
{
    if (fitting.count() < 5) {
        return;
    }
    for (const int growingFirst : {0, 1}) {
        // The fixed operation's first step, and the growing one's first two.
        const int fixedAt = growingFirst != 0 ? 1 : 0;
        const int growAt = growingFirst != 0 ? 0 : 1;
        // The fixed operation twice: the same step or the same factor.
        const Wide a0 = fitting.at(fixedAt);
        const Wide a1 = fitting.at(fixedAt + 1);
        const Wide b0 = fitting.at(fixedAt + 2);
        const Wide b1 = fitting.at(fixedAt + 3);
        if (a1 - a0 != b1 - b0 && a1 * b0 != b1 * a0) {
            continue;
        }
        // Growing steps among the given ones and the next.
        const int growingSteps = growingFirst != 0 ? (fitting.count() + 1) / 2 : fitting.count() / 2;
        std::array<Turn, 2> fixedReadings{};
        const int fixedCount = turnsBetween(fitting.at(fixedAt), fitting.at(fixedAt + 1), true, fixedReadings);
        std::array<Turn, 2> firstGrow{};
        std::array<Turn, 2> secondGrow{};
        const int firstCount = turnsBetween(fitting.at(growAt), fitting.at(growAt + 1), false, firstGrow);
        const int secondCount = turnsBetween(fitting.at(growAt + 2), fitting.at(growAt + 3), false, secondGrow);
        for (int f = 0; f < fixedCount; ++f) {
            for (int g = 0; g < firstCount; ++g) {
                for (int h = 0; h < secondCount; ++h) {
                    const Turn& fixed = fixedReadings[static_cast<std::size_t>(f)];
                    const Turn& start = firstGrow[static_cast<std::size_t>(g)];
                    const Turn& then = secondGrow[static_cast<std::size_t>(h)];
                    Int change = 0;
                    Int last = 0;
                    // The growing one the same kind each time, with a real change no larger
                    // than its start that keeps its sign through the next step (-1, -2, -3,
                    // not -1, -23 or -24, -6, +12); the fixed one of the other kind: two
                    // additions in turn are steps that interleave.
                    if (start.multiply != then.multiply || !sub(then.operand.num(), start.operand.num(), change) ||
                        change == 0 || exact::magnitude(change) > exact::magnitude(start.operand.num()) ||
                        fixed.multiply == start.multiply || !mul(change, growingSteps - 1, last) ||
                        !add(start.operand.num(), last, last) || (last > 0) != (start.operand.num() > 0) || last == 0) {
                        continue;
                    }
                    Params params;
                    params.number[0] = fixed.operand;
                    params.number[1] = start.operand;
                    params.number[2] = whole(change);
                    params.number[3] = whole(fitting.at(0));
                    params.choice[0] = growingFirst;
                    params.choice[1] = fixed.multiply ? 1 : 0;
                    params.choice[2] = start.multiply ? 1 : 0;
                    fitting.offer(params, 4);
                }
            }
        }
    }
}

bool generateFixedGrowing(const Level* levels, int count, Int* out)
{
    const Params& params = levels[0].params;
    out[0] = params.number[3].num();
    for (int i = 1; i < count; ++i) {
        const std::optional<Turn> turn = fixedGrowingTurn(params, i - 1);
        if (!turn || !applyTurn(*turn, out[i - 1], out[i])) {
            return false;
        }
    }
    return true;
}

void explainFixedGrowing(const Level* levels, int count, Explanation& out)
{
    const Params& params = levels[0].params;
    out.parameters = {{params.choice[1] != 0 ? "fixed factor" : "fixed addend", params.number[0]},
                      {params.choice[2] != 0 ? "growing factor" : "growing addend", params.number[1]},
                      {"change", params.number[2]},
                      {"first", params.number[3]},
                      {"growing first", whole(params.choice[0])}};
    for (int step = 0; step + 1 < count; ++step) {
        const std::optional<Turn> turn = fixedGrowingTurn(params, step);
        if (!turn) {
            break;
        }
        out.operations.push_back(turn->multiply ? StepOperation{turn->operand, whole(0)}
                                                : StepOperation{whole(1), turn->operand});
    }
}

Sample sampleFixedGrowing(const Pattern& row, Draw& draw)
{
    Level alt{&row, Params{}};
    const bool fixedMultiplies = draw.coin();
    alt.params.choice[0] = static_cast<int>(draw.pick(0, 1));
    alt.params.choice[1] = fixedMultiplies ? 1 : 0;
    alt.params.choice[2] = fixedMultiplies ? 0 : 1;
    // A growing addend keeps its sign: its size grows, by no more than it starts with.
    const Int sign = draw.coin() ? 1 : -1;
    const Int start = draw.pick(1, 5);
    alt.params.number[0] = whole(fixedMultiplies ? draw.pick(2, 3) : draw.nonzero(-9, 9));
    alt.params.number[1] = whole(fixedMultiplies ? sign * start : draw.pick(2, 3));
    alt.params.number[2] = whole(fixedMultiplies ? sign * draw.pick(1, start) : 1);
    alt.params.number[3] = whole(draw.pick(2, 9));
    Sample sample = single(alt, 4);
    sample.multipliesZero = true;
    return sample;
}

// ---- Four operations in turn over two operands -------------------------------------------
// Four operations (each +, -, × or ÷) take turns, the first and third with
// one operand, the second and fourth with another, and the operations form a
// pattern of their own: +2, +3, ÷2, ÷3; ×3, +3, ÷3, -3. Numbers: the two operands (positive) and the first element;
// choices: each operation's kind.

namespace {

enum Kind { Plus, Minus, Times, Divide };
constexpr std::array kKinds{Plus, Minus, Times, Divide};

bool applyKind(int kind, Int operand, Int x, Int& out)
{
    switch (kind) {
    case Plus:
        return add(x, operand, out);
    case Minus:
        return sub(x, operand, out);
    case Times:
        return mul(x, operand, out);
    default:
        return operand != 0 && divideExactly(x, operand, out);
    }
}

StepOperation operationOf(int kind, Int operand)
{
    Fraction reciprocal;
    switch (kind) {
    case Plus:
        return {whole(1), whole(operand)};
    case Minus:
        return {whole(1), whole(-operand)};
    case Times:
        return {whole(operand), whole(0)};
    default:
        return {makeFraction(1, operand, reciprocal) ? reciprocal : whole(1), whole(0)};
    }
}

int inverseOf(int kind)
{
    static constexpr std::array<int, 4> kInverse{Minus, Plus, Divide, Times};
    return kInverse[static_cast<std::size_t>(kind)];
}

// The operations themselves form a pattern: the last two take back the first
// two (×3, +3, ÷3, -3), or the first two are of one kind and the last two of
// another (+2, +3, ÷2, ÷3).
bool formsPattern(const std::array<int, 4>& kinds)
{
    const bool undoes = kinds[2] == inverseOf(kinds[0]) && kinds[3] == inverseOf(kinds[1]);
    const bool pairs = kinds[0] == kinds[1] && kinds[2] == kinds[3] && kinds[2] != kinds[0];
    return undoes || pairs;
}

// The readings of a step x to y with a positive operand: its kind and operand.
int readingsBetween(Int x, Int y, std::array<std::pair<int, Int>, 2>& out)
{
    int count = 0;
    Int difference = 0;
    Int factor = 0;
    if (x != 0 && y != 0 && divideExactly(y, x, factor) && factor >= 2) {
        out[static_cast<std::size_t>(count++)] = {Times, factor};
    } else if (x != 0 && y != 0 && divideExactly(x, y, factor) && factor >= 2) {
        out[static_cast<std::size_t>(count++)] = {Divide, factor};
    }
    if (sub(y, x, difference) && difference != 0 && difference != kMostNegative) {
        out[static_cast<std::size_t>(count++)] =
            difference > 0 ? std::pair{int{Plus}, difference} : std::pair{int{Minus}, -difference};
    }
    return count;
}

} // namespace

void fitCycle4(Fitting& fitting)
{
    if (fitting.count() < 5) {
        return;
    }
    std::array<std::pair<int, Int>, 2> first{};
    std::array<std::pair<int, Int>, 2> second{};
    const int firstCount = readingsBetween(fitting.at(0), fitting.at(1), first);
    const int secondCount = readingsBetween(fitting.at(1), fitting.at(2), second);
    for (int f = 0; f < firstCount; ++f) {
        for (int s = 0; s < secondCount; ++s) {
            const auto [kind0, a] = first[static_cast<std::size_t>(f)];
            const auto [kind1, b] = second[static_cast<std::size_t>(s)];
            for (const int kind2 : kKinds) {
                Int third = 0;
                if (!applyKind(kind2, a, fitting.at(2), third) || third != fitting.at(3)) {
                    continue;
                }
                for (const int kind3 : kKinds) {
                    if (!formsPattern({kind0, kind1, kind2, kind3})) {
                        continue;
                    }
                    Params params;
                    params.number[0] = whole(a);
                    params.number[1] = whole(b);
                    params.number[2] = whole(fitting.at(0));
                    params.choice = {kind0, kind1, kind2, kind3};
                    fitting.offer(params, 3);
                }
            }
        }
    }
}

bool generateCycle4(const Level* levels, int count, Int* out)
{
    const Params& params = levels[0].params;
    out[0] = params.number[2].num();
    for (int i = 1; i < count; ++i) {
        const int slot = (i - 1) % 4;
        const Int operand = params.number[static_cast<std::size_t>(slot % 2)].num();
        if (!applyKind(params.choice[static_cast<std::size_t>(slot)], operand, out[i - 1], out[i])) {
            return false;
        }
    }
    return true;
}

void explainCycle4(const Level* levels, int /*count*/, Explanation& out)
{
    const Params& params = levels[0].params;
    out.parameters = {
        {"first operand", params.number[0]}, {"second operand", params.number[1]}, {"first", params.number[2]}};
    for (std::size_t slot = 0; slot < 4; ++slot) {
        out.operations.push_back(operationOf(params.choice[slot], params.number[slot % 2].num()));
    }
}

Sample sampleCycle4(const Pattern& row, Draw& draw)
{
    Level ops{&row, Params{}};
    // Adding the operands, then taking them back by dividing or subtracting.
    const Int a = draw.pick(2, 3);
    const Int b = draw.pick(2, 5);
    ops.params.number[0] = whole(a);
    ops.params.number[1] = whole(b);
    // Kinds that always give integers: ×a, ×b, +a, +b or +a, +b, ×a, ×b.
    ops.params.choice = {Times, Times, Plus, Plus};
    if (draw.coin()) {
        ops.params.choice = {Plus, Plus, Times, Times};
    }
    ops.params.number[2] = whole(a * b * draw.pick(1, 9));
    Sample sample = single(ops, 3);
    sample.multipliesZero = true;
    return sample;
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

constexpr std::array kTwoTerms{TwoTerms::Sum, TwoTerms::EarlierMinusLater, TwoTerms::LaterMinusEarlier};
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
        return count == 0 || levels[1].pattern->generate(&levels[1], count, out);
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

int everyOtherParams(const Level* levels)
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
    out.parameters = {{"other", params.number[0]}, {"made of", whole(params.choice[1])}, {"place", whole(phase)}};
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
    for (int k = 0; k < everyOtherParams(levels) - 1; ++k) {
        out.fixed.push_back(1 - phase + 2 * k);
    }
}

Sample sampleEveryOther(const Pattern& row, Draw& draw)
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
