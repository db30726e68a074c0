// SPDX-License-Identifier: MIT
// The browser page's entry points: a puzzle as printed goes in, its advice
// comes out as JSON, ready to render, so that the page's script derives
// nothing. web/advice.schema.json describes that JSON; the browser tests
// check every answer against it. The answer is PuzzleAdvice::answer, the
// very text szamsor-cli prints; 64-bit values travel as strings because a
// JavaScript number cannot hold every one of them exactly. The page's
// words come from patterns/words/<language>/page.cpp.
#include "advice/advice.hpp"
#include "advice/puzzle.hpp"
#include "patterns/explain.hpp"
#include "patterns/families/params.hpp"
#include "patterns/words/messages.hpp"
#include "patterns/words/page.hpp"
#include "solver/calculate.hpp"
#include "solver/explain.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using szamsor::Int;
using szamsor::Language;
using szamsor::words::PageWord;
namespace patterns = szamsor::patterns;
namespace words = szamsor::words;

// ---- JSON ---------------------------------------------------------------------------

void appendString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr std::string_view kHex = "0123456789abcdef";
                out += "\\u00";
                out += kHex[static_cast<unsigned char>(c) >> 4U];
                out += kHex[static_cast<unsigned char>(c) & 0xFU];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string intText(Int value)
{
    std::array<char, 24> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

void appendInt(std::string& out, Int value)
{
    out += '"';
    out += intText(value);
    out += '"';
}

void appendNumber(std::string& out, int value)
{
    out += std::to_string(value);
}

void appendKey(std::string& out, std::string_view key)
{
    if (out.back() != '{' && out.back() != '[') {
        out += ',';
    }
    appendString(out, key);
    out += ':';
}

template <typename Range, typename Write> void appendArray(std::string& out, const Range& range, Write write)
{
    out += '[';
    bool first = true;
    for (const auto& item : range) {
        if (!first) {
            out += ',';
        }
        first = false;
        write(out, item);
    }
    out += ']';
}

void appendStrings(std::string& out, const std::vector<std::string>& texts)
{
    appendArray(out, texts, [](std::string& o, const std::string& text) { appendString(o, text); });
}

std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// ---- Words ----------------------------------------------------------------------------

struct Words {
    Language language = Language::Hungarian;

    [[nodiscard]] std::string_view operator()(PageWord word) const { return words::pageWord(language, word); }
    [[nodiscard]] std::string fill(PageWord word, std::string_view first, std::string_view second = {}) const
    {
        return words::fillWords((*this)(word), first, second);
    }
    // "4." in Hungarian, "4" in English: a 0-based place as the page names it.
    [[nodiscard]] std::string place(int place) const { return fill(PageWord::Place, std::to_string(place + 1)); }
    [[nodiscard]] std::string places(const std::vector<int>& list) const
    {
        std::string text;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) {
                text += i + 1 == list.size() ? std::string((*this)(PageWord::ListAnd)) : ", ";
            }
            text += place(list[i]);
        }
        return text;
    }
};

// ---- The refusal ------------------------------------------------------------------------

std::string_view errorCode(patterns::ReadError error)
{
    switch (error) {
    case patterns::ReadError::None:
        return "";
    case patterns::ReadError::NotANumber:
        return "notANumber";
    case patterns::ReadError::TooLarge:
        return "tooLarge";
    case patterns::ReadError::TooFew:
        return "tooFew";
    case patterns::ReadError::TooMany:
        return "tooMany";
    case patterns::ReadError::TooManyUnknown:
        return "tooManyUnknown";
    }
    return "notANumber";
}

// The message for a refused text: the reader's reason, as the command line
// gives it, in the page's language. An unknown mark in a wrong-term
// puzzle is told in the page's own words, which name its check box rather
// than the command line's flag.
std::string errorMessage(const Words& w, const patterns::ReadFailure& failure, patterns::Question question)
{
    if (failure.error == patterns::ReadError::TooManyUnknown && question == patterns::Question::Wrong) {
        return std::string(w(PageWord::ErrorUnknownInWrong));
    }
    return words::messages(w.language).readFailure(failure, question);
}

void appendLimits(std::string& out)
{
    appendKey(out, "limits");
    out += '{';
    appendKey(out, "minTerms");
    appendNumber(out, patterns::kMinTerms);
    appendKey(out, "maxTerms");
    appendNumber(out, patterns::kMaxTerms);
    appendKey(out, "minKnown");
    appendNumber(out, patterns::kMinKnown);
    appendKey(out, "maxUnknown");
    appendNumber(out, patterns::kMaxUnknown);
    appendKey(out, "maxOptions");
    appendNumber(out, patterns::kMaxOptions);
    appendKey(out, "minValue");
    appendInt(out, std::numeric_limits<Int>::min());
    appendKey(out, "maxValue");
    appendInt(out, std::numeric_limits<Int>::max());
    out += '}';
}

// ---- The explanation data -----------------------------------------------------------------

std::string fractionText(const patterns::Fraction& value)
{
    std::string text = intText(value.num());
    if (!value.isInteger()) {
        text += '/';
        text += intText(value.den());
    }
    return text;
}

void appendExplanation(std::string& out, const patterns::Explanation& e)
{
    out += '{';
    appendKey(out, "id");
    appendString(out, e.id);
    appendKey(out, "sequence");
    appendArray(out, e.sequence, appendInt);
    appendKey(out, "given");
    appendNumber(out, e.given);
    appendKey(out, "fixed");
    appendArray(out, e.fixed, appendNumber);
    appendKey(out, "checks");
    appendArray(out, e.checks, appendNumber);
    appendKey(out, "derived");
    appendArray(out, e.derived, [](std::string& o, const std::vector<Int>& row) { appendArray(o, row, appendInt); });
    appendKey(out, "operations");
    appendArray(out, e.operations, [](std::string& o, const patterns::StepOperation& op) {
        o += '{';
        appendKey(o, "factor");
        appendString(o, fractionText(op.factor));
        appendKey(o, "addend");
        appendString(o, fractionText(op.addend));
        appendKey(o, "addsFirst");
        o += op.addsFirst ? "true" : "false";
        o += '}';
    });
    appendKey(out, "inner");
    appendArray(out, e.inner, appendExplanation);
    out += '}';
}

// ---- The worked solution -------------------------------------------------------------------
// The terms in a row and beneath them the rows the reading makes of them,
// as a printed solution draws them. Positions count half columns: the term
// at place p stands at 2p, the difference of places p and p + 1 at 2p + 1.
// A cell also names the half columns of the terms it is made from, so that
// the page can hide what gives the answer away.

struct Cell {
    int at = 0;
    int from = 0;
    int to = 0;
    std::string text;
};

struct Row {
    std::string_view kind;
    std::string label;
    std::vector<Cell> cells;
};

// What a row of values is, for the name of the rows made from it.
enum class RowKind { Terms, Steps, StepsOfSteps, Factors, Thread, Sizes, Values };

struct Span {
    int at = 0;
    int from = 0;
    int to = 0;
};

class Solution {
public:
    explicit Solution(const Words& w) : w_(w) {}

    void addTerms(const patterns::Explanation& e, int count)
    {
        std::vector<Span> spans;
        Row row{"terms", std::string(w_(PageWord::RowTerms)), {}};
        for (int p = 0; p < count && p < static_cast<int>(e.sequence.size()); ++p) {
            spans.push_back({2 * p, 2 * p, 2 * p});
            row.cells.push_back({2 * p, 2 * p, 2 * p, intText(e.sequence[static_cast<std::size_t>(p)])});
        }
        rows_.push_back(std::move(row));
        addLevel(e, spans, RowKind::Terms);
    }

    [[nodiscard]] const std::vector<Row>& rows() const { return rows_; }

private:
    static constexpr std::size_t kMaxRows = 7;

    // The values of a level where they stand, and the rows made from them.
    void addLevel(const patterns::Explanation& e, std::span<const Span> spans, RowKind kind)
    {
        using patterns::Family;
        if (rows_.size() >= kMaxRows) {
            return;
        }
        const std::size_t n = std::min(spans.size(), e.sequence.size());
        const std::span<const Int> values(e.sequence.data(), n);
        switch (e.family) {
        case Family::Polynomial:
            addDifferences(values, spans.first(n), kind, 3);
            return;
        case Family::Steps:
            if (!e.inner.empty()) {
                addInner(e.inner[0], between(spans.first(n)), next(kind), PageWord::RowSteps, "", "steps");
            }
            return;
        case Family::Quotients:
            if (!e.inner.empty()) {
                addInner(e.inner[0], between(spans.first(n)), RowKind::Factors, PageWord::RowFactors, "×", "factors");
            }
            return;
        case Family::Interleaved:
            if (e.inner.size() == 3) {
                for (std::size_t t = 0; t < 3; ++t) {
                    addInner(e.inner[t], every(spans.first(n), t, 3), RowKind::Thread,
                             w_.fill(PageWord::RowThread, std::to_string(t + 1)), "", "thread");
                }
            }
            if (e.inner.size() == 2) {
                addInner(e.inner[0], every(spans.first(n), 0, 2), RowKind::Thread, PageWord::RowOdd, "", "odd");
                addInner(e.inner[1], every(spans.first(n), 1, 2), RowKind::Thread, PageWord::RowEven, "", "even");
            }
            return;
        case Family::Twice:
            // Each value at the first of its places: the values' own row.
            if (!e.inner.empty()) {
                const int alone = patterns::TwiceParams::read(e.level.params).alone;
                std::vector<Span> firsts;
                for (std::size_t i = 0; i < n; ++i) {
                    const auto place = static_cast<int>(i);
                    if (i == 0 || (place + alone) / 2 != (place - 1 + alone) / 2) {
                        firsts.push_back(spans[i]);
                    }
                }
                addInner(e.inner[0], firsts, RowKind::Values, PageWord::RowValues, "", "values");
            }
            return;
        case Family::EveryThird:
            // The places between the special ones follow a pattern of their own.
            if (!e.inner.empty()) {
                const int phase = patterns::EveryThirdParams::read(e.level.params).phase;
                std::vector<Span> others;
                for (std::size_t i = 0; i < n; ++i) {
                    if (static_cast<int>(i % 3) != phase) {
                        others.push_back(spans[i]);
                    }
                }
                addInner(e.inner[0], others, RowKind::Thread, PageWord::RowOthers, "", "others");
            }
            return;
        case Family::Follows:
            if (!e.inner.empty()) {
                addInner(e.inner[0], every(spans.first(n), 0, 2), RowKind::Thread, PageWord::RowOdd, "", "odd");
            }
            return;
        case Family::Signs:
        case Family::Alternating:
            if (!e.inner.empty()) {
                addInner(e.inner[0], spans.first(n), RowKind::Sizes, PageWord::RowSizes, "", "sizes");
            }
            return;
        case Family::Known:
            if (!e.derived.empty()) {
                addKnown(e, spans.first(n));
            }
            return;
        case Family::Geometric:
        case Family::Affine:
        case Family::Cycle:
        case Family::Growing:
        case Family::GrowingAffine:
        case Family::AlternateGrowing:
        case Family::GrowingFraction:
        case Family::FixedGrowing:
        case Family::Cycle4:
            addOperations(e, spans.first(n));
            return;
        default:
            return;
        }
    }

    static RowKind next(RowKind kind)
    {
        return kind == RowKind::Steps || kind == RowKind::StepsOfSteps ? RowKind::StepsOfSteps : RowKind::Steps;
    }

    [[nodiscard]] PageWord differencesWord(RowKind kind) const
    {
        return next(kind) == RowKind::StepsOfSteps ? PageWord::RowStepsOfSteps : PageWord::RowSteps;
    }

    static std::vector<Span> between(std::span<const Span> spans)
    {
        std::vector<Span> out;
        for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
            out.push_back({(spans[i].at + spans[i + 1].at) / 2, spans[i].from, spans[i + 1].to});
        }
        return out;
    }

    static std::vector<Span> every(std::span<const Span> spans, std::size_t first, std::size_t stride)
    {
        std::vector<Span> out;
        for (std::size_t i = first; i < spans.size(); i += stride) {
            out.push_back(spans[i]);
        }
        return out;
    }

    void addRow(std::string_view kind, std::string label, std::span<const Span> spans, std::span<const Int> values,
                std::string_view prefix)
    {
        Row row{kind, std::move(label), {}};
        for (std::size_t i = 0; i < spans.size() && i < values.size(); ++i) {
            row.cells.push_back({spans[i].at, spans[i].from, spans[i].to, std::string(prefix) + intText(values[i])});
        }
        if (!row.cells.empty()) {
            rows_.push_back(std::move(row));
        }
    }

    void addInner(const patterns::Explanation& inner, std::span<const Span> spans, RowKind kind, PageWord label,
                  std::string_view prefix, std::string_view rowKind)
    {
        addInner(inner, spans, kind, std::string(w_(label)), prefix, rowKind);
    }

    void addInner(const patterns::Explanation& inner, std::span<const Span> spans, RowKind kind, std::string name,
                  std::string_view prefix, std::string_view rowKind)
    {
        if (rows_.size() >= kMaxRows) {
            return;
        }
        const std::size_t n = std::min(spans.size(), inner.sequence.size());
        if (kind == RowKind::StepsOfSteps) {
            name = w_(PageWord::RowStepsOfSteps);
            rowKind = "stepsOfSteps";
        }
        addRow(rowKind, name, spans.first(n), std::span(inner.sequence).first(n), prefix);
        addLevel(inner, spans.first(n), kind);
    }

    // The differences, then theirs, until they are constant.
    void addDifferences(std::span<const Int> values, std::span<const Span> spans, RowKind kind, int levels)
    {
        std::vector<Int> row(values.begin(), values.end());
        std::vector<Span> at(spans.begin(), spans.end());
        for (int level = 0; level < levels && row.size() >= 2 && rows_.size() < kMaxRows; ++level) {
            if (std::all_of(row.begin(), row.end(), [&](Int v) { return v == row[0]; })) {
                return;
            }
            std::vector<Int> steps;
            for (std::size_t i = 0; i + 1 < row.size(); ++i) {
                Int step = 0;
                if (!patterns::sub(row[i + 1], row[i], step)) {
                    return;
                }
                steps.push_back(step);
            }
            at = between(at);
            const RowKind made = next(kind);
            addRow(made == RowKind::StepsOfSteps ? "stepsOfSteps" : "steps", std::string(w_(differencesWord(kind))), at,
                   steps, "");
            row = std::move(steps);
            kind = made;
        }
    }

    void addKnown(const patterns::Explanation& e, std::span<const Span> spans)
    {
        static constexpr std::array<std::pair<std::string_view, PageWord>, 13> kNames{{
            {"primes", PageWord::KnownPrimes},
            {"squares", PageWord::KnownSquares},
            {"cubes", PageWord::KnownCubes},
            {"triangular", PageWord::KnownTriangular},
            {"factorials", PageWord::KnownFactorials},
            {"fibonacci", PageWord::KnownFibonacci},
            {"powers2", PageWord::KnownPowers2},
            {"powers3", PageWord::KnownPowers3},
            {"catalan", PageWord::KnownCatalan},
            {"bell", PageWord::KnownBell},
            {"selfpowers", PageWord::KnownSelfPowers},
            {"primesquares", PageWord::KnownPrimeSquares},
            {"primecubes", PageWord::KnownPrimeCubes},
        }};
        const auto* found = std::find_if(kNames.begin(), kNames.end(), [&](const auto& n) { return n.first == e.id; });
        const std::string name(found != kNames.end() ? w_(found->second) : w_(PageWord::RowValues));
        addRow("known", name, spans, e.derived[0], "");
    }

    static std::string operationText(const patterns::StepOperation& op)
    {
        std::string factor;
        if (op.factor.num() != op.factor.den()) {
            if (op.factor.num() == 1 && op.factor.den() > 1) {
                factor = "÷" + intText(op.factor.den());
            } else {
                factor = "×" + fractionText(op.factor);
            }
        }
        std::string addend;
        if (op.addend.num() != 0) {
            addend = (op.addend.num() < 0 ? "−" : "+") + fractionText(op.addend).substr(op.addend.num() < 0 ? 1 : 0);
        }
        if (factor.empty()) {
            return addend.empty() ? "+0" : addend;
        }
        if (addend.empty()) {
            return factor;
        }
        return op.addsFirst ? addend + " " + factor : factor + " " + addend;
    }

    void addOperations(const patterns::Explanation& e, std::span<const Span> spans)
    {
        if (e.operations.empty()) {
            return;
        }
        const std::vector<Span> at = between(spans);
        Row row{"operations", std::string(w_(PageWord::RowOperations)), {}};
        for (std::size_t i = 0; i < at.size(); ++i) {
            row.cells.push_back({at[i].at, at[i].from, at[i].to, operationText(e.operations[i % e.operations.size()])});
        }
        if (!row.cells.empty()) {
            rows_.push_back(std::move(row));
        }
    }

    const Words& w_;
    std::vector<Row> rows_;
};

// Where to look first, by the reading's family: the key of a hint.
PageWord lookOf(const patterns::Explanation& e)
{
    using patterns::Family;
    switch (e.family) {
    case Family::Polynomial:
    case Family::Steps:
        return PageWord::LookSteps;
    case Family::Quotients:
        return PageWord::LookFactors;
    case Family::Geometric:
    case Family::Affine:
    case Family::Cycle:
    case Family::Growing:
    case Family::GrowingAffine:
    case Family::AlternateGrowing:
    case Family::GrowingFraction:
    case Family::FixedGrowing:
    case Family::Cycle4:
        return PageWord::LookOperations;
    case Family::Interleaved:
    case Family::Follows:
    case Family::EveryOther:
    case Family::OneSeries:
        return PageWord::LookThreads;
    case Family::EveryThird:
        return PageWord::LookThirds;
    case Family::Known:
    case Family::PlusMinus:
    case Family::PlaceTimes:
        return PageWord::LookKnown;
    case Family::Recurrence:
        return PageWord::LookBefore;
    case Family::Repeat:
    case Family::Twice:
    case Family::NTimes:
        return PageWord::LookRepeat;
    case Family::Signs:
    case Family::Alternating:
        return PageWord::LookSigns;
    case Family::Groups:
        return PageWord::LookGroups;
    case Family::Digits:
        return PageWord::LookDigits;
    }
    return PageWord::LookSteps;
}

void appendSolution(std::string& out, const Words& w, const patterns::Explanation& e, int count,
                    const std::vector<int>& asked)
{
    Solution solution(w);
    solution.addTerms(e, count);
    appendKey(out, "solution");
    out += '{';
    appendKey(out, "look");
    appendString(out, w(lookOf(e)));
    appendKey(out, "columns");
    appendNumber(out, count);
    appendKey(out, "asked");
    appendArray(out, asked, appendNumber);
    appendKey(out, "rows");
    appendArray(out, solution.rows(), [](std::string& o, const Row& row) {
        o += '{';
        appendKey(o, "kind");
        appendString(o, row.kind);
        appendKey(o, "label");
        appendString(o, row.label);
        appendKey(o, "cells");
        appendArray(o, row.cells, [](std::string& c, const Cell& cell) {
            c += '{';
            appendKey(c, "at");
            appendNumber(c, cell.at);
            appendKey(c, "from");
            appendNumber(c, cell.from);
            appendKey(c, "to");
            appendNumber(c, cell.to);
            appendKey(c, "text");
            appendString(c, cell.text);
            c += '}';
        });
        o += '}';
    });
    out += '}';
}

// ---- The advice ---------------------------------------------------------------------------

std::string_view verdictName(patterns::Verdict verdict)
{
    switch (verdict) {
    case patterns::Verdict::Answered:
        return "answered";
    case patterns::Verdict::Ambiguous:
        return "ambiguous";
    case patterns::Verdict::NoFit:
        return "noFit";
    }
    return "noFit";
}

void appendReading(std::string& out, const patterns::Reading& reading, int count)
{
    out += '{';
    appendKey(out, "sequence");
    appendArray(out, std::span(reading.fit.sequence).first(static_cast<std::size_t>(count)), appendInt);
    appendKey(out, "values");
    appendArray(out, std::span(reading.values).first(static_cast<std::size_t>(reading.valueCount)), appendInt);
    appendKey(out, "wrongPlace");
    appendNumber(out, reading.wrongPlace);
    appendKey(out, "correct");
    appendInt(out, reading.correct);
    appendKey(out, "explain");
    appendExplanation(out, patterns::explain(reading.fit));
    out += '}';
}

// The terms as the page writes them back: into the field ("2, 6, ?, 20")
// and into a link ("2,6,?,20"); an asked next term is written as "?".
std::string termsText(const patterns::Puzzle& puzzle, std::string_view separator)
{
    std::string text;
    for (int place = 0; place < puzzle.count; ++place) {
        if (place > 0) {
            text += separator;
        }
        const auto i = static_cast<std::size_t>(place);
        text += puzzle.known[i] ? intText(puzzle.value[i]) : "?";
    }
    return text;
}

// The options; an option of several unknown terms writes its numbers
// joined by `inside` ("9 10", or "9%2010" in the address).
std::string optionsText(const patterns::Puzzle& puzzle, std::string_view separator, std::string_view inside)
{
    std::string text;
    for (int i = 0; i < puzzle.optionCount; ++i) {
        if (i > 0) {
            text += separator;
        }
        for (int k = 0; k < puzzle.optionWidth; ++k) {
            text += k == 0 ? "" : inside;
            text += intText(puzzle.optionValue(i, k));
        }
    }
    return text;
}

struct Section {
    std::string_view about; // "reading": the large answer's own reading; "chain": the window's rule chain
    std::vector<std::string> lines;
};

// The explanation of six integers in the order the page shows it: the
// reading the large answer rests on first, then the chain's.
std::vector<Section> sixSections(const szamsor::advice::PuzzleAdvice& advice, Language language)
{
    const patterns::Puzzle& puzzle = advice.puzzle;
    std::array<std::int32_t, szamsor::kFieldCount> six{};
    for (std::size_t i = 0; i < six.size(); ++i) {
        six[i] = static_cast<std::int32_t>(puzzle.value[i]);
    }
    const szamsor::Elements elements = szamsor::Elements::of(six);
    const szamsor::Outcome& outcome = *advice.chain;
    Section chain{"chain", linesOf(szamsor::explain(elements, outcome, '.', language))};
    Section reading{"reading", linesOf(szamsor::advice::patternSentences(elements, outcome, language))};
    std::vector<Section> sections;
    const bool readingFirst = advice.result.verdict == patterns::Verdict::Answered && advice.basis != "chain";
    for (Section* section : readingFirst ? std::array{&reading, &chain} : std::array{&chain, &reading}) {
        if (!section->lines.empty()) {
            sections.push_back(std::move(*section));
        }
    }
    return sections;
}

// The places the answer fills or mends (0-based).
std::vector<int> askedPlaces(const szamsor::advice::PuzzleAdvice& advice)
{
    std::vector<int> asked;
    const patterns::Puzzle& puzzle = advice.puzzle;
    if (puzzle.question == patterns::Question::Wrong) {
        if (advice.result.verdict == patterns::Verdict::Answered) {
            asked.push_back(advice.result.best->wrongPlace);
        }
        return asked;
    }
    for (int place = 0; place < puzzle.count; ++place) {
        if (!puzzle.known[static_cast<std::size_t>(place)]) {
            asked.push_back(place);
        }
    }
    return asked;
}

std::string toJson(const szamsor::advice::PuzzleAdvice& advice, patterns::Question question, const Words& w)
{
    std::string out = "{";
    appendKey(out, "lang");
    appendString(out, words::languageCode(w.language));
    appendLimits(out);
    appendKey(out, "error");
    if (advice.error != patterns::ReadError::None) {
        const patterns::ReadFailure& failure = advice.failure;
        out += '{';
        appendKey(out, "code");
        appendString(out, errorCode(advice.error));
        appendKey(out, "field");
        appendString(out, failure.inOptions ? "options" : "terms");
        appendKey(out, "place");
        if (failure.place > 0) {
            out += std::to_string(failure.place);
        } else {
            out += "null";
        }
        appendKey(out, "text");
        if (failure.textSize > 0) {
            appendString(out, failure.textView());
        } else {
            out += "null";
        }
        appendKey(out, "message");
        appendString(out, errorMessage(w, failure, question));
        out += "}}";
        return out;
    }
    out += "null";
    const patterns::Puzzle& puzzle = advice.puzzle;
    const bool wrong = puzzle.question == patterns::Question::Wrong;
    const std::vector<int> unknown = [&] {
        std::vector<int> places;
        for (int place = 0; place < puzzle.count; ++place) {
            if (!puzzle.known[static_cast<std::size_t>(place)]) {
                places.push_back(place);
            }
        }
        return places;
    }();
    const bool trailing = !unknown.empty() && unknown.back() == puzzle.count - 1 &&
                          unknown.front() == puzzle.count - static_cast<int>(unknown.size());
    appendKey(out, "question");
    appendString(out, wrong ? "wrong" : trailing ? "next" : "missing");
    appendKey(out, "terms");
    appendArray(out, std::span(puzzle.value).first(static_cast<std::size_t>(puzzle.count)),
                [&, place = std::size_t{0}](std::string& o, Int value) mutable {
                    if (puzzle.known[place++]) {
                        appendInt(o, value);
                    } else {
                        o += "null";
                    }
                });
    appendKey(out, "termsText");
    appendString(out, termsText(puzzle, ", "));
    appendKey(out, "link");
    std::string link = termsText(puzzle, ",");
    if (wrong) {
        link += "&hibas";
    }
    if (puzzle.optionCount > 0) {
        link += "&valasz=" + optionsText(puzzle, ",", "%20");
    }
    appendString(out, link);
    // Six integers answered by the chain alone have no reading of their own.
    appendKey(out, "verdict");
    appendString(out, advice.answer.empty() ? verdictName(advice.result.verdict) : "answered");
    appendKey(out, "answer");
    appendString(out, advice.answer);
    appendKey(out, "answerLine");
    if (!advice.answer.empty()) {
        appendString(out, advice.answer);
    } else if (!advice.everyTermFits.empty()) {
        appendString(out, words::messages(w.language).everyTermFits(advice.everyTermFits));
    } else {
        appendString(out, w(PageWord::NoSolution));
    }

    // The answer as the page shows it large: its values, and what they are.
    const bool answered = !advice.answer.empty();
    std::vector<std::string> values;
    std::string caption;
    if (answered && wrong) {
        const patterns::Reading& reading = *advice.result.best;
        values.push_back(intText(reading.correct));
        caption = w.fill(PageWord::CaptionWrong, w.place(reading.wrongPlace),
                         intText(puzzle.value[static_cast<std::size_t>(reading.wrongPlace)]));
    } else if (answered) {
        if (advice.result.best) {
            for (int i = 0; i < advice.result.best->valueCount; ++i) {
                values.push_back(intText(advice.result.best->values[static_cast<std::size_t>(i)]));
            }
        } else {
            values.push_back(advice.answer); // the chain's value, perhaps a real
        }
        const bool two = unknown.size() == 2;
        caption = trailing ? std::string(w(two ? PageWord::CaptionNextTwo : PageWord::CaptionNext))
                           : w.fill(two ? PageWord::CaptionMissingTwo : PageWord::CaptionMissing, w.places(unknown));
    }
    appendKey(out, "caption");
    appendString(out, caption);
    appendKey(out, "values");
    appendStrings(out, values);
    appendKey(out, "wrongPlace");
    if (answered && wrong) {
        appendNumber(out, advice.result.best->wrongPlace);
    } else {
        out += "null";
    }
    appendKey(out, "asked");
    const std::vector<int> asked = askedPlaces(advice);
    appendArray(out, asked, appendNumber);
    appendKey(out, "ambiguity");
    if (advice.result.verdict == patterns::Verdict::Ambiguous && advice.result.best && advice.result.rival) {
        const auto text = [&](const patterns::Reading& reading) {
            if (wrong) {
                return w.fill(PageWord::AmbiguityWrong, w.place(reading.wrongPlace), intText(reading.correct));
            }
            std::string list;
            for (int i = 0; i < reading.valueCount; ++i) {
                list += (i > 0 ? " " : "") + intText(reading.values[static_cast<std::size_t>(i)]);
            }
            return list;
        };
        appendString(out, w.fill(PageWord::Ambiguity, text(*advice.result.best), text(*advice.result.rival)));
    } else {
        out += "null";
    }

    appendKey(out, "explanation");
    const std::vector<Section> sections =
        advice.chain ? sixSections(advice, w.language) : std::vector<Section>{{"reading", linesOf(advice.explanation)}};
    appendArray(out, sections, [](std::string& o, const Section& section) {
        o += '{';
        appendKey(o, "about");
        appendString(o, section.about);
        appendKey(o, "lines");
        appendStrings(o, section.lines);
        o += '}';
    });

    // The reading the large answer rests on, drawn as a worked solution.
    // Six integers answered by the chain are drawn by the simplest pattern
    // when it gives the same seventh element.
    std::optional<patterns::Fit> drawn;
    if (answered && advice.result.best) {
        drawn = advice.result.best->fit;
    } else if (answered && advice.chain) {
        std::array<Int, szamsor::kFieldCount> given{};
        std::copy_n(puzzle.value.begin(), given.size(), given.begin());
        const patterns::Result patternResult = patterns::solve(given);
        if (patternResult.best && intText(patternResult.best->next()) == advice.answer) {
            drawn = patternResult.best;
        }
    }
    if (drawn) {
        appendSolution(out, w, patterns::explain(*drawn), puzzle.count, asked);
    } else {
        appendKey(out, "solution");
        out += "null";
    }

    if (advice.result.best) {
        appendKey(out, "best");
        appendReading(out, *advice.result.best, puzzle.count);
    }
    if (advice.result.rival) {
        appendKey(out, "rival");
        appendReading(out, *advice.result.rival, puzzle.count);
    }
    if (advice.chain) {
        const szamsor::Outcome& chain = *advice.chain;
        appendKey(out, "chain");
        out += '{';
        appendKey(out, "solved");
        out += chain.solved() ? "true" : "false";
        appendKey(out, "tag");
        appendString(out, chain.tag());
        appendKey(out, "value");
        appendString(out, chain.valueText('.'));
        appendKey(out, "reproduces");
        out += advice.chainReproduces ? "true" : "false";
        appendKey(out, "lines");
        std::vector<std::string> lines;
        if (chain.solved()) {
            lines.push_back(w.fill(PageWord::ChainSolved, chain.valueText('.'), chain.tag()));
            lines.emplace_back(w(advice.chainReproduces ? PageWord::ChainReproduces : PageWord::ChainMisses));
        } else {
            lines.push_back(w.fill(PageWord::ChainUnsolved, w(PageWord::NoSolution)));
        }
        appendStrings(out, lines);
        out += '}';
    }
    out += '}';
    return out;
}

} // namespace

// The advice on one puzzle as JSON (web/advice.schema.json). `terms` and
// `options` are UTF-8 texts as typed; `wrong` is nonzero when the puzzle
// asks for its wrong term; `lang` is "hu" or "en", the language of every
// text it holds, the explanation's too. The returned text lives until the
// next call.
extern "C" const char* szamsor_advise(const char* terms, int wrong, const char* options, const char* lang)
{
    static std::string json;
    const auto question = wrong != 0 ? patterns::Question::Wrong : patterns::Question::Unknown;
    const Words w{words::languageOf(lang != nullptr ? std::string_view(lang) : std::string_view())};
    json = toJson(szamsor::advice::advisePuzzle(terms, question, options, szamsor::runChain, w.language), question, w);
    return json.c_str();
}

// Every word of the page in one language, as a JSON object by key.
extern "C" const char* szamsor_texts(const char* lang)
{
    static std::string json;
    const Language language = words::languageOf(lang != nullptr ? std::string_view(lang) : std::string_view());
    json = "{";
    appendKey(json, "lang");
    appendString(json, words::languageCode(language));
    for (const PageWord word : words::kPageWords) {
        appendKey(json, words::pageKey(word));
        appendString(json, words::pageWord(language, word));
    }
    json += '}';
    return json.c_str();
}
