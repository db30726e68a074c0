#include "solver/chain.hpp"

#include "solver/numtext.hpp"

#include <type_traits>

namespace szamsor {
namespace {

constexpr TextKind I = TextKind::IntegerText;
constexpr TextKind R = TextKind::RealText;
constexpr AfterMatch Ends = AfterMatch::EndsChain;
constexpr AfterMatch On = AfterMatch::GoesOn;

constexpr std::array<ChainStep, 35> kChain{{
    {"0", rule0, I, Ends},   {"1", rule1, I, Ends},     {"2", rule2, I, Ends},     {"3", rule3, I, Ends},
    {"4", rule4, I, Ends},   {"5", rule5, I, Ends},     {"5b", rule5b, I, Ends},   {"6", rule6, R, On},
    {"7", rule7, R, Ends},   {"8", rule8, R, Ends},     {"8a", rule8a, R, Ends},   {"8b", rule8b, R, Ends},
    {"8c", rule8c, R, Ends}, {"8d", rule8d, R, Ends},   {"9", rule9, R, Ends},     {"9a", rule9a, R, Ends},
    {"9b", rule9b, R, Ends}, {"9c", rule9c, R, Ends},   {"9d", rule9d, R, Ends},   {"10", rule10, R, Ends},
    {"11", rule11, R, Ends}, {"12", rule12, R, Ends},   {"12b", rule12b, R, Ends}, {"13", rule13, R, On},
    {"14", rule14, R, Ends}, {"15", rule15, R, Ends},   {"16", rule16, R, Ends},   {"17", rule17, R, Ends},
    {"18", rule18, R, Ends}, {"18b", rule18b, R, Ends}, {"19", rule19, R, On},     {"20", rule20, R, Ends},
    {"21", rule21, R, Ends}, {"22", rule22, R, Ends},   {"23", rule23, R, Ends},
}};

} // namespace

std::span<const ChainStep> chainSteps()
{
    return kChain;
}

std::string Outcome::valueText(char separator) const
{
    if (!solved()) {
        return {};
    }
    return std::visit(
        [&](const auto& value) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Int>) {
                // Whole numbers of these sizes have the same digits either way.
                return step->text == TextKind::IntegerText ? integerText(value)
                                                           : realText(Real::fromInteger(value), separator);
            } else {
                return realText(value, separator);
            }
        },
        match.value);
}

void runChain(const Elements& elements, Outcome& standing)
{
    standing = Outcome{};
    for (const ChainStep& step : kChain) {
        if (RuleResult result = step.rule(elements)) {
            standing.step = &step;
            standing.match = std::move(*result);
            if (step.after == AfterMatch::EndsChain) {
                return;
            }
        }
    }
}

Outcome solve(const Elements& elements)
{
    Outcome outcome;
    runChain(elements, outcome);
    return outcome;
}

} // namespace szamsor
