// The rule chain: the 35 rules in their fixed order, and its outcome.
#pragma once

#include "solver/elements.hpp"
#include "solver/rules.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace szamsor {

// How a rule's seventh element is shown.
enum class TextKind { IntegerText, RealText };

// What follows a match: most rules end the chain, the doubling-table rules
// let later rules replace their outcome.
enum class AfterMatch { EndsChain, GoesOn };

struct ChainStep {
    std::string_view tag;
    Rule rule;    // as the chain runs it: searches in constant time
    Rule literal; // the same rule with its literal search (the reference)
    TextKind text;
    AfterMatch after;
};

// The steps in the order they are tried.
std::span<const ChainStep> chainSteps();

// The outcome that stands: the last rule that matched, or none.
struct Outcome {
    const ChainStep* step = nullptr; // null when no rule matched
    Match match{Int{0}, std::nullopt};

    [[nodiscard]] bool solved() const { return step != nullptr; }
    [[nodiscard]] std::string_view tag() const { return solved() ? step->tag : std::string_view{}; }
    // The seventh element as the window shows it; empty when unsolved.
    [[nodiscard]] std::string valueText(char separator) const;
    // The same text, appended to `out`.
    void appendValueText(std::string& out, char separator) const;
};

// Runs the chain on the elements. `standing` holds the outcome that stands so
// far, so that if a rule ever raised an error the caller still knows what
// the run had shown until then.
void runChain(const Elements& elements, Outcome& standing);

// The same chain with every search tried value by value, as the rules are
// stated: the reference for tests and benchmarks. Gives the same outcome as
// runChain for every input.
void runLiteralChain(const Elements& elements, Outcome& standing);

// The outcome of the whole chain.
Outcome solve(const Elements& elements);

} // namespace szamsor
