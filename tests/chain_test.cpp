// The whole chain on worked sequences: which rule's outcome stands, the
// seventh element as the window shows it, and the search value.
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace szamsor {
namespace {

using test::Six;

struct ChainCase {
    Six elements;
    std::string tag; // empty: no rule fits
    std::string text;
    std::optional<Int> k = std::nullopt;
};

void PrintTo(const ChainCase& c, std::ostream* os)
{
    *os << test::describe(c.elements);
}

class ChainOutcome : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainOutcome, IsTheLastMatchThatStands)
{
    const ChainCase& c = GetParam();
    const Outcome outcome = solve(Elements::of(c.elements));
    EXPECT_EQ(outcome.tag(), c.tag);
    EXPECT_EQ(outcome.valueText('.'), c.text);
    if (outcome.solved()) {
        EXPECT_EQ(outcome.match.k, c.k);
    }
}

INSTANTIATE_TEST_SUITE_P(Command, ChainOutcome,
                         testing::Values(ChainCase{{1, 2, 3, 4, 5, 6}, "0", "7"},
                                         ChainCase{{0, 0, 0, 0, 0, 0}, "0", "0"}, ChainCase{{4, 6, 9, 1, 1, 1}, "", ""},
                                         // The doubling-table rule "6" lets the chain go on.
                                         ChainCase{{1, 5, 20, 10, 46, 121}, "6", "275", 2},
                                         ChainCase{{1, 2, 4, 39, 72, 144}, "7", "288"},
                                         // The 64-bit significand decides: 55 / 25 × 55 is exactly 121,
                                         // 105 / 25 × 105 is not 441.
                                         ChainCase{{25, 55, 121, 1, 25, 55}, "7", "121"},
                                         ChainCase{{25, 105, 441, 1, 25, 105}, "", ""}));

INSTANTIATE_TEST_SUITE_P(
    DifferenceRules, ChainOutcome,
    testing::Values(ChainCase{{3, 7, 11, 15, 19, 23}, "0", "27"}, ChainCase{{5, 8, 14, 25, 43, 70}, "1", "108"},
                    ChainCase{{2, 4, 7, 12, 21, 38}, "2", "71"}, ChainCase{{1, 5, 10, 13, 17, 22}, "3", "25"},
                    ChainCase{{1, 2, 5, 11, 21, 36}, "4", "57"}, ChainCase{{50, 63, 67, 86, 84, 109}, "5", "101", 3},
                    ChainCase{{10, 28, 52, 66, 94, 104}, "5b", "136", 2}, ChainCase{{7, 7, 7, 7, 7, 7}, "0", "7"},
                    // Only two relations are tested.
                    ChainCase{{1, 2, 3, 10, 20, 27}, "0", "28"}, ChainCase{{10, 8, 6, 4, 2, 0}, "0", "-2"},
                    ChainCase{{30000, 40000, 50000, 55000, 60000, 65000}, "0", "75000"},
                    ChainCase{{5, 8, 14, 999, 43, 70}, "1", "108"}, ChainCase{{50, 63, 67, 86, 0, 109}, "5", "101", 3},
                    ChainCase{{1, 701, 801, 1901, 5, 2000}, "5", "1300", 200}));

INSTANTIATE_TEST_SUITE_P(
    QuotientRules, ChainOutcome,
    testing::Values(
        ChainCase{{32, 48, 72, 108, 162, 243}, "7", "364.5"}, ChainCase{{3, 7, 18, 45, 106, 237}, "8", "510"},
        ChainCase{{1, 4, 12, 45, 106, 343}, "8a", "722", 3}, ChainCase{{1, 3, 13, 35, 121, 267}, "8b", "837", 2},
        ChainCase{{1, 2, 8, 17, 50, 75}, "8c", "186", 2}, ChainCase{{1, 1, 24, 0, 1, 46}, "8d", "956", 20},
        ChainCase{{1, 4, 14, 46, 146, 454}, "9", "1394"}, ChainCase{{1, 4, 10, 34, 76, 244}, "9a", "520", 2},
        ChainCase{{1, 3, 11, 26, 86, 188}, "9b", "596", 2}, ChainCase{{1, 2, 6, 10, 28, 44}, "9c", "120", 2},
        ChainCase{{1, 3, 5, 14, 22, 60}, "9d", "92", 2}, ChainCase{{1, 4, 14, 42, 127, 383}, "10", "1149"},
        ChainCase{{1, 4, 15, 51, 163, 504}, "11", "1533"}, ChainCase{{2, 8, 20, 66, 190, 580}, "12", "1728", 2},
        ChainCase{{2, 4, 16, 42, 134, 392}, "12b", "1188", 2}, ChainCase{{1, 4, 14, 43, 120, 313}, "13", "778", 2},
        ChainCase{{25, 55, 121, 0, 55, 121}, "7", "266.2"}, ChainCase{{25, 105, 441, 0, 105, 441}, "", ""},
        // An inexact quotient whose product is exact.
        ChainCase{{9, 3, 1, 0, 3, 1}, "7", "0.333333333333333"},
        // Negative dividends E2 - 1.
        ChainCase{{1, 0, 4, 0, 0, 25}, "8", "11"}, ChainCase{{3, 0, 4, 0, 0, 25}, "8", "27.6666666666667"},
        ChainCase{{10, 12, 8, 0, 0, 10}, "12", "-2", 2},
        // Condition 1 of "8a" holds for every k; the search goes on to condition 2.
        ChainCase{{1, 0, 4, 0, 1, 30}, "8a", "156", 5},
        // "13" is replaced by "23".
        ChainCase{{2, 5, 7, 360, 574, 934}, "23", "1508"}));

// A first element of 0: the quotients by E1 have no value, so the real rules
// do not fit and the chain goes on like for any rule that does not fit.
INSTANTIATE_TEST_SUITE_P(FirstElementZero, ChainOutcome,
                         testing::Values(ChainCase{{0, 1, 1, 1, 1, 1}, "", ""}, ChainCase{{0, 0, 1, 1, 1, 1}, "", ""},
                                         ChainCase{{0, 5, 5, 5, 5, 5}, "", ""},
                                         // "6" matches and nothing later replaces it.
                                         ChainCase{{0, 5, 20, 10, 47, 123}, "6", "278", 2},
                                         // The integer multiplier rules do not divide and still run.
                                         ChainCase{{0, 4, 12, 45, 106, 343}, "8a", "722", 3},
                                         // The rules after the quotient rules are reached.
                                         ChainCase{{0, 1, 1, 2, 3, 5}, "23", "8"},
                                         ChainCase{{0, 1, 4, 9, 16, 25}, "", ""}));

INSTANTIATE_TEST_SUITE_P(
    SumRules, ChainOutcome,
    testing::Values(ChainCase{{1, 1, 6, 16, 38, 79}, "14", "153"}, ChainCase{{1, 1, 4, 9, 21, 46}, "15", "99"},
                    ChainCase{{1, 1, 4, 5, 10, 17}, "16", "27"}, ChainCase{{1, 1, 5, 12, 27, 54}, "17", "102"},
                    ChainCase{{10, 10, 16, 32, 40, 82}, "18", "110", 2},
                    ChainCase{{5, 7, 18, 16, 46, 47}, "18b", "111", 3},
                    ChainCase{{1, 2, 3, 11, 29, 74}, "19", "176", 2},
                    // "19" is replaced by "21".
                    ChainCase{{1, 3, 9, 8, 32, 74}, "21", "182", 2}, ChainCase{{6, 2, 4, 0, 0, 10}, "18", "-2", 2},
                    // "18" would need k = 1, which is never tried.
                    ChainCase{{10, 10, 18, 0, 0, 5}, "", ""},
                    // Ends of the search of "19": k = 50 fits, k = 51 is not tried.
                    ChainCase{{3, 5, 0, 0, 207, 625}, "19", "1673", 50}, ChainCase{{3, 5, 0, 0, 211, 637}, "", ""},
                    ChainCase{{9, 9, 0, 0, 207, 625}, "19", "1673", 50},
                    // The third condition of "16" fails.
                    ChainCase{{1, 1, 4, 5, 11, 18}, "", ""},
                    // 65535 + 1 + 4 is 65540, not 4.
                    ChainCase{{65535, 1, 4, 16, 38, 79}, "", ""}));

INSTANTIATE_TEST_SUITE_P(
    MeanRules, ChainOutcome,
    testing::Values(ChainCase{{8, 21, 17, 5, 28, 19}, "20", "26", 3}, ChainCase{{6, 20, 49, 4, 12, 31}, "21", "77", 3},
                    ChainCase{{15, 14, 46, 7, 3, 19}, "22", "27", 2}, ChainCase{{1, 1, 2, 3, 5, 8}, "23", "13"},
                    // Ends of the search of "20": 255 fits, 256 and 0 are not tried.
                    ChainCase{{2, 0, 256, 0, 0, 255}, "20", "382", 255}, ChainCase{{2, 0, 257, 0, 0, 256}, "", ""},
                    ChainCase{{4, 6, 5, 8, 10, 9}, "", ""},
                    // "21" never tries k = 0; "22" fits with k = 1.
                    ChainCase{{3, 4, 11, 5, 6, 17}, "22", "30", 1},
                    // A sum above 65535 is halved without reduction.
                    ChainCase{{65535, 65533, 65535, 4, 6, 6}, "20", "7", 1},
                    ChainCase{{65535, 2, 1, 3, 5, 8}, "", ""}));

// Element values are the parsed 32-bit integers: nothing is reduced to 16 bits.
INSTANTIATE_TEST_SUITE_P(
    FullRangeElements, ChainOutcome,
    testing::Values(ChainCase{{-10, -20, -30, -40, -50, -60}, "0", "-70"},
                    ChainCase{{100000, 100001, 100002, 100003, 100004, 100005}, "0", "100006"},
                    ChainCase{{-65535, 2, 3, 4, 5, 6}, "", ""},
                    ChainCase{
                        {2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647}, "0", "2147483647"},
                    ChainCase{{-2147483648, 0, 2147483647, -2147483648, 0, 2147483647}, "", ""},
                    // Sums beyond 32 bits stay exact: 2e9 + 2e9 does not wrap to -294967296.
                    ChainCase{{1000000000, 1000000000, 2000000000, 100, 200, 300}, "23", "500"},
                    ChainCase{{2000000000, 2000000000, -294967296, 100, 200, 300}, "", ""}));

} // namespace
} // namespace szamsor
