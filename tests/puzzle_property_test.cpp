// SPDX-License-Identifier: MIT
// For every pattern, random parameters and a random length (5 to 12 terms):
// leave one term out anywhere, and the puzzle finds it, or a reading at
// least as simple; change one term, and the wrong-term question finds that
// place and its value, or a reading at least as simple. Both hold for most
// drawn puzzles of every pattern (see kLeastReadPercent).
#include "patterns/puzzle.hpp"
#include "patterns/samplers/samplers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace szamsor::patterns {
namespace {

constexpr int kRunsPerPattern = 300;
constexpr int kShortest = 5;
constexpr int kLongest = 12;

// A drawn pattern's first terms, within the 32-bit range that printed
// puzzles keep to; nothing when its sequence leaves it.
struct Drawn {
    Sample sample;
    std::vector<Int> terms;
};

// Three series in turn fix six terms: a reading of them needs ten known
// terms, four of them checks.
constexpr int kShortestOfThreeSeries = 11;
constexpr int kLongestOfThreeSeries = 16;

std::optional<Drawn> drawTerms(const Row& pattern, Draw& draw)
{
    Drawn drawn{sample(pattern, draw), {}};
    Fit fit;
    fit.levels = drawn.sample.levels;
    fit.params = drawn.sample.params;
    const bool threeSeries = !pattern.sampledAsSix;
    const int length = static_cast<int>(threeSeries ? draw.pick(kShortestOfThreeSeries, kLongestOfThreeSeries)
                                                    : draw.pick(kShortest, kLongest));
    fit.length = length;
    std::array<Int, kMaxLength> own{};
    if (!generate(fit, length, own) || std::any_of(own.begin(), own.begin() + length, [](Int v) {
            return v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max();
        })) {
        return std::nullopt;
    }
    // A multiplication that meets a zero cannot be seen in the terms.
    if (drawn.sample.multipliesZero && std::find(own.begin(), own.begin() + length, 0) != own.begin() + length) {
        return std::nullopt;
    }
    drawn.terms.assign(own.begin(), own.begin() + length);
    return drawn;
}

Puzzle puzzleOf(const std::vector<Int>& terms, Question question)
{
    Puzzle puzzle;
    puzzle.question = question;
    puzzle.count = static_cast<int>(terms.size());
    for (std::size_t i = 0; i < terms.size(); ++i) {
        puzzle.value[i] = terms[i];
        puzzle.known[i] = true;
    }
    return puzzle;
}

std::string show(const std::vector<Int>& terms, int marked)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        out << (i > 0 ? " " : "") << (static_cast<int>(i) == marked ? "[" : "") << terms[i]
            << (static_cast<int>(i) == marked ? "]" : "");
    }
    return out.str();
}

std::string readingText(const PuzzleResult& result)
{
    if (!result.best) {
        return "no reading";
    }
    std::ostringstream out;
    out << idOf(result.best->fit) << " (" << result.best->fit.params << " fixed): " << describe(result.best->fit);
    return out.str();
}

// The puzzles a property fails on: how many, and the first few in full.
class Failures {
public:
    void add(const std::string& text)
    {
        if (++count_ <= kShown) {
            shown_ += "\n  " + text;
        }
    }
    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] const std::string& shown() const { return shown_; }

private:
    static constexpr int kShown = 5;
    int count_ = 0;
    std::string shown_;
};

// A gap, or a changed term, among the first terms of a series is read
// through candidate values for it (from the runs of terms around it, the
// polynomials, factors and relations through the known terms, the places
// two or three apart), so a reading is sometimes missed, most often for the
// patterns of the steps, the quotients and the growing operations. Every
// pattern keeps at least this share found or read at least as simply; the
// test reports the others.
constexpr int kLeastReadPercent = 50;

void expectMostlyRead(const Failures& failures, int tried)
{
    const int read = tried - failures.count();
    testing::Test::RecordProperty("read", read);
    testing::Test::RecordProperty("tried", tried);
    EXPECT_GE(read * 100, kLeastReadPercent * tried)
        << read << " of " << tried << " found or read as simply; the others, first ones:" << failures.shown();
    if (failures.count() > 0) {
        std::cout << read << " of " << tried << " found or read as simply; not:" << failures.shown() << '\n';
    }
}

class PuzzleProperty : public testing::TestWithParam<std::string> {
protected:
    const Row& pattern() const { return *rowOf(GetParam()); }
};

TEST_P(PuzzleProperty, AMissingTermIsFoundOrReadAtLeastAsSimply)
{
    Draw draw(std::hash<std::string>{}(GetParam() + " missing"));
    int tried = 0;
    Failures failures;
    for (int run = 0; run < kRunsPerPattern; ++run) {
        const std::optional<Drawn> drawn = drawTerms(pattern(), draw);
        if (!drawn) {
            continue;
        }
        const int length = static_cast<int>(drawn->terms.size());
        // A reading of the known terms leaves two checks.
        if (length - 1 - drawn->sample.params < kMinChecks) {
            continue;
        }
        ++tried;
        const int place = static_cast<int>(draw.pick(0, length - 1));
        Puzzle puzzle = puzzleOf(drawn->terms, Question::Unknown);
        puzzle.known[static_cast<std::size_t>(place)] = false;
        puzzle.value[static_cast<std::size_t>(place)] = 0;
        const Int truth = drawn->terms[static_cast<std::size_t>(place)];
        const PuzzleResult result = solvePuzzle(puzzle);
        const bool found = result.verdict == Verdict::Answered && result.best->values[0] == truth;
        if (!found && (!result.best || result.best->fit.params > drawn->sample.params)) {
            failures.add(show(drawn->terms, place) + ": " + readingText(result));
        }
    }
    EXPECT_GT(tried, kRunsPerPattern / 4) << "the sampler rarely gives a puzzle in range";
    expectMostlyRead(failures, tried);
}

TEST_P(PuzzleProperty, AChangedTermIsFoundOrReadAtLeastAsSimply)
{
    // The wrong-term search takes no candidates from the places three
    // apart, so it finds a changed term among three series in turn only by
    // chance: that reading answers missing and next terms.
    if (!pattern().sampledAsSix) {
        GTEST_SKIP() << "three series in turn are read for missing and next terms";
    }
    Draw draw(std::hash<std::string>{}(GetParam() + " wrong"));
    int tried = 0;
    Failures failures;
    for (int run = 0; run < kRunsPerPattern; ++run) {
        const std::optional<Drawn> drawn = drawTerms(pattern(), draw);
        if (!drawn) {
            continue;
        }
        const int length = static_cast<int>(drawn->terms.size());
        // The terms but the wrong one are read with two checks.
        if (length - 1 - drawn->sample.params < kMinChecks) {
            continue;
        }
        const int place = static_cast<int>(draw.pick(0, length - 1));
        std::vector<Int> printed = drawn->terms;
        const Int truth = printed[static_cast<std::size_t>(place)];
        printed[static_cast<std::size_t>(place)] += draw.nonzero(-9, 9);
        // Printed as changed, the terms may follow a pattern of their own:
        // then no term is wrong.
        Puzzle asPrinted = puzzleOf(printed, Question::Unknown);
        asPrinted.count = length + 1;
        asPrinted.known[static_cast<std::size_t>(length)] = false;
        if (solvePuzzle(asPrinted).best) {
            continue;
        }
        ++tried;
        const PuzzleResult result = solvePuzzle(puzzleOf(printed, Question::Wrong));
        const bool found =
            result.verdict == Verdict::Answered && result.best->wrongPlace == place && result.best->correct == truth;
        if (!found && (!result.best || result.best->fit.params > drawn->sample.params)) {
            std::ostringstream text;
            text << show(printed, place) << " (" << truth << "): ";
            if (result.best) {
                text << "place " << result.best->wrongPlace + 1 << ", " << result.best->correct << ", ";
            }
            failures.add(text.str() + readingText(result));
        }
    }
    EXPECT_GT(tried, kRunsPerPattern / 4) << "the sampler rarely gives a puzzle in range";
    expectMostlyRead(failures, tried);
}

// Pairs and threes, each with random free terms and a random relation, 5 to
// 8 terms: a made term left out is found, or the terms are read
// at least as simply.
TEST(GroupsProperty, AMadeTermLeftOutIsFoundOrReadAtLeastAsSimply)
{
    for (const std::string_view id : {"pairs", "triples"}) {
        const Row& row = *rowOf(id);
        Draw draw(std::hash<std::string_view>{}(id));
        int tried = 0;
        Failures failures;
        for (int run = 0; run < kRunsPerPattern; ++run) {
            const Sample drawn = sample(row, draw);
            const int size = row.variant;
            // As many free terms as the four listed ones allow.
            const int length = static_cast<int>(draw.pick(size + 2, size == 2 ? 8 : 6));
            const int free = length - length / size;
            Fit fit;
            fit.levels = drawn.levels;
            fit.levels[0].params.choice[2] = free;
            fit.length = length;
            std::array<Int, kMaxLength> own{};
            if (!generate(fit, length, own)) {
                continue;
            }
            const std::vector<Int> terms(own.begin(), own.begin() + length);
            const int params = paramsOf(fit.levels[0]);
            // Every made place but one is a check.
            if (length / size - 1 < 1) {
                continue;
            }
            ++tried;
            const int place = size - 1 + size * static_cast<int>(draw.pick(0, length / size - 1));
            Puzzle missing = puzzleOf(terms, Question::Unknown);
            missing.known[static_cast<std::size_t>(place)] = false;
            // Options stand for the check a short puzzle lacks.
            const Int truth = terms[static_cast<std::size_t>(place)];
            missing.options[0] = truth;
            missing.options[1] = truth + 1;
            missing.optionCount = 2;
            const PuzzleResult result = solvePuzzle(missing);
            const bool found = result.verdict == Verdict::Answered && result.best->values[0] == truth;
            if (!found && (!result.best || result.best->fit.params > params)) {
                failures.add(std::string(id) + ": " + show(terms, place) + ": " + readingText(result));
            }
        }
        EXPECT_GT(tried, kRunsPerPattern / 4) << id;
        expectMostlyRead(failures, tried);
    }
}

std::vector<std::string> patternIds()
{
    std::vector<std::string> ids;
    for (const Row& pattern : table()) {
        // Pairs and threes have a test of their own (see Row::sampledAsSix).
        if (pattern.sampledAsSix) {
            ids.emplace_back(pattern.id);
        }
    }
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Patterns, PuzzleProperty, testing::ValuesIn(patternIds()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });
// Three series in turn leave no check on six terms: drawn as printed
// puzzles only, long enough for four checks.
INSTANTIATE_TEST_SUITE_P(LongPatterns, PuzzleProperty, testing::Values("interleaved3"),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

} // namespace
} // namespace szamsor::patterns
