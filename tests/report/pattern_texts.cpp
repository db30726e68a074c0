// SPDX-License-Identifier: MIT
// The words of the README's table of patterns: what each row (or group of
// rows, by their ids) is, and examples that the README test runs. The ids
// and the figures come from the table itself.
#include "tests/report/pattern_texts.hpp"

#include <array>

namespace szamsor::report {

std::span<const PatternText> patternTexts()
{
    static constexpr auto kTexts = std::to_array<PatternText>({
        {.ids = "constant", .pattern = "every element the same", .examples = "5 5 5 5 5 5 → 5"},
        {.ids = "arithmetic", .pattern = "equal steps", .examples = "3 7 11 15 19 23 → 27"},
        {.ids = "geometric",
         .pattern = "the previous times a fixed factor (also ½, −2)",
         .examples = "729 243 81 27 9 3 → 1"},
        {.ids = "repeat2", .pattern = "a block of two, repeated", .examples = "1 2 1 2 1 2 → 1"},
        {.ids = "sum2", .pattern = "the sum of the previous two", .examples = "2 1 3 4 7 11 → 18"},
        {.ids = "growing",
         .pattern = "×m, ×(m+1), ×(m+2), … (or ÷, or shrinking)",
         .examples = "2 4 12 48 240 1440 → 10080"},
        {.ids = "ntimes", .pattern = "each value written once more than the one before", .examples = "1 2 2 3 3 3 → 4"},
        {.ids = "twice",
         .pattern = "each value written twice; the values follow a pattern of their own",
         .examples = "5 5 7 7 11 11 → 13"},
        {.ids = "product2", .pattern = "the product of the previous two", .examples = "1 2 2 4 8 32 → 256"},
        {.ids = "polynomial2", .pattern = "steps that grow by a constant", .examples = "1 2 4 7 11 16 → 22"},
        {.ids = "affine",
         .pattern = "p × previous + q, p and q integers or fractions",
         .examples = "64 96 112 120 124 126 → 127"},
        {.ids = "cycle2",
         .pattern = "two operations in turn, each + or × a constant",
         .examples = "1 4 8 11 22 25 → 50"},
        {.ids = "sum2plus", .pattern = "the sum of the previous two plus a constant", .examples = "1 2 4 7 12 20 → 33"},
        {.ids = "sum3", .pattern = "the sum of the previous three", .examples = "1 1 1 3 5 9 → 17"},
        {.ids = "repeat3", .pattern = "a block of three, repeated", .examples = "4 1 7 4 1 7 → 4"},
        {.ids = "growingaffine",
         .pattern = "×1 +1, ×2 +2, ×3 +3, … (multiplier and addend grow)",
         .examples = "2 3 8 27 112 565 → 3396"},
        {.ids = "alternategrowing",
         .pattern = "×2, +2, ×3, +3, … (or +1, ×2, +3, ×4, …; ÷ and − too)",
         .examples = "3 6 8 24 27 108 → 112"},
        {.ids = "primes squares cubes triangular factorials fibonacci powers2 powers3 catalan bell selfpowers "
                "primesquares primecubes",
         .pattern =
             "a well-known sequence, rising or falling, from any start; scaled and shifted (a·s + b) near its start",
         .examples = "2 3 5 7 11 13 → 17; 4 6 10 14 22 26 → 34"},
        {.ids = "placepowers2 placepowers3 placeprimes",
         .pattern = "n times a well-known sequence's n-th term: n · 2ⁿ, n · 3ⁿ, n times the n-th prime",
         .examples = "2 8 24 64 160 384 → 896; 2 6 15 28 55 78 → 119"},
        {.ids = "squaresplusminus cubesplusminus",
         .pattern =
             "square or cube numbers from any start (or every other one), a correction added and subtracted in turn",
         .examples = "3 2 11 14 27 34 → 51; 2 7 28 63 126 215 → 344"},
        {.ids = "polynomial3",
         .pattern = "steps whose steps grow by a constant",
         .examples = "0 6 24 60 120 210 → 336"},
        {.ids = "repeat4", .pattern = "a block of four, repeated", .examples = "9 8 7 1 9 8 → 7"},
        {.ids = "interleaved",
         .pattern = "odd and even places each follow a pattern of their own",
         .examples = "1 10 2 15 3 20 → 4"},
        {.ids = "interleaved3",
         .pattern = "three series take turns: places 1, 4, 7, …, places 2, 5, 8, … and places 3, 6, 9, … each follow a "
                    "pattern of their own (nine terms or more)",
         .examples = "2 9 23 3 8 25 4 7 27 5 ? → 6"},
        {.ids = "cycle3",
         .pattern = "three operations in turn",
         .examples = "1 5 10 30 34 39 → 117 (or 59: the step 10 → 30 is taken once)"},
        {.ids = "steps",
         .pattern = "the steps follow a pattern: primes, repeating, doubling, each twice, …",
         .examples = "2 4 7 12 19 30 → 43"},
        {.ids = "quotients",
         .pattern = "the factors between neighbours follow a pattern",
         .examples = "1 2 6 30 210 2310 → 30030"},
        {.ids = "linear2",
         .pattern = "a × previous + b × the one before, small a and b",
         .examples = "1 3 8 21 55 144 → 377"},
        {.ids = "everythird",
         .pattern =
             "every third place holds a constant (or an arithmetic series) between the elements of another pattern",
         .examples = "1 2 100 3 4 100 → 5"},
        {.ids = "squareplus cubeplus",
         .pattern = "the square, or the cube, of the previous plus a constant",
         .examples = "0 1 2 5 26 677 → 458330; 1 0 -1 -2 -9 -730 → -389017001"},
        {.ids = "squarebefore",
         .pattern = "the square of the one two back plus the previous",
         .examples = "2 3 7 16 65 321 → 4546"},
        {.ids = "productall",
         .pattern = "the product of every previous element",
         .examples = "2 3 6 36 1296 1679616 → 2821109907456"},
        {.ids = "sumall", .pattern = "the sum of every previous element", .examples = "1 2 3 6 12 24 → 48"},
        {.ids = "product2plus",
         .pattern = "the product of the previous two plus a constant",
         .examples = "1 2 3 7 22 155 → 3411"},
        {.ids = "skip3", .pattern = "the sum of the ones two and three back", .examples = "2 2 3 4 5 7 → 9"},
        {.ids = "sumallplus",
         .pattern = "the sum of every previous element plus a constant",
         .examples = "1 1 3 6 12 24 → 48"},
        {.ids = "alternating",
         .pattern = "positive and negative in turn, the sizes changing by a constant; also a part of a layout: 4 9 6 "
                    "-13 8 17 → 10",
         .examples = "9 -13 17 -21 25 -29 → 33"},
        {.ids = "signs",
         .pattern = "positive and negative in turn, the sizes following a pattern of their own (also the steps: +1, "
                    "−4, +9, −16)",
         .examples = "-1 4 -9 16 -25 36 → -49"},
        {.ids = "addmultiply",
         .pattern = "adding, then multiplying, both changing evenly: +1 ×2, +3 ×3, +5 ×4, …; +3 ×1, +3 ×2, +3 ×3, …",
         .examples = "8 18 63 272 1395 8424 → 59045"},
        {.ids = "growingaffinewide",
         .pattern = "as `growingaffine`, the addend changing by any constant: ×2 +1, ×3 +4, ×4 +7, … (with a fixed "
                    "multiplier, −45 ×3, −40 ×3, …, the steps follow p · previous + q: `steps`)",
         .examples = "1 3 13 59 305 1843 → 12917"},
        {.ids = "growingfraction",
         .pattern =
             "the factors or divisors between neighbours change by a fraction: ÷3, ÷5/2, ÷2, ÷3/2; ×1/2, ×1, ×3/2",
         .examples = "14400 4800 1920 960 640 640 → 1280"},
        {.ids = "follows",
         .pattern = "the odd places an arithmetic or geometric series, each even place the one before it + c or × c",
         .examples = "1 10 2 20 3 30 → 4"},
        {.ids = "fixedgrowing",
         .pattern = "a fixed operation and one of the other kind that changes evenly, in turn: ×2, −1, ×2, −2, ×2, −3",
         .examples = "6 12 11 22 20 40 → 37"},
        {.ids = "cycle4",
         .pattern =
             "four operations in turn (+, −, ×, ÷), the first and third with one number, the second and fourth with "
             "another, the last two undoing the first two or of one other kind: ×3, +3, ÷3, −3; +2, +3, ÷2, ÷3",
         .examples = "3 9 12 4 1 3 → 6"},
        {.ids = "everyother",
         .pattern = "every other place the sum or the difference of the two before it; the places between follow a "
                    "pattern of their own, or are taken as they are when no made place is a single digit",
         .examples = "38 24 62 12 74 28 → 102; 97 16 81 12 69 8 → 61"},
        {.ids = "pairs",
         .pattern = "short puzzles in pairs, the second of each the square, cube or fourth power of the first (plus a "
                    "constant, checked twice) or its square, cube or fourth root; the first terms free",
         .examples = "5 25 3 9 2 ? → 4; 16 2 625 5 81 ? → 3"},
        {.ids = "triples",
         .pattern = "short puzzles in threes, the third of each the sum, difference, product or quotient of the first "
                    "two; the others free (read with printed options)",
         .examples = "7 3 4 11 5 ? (12, 11, 9, 7, 6) → 6; 500 400 100 300 100 ? (100, 200, 600) → 200"},
        {.ids = "product2growing",
         .pattern = "the product of the previous two plus a number that grows evenly (−1, −2, −3, …)",
         .examples = "2 3 5 13 62 802 → 49719"},
        {.ids = "digitsum",
         .pattern = "the previous plus the sum of its digits",
         .examples = "227 238 251 259 275 289 → 308"},
        {.ids = "digitproductplus",
         .pattern = "the previous plus the product of its digits",
         .examples = "13 16 22 26 38 62 → 74"},
        {.ids = "digitproduct",
         .pattern = "the product of the digits of the previous",
         .examples = "2777 686 288 128 16 6 → 6"},
    });
    return kTexts;
}

} // namespace szamsor::report
