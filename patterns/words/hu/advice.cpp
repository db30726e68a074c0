// SPDX-License-Identifier: MIT
// The sentences of the advice in Hungarian.
#include "patterns/words/advice_words.hpp"

#include "exact/text.hpp"

#include <array>

namespace szamsor::words::hu {
namespace {

// "a negyedik", "az ötödik": the place (0-based) as an ordinal with its article.
std::string placeWords(int place)
{
    static constexpr std::array<std::string_view, 18> kOrdinals{
        "az első",         "a második",       "a harmadik",    "a negyedik",     "az ötödik",      "a hatodik",
        "a hetedik",       "a nyolcadik",     "a kilencedik",  "a tizedik",      "a tizenegyedik", "a tizenkettedik",
        "a tizenharmadik", "a tizennegyedik", "a tizenötödik", "a tizenhatodik", "a tizenhetedik", "a tizennyolcadik"};
    if (place >= 0 && place < static_cast<int>(kOrdinals.size())) {
        return std::string(kOrdinals[static_cast<std::size_t>(place)]);
    }
    return "a(z) " + exact::integerText(place + 1) + ".";
}

} // namespace

std::string noGeneralRule()
{
    return "Általánosabb szabály sem adja ki mind a hat elemet.";
}

std::string generalRule(std::string_view rule, std::string_view next, std::string_view terms)
{
    std::string text = "Egy általánosabb szabály mind a hat elemet kiadja: ";
    text += rule;
    text += ". Eszerint a hetedik elem ";
    text += next;
    text += ". E szabály hét eleme: ";
    text += terms;
    text += '.';
    return text;
}

std::string rivalRule(std::string_view rule, std::string_view next)
{
    std::string text = "Egy ugyanilyen egyszerű másik szabály is kiadja mind a hat elemet: ";
    text += rule;
    text += ". Eszerint a hetedik elem ";
    text += next;
    text += '.';
    return text;
}

// "a negyedik elem (7) hibás, helyesen 24".
std::string wrongTerm(int place, patterns::Int value, patterns::Int correct)
{
    std::string text = placeWords(place) + " elem (";
    exact::appendIntegerText(text, value);
    text += ") hibás, helyesen ";
    exact::appendIntegerText(text, correct);
    return text;
}

// "a következő elem 42", "a hiányzó elemek 5 és 9".
std::string askedTerms(bool next, std::span<const patterns::Int> values)
{
    static constexpr std::array<std::string_view, 5> kHowMany{"", "", "két ", "három ", "négy "};
    const bool one = values.size() == 1;
    std::string text;
    if (next) {
        text = "a következő " + std::string(kHowMany.at(one ? 0 : values.size())) + "elem ";
    } else {
        text = one ? "a hiányzó elem " : "a hiányzó elemek ";
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += i == 0 ? "" : i + 1 == values.size() ? " és " : ", ";
        exact::appendIntegerText(text, values[i]);
    }
    return text;
}

std::string reading(std::string_view rule, std::string_view answer, std::string_view terms, int fixing, int checking)
{
    std::string text(rule);
    text += ". Eszerint ";
    text += answer;
    text += ". E szabály elemei: ";
    text += terms;
    text += " (";
    exact::appendIntegerText(text, fixing);
    text += " ismert elem adja a szabályt, további ";
    exact::appendIntegerText(text, checking);
    text += " ellenőrzi).";
    return text;
}

std::string noFit(bool wrongAsked)
{
    return wrongAsked
               ? "Nem található olyan elem, amelyet kihagyva egy szabály az összes többit kiadja, és ott mást ad."
               : "Egyik általános szabály sem adja ki az összes ismert elemet.";
}

std::string answered(std::string_view reading, std::string_view rival)
{
    std::string text = "A sorozat szabálya: ";
    text += reading;
    if (!rival.empty()) {
        text += "\nEgy ugyanilyen egyszerű másik szabály is illik rá: ";
        text += rival;
    }
    return text;
}

std::string ambiguous(std::string_view one, std::string_view other)
{
    std::string text =
        "Két ugyanilyen egyszerű szabály is illik a sorozatra, és mást adnak, ezért nincs biztos válasz.\nAz egyik: ";
    text += one;
    text += "\nA másik: ";
    text += other;
    return text;
}

std::string optionsEvidence(std::span<const patterns::Int> ruledOut, int width, bool onOptionAlone)
{
    std::string text;
    if (!ruledOut.empty()) {
        text = ruledOut.size() == static_cast<std::size_t>(width)
                   ? "A felkínált válaszok közül ez a szabály kizárja ezt: "
                   : "A felkínált válaszok közül ez a szabály kizárja ezeket: ";
        const std::size_t count = ruledOut.size() / static_cast<std::size_t>(width);
        for (std::size_t i = 0; i < count; ++i) {
            text += i == 0 ? "" : i + 1 == count ? " és " : ", ";
            appendOptionText(text,
                             ruledOut.subspan(i * static_cast<std::size_t>(width), static_cast<std::size_t>(width)));
        }
        text += '.';
    }
    if (onOptionAlone) {
        text += text.empty() ? "" : " ";
        text += "Saját ellenőrzése nincs: az egyetlen ellenőrzése a felkínált válasz, amelyre jut, és egyetlen "
                "ugyanilyen egyszerű szabály sem jut másik felkínált válaszra.";
    }
    return text;
}

std::string noneOfTheOthers()
{
    return "Ez egyik felkínált szám sem, így a szöveggel írt válasz a helyes: a többi közül egyik sem.";
}

} // namespace szamsor::words::hu
