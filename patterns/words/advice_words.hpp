// SPDX-License-Identifier: MIT
// The sentences of the advice, in every language: what the further rules
// add to the chain's explanation for six terms, and how a printed puzzle's
// reading is told. One function a sentence (the list below), each
// language's words in patterns/words/<language>/advice.cpp, so that a
// sentence missing in one language does not link.
//
//   words::adviceWords(language).reading(rule, answer, terms, 3, 2)
#pragma once

#include "exact/text.hpp"
#include "patterns/exact.hpp"
#include "patterns/words/language.hpp"

#include <span>
#include <string>
#include <string_view>

// X(name, parameters): one sentence. `rule` is a family's clause,
// `terms` a list of terms written with ", ", `place` 0-based.
#define SZAMSOR_ADVICE_SENTENCES(X)                                                                                    \
    /* Six terms: no more general rule gives all six either. */                                                        \
    X(noGeneralRule, ())                                                                                               \
    /* Six terms: a more general rule, its seventh term and its seven terms. */                                        \
    X(generalRule, (std::string_view rule, std::string_view next, std::string_view terms))                             \
    /* Six terms: a rival as simple, on a line of its own. */                                                          \
    X(rivalRule, (std::string_view rule, std::string_view next))                                                       \
    /* A puzzle's answer: the wrong term, its value and the right one. */                                              \
    X(wrongTerm, (int place, patterns::Int value, patterns::Int correct))                                              \
    /* A puzzle's answer: the next or the missing term or terms. */                                                    \
    X(askedTerms, (bool next, std::span<const patterns::Int> values))                                                  \
    /* A reading: its rule, its answer, its terms, how many known terms fix it and check it. */                        \
    X(reading, (std::string_view rule, std::string_view answer, std::string_view terms, int fixing, int checking))     \
    /* No reading: for a wrong term asked, or for unknown terms asked. */                                              \
    X(noFit, (bool wrongAsked))                                                                                        \
    /* One answer: its reading and, when not empty, a rival's giving the same. */                                      \
    X(answered, (std::string_view reading, std::string_view rival))                                                    \
    /* Two readings as simple that give different answers. */                                                          \
    X(ambiguous, (std::string_view one, std::string_view other))                                                       \
    /* Printed options: those the answer rules out (`width` numbers each), and whether the option */                   \
    /* it lands on is its only check. */                                                                               \
    X(optionsEvidence, (std::span<const patterns::Int> ruledOut, int width, bool onOptionAlone))                       \
    /* The answer is none of the printed numbers: the option in words that says so is the answer. */                   \
    X(noneOfTheOthers, ())

namespace szamsor::words {

// One printed option as the sentences name it: "19", or "(9, 10)" for an
// option of several unknown terms.
inline void appendOptionText(std::string& out, std::span<const patterns::Int> terms)
{
    out += terms.size() == 1 ? "" : "(";
    for (std::size_t i = 0; i < terms.size(); ++i) {
        out += i == 0 ? "" : ", ";
        exact::appendIntegerText(out, terms[i]);
    }
    out += terms.size() == 1 ? "" : ")";
}

namespace hu {
#define SZAMSOR_ADVICE_DECLARE(name, parameters) std::string name parameters;
SZAMSOR_ADVICE_SENTENCES(SZAMSOR_ADVICE_DECLARE)
#undef SZAMSOR_ADVICE_DECLARE
} // namespace hu

namespace en {
#define SZAMSOR_ADVICE_DECLARE(name, parameters) std::string name parameters;
SZAMSOR_ADVICE_SENTENCES(SZAMSOR_ADVICE_DECLARE)
#undef SZAMSOR_ADVICE_DECLARE
} // namespace en

// One language's sentences, a function each.
struct AdviceWords {
// The name and the parameter list make a declarator; no parentheses around them.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define SZAMSOR_ADVICE_MEMBER(name, parameters) std::string(*name) parameters;
    SZAMSOR_ADVICE_SENTENCES(SZAMSOR_ADVICE_MEMBER)
#undef SZAMSOR_ADVICE_MEMBER
};

inline constexpr AdviceWords kHungarianAdvice{
#define SZAMSOR_ADVICE_HU(name, parameters) .name = hu::name,
    SZAMSOR_ADVICE_SENTENCES(SZAMSOR_ADVICE_HU)
#undef SZAMSOR_ADVICE_HU
};

inline constexpr AdviceWords kEnglishAdvice{
#define SZAMSOR_ADVICE_EN(name, parameters) .name = en::name,
    SZAMSOR_ADVICE_SENTENCES(SZAMSOR_ADVICE_EN)
#undef SZAMSOR_ADVICE_EN
};

inline const AdviceWords& adviceWords(Language language)
{
    switch (language) {
    case Language::English:
        return kEnglishAdvice;
    case Language::Hungarian:
        break;
    }
    return kHungarianAdvice;
}

} // namespace szamsor::words
