// SPDX-License-Identifier: MIT
// The sentences of the advice in English.
#include "patterns/words/advice_words.hpp"

#include "exact/text.hpp"

#include <array>

namespace szamsor::words::en {
namespace {

// "the fourth", "the 19th": the place (0-based) as an ordinal with its article.
std::string placeWords(int place)
{
    static constexpr std::array<std::string_view, 18> kOrdinals{
        "the first",      "the second",     "the third",     "the fourth",    "the fifth",       "the sixth",
        "the seventh",    "the eighth",     "the ninth",     "the tenth",     "the eleventh",    "the twelfth",
        "the thirteenth", "the fourteenth", "the fifteenth", "the sixteenth", "the seventeenth", "the eighteenth"};
    if (place >= 0 && place < static_cast<int>(kOrdinals.size())) {
        return std::string(kOrdinals[static_cast<std::size_t>(place)]);
    }
    const int n = place + 1;
    const int last = n % 10;
    const bool teen = n % 100 >= 11 && n % 100 <= 13;
    const std::string_view suffix = teen ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return "the " + exact::integerText(n) + std::string(suffix);
}

} // namespace

std::string noGeneralRule()
{
    return "No more general rule gives all six terms either.";
}

std::string generalRule(std::string_view rule, std::string_view next, std::string_view terms)
{
    std::string text = "A more general rule gives all six terms: ";
    text += rule;
    text += ". By this rule the seventh term is ";
    text += next;
    text += ". Its seven terms: ";
    text += terms;
    text += '.';
    return text;
}

std::string rivalRule(std::string_view rule, std::string_view next)
{
    std::string text = "Another rule, just as simple, also gives all six terms: ";
    text += rule;
    text += ". By that rule the seventh term is ";
    text += next;
    text += '.';
    return text;
}

// "the fourth term (7) is wrong, it should be 24".
std::string wrongTerm(int place, patterns::Int value, patterns::Int correct)
{
    std::string text = placeWords(place) + " term (";
    exact::appendIntegerText(text, value);
    text += ") is wrong, it should be ";
    exact::appendIntegerText(text, correct);
    return text;
}

// "the next term is 42", "the missing terms are 5 and 9", "the next four
// terms are 29, 37, 46 and 56".
std::string askedTerms(bool next, std::span<const patterns::Int> values)
{
    static constexpr std::array<std::string_view, 5> kHowMany{"", "", "two ", "three ", "four "};
    const bool one = values.size() == 1;
    std::string text;
    if (next) {
        text = one ? "the next term is " : "the next " + std::string(kHowMany.at(values.size())) + "terms are ";
    } else {
        text = one ? "the missing term is " : "the missing terms are ";
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += i == 0 ? "" : i + 1 == values.size() ? " and " : ", ";
        exact::appendIntegerText(text, values[i]);
    }
    return text;
}

std::string reading(std::string_view rule, std::string_view answer, std::string_view terms, int fixing, int checking)
{
    std::string text(rule);
    text += ". So ";
    text += answer;
    text += ". The rule's terms: ";
    text += terms;
    text += " (";
    exact::appendIntegerText(text, fixing);
    text += fixing == 1 ? " known term sets the rule, " : " known terms set the rule, ";
    exact::appendIntegerText(text, checking);
    text += checking == 1 ? " more checks it)." : " more check it).";
    return text;
}

std::string noFit(bool wrongAsked)
{
    return wrongAsked ? "No term can be left out so that a rule gives all the others and something else in its place."
                      : "None of the general rules gives all the known terms.";
}

std::string answered(std::string_view reading, std::string_view rival)
{
    std::string text = "The rule of the sequence: ";
    text += reading;
    if (!rival.empty()) {
        text += "\nAnother rule, just as simple, also fits: ";
        text += rival;
    }
    return text;
}

std::string ambiguous(std::string_view one, std::string_view other)
{
    std::string text = "Two rules, just as simple, fit the sequence and give different answers, so there is no "
                       "sure answer.\nOne: ";
    text += one;
    text += "\nThe other: ";
    text += other;
    return text;
}

std::string optionsEvidence(std::span<const patterns::Int> ruledOut, int width, bool onOptionAlone)
{
    std::string text;
    if (!ruledOut.empty()) {
        text = "Of the printed options, this rule rules out ";
        const std::size_t count = ruledOut.size() / static_cast<std::size_t>(width);
        for (std::size_t i = 0; i < count; ++i) {
            text += i == 0 ? "" : i + 1 == count ? " and " : ", ";
            appendOptionText(text,
                             ruledOut.subspan(i * static_cast<std::size_t>(width), static_cast<std::size_t>(width)));
        }
        text += '.';
    }
    if (onOptionAlone) {
        text += text.empty() ? "" : " ";
        text += "It has no check of its own: the option it lands on is its only check, and no rule as simple "
                "lands on another option.";
    }
    return text;
}

std::string noneOfTheOthers()
{
    return "It is none of the printed numbers, so the answer is the option in words: none of the others.";
}

} // namespace szamsor::words::en
