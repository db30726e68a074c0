// SPDX-License-Identifier: MIT
// Reading a printed puzzle's text: its terms, with unknown ones marked, and
// its printed answer options.
#include "patterns/forms/read.hpp"

#include "exact/text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace szamsor::patterns {

int Puzzle::knownCount() const
{
    return static_cast<int>(std::count(known.begin(), known.begin() + count, true));
}

namespace {

struct Separator {
    std::size_t size = 0; // bytes; 0 when no separator starts there
    bool comma = false;   // a comma or a semicolon: two of them enclose an empty field
};

// The code point of the UTF-8 sequence that starts `text` and its length,
// or a length of 0 for a byte that starts no well-formed sequence.
std::pair<char32_t, std::size_t> decode(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    std::size_t size = 0;
    char32_t point = 0;
    if (first < 0x80) {
        return {first, 1};
    }
    if (first >= 0xC2 && first <= 0xDF) {
        size = 2;
        point = first & 0x1FU;
    } else if (first >= 0xE0 && first <= 0xEF) {
        size = 3;
        point = first & 0x0FU;
    } else if (first >= 0xF0 && first <= 0xF4) {
        size = 4;
        point = first & 0x07U;
    } else {
        return {0, 0};
    }
    if (text.size() < size) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) {
            return {0, 0};
        }
        point = (point << 6U) | (byte(i) & 0x3FU);
    }
    // Overlong three- and four-byte forms and surrogates are no characters.
    if ((size == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
        (size == 4 && (point < 0x10000 || point > 0x10FFFF))) {
        return {0, 0};
    }
    return {point, size};
}

// The space separators of Unicode (general category Zs) and the tab.
constexpr bool isUnicodeSpace(char32_t point)
{
    return point == 0x20 || point == 0x09 || point == 0xA0 || point == 0x1680 || (point >= 0x2000 && point <= 0x200A) ||
           point == 0x202F || point == 0x205F || point == 0x3000;
}

// The full-width comma and semicolon, and the ideographic comma.
constexpr bool isWideComma(char32_t point)
{
    return point == 0xFF0C || point == 0xFF1B || point == 0x3001;
}

Separator separatorAt(std::string_view text, bool commasOnly = false)
{
    if (text.empty()) {
        return {};
    }
    const char c = text.front();
    if (c == ' ' || c == '\t') {
        return {1, false};
    }
    if (c == ',' || (c == ';' && !commasOnly)) {
        return {1, true};
    }
    if (static_cast<unsigned char>(c) < 0x80) {
        return {};
    }
    const auto [point, size] = decode(text);
    if (size > 0 && isUnicodeSpace(point)) {
        return {size, false};
    }
    if (size > 0 && !commasOnly && isWideComma(point)) {
        return {size, true};
    }
    return {};
}

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …
constexpr std::string_view kMinusSign = "\xE2\x88\x92"; // −

enum class Token { Unknown, Number, NotANumber, TooLarge, TooLargeHex };

using exact::hexDigitValue;

// A hexadecimal term as the window reads it: "$", "x" or "0x" and one or
// more digits, at most eight after leading zeros, the 32 bits read as a
// signed value.
Token readHex(std::string_view digits, Int& value)
{
    if (digits.empty()) {
        return Token::NotANumber;
    }
    std::uint32_t bits = 0;
    int significant = 0;
    bool tooLong = false;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0) {
            return Token::NotANumber;
        }
        if (significant > 0 || digit != 0) {
            tooLong = tooLong || ++significant > 8;
        }
        bits = (bits << 4U) | static_cast<std::uint32_t>(digit);
    }
    if (tooLong) {
        return Token::TooLargeHex;
    }
    value = static_cast<std::int32_t>(bits);
    return Token::Number;
}

std::size_t hexPrefixSize(std::string_view term)
{
    if (term.starts_with('$') || term.starts_with('x') || term.starts_with('X')) {
        return 1;
    }
    return term.starts_with("0x") || term.starts_with("0X") ? 2 : 0;
}

Token readTerm(std::string_view term, Int& value)
{
    if (isUnknownMark(term)) {
        return Token::Unknown;
    }
    if (const std::size_t prefix = hexPrefixSize(term); prefix > 0) {
        return readHex(term.substr(prefix), value);
    }
    bool negative = false;
    if (term.starts_with('+')) {
        term.remove_prefix(1);
    } else if (term.starts_with('-')) {
        term.remove_prefix(1);
        negative = true;
    } else if (term.starts_with(kMinusSign)) {
        term.remove_prefix(kMinusSign.size());
        negative = true;
    }
    if (term.empty() || static_cast<unsigned>(static_cast<unsigned char>(term.front())) - unsigned{'0'} > 9) {
        return Token::NotANumber;
    }
    // The digits with the sign in front, so that the most negative value reads.
    std::array<char, 24> digits{};
    if (term.size() + 1 > digits.size()) {
        // Too long for 64 bits unless it is all leading zeros.
        const std::size_t first = term.find_first_not_of('0');
        if (first == std::string_view::npos) {
            value = 0;
            return Token::Number;
        }
        if (term.size() - first + 1 > digits.size()) {
            return term.find_first_not_of("0123456789") == std::string_view::npos ? Token::TooLarge : Token::NotANumber;
        }
        term.remove_prefix(first);
    }
    std::size_t size = 0;
    if (negative) {
        digits[size++] = '-';
    }
    std::copy(term.begin(), term.end(), digits.begin() + static_cast<std::ptrdiff_t>(size));
    size += term.size();
    const char* const first = digits.data();
    const char* const last = first + size;
    const auto [end, error] = std::from_chars(first, last, value);
    if (end != last) {
        return Token::NotANumber;
    }
    if (error == std::errc::result_out_of_range) {
        return Token::TooLarge;
    }
    return error == std::errc() ? Token::Number : Token::NotANumber;
}

void fail(ReadFailure* failure, ReadError error, int place, std::string_view text = {})
{
    if (failure == nullptr) {
        return;
    }
    failure->error = error;
    failure->place = place;
    std::size_t size = text.size();
    failure->textCut = size > ReadFailure::kMaxText;
    if (failure->textCut) {
        size = ReadFailure::kMaxText;
        while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0U) == 0x80U) {
            --size; // not inside a character
        }
    }
    std::copy_n(text.begin(), size, failure->text.begin());
    failure->textSize = size;
}

bool hasDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool hasLetter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    });
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The size of an option's label at the start of `term`: "(a)", "a)", "a.",
// "a:" or a single letter alone, the full-width forms too ("（A）", "A．",
// "A："), or a circled number ("①" to "⑳").
std::size_t labelSize(std::string_view term)
{
    constexpr std::string_view kOpen = "\xEF\xBC\x88";                                            // （
    constexpr std::string_view kClose = "\xEF\xBC\x89";                                           // ）
    constexpr std::array<std::string_view, 3> kWideAfter{kClose, "\xEF\xBC\x8E", "\xEF\xBC\x9A"}; // ） ． ：
    if (term.size() >= 3 && term[0] == '(' && isLetter(term[1]) && term[2] == ')') {
        return 3;
    }
    if (term.starts_with(kOpen) && term.size() > kOpen.size() && isLetter(term[kOpen.size()]) &&
        term.substr(kOpen.size() + 1).starts_with(kClose)) {
        return kOpen.size() + 1 + kClose.size();
    }
    if (term.size() >= 2 && isLetter(term[0]) && (term[1] == ')' || term[1] == '.' || term[1] == ':')) {
        return 2;
    }
    if (term.size() >= 2 && isLetter(term[0])) {
        for (const std::string_view after : kWideAfter) {
            if (term.substr(1).starts_with(after)) {
                return 1 + after.size();
            }
        }
    }
    // ① to ⑳: U+2460 to U+2473.
    if (term.size() >= 3 && term[0] == '\xE2' && term[1] == '\x91' && static_cast<unsigned char>(term[2]) >= 0xA0 &&
        static_cast<unsigned char>(term[2]) <= 0xB3) {
        return 3;
    }
    return term.size() == 1 && isLetter(term[0]) ? 1 : 0;
}

// The size of a numbered label at the start of `term` ("(2)", "2)", "2."),
// when its number is `expected`: the options are numbered from 1 in order,
// which tells such a label from a number in brackets.
std::size_t numberLabelSize(std::string_view term, int expected)
{
    const bool bracketed = term.starts_with('(');
    const std::size_t digits = bracketed ? 1 : 0;
    std::size_t end = digits;
    while (end < term.size() && end < digits + 2 && term[end] >= '0' && term[end] <= '9') {
        ++end;
    }
    if (end == digits || end >= term.size() || (bracketed ? term[end] != ')' : term[end] != ')' && term[end] != '.')) {
        return 0;
    }
    int number = 0;
    for (std::size_t i = digits; i < end; ++i) {
        number = number * 10 + (term[i] - '0');
    }
    return number == expected ? end + 1 : 0;
}

// A term without the brackets around it, or at either end of it ("(9",
// "10)", "[9]").
std::string_view bracketsStripped(std::string_view term)
{
    if (!term.empty() && (term.front() == '(' || term.front() == '[')) {
        term.remove_prefix(1);
    }
    if (!term.empty() && (term.back() == ')' || term.back() == ']')) {
        term.remove_suffix(1);
    }
    return term;
}

// A word that joins the numbers of one option: "9 and 10", "9 & 10".
bool isJoiner(std::string_view term)
{
    static constexpr std::array<std::string_view, 7> kJoiners{"and", "&", "és", "et", "und", "и", "和"};
    return std::find(kJoiners.begin(), kJoiners.end(), term) != kJoiners.end();
}

} // namespace

std::size_t separatorSize(std::string_view text, bool commasOnly)
{
    return separatorAt(text, commasOnly).size;
}

ReadError readNumber(std::string_view term, Int& value)
{
    switch (readTerm(term, value)) {
    case Token::Number:
        return ReadError::None;
    case Token::TooLarge:
    case Token::TooLargeHex:
        return ReadError::TooLarge;
    case Token::Unknown:
    case Token::NotANumber:
        break;
    }
    return ReadError::NotANumber;
}

bool isUnknownMark(std::string_view term)
{
    return term == "?" || term == kEllipsis || term == "..." ||
           (!term.empty() && term.find_first_not_of('_') == std::string_view::npos);
}

std::string_view nextTermText(std::string_view text, std::size_t& pos, bool& emptyBefore)
{
    const bool atStart = pos == 0;
    if (atStart && text.starts_with(kByteOrderMark)) {
        pos = kByteOrderMark.size();
    }
    int commas = 0;
    while (pos < text.size()) {
        const Separator separator = separatorAt(text.substr(pos));
        if (separator.size == 0) {
            break;
        }
        commas += separator.comma ? 1 : 0;
        pos += separator.size;
    }
    const std::size_t start = pos;
    while (pos < text.size() && separatorAt(text.substr(pos)).size == 0) {
        ++pos;
    }
    emptyBefore = !atStart && commas >= 2 && pos > start;
    return text.substr(start, pos - start);
}

ReadError readTerms(std::string_view text, Puzzle& out, ReadFailure* failure)
{
    out.count = 0;
    out.known.fill(false);
    std::size_t pos = 0;
    int unknown = 0;
    int firstUnknownPlace = 0;
    int tooManyPlace = 0; // the first unknown mark past kMaxUnknown
    // The unknown marks before the latest known term: the gaps.
    int gaps = 0;
    int pendingUnknown = 0;
    int thirdGapPlace = 0;
    while (true) {
        bool emptyBefore = false;
        const std::string_view term = nextTermText(text, pos, emptyBefore);
        if (term.empty()) {
            break;
        }
        const int place = out.count + 1;
        if (emptyBefore) {
            fail(failure, ReadError::NotANumber, place);
            if (failure != nullptr) {
                failure->emptyField = true;
            }
            return ReadError::NotANumber;
        }
        Int value = 0;
        const Token token = readTerm(term, value);
        if (token == Token::NotANumber) {
            fail(failure, ReadError::NotANumber, place, term);
            return ReadError::NotANumber;
        }
        if (token == Token::TooLarge || token == Token::TooLargeHex) {
            fail(failure, ReadError::TooLarge, place, term);
            if (failure != nullptr) {
                failure->hexadecimal = token == Token::TooLargeHex;
            }
            return ReadError::TooLarge;
        }
        if (out.count == kMaxTerms) {
            int count = out.count + 1;
            bool empty = false;
            while (!nextTermText(text, pos, empty).empty()) {
                ++count;
            }
            fail(failure, ReadError::TooMany, place);
            if (failure != nullptr) {
                failure->count = count;
            }
            return ReadError::TooMany;
        }
        const auto index = static_cast<std::size_t>(out.count++);
        out.known[index] = token == Token::Number;
        out.value[index] = token == Token::Number ? value : 0;
        if (token == Token::Unknown) {
            ++unknown;
            ++pendingUnknown;
            firstUnknownPlace = firstUnknownPlace == 0 ? place : firstUnknownPlace;
            tooManyPlace = unknown == kMaxUnknown + 1 ? place : tooManyPlace;
        } else if (pendingUnknown > 0) {
            // The marks since the last known term stand between known terms.
            for (int before = pendingUnknown; before > 0; --before) {
                if (++gaps == kMaxGaps + 1) {
                    thirdGapPlace = place - before;
                }
            }
            pendingUnknown = 0;
        }
    }
    if (unknown > 0 && out.question == Question::Wrong) {
        fail(failure, ReadError::TooManyUnknown, firstUnknownPlace);
        if (failure != nullptr) {
            failure->count = unknown;
        }
        return ReadError::TooManyUnknown;
    }
    if (gaps > kMaxGaps) {
        fail(failure, ReadError::TooManyUnknown, thirdGapPlace);
        if (failure != nullptr) {
            failure->count = gaps;
            failure->gaps = true;
        }
        return ReadError::TooManyUnknown;
    }
    if (unknown > kMaxUnknown) {
        fail(failure, ReadError::TooManyUnknown, tooManyPlace);
        if (failure != nullptr) {
            failure->count = unknown;
        }
        return ReadError::TooManyUnknown;
    }
    if (out.count - unknown < kMinKnown) {
        fail(failure, ReadError::TooFew, 0);
        if (failure != nullptr) {
            failure->count = out.count - unknown;
        }
        return ReadError::TooFew;
    }
    if (unknown == 0 && out.question == Question::Unknown) {
        // Nothing marked: the next term.
        out.known[static_cast<std::size_t>(out.count)] = false;
        out.value[static_cast<std::size_t>(out.count)] = 0;
        ++out.count;
    }
    return ReadError::None;
}

ReadError readOptions(std::string_view text, Puzzle& out, ReadFailure* failure)
{
    out.optionCount = 0;
    out.optionWidth = 1;
    out.noneOfTheOthers = false;
    // Every number as printed, and the groups they stand in: a group ends at
    // a comma, a semicolon, a label or a word option, so that "9 10, 4 8"
    // and "A) 9, 10 B) 4, 8" are two groups of two.
    constexpr int kMostNumbers = kMaxOptions * kMaxUnknown;
    std::array<Int, kMostNumbers> numbers{};
    // Each number's group when groups end at commas and labels, and when
    // they end at labels only.
    std::array<int, kMostNumbers> groupOf{};
    std::array<int, kMostNumbers> labelGroupOf{};
    int numberCount = 0;
    int group = -1;
    int labelGroup = -1;
    bool groupOpen = false;
    bool labelGroupOpen = false;
    std::size_t pos = 0;
    int place = 0;        // printed options so far, word options included, each number one
    int numberLabels = 0; // numbered labels so far ("(1)", "2)")
    bool inWords = false; // the previous term was a word of a word option
    const auto setOptionFailure = [&] {
        if (failure != nullptr) {
            failure->inOptions = true;
        }
    };
    while (true) {
        const std::size_t before = pos;
        bool emptyBefore = false;
        std::string_view term = nextTermText(text, pos, emptyBefore);
        if (term.empty()) {
            break;
        }
        // Words of one option, and numbers of one group, are separated by spaces only.
        const std::string_view between = text.substr(before, pos - term.size() - before);
        const bool spacesOnly = between.find_first_of(",;") == std::string_view::npos &&
                                between.find("\xEF\xBC") == std::string_view::npos &&
                                between.find("\xE3\x80\x81") == std::string_view::npos;
        if (emptyBefore) {
            fail(failure, ReadError::NotANumber, place + 1);
            setOptionFailure();
            if (failure != nullptr) {
                failure->emptyField = true;
            }
            return ReadError::NotANumber;
        }
        // "/" and "|" between options stand for a comma.
        if (term == "/" || term == "|") {
            groupOpen = false;
            continue;
        }
        std::size_t label = labelSize(term);
        if (label == 0 && (label = numberLabelSize(term, numberLabels + 1)) > 0) {
            ++numberLabels;
        }
        groupOpen = groupOpen && spacesOnly && label == 0;
        labelGroupOpen = labelGroupOpen && label == 0;
        if (label > 0) {
            term.remove_prefix(label);
            inWords = false;
            if (term.empty()) {
                continue;
            }
        }
        // A group may stand in brackets, "(9, 10)" or "[9 10]": the brackets
        // open and close it as a label would.
        bool closes = false;
        Int value = 0;
        if (const std::string_view inside = bracketsStripped(term);
            inside.size() < term.size() && readTerm(inside, value) == Token::Number) {
            const bool opens = term.front() == '(' || term.front() == '[';
            groupOpen = groupOpen && !opens;
            labelGroupOpen = labelGroupOpen && !opens;
            closes = term.back() == ')' || term.back() == ']';
            term = inside;
        }
        const Token token = readTerm(term, value);
        // "9 and 10": a word that joins two numbers of one group.
        if (token == Token::NotANumber && groupOpen && spacesOnly && isJoiner(term)) {
            continue;
        }
        if (token == Token::Number) {
            inWords = false;
            if (numberCount == kMostNumbers) {
                fail(failure, ReadError::TooMany, kMaxOptions + 1);
                setOptionFailure();
                return ReadError::TooMany;
            }
            ++place;
            group += groupOpen ? 0 : 1;
            labelGroup += labelGroupOpen ? 0 : 1;
            groupOpen = true;
            labelGroupOpen = true;
            groupOf[static_cast<std::size_t>(numberCount)] = group;
            labelGroupOf[static_cast<std::size_t>(numberCount)] = labelGroup;
            numbers[static_cast<std::size_t>(numberCount++)] = value;
            groupOpen = groupOpen && !closes;
            labelGroupOpen = labelGroupOpen && !closes;
            continue;
        }
        if (token == Token::TooLarge || token == Token::TooLargeHex) {
            fail(failure, ReadError::TooLarge, place + 1, term);
            setOptionFailure();
            if (failure != nullptr) {
                failure->hexadecimal = token == Token::TooLargeHex;
            }
            return ReadError::TooLarge;
        }
        if (token == Token::Unknown || hasDigit(term) || !hasLetter(term)) {
            fail(failure, ReadError::NotANumber, place + 1, term);
            setOptionFailure();
            if (failure != nullptr) {
                failure->unknownMark = token == Token::Unknown;
            }
            return ReadError::NotANumber;
        }
        groupOpen = false;
        labelGroupOpen = false;
        // A word: the start of a word option, or one more word of it.
        if (inWords && spacesOnly && label == 0) {
            continue;
        }
        ++place;
        out.noneOfTheOthers = true;
        inWords = true;
    }
    // Groups of as many numbers as the puzzle has unknown terms are options
    // of all of them; otherwise each number is an option of the first.
    const int width = out.question == Question::Unknown ? out.unknownCount() : 1;
    const auto groupsOf = [&](const std::array<int, kMostNumbers>& groups) {
        bool all = width > 1 && width <= kMaxUnknown && numberCount > 0 && numberCount % width == 0;
        for (int n = 0; all && n < numberCount; ++n) {
            all = groups[static_cast<std::size_t>(n)] == n / width;
        }
        return all;
    };
    const bool grouped = groupsOf(groupOf) || groupsOf(labelGroupOf);
    const int wordOptions = place - numberCount;
    const int optionCount = grouped ? numberCount / width : numberCount;
    if (optionCount + wordOptions > kMaxOptions) {
        fail(failure, ReadError::TooMany, kMaxOptions + 1);
        setOptionFailure();
        return ReadError::TooMany;
    }
    out.optionWidth = grouped ? width : 1;
    out.optionCount = optionCount;
    for (int n = 0; n < numberCount; ++n) {
        const auto option = static_cast<std::size_t>(n / out.optionWidth);
        const int k = n % out.optionWidth;
        (k == 0 ? out.options[option] : out.optionRest[option][static_cast<std::size_t>(k - 1)]) =
            numbers[static_cast<std::size_t>(n)];
    }
    return ReadError::None;
}

} // namespace szamsor::patterns
