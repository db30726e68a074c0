// SPDX-License-Identifier: MIT
// A puzzle as it is printed: 3 to 16 terms, up to four of them unknown (the
// next terms, or up to two gaps anywhere), or one of them wrong; optionally
// the printed answer options. Solved by the same general patterns as six terms.
#pragma once

#include "patterns/forms/read.hpp"
#include "patterns/patterns.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace szamsor::patterns {

enum class Verdict {
    Answered,  // best holds the answer
    Ambiguous, // equally simple readings disagree: best and rival name both, nothing is answered
    NoFit,     // no pattern reads the puzzle
};

// One reading of a puzzle: a fitting pattern and what it answers.
struct Reading {
    Fit fit;                               // its own sequence covers every place of the puzzle
    std::array<Int, kMaxUnknown> values{}; // the unknown places' values, in order
    int valueCount = 0;
    int wrongPlace = -1; // Question::Wrong: the wrong term's place (0-based)
    Int correct = 0;     // Question::Wrong: the value the pattern has there
};

struct PuzzleResult {
    Verdict verdict = Verdict::NoFit;
    std::optional<Reading> best;
    std::optional<Reading> rival; // an equally simple reading with another answer
    // With printed options: bit i set when the best reading's answer is not
    // options[i], so the reading rules that option out.
    std::uint8_t optionsRuledOut = 0;
    // The best reading leaves no check of its own: the option it lands on is
    // its only check, and no reading as simple lands on another option.
    bool onOptionAlone = false;
    // The answer is none of the printed numbers, and an option in words
    // ("None of these") says so: that option is the answer.
    bool noneOfTheOthers = false;
};

// How cautiously a short puzzle is read.
struct SolveSettings {
    // Without options, a puzzle of fewer than six known terms is read with a
    // single check by every pattern, not only by the rows whose singleCheck
    // column allows it: how that column is measured on the development set.
    bool everyPatternOnOneCheck = false;
};

// Solves a puzzle read by readTerms (and readOptions). Never throws; every
// operation is checked, so no input reaches undefined behaviour.
PuzzleResult solvePuzzle(const Puzzle& puzzle, const SolveSettings& settings = {});

} // namespace szamsor::patterns
