// SPDX-License-Identifier: MIT
// The short printed puzzles (tests/data/short.tsv), read as a test-taker
// reads them:
// - which patterns may read a puzzle of five known terms or fewer with a
//   single check (the table's singleCheck column) is measured here: every
//   pattern is let read those puzzles so, and each one's right and wrong
//   answers are printed; a pattern that the column allows must be right at
//   least nine times in ten;
// - the printed options never take an answer away: a puzzle of any of the
//   development sets that has an answer without its options gives the same
//   answer with options that hold it.
#include "patterns/core/record.hpp"
#include "patterns/puzzle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace szamsor::patterns {
namespace {

struct Printed {
    std::string question; // next, missing or wrong
    std::string terms;
    std::string options;
    std::string answer;
    std::string kind; // short.tsv: whether the key follows a rule of the terms, of their digits, or neither
};

// The rows of a set: forms.tsv and short.tsv give the terms in one field,
// the six-term sets in six.
std::vector<Printed> readSet(const std::string& name)
{
    std::ifstream file(std::string(SZAMSOR_DEVSET_DIR) + "/" + name);
    std::vector<Printed> rows;
    std::string line;
    std::getline(file, line);
    const bool six = line.rfind("e1\t", 0) == 0;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        Printed row;
        if (six) {
            row.question = "next";
            for (int i = 0; i < 6; ++i) {
                std::string term;
                std::getline(fields, term, '\t');
                row.terms += (i > 0 ? " " : "") + term;
            }
            std::getline(fields, row.answer, '\t');
        } else {
            std::getline(fields, row.question, '\t');
            std::getline(fields, row.terms, '\t');
            std::getline(fields, row.options, '\t');
            std::getline(fields, row.answer, '\t');
            std::string source;
            std::getline(fields, source, '\t');
            std::getline(fields, row.kind, '\t');
        }
        rows.push_back(row);
    }
    return rows;
}

// The answer's values as printed in a set: "12" or "33 65".
std::string valuesText(const Reading& reading)
{
    std::string text;
    for (int i = 0; i < reading.valueCount; ++i) {
        text += (i > 0 ? " " : "") + std::to_string(reading.values[static_cast<std::size_t>(i)]);
    }
    return text;
}

struct Tally {
    int right = 0;
    int wrong = 0;
};

// At least this many answers before a share is read as the family's own.
constexpr int kLeastMeasured = 4;

TEST(ShortDevelopmentSet, SingleCheckPatternsAreRightNineTimesInTen)
{
    const std::vector<Printed> rows = readSet("short.tsv");
    ASSERT_GE(rows.size(), 300U) << "the set could not be read from " << SZAMSOR_DEVSET_DIR;
    std::map<std::string, Tally> byPattern;
    std::map<std::string, Tally> asShipped;
    for (const Printed& row : rows) {
        Puzzle puzzle;
        puzzle.question = row.question == "wrong" ? Question::Wrong : Question::Unknown;
        // A key that follows no rule measures no pattern.
        if (row.kind == "neither" || puzzle.question == Question::Wrong ||
            readTerms(row.terms, puzzle) != ReadError::None || puzzle.knownCount() > 5) {
            continue;
        }
        SolveSettings everyPattern;
        everyPattern.everyPatternOnOneCheck = true;
        for (const auto& [settings, tally] :
             {std::pair{everyPattern, &byPattern}, std::pair{SolveSettings{}, &asShipped}}) {
            const PuzzleResult result = solvePuzzle(puzzle, settings);
            if (result.verdict != Verdict::Answered) {
                continue;
            }
            Tally& mine = (*tally)[std::string(idOf(result.best->fit))];
            ++(valuesText(*result.best) == row.answer ? mine.right : mine.wrong);
        }
    }
    std::cout << "five known terms or fewer, no options: each pattern's answers when every pattern may read them with "
                 "one check (as the table reads them)\n";
    for (const auto& [id, tally] : byPattern) {
        const Tally shipped = asShipped[id];
        std::cout << "  " << std::left << std::setw(18) << id << " right " << tally.right << ", wrong " << tally.wrong
                  << "  (" << shipped.right << ", " << shipped.wrong << ")\n";
        const Row* row = rowOf(id);
        if (row != nullptr && row->singleCheck && tally.right + tally.wrong >= kLeastMeasured) {
            EXPECT_GE(tally.right * 10, 9 * (tally.right + tally.wrong))
                << id << " reads short puzzles with one check but is right only " << tally.right << " times of "
                << tally.right + tally.wrong;
        }
    }
}

// Adding the printed options that hold an answer never takes it away: over
// every development set, the answer without options, among the printed
// ones or among random others.
TEST(ShortDevelopmentSet, OptionsNeverTakeAnAnswerAway)
{
    std::mt19937_64 random(7);
    int answered = 0;
    for (const char* name : {"short.tsv", "forms.tsv", "puzzles.tsv", "puzzles2.tsv", "puzzles3.tsv"}) {
        for (const Printed& row : readSet(name)) {
            Puzzle puzzle;
            if (row.question == "wrong" || readTerms(row.terms, puzzle) != ReadError::None) {
                continue;
            }
            const PuzzleResult plain = solvePuzzle(puzzle);
            if (plain.verdict != Verdict::Answered) {
                continue;
            }
            ++answered;
            const Int value = plain.best->values[0];
            Puzzle withOptions = puzzle;
            ASSERT_EQ(readOptions(row.options, withOptions), ReadError::None) << name << ": " << row.options;
            // The printed option that is the plain answer, in all its values.
            const auto answerOption = [&] {
                for (int i = 0; i < withOptions.optionCount; ++i) {
                    bool same = true;
                    for (int k = 0; k < withOptions.optionWidth; ++k) {
                        same = same && withOptions.optionValue(i, k) == plain.best->values[static_cast<std::size_t>(k)];
                    }
                    if (same) {
                        return i;
                    }
                }
                return -1;
            };
            if (answerOption() < 0) {
                // The printed options lack it: random ones around it.
                withOptions.optionCount = 4;
                withOptions.optionWidth = 1;
                for (std::size_t i = 0; i < 4; ++i) {
                    withOptions.options[i] = value + static_cast<Int>(random() % 41) - 20;
                }
                withOptions.options[random() % 4] = value;
            }
            const PuzzleResult result = solvePuzzle(withOptions);
            EXPECT_EQ(result.verdict, Verdict::Answered) << name << ": " << row.terms << " | " << row.options;
            if (result.best) {
                EXPECT_EQ(valuesText(*result.best), valuesText(*plain.best)) << name << ": " << row.terms;
                EXPECT_EQ(result.optionsRuledOut & (1U << static_cast<unsigned>(answerOption())), 0U)
                    << "the answer's own option is not ruled out";
            }
        }
    }
    EXPECT_GT(answered, 500);
}

} // namespace
} // namespace szamsor::patterns
