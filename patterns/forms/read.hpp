// SPDX-License-Identifier: MIT
// A puzzle as it is printed, and reading it from text: 3 to 16 terms, up to
// four of them unknown (the next terms, or up to two gaps anywhere), or one
// of them wrong; optionally the printed answer options.
//
// One reader serves every front end (arguments, batch lines, the page), so
// that a text means the same puzzle wherever it is typed or pasted:
// - a UTF-8 byte-order mark at the start of the text is skipped;
// - terms are separated by runs of Unicode spaces (a space, a tab, a
//   no-break space, a narrow no-break space, the ideographic space, ...),
//   and by commas or semicolons (also their full-width forms); separators
//   at either end are ignored, but nothing between two commas is an empty
//   field and is refused, never dropped;
// - a term is a decimal integer with an optional sign ("+7", "-12", "−12"
//   with the minus sign), or a hexadecimal one as the window reads it ("$1A",
//   "x1A", "0x1A": at most 8 hexadecimal digits, read as a 32-bit value);
// - "?", "_" (any run of them), "…" and "..." mark an unknown term.
#pragma once

#include "patterns/patterns.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace szamsor::patterns {

inline constexpr int kMinTerms = 3;   // printed terms, the unknown ones included
inline constexpr int kMaxTerms = 16;  // printed terms, the unknown ones included
inline constexpr int kMinKnown = 3;   // known terms a puzzle needs at the least
inline constexpr int kMaxUnknown = 4; // unknown terms a puzzle may ask for, the next terms included
inline constexpr int kMaxGaps = 2;    // of them, unknown terms before the last known one
inline constexpr int kMaxOptions = 8; // printed answer options, word options included

enum class Question {
    Unknown, // the terms marked unknown; with none marked, the next term
    Wrong,   // exactly one printed term is wrong: which one, and its value
};

// One puzzle. The places are 0-based; a trailing unknown place asks for a
// next term. Without any unknown place and Question::Unknown, the puzzle
// asks for the next term (readTerms adds that place).
struct Puzzle {
    std::array<Int, kMaxTerms + 1> value{}; // value[i] is meaningful where known[i]
    std::array<bool, kMaxTerms + 1> known{};
    int count = 0; // places, the unknown ones included
    Question question = Question::Unknown;
    std::array<Int, kMaxOptions> options{}; // each option's first number: the first unknown term's value
    int optionCount = 0;
    // Options printed as groups, one number for each unknown term ("9 10,
    // 4 8" for two): how many numbers an option has, and its numbers after
    // the first (optionRest[i][0] is option i's value of the second one).
    int optionWidth = 1;
    std::array<std::array<Int, kMaxUnknown - 1>, kMaxOptions> optionRest{};

    // Option i's value of unknown term k (0-based, below optionWidth).
    [[nodiscard]] Int optionValue(int i, int k) const
    {
        const auto option = static_cast<std::size_t>(i);
        return k == 0 ? options[option] : optionRest[option][static_cast<std::size_t>(k - 1)];
    }
    // A printed option in words ("None of these", "Egyik sem"): it stands
    // for "none of the others" and is never an answer itself.
    bool noneOfTheOthers = false;

    [[nodiscard]] int knownCount() const;
    [[nodiscard]] int unknownCount() const { return count - knownCount(); }
};

// Why a text is not a puzzle.
enum class ReadError {
    None,
    NotANumber,     // a term is neither an integer nor an unknown mark, or a field is empty
    TooLarge,       // a term is an integer beyond the 64-bit range (hexadecimal: beyond 32 bits)
    TooFew,         // fewer than 3 terms, or fewer than 3 known ones
    TooMany,        // more than 16 terms, or more than 8 options
    TooManyUnknown, // more than four unknown marks or two gaps, or one mark in a wrong-term puzzle
};

// What a reason for the error names: which text, at which place, which
// limit. Filled by the reader without allocating.
struct ReadFailure {
    ReadError error = ReadError::None;
    bool inOptions = false;   // the options, not the terms
    bool emptyField = false;  // NotANumber: nothing stands between two separators
    bool hexadecimal = false; // TooLarge: a hexadecimal term of more than 8 digits
    bool unknownMark = false; // NotANumber in the options: an unknown mark where an option belongs
    int place = 0;            // 1-based place of the term or option named; 0 for the whole text
    int count = 0;            // TooFew: the known terms; TooManyUnknown: the unknown marks (or gaps)
    bool gaps = false;        // TooManyUnknown: too many unknown marks before the last known term
    // The term as written, cut after kMaxText bytes (at a character's start).
    static constexpr std::size_t kMaxText = 40;
    std::array<char, kMaxText> text{};
    std::size_t textSize = 0;
    bool textCut = false;

    [[nodiscard]] std::string_view textView() const { return {text.data(), textSize}; }
};

// Reads printed terms (see the rules above). Sets value, known and count of
// `out` and keeps its question and options; with Question::Unknown and no
// unknown mark, adds the next place as the unknown one. On an error `out`
// is left unspecified, and `failure`, when given, says why.
ReadError readTerms(std::string_view text, Puzzle& out, ReadFailure* failure = nullptr);

// Reads the answer options with the same separators and numbers. Read after
// the terms: where the puzzle asks for several unknown terms and the numbers
// stand in groups of that many, each group is one option ("9 10, 4 8",
// "A) 9, 10 B) 4, 8"); otherwise each number is an option. A label
// before an option ("A) 19", "(b) 24", "c)19", "D. 7", "E 9") is skipped; an option in
// words ("None of these", "以上都不对") sets noneOfTheOthers. A word with a
// digit in it is refused, never taken for a word option.
ReadError readOptions(std::string_view text, Puzzle& out, ReadFailure* failure = nullptr);

// The next term's text of `text` from `pos`, split as readTerms splits
// (the byte-order mark, the separators); `pos` moves past it. Empty at the
// end of the text; `emptyBefore` tells that an empty field stands before
// the term (two commas with nothing between).
std::string_view nextTermText(std::string_view text, std::size_t& pos, bool& emptyBefore);

// One term's text as a number: None and its value, NotANumber (an unknown
// mark too) or TooLarge.
ReadError readNumber(std::string_view term, Int& value);

// Whether the term's text is an unknown mark ("?", "_", "…", "...").
bool isUnknownMark(std::string_view term);

// The number of bytes of the separator that starts `text` (a Unicode space,
// a comma or a semicolon), or 0. With `commasOnly`, semicolons and the
// full-width forms are no separators (the six numbers of a batch line).
std::size_t separatorSize(std::string_view text, bool commasOnly = false);

// The byte-order mark that may open a UTF-8 text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace szamsor::patterns
