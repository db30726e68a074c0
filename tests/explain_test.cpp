// The explanation of the rule that stands: its plain words name the concrete
// values, and the verdict compares the rule's own sequence with the given one.
#include "test_support.hpp"

#include "solver/explain.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace szamsor {
namespace {

using test::Six;

Explanation explained(const Six& six, char separator = '.')
{
    const Elements elements = Elements::of(six);
    const std::optional<Explanation> explanation = explainOutcome(elements, solve(elements), separator);
    if (!explanation) {
        throw std::runtime_error("no explanation for " + test::describe(six));
    }
    return *explanation;
}

// ---- One explanation per family of rules ----------------------------------

struct WordsCase {
    Six elements;
    std::string tag;
    std::vector<std::string> fragments; // each must appear in the rule's words
};

void PrintTo(const WordsCase& c, std::ostream* os)
{
    *os << '"' << c.tag << "\": " << test::describe(c.elements);
}

class RuleWords : public testing::TestWithParam<WordsCase> {};

TEST_P(RuleWords, NameThePatternAndItsValues)
{
    const WordsCase& c = GetParam();
    const Elements elements = Elements::of(c.elements);
    const Outcome outcome = solve(elements);
    const Explanation explanation = *explainOutcome(elements, outcome, '.');
    ASSERT_EQ(explanation.tag, c.tag);
    // A searching rule names its k; a rule without a search never speaks of one.
    if (outcome.match.k) {
        EXPECT_NE(explanation.rule.find("k = " + std::to_string(*outcome.match.k)), std::string::npos);
    } else {
        EXPECT_EQ(explanation.rule.find("k = "), std::string::npos) << explanation.rule;
    }
    for (const std::string& fragment : c.fragments) {
        EXPECT_NE(explanation.rule.find(fragment), std::string::npos)
            << "missing \"" << fragment << "\" in: " << explanation.rule;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DifferenceRules, RuleWords,
    testing::Values(
        WordsCase{{3, 7, 11, 15, 19, 23}, "0", {"Egyenlő lépések", "E2 - E1 = 4."}},
        WordsCase{{5, 8, 14, 25, 43, 70},
                  "1",
                  {"d + 1, d + 4, d + 9, d + 16, d + 25, d + 36", "a négyzetszámok", "d = E2 - E1 - 1 = 2,",
                   "a lépések: 3, 6, 11, 18, 27, 38."}},
        WordsCase{{2, 4, 7, 12, 21, 38},
                  "2",
                  {"a kettő hatványai", "d = E2 - E1 - 1 = 1,", "a lépések: 2, 3, 5, 9, 17, 33."}},
        WordsCase{{1, 5, 10, 13, 17, 22},
                  "3",
                  {"d + 1, d + 2, d, d + 1, d + 2, d,", "d = E2 - E1 - 1 = 3,", "a lépések: 4, 5, 3, 4, 5, 3."}},
        WordsCase{{1, 2, 5, 11, 21, 36},
                  "4",
                  {"a háromszögszámok", "d = E2 - E1 - 1 = 0,", "a lépések: 1, 3, 6, 10, 15, 21."}},
        WordsCase{{50, 63, 67, 86, 84, 109},
                  "5",
                  {"alap + k, alap - 2k, alap + 3k", "k = 3 és alap = E2 - E1 - k = 10,",
                   "a lépések: 13, 4, 19, -2, 25, -8."}},
        WordsCase{{10, 28, 52, 66, 94, 104},
                  "5b",
                  {"alap - k, alap + 2k", "k = 2 és alap = E2 - E1 + k = 20,", "a lépések: 18, 24, 14, 28, 10, 32."}},
        WordsCase{{1, 4, 11, 27, 62, 136},
                  "6",
                  {"alap + k, alap + T0, alap + T1", "k = 2 és alap = E2 - E1 - k = 1,",
                   "a lépések: 3, 7, 16, 35, 74, 153.", "T0 = 6, T1 = 15, T2 = 34, T3 = 73, T4 = 152."}}));

INSTANTIATE_TEST_SUITE_P(
    QuotientRules, RuleWords,
    testing::Values(
        WordsCase{{32, 48, 72, 108, 162, 243}, "7", {"Minden elem az előző q-szorosa.", "q = E2 / E1 = 1.5."}},
        WordsCase{{3, 7, 18, 45, 106, 237}, "8", {"A tagok sorban 1, 4, 9, 16, 25, 36,", "q = (E2 - 1) / E1 = 2."}},
        WordsCase{{1, 4, 14, 46, 146, 454}, "9", {"A tagok sorban 1, 2, 4, 8, 16, 32,", "q = (E2 - 1) / E1 = 3."}},
        WordsCase{{1, 4, 14, 42, 127, 383}, "10", {"A tagok sorban 1, 2, 0, 1, 2, 0,", "q = (E2 - 1) / E1 = 3."}},
        WordsCase{{1, 4, 15, 51, 163, 504}, "11", {"a háromszögszámok", "q = (E2 - 1) / E1 = 3."}},
        WordsCase{
            {2, 8, 20, 66, 190, 580},
            "12",
            {"+k, -2k, +3k, -4k, +5k, -6k", "k = 2 és q = (E2 - k) / E1 = 3,", "a tagok: 2, -4, 6, -8, 10, -12."}},
        WordsCase{{2, 4, 16, 42, 134, 392},
                  "12b",
                  {"-k, +2k, -3k", "k = 2 és q = (E2 + k) / E1 = 3,", "a tagok: -2, 4, -6, 8, -10, 12."}},
        WordsCase{{1, 4, 14, 43, 120, 313},
                  "13",
                  {"k, T0, T1, T2, T3, T4", "k = 2 és q = (E2 - k) / E1 = 2,", "a tagok: 2, 6, 15, 34, 73, 152."}},
        // The integer multipliers alternate; the letters differ in which one is k.
        WordsCase{{1, 4, 12, 45, 106, 343},
                  "8a",
                  {"a négyzetszámok", "az 1., 3. és 5. elem után k, a 2., 4. és 6. elem után k - 1.",
                   "k = 3, így a szorzó 3, illetve 2."}},
        WordsCase{{1, 3, 13, 35, 121, 267},
                  "8b",
                  {"elem után k, a 2., 4. és 6. elem után k + 1.", "k = 2, így a szorzó 2, illetve 3."}},
        WordsCase{{1, 2, 8, 17, 50, 75},
                  "8c",
                  {"elem után k - 1, a 2., 4. és 6. elem után k.", "k = 2, így a szorzó 1, illetve 2."}},
        WordsCase{{1, 1, 24, 0, 1, 46},
                  "8d",
                  {"elem után k + 1, a 2., 4. és 6. elem után k.", "k = 20, így a szorzó 21, illetve 20."}},
        WordsCase{
            {1, 4, 10, 34, 76, 244},
            "9a",
            {"a kettő hatványai", "elem után k + 1, a 2., 4. és 6. elem után k.", "k = 2, így a szorzó 3, illetve 2."}},
        WordsCase{{1, 3, 11, 26, 86, 188},
                  "9b",
                  {"elem után k, a 2., 4. és 6. elem után k + 1.", "k = 2, így a szorzó 2, illetve 3."}},
        WordsCase{{1, 2, 6, 10, 28, 44},
                  "9c",
                  {"elem után k - 1, a 2., 4. és 6. elem után k.", "k = 2, így a szorzó 1, illetve 2."}},
        WordsCase{{1, 3, 5, 14, 22, 60},
                  "9d",
                  {"elem után k, a 2., 4. és 6. elem után k - 1.", "k = 2, így a szorzó 2, illetve 1."}}));

INSTANTIATE_TEST_SUITE_P(
    SumRules, RuleWords,
    testing::Values(
        WordsCase{{1, 1, 6, 16, 38, 79},
                  "14",
                  {"az előző kettő összege plusz", "a harmadiktól a hetedik elemig sorban 4, 9, 16, 25, 36,"}},
        WordsCase{{1, 1, 4, 9, 21, 46}, "15", {"sorban 2, 4, 8, 16, 32,"}},
        WordsCase{{1, 1, 4, 5, 10, 17}, "16", {"sorban 2, 0, 1, 2, 0,"}},
        WordsCase{{1, 1, 5, 12, 27, 54}, "17", {"sorban 3, 6, 10, 15, 21,"}},
        WordsCase{
            {10, 10, 16, 32, 40, 82}, "18", {"-2k, +3k, -4k, +5k, -6k", "k = 2, így a tagok: -4, 6, -8, 10, -12."}},
        WordsCase{{5, 7, 18, 16, 46, 47}, "18b", {"+2k, -3k", "k = 3, így a tagok: 6, -9, 12, -15, 18."}},
        WordsCase{{1, 2, 3, 11, 29, 74},
                  "19",
                  {"A negyedik elemtől", "a negyediktől a hetedik elemig sorban T0, T1, T2, T3,",
                   "k = 2, így a tagok: 6, 15, 34, 73."}}));

INSTANTIATE_TEST_SUITE_P(
    MeanRules, RuleWords,
    testing::Values(
        WordsCase{{8, 21, 17, 5, 28, 19}, "20", {"az előző kettő átlaga, lefelé kerekítve, plusz k", "k = 3."}},
        WordsCase{{6, 20, 49, 4, 12, 31},
                  "21",
                  {"a kettővel korábbi elem, plusz az előző elem kétszerese, plusz k", "k = 3."}},
        WordsCase{{15, 14, 46, 7, 3, 19},
                  "22",
                  {"a kettővel korábbi elem kétszerese, plusz az előző elem, plusz k", "k = 2."}},
        WordsCase{{1, 1, 2, 3, 5, 8}, "23", {"minden elem az előző kettő összege."}}));

// ---- The verdict ----------------------------------------------------------

struct VerdictCase {
    Six elements;
    std::string tag;
    std::vector<int> unexplained; // positions the rule's own sequence does not give
    std::string sentence = {};    // one sentence the verdict must hold, if given
};

void PrintTo(const VerdictCase& c, std::ostream* os)
{
    *os << '"' << c.tag << "\": " << test::describe(c.elements);
}

class Verdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, ComparesTheRulesOwnSequenceWithTheGivenOne)
{
    const VerdictCase& c = GetParam();
    const Explanation explanation = explained(c.elements);
    ASSERT_EQ(explanation.tag, c.tag);
    std::vector<int> positions;
    for (const Unexplained& miss : explanation.unexplained) {
        positions.push_back(miss.position);
    }
    EXPECT_EQ(positions, c.unexplained);
    EXPECT_EQ(explanation.reproducesAll(), c.unexplained.empty());
    if (c.unexplained.empty()) {
        EXPECT_EQ(explanation.verdict, kReproducesAll);
    } else {
        EXPECT_EQ(explanation.verdict.find(kReproducesAll), std::string::npos);
    }
    if (!c.sentence.empty()) {
        EXPECT_NE(explanation.verdict.find(c.sentence), std::string::npos) << explanation.verdict;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DifferenceRules, Verdict,
    testing::Values(
        VerdictCase{{5, 8, 14, 25, 43, 70}, "1", {}},
        // "1" does not look at E4: it fits, but its steps do not give 999.
        VerdictCase{
            {5, 8, 14, 999, 43, 70}, "1", {4}, "A 4. elemet nem magyarázza: a szabály szerint 25 lenne, nem 999."},
        VerdictCase{{3, 7, 11, 15, 19, 23}, "0", {}}, VerdictCase{{2, 4, 7, 12, 21, 38}, "2", {}},
        VerdictCase{{1, 5, 10, 13, 17, 22}, "3", {}}, VerdictCase{{1, 2, 5, 11, 21, 36}, "4", {}},
        VerdictCase{{10, 28, 52, 66, 94, 104}, "5b", {}},
        // "0" tests only two relations.
        VerdictCase{
            {1, 2, 3, 10, 20, 27}, "0", {4, 5, 6}, "A 4. elemet nem magyarázza: a szabály szerint 4 lenne, nem 10."},
        // "5" does not look at E5.
        VerdictCase{
            {50, 63, 67, 86, 0, 109}, "5", {5}, "Az 5. elemet nem magyarázza: a szabály szerint 84 lenne, nem 0."},
        VerdictCase{{1, 4, 11, 27, 62, 136}, "6", {}},
        // "6" does not look at E3.
        VerdictCase{
            {1, 4, 99, 27, 62, 136}, "6", {3}, "A 3. elemet nem magyarázza: a szabály szerint 11 lenne, nem 99."}));

INSTANTIATE_TEST_SUITE_P(
    QuotientRules, Verdict,
    testing::Values(
        VerdictCase{{32, 48, 72, 108, 162, 243}, "7", {}},
        // The rule's own real sequence: 25, 55, 121, 266.2, ...
        VerdictCase{{25, 55, 121, 0, 55, 121},
                    "7",
                    {4, 5, 6},
                    "A 4. elemet nem magyarázza: a szabály szerint 266.2 lenne, nem 0."},
        VerdictCase{{3, 7, 18, 45, 106, 237}, "8", {}}, VerdictCase{{1, 4, 14, 46, 146, 454}, "9", {}},
        VerdictCase{{1, 4, 14, 42, 127, 383}, "10", {}}, VerdictCase{{2, 8, 20, 66, 190, 580}, "12", {}},
        VerdictCase{{1, 4, 15, 51, 163, 504}, "11", {}}, VerdictCase{{2, 4, 16, 42, 134, 392}, "12b", {}},
        VerdictCase{{1, 4, 14, 43, 120, 313}, "13", {}},
        VerdictCase{
            {1, 4, 99, 43, 120, 313}, "13", {3}, "A 3. elemet nem magyarázza: a szabály szerint 14 lenne, nem 99."},
        // Every multiplier and term in its place.
        VerdictCase{{1, 4, 12, 45, 106, 343}, "8a", {}}, VerdictCase{{1, 3, 13, 35, 121, 267}, "8b", {}},
        VerdictCase{{1, 2, 8, 17, 50, 75}, "8c", {}}, VerdictCase{{1, 4, 10, 34, 76, 244}, "9a", {}},
        VerdictCase{{1, 3, 11, 26, 86, 188}, "9b", {}}, VerdictCase{{1, 2, 6, 10, 28, 44}, "9c", {}},
        VerdictCase{{1, 3, 5, 14, 22, 60}, "9d", {}},
        VerdictCase{
            {1, 4, 12, 999, 106, 343}, "8a", {4}, "A 4. elemet nem magyarázza: a szabály szerint 45 lenne, nem 999."},
        // With k = 20 the multiplier after E1 is 21, so E2 would be 22.
        VerdictCase{{1, 1, 24, 0, 1, 46},
                    "8d",
                    {2, 3, 4, 5, 6},
                    "A 2. elemet nem magyarázza: a szabály szerint 22 lenne, nem 1."}));

INSTANTIATE_TEST_SUITE_P(
    SumRules, Verdict,
    testing::Values(VerdictCase{{1, 1, 6, 16, 38, 79}, "14", {}},
                    VerdictCase{{1, 1, 6, 17, 37, 79},
                                "14",
                                {4, 5},
                                "A 4. elemet nem magyarázza: a szabály szerint 16 lenne, nem 17."},
                    VerdictCase{{1, 1, 4, 9, 21, 46}, "15", {}}, VerdictCase{{1, 1, 4, 5, 10, 17}, "16", {}},
                    VerdictCase{{1, 1, 5, 12, 27, 54}, "17", {}}, VerdictCase{{10, 10, 16, 32, 40, 82}, "18", {}},
                    VerdictCase{{5, 7, 18, 16, 46, 47}, "18b", {}}, VerdictCase{{1, 2, 3, 11, 29, 74}, "19", {}},
                    // "19" tests only the fifth and sixth elements.
                    VerdictCase{{3, 5, 0, 0, 207, 625},
                                "19",
                                {4, 5, 6},
                                "A 4. elemet nem magyarázza: a szabály szerint 107 lenne, nem 0."}));

INSTANTIATE_TEST_SUITE_P(
    MeanRules, Verdict,
    testing::Values(
        VerdictCase{
            {1, 2, 3, 1, 2, 3}, "20", {4, 5, 6}, "A 6. elemet nem magyarázza: a szabály szerint 6 lenne, nem 3."},
        VerdictCase{{1, 2, 3, 4, 5, 6}, "0", {}},
        VerdictCase{{6, 20, 49, 4, 12, 31},
                    "21",
                    {4, 5, 6},
                    "Az 5. elemet nem magyarázza: a szabály szerint 294 lenne, nem 12."},
        VerdictCase{{15, 14, 46, 7, 3, 19}, "22", {4, 5, 6}}, VerdictCase{{1, 1, 2, 3, 5, 8}, "23", {}},
        VerdictCase{{1, 3, 9, 8, 32, 74}, "21", {4, 5, 6}}, VerdictCase{{8, 21, 17, 5, 28, 19}, "20", {4, 5, 6}}));

// Sequences that follow the mean rules all the way.
TEST(Verdict, MeanRulesReproduceTheirOwnSequences)
{
    // "20": k = 1 from 4, 8: 7, 8, 8, 9. "21": k = 1 from 1, 1: 4, 10, 25, 61.
    // "22": k = 1 from 1, 1: 4, 7, 16, 31.
    for (const auto& [six, tag] : {std::pair<Six, std::string>{{4, 8, 7, 8, 8, 9}, "20"},
                                   std::pair<Six, std::string>{{1, 1, 4, 10, 25, 61}, "21"},
                                   std::pair<Six, std::string>{{1, 1, 4, 7, 16, 31}, "22"}}) {
        const Explanation explanation = explained(six);
        EXPECT_EQ(explanation.tag, tag) << test::describe(six);
        EXPECT_TRUE(explanation.reproducesAll()) << explanation.verdict;
    }
}

// ---- The whole text ---------------------------------------------------------

TEST(Explanation, TextHoldsTagWordsElementsSequenceAndVerdictInThatOrder)
{
    const Six six{5, 8, 14, 999, 43, 70};
    const Elements elements = Elements::of(six);
    const std::string text = explain(elements, solve(elements), '.');
    EXPECT_EQ(text, "A talált szabály: „1”.\n"
                    "A lépések (két szomszédos elem különbségei) sorban d + 1, d + 4, d + 9, d + 16, d + 25, d + 36, "
                    "vagyis d plusz a négyzetszámok. Itt d = E2 - E1 - 1 = 2, így a lépések: 3, 6, 11, 18, 27, 38.\n"
                    "A sorozat hét eleme: 5, 8, 14, 999, 43, 70, 108.\n"
                    "A szabály saját sorozata az első elemből indulva: 5, 8, 14, 25, 43, 70.\n"
                    "A 4. elemet nem magyarázza: a szabály szerint 25 lenne, nem 999.");
}

TEST(Explanation, DecimalCommaKeepsListsApart)
{
    // "8" with q = -1/3: the real values take the comma, the lists take "; ".
    const Explanation explanation = explained({3, 0, 4, 0, 0, 25}, ',');
    ASSERT_EQ(explanation.tag, "8");
    EXPECT_NE(explanation.rule.find("q = (E2 - 1) / E1 = -0,333333333333333."), std::string::npos) << explanation.rule;
    EXPECT_EQ(explanation.elements, "A sorozat hét eleme: 3; 0; 4; 0; 0; 25; 27,6666666666667.");
    EXPECT_EQ(explanation.sequence,
              "A szabály saját sorozata az első elemből indulva: 3; 0; 4; 7,66666666666667; 13,4444444444444; "
              "20,5185185185185.");
    EXPECT_NE(explanation.verdict.find("a szabály szerint 7,66666666666667 lenne, nem 0."), std::string::npos);
}

TEST(Explanation, NothingWithoutAMatch)
{
    const Elements elements = Elements::of({4, 6, 9, 1, 1, 1});
    const Outcome outcome = solve(elements);
    ASSERT_FALSE(outcome.solved());
    EXPECT_FALSE(explainOutcome(elements, outcome, '.').has_value());
    EXPECT_EQ(explain(elements, outcome, '.'), "");
}

// Every rule of the chain has its words.
TEST(Explanation, EveryRuleOfTheChainIsDescribed)
{
    const Elements elements = Elements::of({1, 2, 3, 4, 5, 6});
    for (const ChainStep& step : chainSteps()) {
        Outcome outcome;
        outcome.step = &step;
        outcome.match = Match{Int{7}, Int{17}};
        const std::optional<Explanation> explanation = explainOutcome(elements, outcome, '.');
        ASSERT_TRUE(explanation.has_value()) << step.tag;
        EXPECT_EQ(explanation->text().rfind("A talált szabály: „" + std::string(step.tag) + "”.\n", 0), 0u);
        EXPECT_FALSE(explanation->rule.empty()) << step.tag;
    }
}

} // namespace
} // namespace szamsor
