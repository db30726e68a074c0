#include "solver/rules.hpp"
#include "solver/search.hpp"

namespace szamsor {

RunTerms::RunTerms(const Elements& elements)
    : Elements(elements), residualOverE2(Wide{elements.E2} * elements.E2 - Wide{elements.E3} * elements.E1)
{
    // With every element within ±2^30 both bounds hold with room to spare
    // (4 × (2^30 + 200) × 2^30 + 400 × 2^30 < 2^63); only larger elements
    // need them worked out.
    constexpr Int kModerate = Int{1} << 30;
    const auto within = [](Int value) { return value >= -kModerate && value <= kModerate; };
    moderate = within(E1) && within(E2) && within(E3) && within(E4) && within(E5) && within(E6);
    constexpr Int kMax = kStepSearch.last;
    quotientResidualDecides =
        moderate || realResidualKind((magnitude(E2) + 1) * magnitude(E2), 4, E1) == Residual::Bounded;
    alternatingResidualDecides =
        moderate || realResidualKind((magnitude(E2) + kMax) * magnitude(E2), Wide{2} * kMax, E1) == Residual::Bounded;
    // E2 × m + c − E3 at m = 1 and its slope E2; every term below 2^34.
    constexpr SearchRange kMultipliers{kMultiplierSearch.first - 1, kMultiplierSearch.last + 1};
    multiplierSquares = affineZerosOf(kMultipliers, E2 + 4 - E3, E2);
    multiplierPowers = affineZerosOf(kMultipliers, E2 + 2 - E3, E2);
}

} // namespace szamsor
