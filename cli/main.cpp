// szamsor-cli: the sequence solver for scripts and batch work.
//
//   szamsor-cli                  batch mode: sequences on standard input
//   szamsor-cli E1 E2 ... E6     the seventh element of one sequence
#include "cli/batch.hpp"

#include "solver/calculate.hpp"
#include "solver/chain.hpp"
#include "solver/errors.hpp"
#include "solver/numtext.hpp"

#include <array>
#include <cstdio>
#include <iostream>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view kUsage = R"(Usage: szamsor-cli [E1 E2 E3 E4 E5 E6]

Finds the seventh element of an integer sequence from its first six.

With six numbers, prints the seventh element (or says that no rule fits).
Without arguments, reads one sequence per line from standard input (six
numbers separated by spaces, tabs or commas) and writes one tab-separated
line per input line: outcome, tag, value, k, message.

Numbers are decimal (-12, +7) or hexadecimal ($1A, x1A, 0x1A).

Options:
  -h, --help     show this help and exit
  -V, --version  show the version and exit
)";

constexpr std::string_view kVersion = "szamsor-cli 0.4.0\n";

int usageError(std::string_view message)
{
    std::cerr << "szamsor-cli: " << message << "\nTry 'szamsor-cli --help'.\n";
    return 2;
}

int solveArguments(std::span<char*> args)
{
    std::array<std::int32_t, szamsor::kFieldCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        try {
            values[i] = szamsor::parseInteger(args[i]);
        } catch (const szamsor::EConvertError&) {
            std::cerr << szamsor::kInputErrorMessage << " (" << args[i] << ")\n";
            return 1;
        }
    }
    const szamsor::Outcome outcome = szamsor::solve(szamsor::Elements::of(values));
    if (!outcome.solved()) {
        std::cout << szamsor::kNoSolutionMessage << '\n';
        return 1;
    }
    std::cout << outcome.valueText('.') << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::span<char*> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    if (args.empty()) {
        std::ios::sync_with_stdio(false);
        szamsor::cli::runBatch(std::cin, std::cout);
        return std::cout ? 0 : 1;
    }
    const std::string_view first = args[0];
    if (first == "-h" || first == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (first == "-V" || first == "--version") {
        std::cout << kVersion;
        return 0;
    }
    if (args.size() != szamsor::kFieldCount) {
        return usageError("expected six numbers or no arguments");
    }
    return solveArguments(args);
}
