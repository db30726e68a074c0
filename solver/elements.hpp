// The values a run works on: the six elements and the doubling table.
#pragma once

#include <array>
#include <cstdint>

namespace szamsor {

// Integer expressions are evaluated exactly in 64 bits: with 32-bit elements,
// small constants and search values no rule comes near the limits.
using Int = std::int64_t;

// The six element values of a run. Each holds a parsed 32-bit integer; they
// are kept widened so that the rules can compute with them directly.
struct Elements {
    Int E1 = 0;
    Int E2 = 0;
    Int E3 = 0;
    Int E4 = 0;
    Int E5 = 0;
    Int E6 = 0;

    static constexpr Elements of(const std::array<std::int32_t, 6>& values)
    {
        return {values[0], values[1], values[2], values[3], values[4], values[5]};
    }
};

// Five values derived from a search value k: T0 = 2k + 2 and each further
// entry twice the one before plus a growing addend (3, 4, 5, 6), so that
// T1 = 4k + 7, T2 = 8k + 18, T3 = 16k + 41, T4 = 32k + 88.
struct DoublingTable {
    Int T0 = 0;
    Int T1 = 0;
    Int T2 = 0;
    Int T3 = 0;
    Int T4 = 0;

    void fill(Int k)
    {
        T0 = 2 * k + 2;
        T1 = 2 * T0 + 3;
        T2 = 2 * T1 + 4;
        T3 = 2 * T2 + 5;
        T4 = 2 * T3 + 6;
    }
};

} // namespace szamsor
