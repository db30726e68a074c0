// SPDX-License-Identifier: MIT
// The development sets measured as szamsor-cli answers them, and the
// README's generated tables made from the measurements and the table of
// patterns.
#include "tests/report/figures.hpp"

#include "advice/advice.hpp"
#include "advice/puzzle.hpp"
#include "patterns/core/record.hpp"
#include "tests/report/pattern_texts.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <sstream>
#include <string_view>

namespace szamsor::report {

void Tally::add(Verdict verdict)
{
    ++puzzles;
    switch (verdict) {
    case Verdict::Right:
        ++right;
        break;
    case Verdict::Wrong:
        ++wrong;
        break;
    case Verdict::None:
        ++none;
        break;
    }
}

namespace {

// The rows of a tab-separated file after its header, each split at tabs.
std::vector<std::vector<std::string>> readRows(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(file, line); // the header
    while (std::getline(file, line)) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');) {
            fields.push_back(field);
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

std::string field(const std::vector<std::string>& row, std::size_t at)
{
    return at < row.size() ? row[at] : std::string();
}

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Whether a printed word is an integer ("-12"), not a word option.
bool isNumber(const std::string& word)
{
    const std::size_t digits = word.find_first_not_of("+-");
    return digits != std::string::npos && digits <= 1 &&
           word.find_first_not_of("0123456789", digits) == std::string::npos;
}

// The parts one after another.
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (const std::string_view part : parts) {
        out += part;
    }
    return out;
}

Verdict verdictOf(const std::string& given, const std::string& published)
{
    if (given.empty()) {
        return Verdict::None;
    }
    return words(given) == words(published) ? Verdict::Right : Verdict::Wrong;
}

// What a printed puzzle's answer gives, as szamsor-cli prints it: the
// unknown values, or for a wrong term the printed value at the place found.
std::string givenAnswer(const std::string& question, const std::string& terms, const advice::PuzzleAdvice& advice)
{
    if (question != "wrong" || advice.answer.empty()) {
        return advice.answer;
    }
    const std::vector<std::string> printed = words(terms);
    const std::size_t place = std::stoul(words(advice.answer).front());
    return place >= 1 && place <= printed.size() ? printed[place - 1] : std::string();
}

advice::PuzzleAdvice advise(const std::string& question, const std::string& terms, const std::string& options)
{
    return advice::advisePuzzle(terms, question == "wrong" ? patterns::Question::Wrong : patterns::Question::Unknown,
                                options);
}

// The kind of a printed puzzle, as the forms table reports it.
std::string formKind(const std::string& question, const patterns::Puzzle& puzzle)
{
    if (question == "wrong") {
        return "wrong term";
    }
    const int unknown = puzzle.unknownCount();
    if (question == "missing") {
        return unknown == 2 ? "two missing" : "missing";
    }
    if (unknown == 2) {
        return "next two";
    }
    return puzzle.knownCount() <= 5 ? "next after 3-5" : "next after 6+";
}

// "12", or "82 (80.4 %)" for a count above nought among twenty puzzles or more.
std::string countText(int count, int puzzles)
{
    std::string text = std::to_string(count);
    if (count > 0 && puzzles >= 20) {
        std::array<char, 16> percent{};
        std::snprintf(percent.data(), percent.size(), " (%.1f %%)", 100.0 * count / puzzles);
        text += percent.data();
    }
    return text;
}

// "| puzzles | right | wrong | none" of a tally.
std::string tallyCells(const Tally& tally)
{
    return " | " + std::to_string(tally.puzzles) + " | " + countText(tally.right, tally.puzzles) + " | " +
           countText(tally.wrong, tally.puzzles) + " | " + std::to_string(tally.none);
}

} // namespace

SixTermFigures measureSixTerms(const std::string& path)
{
    SixTermFigures figures;
    for (const std::vector<std::string>& row : readRows(path)) {
        std::array<std::int32_t, 6> given{};
        for (std::size_t i = 0; i < given.size(); ++i) {
            given[i] = std::stoi(field(row, i));
        }
        const std::string published = field(row, 6);
        const Elements elements = Elements::of(given);
        const Outcome outcome = solve(elements);
        const advice::Suggestion suggestion = advice::suggest(elements, outcome);
        std::string value;
        suggestion.appendValueText(value, outcome, '.');
        const Verdict verdict = suggestion.basis == advice::Basis::None ? Verdict::None : verdictOf(value, published);
        figures.suggestion.add(verdict);
        figures.chain.add(outcome.solved() ? verdictOf(outcome.valueText('.'), published) : Verdict::None);
        if (verdict == Verdict::Wrong) {
            figures.wrongs.push_back(value + " (" + std::string(suggestion.basisText()) + ") for " + field(row, 7));
        }
    }
    return figures;
}

FormsFigures measureForms(const std::string& path)
{
    FormsFigures figures;
    for (const std::vector<std::string>& row : readRows(path)) {
        const std::string question = field(row, 0);
        const std::string terms = field(row, 1);
        const advice::PuzzleAdvice advice = advise(question, terms, field(row, 2));
        const std::string given = givenAnswer(question, terms, advice);
        const Verdict verdict = verdictOf(given, field(row, 3));
        figures.kinds[formKind(question, advice.puzzle)].add(verdict);
        figures.all.add(verdict);
        if (verdict == Verdict::Wrong) {
            figures.wrongs.push_back(joined({question, " [", terms, "] gave ", given, " (", advice.basis,
                                             "), published ", field(row, 3), ", ", field(row, 4)}));
        }
    }
    return figures;
}

ShortFigures measureShort(const std::string& path)
{
    ShortFigures figures;
    for (const std::vector<std::string>& row : readRows(path)) {
        const std::string question = field(row, 0);
        const std::string terms = field(row, 1);
        const std::string options = field(row, 2);
        const std::string kind = field(row, 5);
        const std::vector<std::string> printed = words(terms);
        const auto known = std::count_if(printed.begin(), printed.end(), [](const std::string& t) { return t != "?"; });
        const std::string count = known <= 3 ? "<=3" : known <= 5 ? std::to_string(known) : "6+";
        const bool withOptions = !options.empty();
        const auto measure = [&](std::map<std::string, Tally>& tally, const std::string& given, const char* mode) {
            const Verdict verdict = verdictOf(given, field(row, 3));
            for (const std::string& key : {count, kind, std::string("all")}) {
                tally[key].add(verdict);
            }
            if (verdict == Verdict::Wrong) {
                figures.wrongs.push_back(joined({mode, ": ", question, " [", terms, "] gave ", given, ", published ",
                                                 field(row, 3), ", ", field(row, 7)}));
            }
        };
        measure(figures.plain, givenAnswer(question, terms, advise(question, terms, {})), "without options");
        if (withOptions) {
            const advice::PuzzleAdvice advice = advise(question, terms, options);
            // An answer that is none of the printed numbers is given as the
            // option in words, right when the key is that option.
            const std::string key = field(row, 3);
            const std::string noneOfTheOthers = isNumber(words(key).front()) ? "none of the others" : key;
            measure(figures.options,
                    advice.result.noneOfTheOthers ? noneOfTheOthers : givenAnswer(question, terms, advice),
                    "with options");
        }
    }
    return figures;
}

FalseFitFigures measureFalseFits()
{
    constexpr int kPerLength = 2000;
    std::mt19937_64 random(20261218);
    std::uniform_int_distribution<int> number(1, 30);
    FalseFitFigures figures;
    for (int length = 4; length <= 7; ++length) {
        for (int draw = 0; draw < kPerLength; ++draw) {
            std::string terms;
            for (int i = 0; i < length; ++i) {
                terms += std::to_string(number(random)) + ' ';
            }
            terms += '?';
            std::vector<int> drawn;
            while (drawn.size() < 4) {
                const int option = number(random);
                if (std::find(drawn.begin(), drawn.end(), option) == drawn.end()) {
                    drawn.push_back(option);
                }
            }
            std::string options;
            for (const int option : drawn) {
                options += (options.empty() ? "" : ", ") + std::to_string(option);
            }
            ++figures.puzzles;
            const advice::PuzzleAdvice plain = advise("next", terms, {});
            if (!plain.answer.empty()) {
                ++figures.plainAnswered;
                ++figures.plain[plain.basis];
            }
            const advice::PuzzleAdvice withOptions = advise("next", terms, options);
            if (!withOptions.answer.empty()) {
                ++figures.optionsAnswered;
                ++figures.options[withOptions.basis];
            }
        }
    }
    return figures;
}

std::vector<std::string> rowsWithoutText()
{
    std::vector<std::string> missing;
    for (const patterns::Row& row : patterns::table()) {
        const bool listed = std::any_of(patternTexts().begin(), patternTexts().end(), [&](const PatternText& text) {
            const std::vector<std::string> ids = words(std::string(text.ids));
            return std::find(ids.begin(), ids.end(), row.id) != ids.end();
        });
        if (!listed) {
            missing.emplace_back(row.id);
        }
    }
    return missing;
}

std::string patternTable(const std::string& /*dataDir*/)
{
    // "2" or "2–4": the fewest and the most.
    const auto range = [](int low, int high) {
        return low == high ? std::to_string(low) : std::to_string(low) + "–" + std::to_string(high);
    };
    std::string out = "| id | the pattern | example → 7th | fixed / checks |\n|---|---|---|---|\n";
    for (const PatternText& text : patternTexts()) {
        const std::vector<std::string> ids = words(std::string(text.ids));
        std::string idCell;
        std::string figures;
        for (const std::string& id : ids) {
            const patterns::Row* row = patterns::rowOf(id);
            const std::string own = row == nullptr ? std::string("no such row")
                                                   : range(row->params, row->maxParams()) + " / " +
                                                         range(patterns::kGiven - row->params, row->minChecks);
            // Rows grouped in one line share their figures; a row that does
            // not shows its own, which the README test then refuses.
            figures = figures.empty() || figures == own ? own : joined({figures, ", ", own});
            idCell += joined({idCell.empty() ? "`" : ", `", id, "`"});
        }
        out += joined({"| ", idCell, " | ", text.pattern, " | ", text.examples, " | ", figures, " |\n"});
    }
    return out;
}

std::string sixTermTable(const std::string& dataDir)
{
    const std::array<std::pair<const char*, const char*>, 3> sets{{
        {"development set", "puzzles.tsv"},
        {"second set", "puzzles2.tsv"},
        {"hard genre", "puzzles3.tsv"},
    }};
    std::string out = "| | puzzles | right | wrong | none |\n|---|---|---|---|---|\n";
    for (const auto& [name, file] : sets) {
        const SixTermFigures figures = measureSixTerms(dataDir + "/" + file);
        out += "| the suggestion, " + std::string(name) + tallyCells(figures.suggestion) + " |\n";
        out += "| the chain alone, " + std::string(name) + tallyCells(figures.chain) + " |\n";
    }
    return out;
}

std::string formsTable(const std::string& dataDir)
{
    const std::array<std::pair<const char*, const char*>, 6> kinds{{
        {"next after 3-5", "the next term after 3 to 5 terms"},
        {"next after 6+", "the next term after 6 or more terms"},
        {"next two", "the next two terms"},
        {"missing", "one missing term"},
        {"two missing", "two missing terms"},
        {"wrong term", "the wrong term"},
    }};
    const FormsFigures figures = measureForms(dataDir + "/forms.tsv");
    std::string out = "| the puzzle asks | puzzles | right | wrong | none |\n|---|---|---|---|---|\n";
    for (const auto& [key, name] : kinds) {
        const auto found = figures.kinds.find(key);
        out += "| " + std::string(name) + tallyCells(found == figures.kinds.end() ? Tally{} : found->second) + " |\n";
    }
    out += "| all kinds" + tallyCells(figures.all) + " |\n";
    return out;
}

std::string shortTable(const std::string& dataDir)
{
    const std::array<std::pair<const char*, const char*>, 8> groups{{
        {"<=3", "3 known terms or fewer"},
        {"4", "4 known terms"},
        {"5", "5 known terms"},
        {"6+", "6 or more known terms"},
        {"terms", "a rule of the terms"},
        {"digits", "a rule of the digits"},
        {"neither", "neither: words, or no rule of the terms"},
        {"all", "all"},
    }};
    const ShortFigures figures = measureShort(dataDir + "/short.tsv");
    const auto cells = [](const std::map<std::string, Tally>& tally, const std::string& key) {
        const auto found = tally.find(key);
        return tallyCells(found == tally.end() ? Tally{} : found->second);
    };
    std::string out = "| the puzzle | puzzles | right | wrong | none | with options | right | wrong | none |\n"
                      "|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& [key, name] : groups) {
        out += "| " + std::string(name) + cells(figures.plain, key) + cells(figures.options, key) + " |\n";
    }
    return out;
}

std::string falseFitTable(const std::string& /*dataDir*/)
{
    const FalseFitFigures figures = measureFalseFits();
    const auto share = [&](int count) {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%d (%.2f %%)", count, count * 100.0 / figures.puzzles);
        return std::string(text.data());
    };
    std::map<std::string, std::pair<int, int>> byPattern;
    for (const auto& [id, count] : figures.plain) {
        byPattern[id].first = count;
    }
    for (const auto& [id, count] : figures.options) {
        byPattern[id].second = count;
    }
    std::string out = "| the reading | without options | with four random options |\n|---|---|---|\n";
    for (const auto& [id, counts] : byPattern) {
        out += "| `" + id + "` | " + std::to_string(counts.first) + " | " + std::to_string(counts.second) + " |\n";
    }
    out += "| all, of " + std::to_string(figures.puzzles) + " puzzles | " + share(figures.plainAnswered) + " | " +
           share(figures.optionsAnswered) + " |\n";
    return out;
}

std::span<const Section> sections()
{
    static constexpr std::array kSections{
        Section{.name = "patterns table", .make = patternTable},
        Section{.name = "six-term figures", .make = sixTermTable},
        Section{.name = "forms figures", .make = formsTable},
        Section{.name = "short figures", .make = shortTable},
        Section{.name = "false fits", .make = falseFitTable},
    };
    return kSections;
}

std::optional<std::string> partOf(const std::string& readme, const std::string& name)
{
    const std::string open = "<!-- generated: " + name + " -->\n";
    const std::size_t start = readme.find(open);
    const std::size_t end = start == std::string::npos ? start : readme.find("<!-- end generated -->", start);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return readme.substr(start + open.size(), end - start - open.size());
}

std::string rewritten(const std::string& readme, const std::string& dataDir, std::vector<std::string>& unknown)
{
    const std::string open = "<!-- generated: ";
    const std::string close = "<!-- end generated -->";
    std::string out;
    std::size_t at = 0;
    for (std::size_t start = readme.find(open); start != std::string::npos; start = readme.find(open, at)) {
        const std::size_t nameEnd = readme.find(" -->\n", start);
        const std::size_t end = nameEnd == std::string::npos ? std::string::npos : readme.find(close, nameEnd);
        if (end == std::string::npos) {
            break;
        }
        const std::string name = readme.substr(start + open.size(), nameEnd - start - open.size());
        const auto section =
            std::find_if(sections().begin(), sections().end(), [&](const Section& s) { return name == s.name; });
        const std::size_t bodyStart = nameEnd + 5;
        out.append(readme, at, bodyStart - at);
        if (section == sections().end()) {
            unknown.push_back(name);
            out.append(readme, bodyStart, end - bodyStart);
        } else {
            out += section->make(dataDir);
        }
        at = end;
    }
    out.append(readme, at);
    return out;
}

} // namespace szamsor::report
