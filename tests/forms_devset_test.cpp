// SPDX-License-Identifier: MIT
// The development sets of printed puzzles: every form (tests/data/forms.tsv:
// the next term after few or many terms, the next two, one or two missing
// terms, the one wrong term) and short puzzles (tests/data/short.tsv, each
// run without and with its printed options). szamsor-report prints the
// figures for the README; these tests hold each kind to at least today's
// right answers and at most today's wrong ones; random puzzles measure
// how often noise gets an answer.
#include "tests/report/figures.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

namespace szamsor::report {
namespace {

struct Floor {
    int rightAtLeast;
    int wrongAtMost;
};

void expectFloors(const std::map<std::string, Tally>& tallies, const std::map<std::string, Floor>& floors)
{
    for (const auto& [key, floor] : floors) {
        const auto found = tallies.find(key);
        ASSERT_NE(found, tallies.end()) << "no puzzle of the kind " << key;
        EXPECT_GE(found->second.right, floor.rightAtLeast) << key;
        EXPECT_LE(found->second.wrong, floor.wrongAtMost) << key;
    }
}

TEST(FormsDevelopmentSet, EveryKindKeepsItsRightAnswers)
{
    const FormsFigures figures = measureForms(SZAMSOR_DEVSET_DIR "/forms.tsv");
    ASSERT_GE(figures.all.puzzles, 200) << "the set could not be read from " << SZAMSOR_DEVSET_DIR;
    for (const std::string& wrong : figures.wrongs) {
        std::cout << "wrong: " << wrong << '\n';
    }
    expectFloors(figures.kinds, {
                                    // 1324 1437 1549 ? with 1660 among its options: steps
                                    // 113, 112 read on to 1660, where the key says 1650.
                                    {"next after 3-5", {87, 1}},
                                    {"next after 6+", {5, 0}},
                                    {"next two", {8, 1}},
                                    {"missing", {33, 0}},
                                    {"two missing", {7, 0}},
                                    {"wrong term", {50, 0}},
                                });
    // A printed puzzle stays almost never wrong: at most 2 % over all kinds.
    EXPECT_LE(figures.all.wrong * 100, 2 * figures.all.puzzles);
    testing::Test::RecordProperty("right", figures.all.right);
    testing::Test::RecordProperty("wrong", figures.all.wrong);
}

TEST(ShortDevelopmentSet, KeepsItsRightAnswersWithAndWithoutOptions)
{
    const ShortFigures figures = measureShort(SZAMSOR_DEVSET_DIR "/short.tsv");
    ASSERT_GE(figures.plain.at("all").puzzles, 300) << "the set could not be read from " << SZAMSOR_DEVSET_DIR;
    for (const std::string& wrong : figures.wrongs) {
        std::cout << "wrong, " << wrong << '\n';
    }
    expectFloors(figures.plain, {
                                    {"<=3", {5, 0}},
                                    {"4", {59, 9}},
                                    {"5", {86, 2}},
                                    {"6+", {81, 6}},
                                    {"terms", {226, 8}},
                                    {"digits", {5, 1}},
                                    {"neither", {0, 8}},
                                });
    // -3 0 23 252 ? is keyed 484 against its page's own rule, n^n - 4,
    // which gives the printed option 3121: a wrong answer of a "neither" row.
    expectFloors(figures.options, {
                                      {"<=3", {8, 0}},
                                      {"4", {57, 10}},
                                      {"5", {68, 0}},
                                      {"6+", {56, 1}},
                                      {"terms", {186, 2}},
                                      {"digits", {3, 0}},
                                      {"neither", {0, 9}},
                                  });
    testing::Test::RecordProperty("right", figures.plain.at("all").right);
    testing::Test::RecordProperty("wrong", figures.plain.at("all").wrong);
}

// Noise gets almost no answer: random puzzles of 4 to 7 numbers, at most 2 %
// without options, and at most 3 % with four random options, where a
// reading that rests on an option alone could take any option that
// happens to fit (2 % today).
TEST(FalseFits, RandomShortPuzzlesRarelyGetAnAnswer)
{
    const FalseFitFigures figures = measureFalseFits();
    ASSERT_GE(figures.puzzles, 1000);
    for (const auto& [id, count] : figures.options) {
        std::cout << "with random options, " << id << ": " << count << '\n';
    }
    EXPECT_LE(figures.plainAnswered * 100, 2 * figures.puzzles);
    EXPECT_LE(figures.optionsAnswered * 100, 3 * figures.puzzles);
}

} // namespace
} // namespace szamsor::report
