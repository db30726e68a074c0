// SPDX-License-Identifier: MIT
#include "advice/puzzle.hpp"

#include "advice/advice.hpp"
#include "advice/chain_run.hpp"
#include "patterns/words/advice_words.hpp"
#include "solver/calculate.hpp"
#include "solver/explain.hpp"
#include "solver/numtext.hpp"

#include <array>
#include <limits>
#include <span>

namespace szamsor::advice {
namespace {

using patterns::Int;
using patterns::Question;
using patterns::Reading;
using patterns::Verdict;

void appendValues(std::string& out, const Reading& reading, std::string_view separator)
{
    for (int i = 0; i < reading.valueCount; ++i) {
        if (i > 0) {
            out += separator;
        }
        appendIntegerText(out, reading.values[static_cast<std::size_t>(i)]);
    }
}

// The answer in words: the wrong term and its right value, or the next or
// the missing terms.
std::string answerWords(const words::AdviceWords& sentences, const patterns::Puzzle& puzzle, const Reading& reading)
{
    if (puzzle.question == Question::Wrong) {
        return sentences.wrongTerm(reading.wrongPlace, puzzle.value[static_cast<std::size_t>(reading.wrongPlace)],
                                   reading.correct);
    }
    int firstAsked = puzzle.count;
    for (int i = 0; i < puzzle.count; ++i) {
        if (!puzzle.known[static_cast<std::size_t>(i)]) {
            firstAsked = i;
            break;
        }
    }
    const bool next = firstAsked >= reading.fit.length;
    return sentences.askedTerms(
        next, std::span<const Int>(reading.values.data(), static_cast<std::size_t>(reading.valueCount)));
}

// The reading's own terms through every place of the puzzle.
std::string sequenceText(const patterns::Puzzle& puzzle, const Reading& reading)
{
    std::string out;
    for (int i = 0; i < puzzle.count; ++i) {
        if (i > 0) {
            out += ", ";
        }
        appendIntegerText(out, reading.fit.sequence[static_cast<std::size_t>(i)]);
    }
    return out;
}

std::string readingWords(const patterns::Puzzle& puzzle, const Reading& reading, Language language)
{
    const words::AdviceWords& sentences = words::adviceWords(language);
    return sentences.reading(patterns::describe(reading.fit, language), answerWords(sentences, puzzle, reading),
                             sequenceText(puzzle, reading), reading.fit.params, reading.fit.checks());
}

std::string explanationOf(const patterns::Puzzle& puzzle, const patterns::PuzzleResult& result, Language language)
{
    const words::AdviceWords& sentences = words::adviceWords(language);
    switch (result.verdict) {
    case Verdict::NoFit:
        return sentences.noFit(puzzle.question == Question::Wrong);
    case Verdict::Answered: {
        std::string text =
            sentences.answered(readingWords(puzzle, *result.best, language),
                               result.rival ? readingWords(puzzle, *result.rival, language) : std::string());
        // With printed options: which of them the answer rules out, and
        // whether the option it lands on is all it rests on.
        std::array<Int, static_cast<std::size_t>(patterns::kMaxOptions * patterns::kMaxUnknown)> ruledOut{};
        std::size_t count = 0;
        for (int i = 0; i < puzzle.optionCount; ++i) {
            if ((result.optionsRuledOut & (1U << static_cast<unsigned>(i))) != 0) {
                for (int k = 0; k < puzzle.optionWidth; ++k) {
                    ruledOut[count++] = puzzle.optionValue(i, k);
                }
            }
        }
        if (count > 0 || result.onOptionAlone) {
            text += '\n';
            text +=
                sentences.optionsEvidence(std::span(ruledOut.data(), count), puzzle.optionWidth, result.onOptionAlone);
        }
        if (result.noneOfTheOthers) {
            text += ' ';
            text += sentences.noneOfTheOthers();
        }
        return text;
    }
    case Verdict::Ambiguous:
        return sentences.ambiguous(readingWords(puzzle, *result.best, language),
                                   readingWords(puzzle, *result.rival, language));
    }
    return {};
}

// The six known terms of a puzzle that asks only for the seventh, when each
// is an integer the window accepts.
std::optional<std::array<std::int32_t, kFieldCount>> sixWindowTerms(const patterns::Puzzle& puzzle)
{
    if (puzzle.question != Question::Unknown || puzzle.optionCount > 0 || puzzle.count != kFieldCount + 1 ||
        puzzle.known[kFieldCount]) {
        return std::nullopt;
    }
    std::array<std::int32_t, kFieldCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!puzzle.known[i] || puzzle.value[i] < std::numeric_limits<std::int32_t>::min() ||
            puzzle.value[i] > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        values[i] = static_cast<std::int32_t>(puzzle.value[i]);
    }
    return values;
}

} // namespace

void appendPuzzleAnswer(std::string& out, const patterns::Puzzle& puzzle, const patterns::PuzzleResult& result)
{
    if (result.verdict != Verdict::Answered) {
        return;
    }
    if (puzzle.question == Question::Wrong) {
        appendIntegerText(out, result.best->wrongPlace + 1);
        out += ' ';
        appendIntegerText(out, result.best->correct);
        return;
    }
    appendValues(out, *result.best, " ");
}

PuzzleAdvice advisePuzzle(std::string_view terms, patterns::Question question, std::string_view options, Chain chain,
                          Language language)
{
    PuzzleAdvice advice;
    advice.puzzle.question = question;
    advice.error = patterns::readTerms(terms, advice.puzzle, &advice.failure);
    if (advice.error == patterns::ReadError::None && !options.empty()) {
        advice.error = patterns::readOptions(options, advice.puzzle, &advice.failure);
    }
    if (advice.error != patterns::ReadError::None) {
        return advice;
    }
    if (const auto six = sixWindowTerms(advice.puzzle)) {
        // Six integers asking for the seventh: exactly what the window and
        // the six-term suggestion give.
        const Elements elements = Elements::of(*six);
        const ChainRun run = runChainReporting(elements, chain);
        const Outcome outcome = run.answer();
        advice.chain = run.standing;
        advice.chainError = run.error;
        advice.chainReproduces = outcome.solved() && reproducesAll(elements, outcome);
        const Suggestion suggestion = suggest(elements, outcome);
        suggestion.appendValueText(advice.answer, outcome, '.');
        advice.basis = suggestion.basisText();
        advice.explanation = explanation(elements, outcome, '.', language);
        if (suggestion.basis == Basis::Pattern) {
            advice.result.verdict = Verdict::Answered;
            Reading reading;
            reading.fit = *suggestion.fit;
            reading.values[0] = suggestion.fit->next();
            reading.valueCount = 1;
            advice.result.best = reading;
        }
        return advice;
    }
    advice.result = patterns::solvePuzzle(advice.puzzle);
    appendPuzzleAnswer(advice.answer, advice.puzzle, advice.result);
    if (advice.result.verdict == Verdict::Answered) {
        advice.basis = patterns::idOf(advice.result.best->fit);
    }
    advice.explanation = explanationOf(advice.puzzle, advice.result, language);
    if (question == Question::Wrong && advice.answer.empty()) {
        // The printed terms as they are, asking for the next one, without
        // the options, which name a wrong term's value rather than a next one.
        patterns::Puzzle asPrinted;
        if (patterns::readTerms(terms, asPrinted) != patterns::ReadError::None) {
            return advice;
        }
        const patterns::PuzzleResult printed = patterns::solvePuzzle(asPrinted);
        if (printed.best && printed.best->fit.checks() >= patterns::kMinChecks) {
            advice.everyTermFits = patterns::idOf(printed.best->fit);
        }
    }
    return advice;
}

} // namespace szamsor::advice
