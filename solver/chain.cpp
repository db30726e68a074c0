#include "solver/chain.hpp"

#include "solver/numtext.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace szamsor {
namespace {

constexpr TextKind I = TextKind::IntegerText;
constexpr TextKind R = TextKind::RealText;
constexpr AfterMatch Ends = AfterMatch::EndsChain;
constexpr AfterMatch On = AfterMatch::GoesOn;

constexpr SearchMode Fast = SearchMode::Fast;
constexpr SearchMode Literal = SearchMode::Literal;

// Integer rules without a search are their own reference.
constexpr std::array<ChainStep, 35> kChain{{
    {"0", rule0, rule0, I, Ends},
    {"1", rule1, rule1, I, Ends},
    {"2", rule2, rule2, I, Ends},
    {"3", rule3, rule3, I, Ends},
    {"4", rule4, rule4, I, Ends},
    {"5", rule5<Fast>, rule5<Literal>, I, Ends},
    {"5b", rule5b<Fast>, rule5b<Literal>, I, Ends},
    {"6", rule6<Fast>, rule6<Literal>, R, On},
    {"7", rule7<Fast>, rule7<Literal>, R, Ends},
    {"8", rule8<Fast>, rule8<Literal>, R, Ends},
    {"8a", rule8a<Fast>, rule8a<Literal>, R, Ends},
    {"8b", rule8b<Fast>, rule8b<Literal>, R, Ends},
    {"8c", rule8c<Fast>, rule8c<Literal>, R, Ends},
    {"8d", rule8d<Fast>, rule8d<Literal>, R, Ends},
    {"9", rule9<Fast>, rule9<Literal>, R, Ends},
    {"9a", rule9a<Fast>, rule9a<Literal>, R, Ends},
    {"9b", rule9b<Fast>, rule9b<Literal>, R, Ends},
    {"9c", rule9c<Fast>, rule9c<Literal>, R, Ends},
    {"9d", rule9d<Fast>, rule9d<Literal>, R, Ends},
    {"10", rule10<Fast>, rule10<Literal>, R, Ends},
    {"11", rule11<Fast>, rule11<Literal>, R, Ends},
    {"12", rule12<Fast>, rule12<Literal>, R, Ends},
    {"12b", rule12b<Fast>, rule12b<Literal>, R, Ends},
    {"13", rule13<Fast>, rule13<Literal>, R, On},
    {"14", rule14, rule14, R, Ends},
    {"15", rule15, rule15, R, Ends},
    {"16", rule16, rule16, R, Ends},
    {"17", rule17, rule17, R, Ends},
    {"18", rule18<Fast>, rule18<Literal>, R, Ends},
    {"18b", rule18b<Fast>, rule18b<Literal>, R, Ends},
    {"19", rule19<Fast>, rule19<Literal>, R, On},
    {"20", rule20<Fast>, rule20<Literal>, R, Ends},
    {"21", rule21<Fast>, rule21<Literal>, R, Ends},
    {"22", rule22<Fast>, rule22<Literal>, R, Ends},
    {"23", rule23, rule23, R, Ends},
}};

} // namespace

std::span<const ChainStep> chainSteps()
{
    return kChain;
}

namespace {

// Whole numbers below 10^15 in magnitude have at most 15 digits: real text
// shows them as their plain digits (no separator, no exponent, nothing
// rounded), exactly as integer text does.
constexpr std::uint64_t kPlainDigitsLimit = 1'000'000'000'000'000;

bool plainDigits(Int value)
{
    return value > -static_cast<Int>(kPlainDigitsLimit) && value < static_cast<Int>(kPlainDigitsLimit);
}

// The value of a real that is a whole number below 10^15 in magnitude.
std::optional<Int> smallWholeNumber(const Real& value)
{
    const RealParts parts = value.parts();
    if (parts.significand == 0) {
        return Int{0};
    }
    // The top bit of the significand is set: with an exponent of 0 or more
    // the value is at least 2^63.
    if (parts.exponent >= 0 || parts.exponent <= -64) {
        return std::nullopt;
    }
    const auto shift = static_cast<unsigned>(-parts.exponent);
    if ((parts.significand & ((std::uint64_t{1} << shift) - 1)) != 0) {
        return std::nullopt;
    }
    const std::uint64_t whole = parts.significand >> shift;
    if (whole >= kPlainDigitsLimit) {
        return std::nullopt;
    }
    return parts.negative ? -static_cast<Int>(whole) : static_cast<Int>(whole);
}

} // namespace

void Outcome::appendValueText(std::string& out, char separator) const
{
    if (!solved()) {
        return;
    }
    if (const Int* whole = std::get_if<Int>(&match.value)) {
        if (step->text == TextKind::IntegerText || plainDigits(*whole)) {
            appendIntegerText(out, *whole);
        } else {
            out += realText(Real::fromInteger(*whole), separator);
        }
        return;
    }
    const Real& value = std::get<Real>(match.value);
    if (const std::optional<Int> whole = smallWholeNumber(value)) {
        appendIntegerText(out, *whole);
    } else {
        out += realText(value, separator);
    }
}

std::string Outcome::valueText(char separator) const
{
    std::string text;
    appendValueText(text, separator);
    return text;
}

namespace {

template <Rule ChainStep::*rule> void runChainWith(const Elements& elements, Outcome& standing)
{
    standing = Outcome{};
    const RunTerms terms(elements);
    for (const ChainStep& step : kChain) {
        // A rule writes into the standing match only when it fits.
        if ((step.*rule)(terms, standing.match)) {
            standing.step = &step;
            if (step.after == AfterMatch::EndsChain) {
                return;
            }
        }
    }
}

} // namespace

void runChain(const Elements& elements, Outcome& standing)
{
    runChainWith<&ChainStep::rule>(elements, standing);
}

void runLiteralChain(const Elements& elements, Outcome& standing)
{
    runChainWith<&ChainStep::literal>(elements, standing);
}

Outcome solve(const Elements& elements)
{
    Outcome outcome;
    runChain(elements, outcome);
    return outcome;
}

} // namespace szamsor
