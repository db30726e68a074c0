// Helpers shared by the solver tests.
#pragma once

#include "solver/chain.hpp"
#include "solver/elements.hpp"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace szamsor::test {

using Six = std::array<std::int32_t, 6>;

inline std::string describe(const Six& six)
{
    std::string text;
    for (const std::int32_t value : six) {
        text += (text.empty() ? "" : ", ") + std::to_string(value);
    }
    return text;
}

// The step of the chain with the given tag.
inline const ChainStep& stepFor(std::string_view tag)
{
    for (const ChainStep& step : chainSteps()) {
        if (step.tag == tag) {
            return step;
        }
    }
    throw std::invalid_argument("no rule with tag " + std::string(tag));
}

} // namespace szamsor::test
