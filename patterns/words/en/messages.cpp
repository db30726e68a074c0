// SPDX-License-Identifier: MIT
// The command line's messages in English.
#include "patterns/words/messages.hpp"

#include <string>

namespace szamsor::words::en {
namespace {

std::string quoted(std::string_view text, bool cut = false)
{
    return "'" + std::string(text) + (cut ? "…'" : "'");
}

std::string number(long long value)
{
    return std::to_string(value);
}

} // namespace

std::string help()
{
    return R"help(Usage: szamsor-cli [--explain] [--suggest] [--] E1 E2 E3 E4 E5 E6
       szamsor-cli [--explain] --suggest [--options A,B,...] [--] T1 ... Tn
       szamsor-cli [--explain] --wrong [--options A,B,...] [--] T1 ... Tn
       szamsor-cli [--suggest | --wrong]   (batch mode, puzzles on standard input)

Finds the seventh element of an integer sequence from its first six, and
answers number-series puzzles as they are printed.

With six numbers, prints the seventh element that the rule chain finds, or
the no-solution message. With --explain, also prints the rule that was
found, in plain words with its values, whether the rule's own sequence
reproduces all six numbers, and otherwise a more general pattern that does.

With --suggest, prints the answer szamsor considers most likely. Six
numbers: the chain's seventh element when its rule reproduces all six,
else that of the simplest general pattern that does. A printed puzzle of 3
to 16 terms, at most four of them unknown and two before the last known
one: "_", "?", "…" or "..." marks an unknown term ("_" needs no quoting in
the shell); one at the end asks for the next term, two for the next two,
and without any mark the next term is asked. Several answers are printed on one line, separated by spaces. When
equally simple readings of a short puzzle disagree, nothing is answered
(--explain names them).

With --wrong, finds the one wrong term of a printed puzzle and prints its
place (1-based) and its correct value, e.g. "4 8".

With --options, only a reading whose answer is one of the printed answer
options (at most 8, separated by commas) answers; for several unknown
terms, an option may give all of them ("38 43, 39 44"). Labels such as
"A)", "(b)" or "(1)" are skipped, and an option in words ("None of these")
stands for none of the others.

Without numbers, reads one sequence per line from standard input (six
numbers separated by spaces, tabs or commas) and writes one tab-separated
line per input line: outcome, tag, value, k, message; with --suggest, two
more columns: suggestion and basis ("chain" or the pattern's id); with
--wrong: wrong, correct and basis. With either, a line may hold 3 to 16
terms with unknown marks, and its printed options after a "|":
  7 3 4 11 5 ? | 12, 11, 9, 7, 6
The columns never change with the language.

Terms are separated by spaces (any Unicode space, such as a no-break
space), tabs, commas or semicolons; an empty field between two commas is
refused. Numbers are decimal (-12, +7) or hexadecimal as the window reads
them ('$1A', x1A, 0x1A: at most 8 digits, 32 bits). The six numbers of the
rule chain are 32-bit; the terms of a printed puzzle 64-bit. A negative
number is never taken for an option; after "--" every argument is a term.

Options:
  -e, --explain      explain the answer
  -s, --suggest      the most likely answer, from the chain or a pattern
  -w, --wrong        the one wrong term: its place and correct value
  -o, --options L    the printed answer options, e.g. 12,15,18,21
  -l, --lang L       the language of messages and explanations: hu or en
                     (else from LANGUAGE, LC_ALL, LC_MESSAGES, LANG:
                     Hungarian for hu, C, POSIX or none, else English)
  -h, --help         show this help and exit
  -V, --version      show the version and exit

Exit status: 0 answered (or batch input read to its end), 1 nothing
answers (no rule, and with --suggest or --wrong no pattern either), 2 usage
error or a term that cannot be read.
)help";
}

std::string tryHelp()
{
    return "Try 'szamsor-cli --help'.";
}

std::string unknownOption(std::string_view option)
{
    return "Unknown option " + quoted(option) + ".";
}

std::string optionNeedsValue(std::string_view option)
{
    return "Option " + quoted(option) + " needs a value after it.";
}

std::string unknownLanguage(std::string_view value)
{
    return "Unknown language " + quoted(value) + ": --lang takes hu or en.";
}

std::string suggestAndWrong()
{
    return "--suggest and --wrong ask different questions: give only one of them.";
}

std::string optionsWithoutQuestion()
{
    return "--options goes with --suggest or --wrong: the printed options belong to a puzzle's question.";
}

std::string optionsRepeated()
{
    return "--options may be given only once: put all the printed options in one list (e.g. --options 12,15,18).";
}

std::string optionsEmpty()
{
    return "The list of --options is empty: give the printed options (e.g. --options 12,15,18), or leave the "
           "option out.";
}

std::string optionsInBatch()
{
    return "In batch mode (puzzles on standard input) each line carries its own printed options after a '|', "
           "e.g. 7 3 4 11 5 ? | 12, 11, 9, 7, 6. --options is for one puzzle given as arguments.";
}

std::string explainInBatch()
{
    return "--explain explains one puzzle given as arguments (e.g. szamsor-cli --explain 1 2 3 4 5 6); batch "
           "mode, which reads standard input, writes its columns without explanations.";
}

std::string notSixNumbers(int count)
{
    return "Without --suggest, szamsor-cli takes exactly six numbers; " + number(count) +
           (count == 1 ? " was" : " were") +
           " given. A printed puzzle of 3 to 16 terms is read by --suggest (e.g. szamsor-cli --suggest 2 6 12 20).";
}

std::string unknownWithoutSuggest(int place)
{
    return "Place " + number(place) +
           " holds the mark of an unknown term: --suggest finds missing terms (e.g. szamsor-cli --suggest 2 6 _ 20 "
           "30 42).";
}

std::string notAnInteger(std::string_view text, int place)
{
    return quoted(text) + " at place " + number(place) + " is not an integer.";
}

std::string beyond32Bits(std::string_view text, int place)
{
    return std::string(text) + " at place " + number(place) +
           " is beyond the 32-bit range of the six numbers (-2147483648 to 2147483647); --suggest reads the terms of "
           "a printed puzzle up to 64 bits.";
}

std::string readFailure(const patterns::ReadFailure& failure, patterns::Question question)
{
    using patterns::ReadError;
    const std::string text = quoted(failure.textView(), failure.textCut);
    const std::string where = failure.inOptions ? "option " + number(failure.place) : "place " + number(failure.place);
    switch (failure.error) {
    case ReadError::None:
        break;
    case ReadError::NotANumber:
        if (failure.emptyField) {
            return "Nothing stands between two commas at " + where +
                   (failure.inOptions ? ": write the option there, or remove one comma."
                                      : ": write the term there, or _ for an unknown one.");
        }
        if (failure.inOptions && failure.unknownMark) {
            return "Option " + number(failure.place) + ", " + text +
                   ", marks an unknown term: an option is a number, or words such as 'None of these'.";
        }
        if (failure.inOptions) {
            return "Option " + number(failure.place) + ", " + text + ", is not an integer.";
        }
        return text + " at place " + number(failure.place) +
               " is neither an integer nor the mark of an unknown term (_, ?, …).";
    case ReadError::TooLarge:
        if (failure.hexadecimal) {
            return text + " at " + where +
                   " has more than 8 hexadecimal digits: hexadecimal numbers are 32-bit, as the window reads them.";
        }
        return text + " at " + where +
               " is beyond the 64-bit range of a printed puzzle (-9223372036854775808 to 9223372036854775807).";
    case ReadError::TooFew:
        return "A puzzle needs at least 3 known terms; this one has " + number(failure.count) + ".";
    case ReadError::TooMany:
        if (failure.inOptions) {
            return "A puzzle has at most 8 printed options; option " + number(failure.place) + " is one too many.";
        }
        return "A puzzle has at most 16 terms; this one has " + number(failure.count) + ".";
    case ReadError::TooManyUnknown:
        if (question == patterns::Question::Wrong) {
            return "--wrong looks for the wrong term among known terms: the unknown mark at place " +
                   number(failure.place) + " has no place there (--suggest finds unknown terms).";
        }
        if (failure.gaps) {
            return "A puzzle leaves out at most two terms before its last known one; this one leaves out " +
                   number(failure.count) + ".";
        }
        return "A puzzle asks for at most four unknown terms; this one marks " + number(failure.count) + ".";
    }
    return {};
}

std::string noSolution()
{
    return "Sorry, szamsor cannot solve this sequence :(";
}

std::string everyTermFits(std::string_view reading)
{
    return "No term is wrong: every term fits the reading " + std::string(reading) + ".";
}

std::string chainError(std::string_view report)
{
    return "The rule chain stopped with an error: " + std::string(report);
}

} // namespace szamsor::words::en
