#include "cli/batch.hpp"

#include "solver/calculate.hpp"
#include "solver/chain.hpp"
#include "solver/errors.hpp"
#include "solver/numtext.hpp"

#include <array>
#include <istream>
#include <optional>
#include <ostream>

namespace szamsor::cli {
namespace {

constexpr std::string_view kSeparators = " \t,";

// The six element texts of a line, or nothing when it holds another number
// of texts.
std::optional<std::array<std::string_view, kFieldCount>> splitFields(std::string_view line)
{
    std::array<std::string_view, kFieldCount> fields;
    std::size_t count = 0;
    std::size_t pos = line.find_first_not_of(kSeparators);
    while (pos != std::string_view::npos) {
        const std::size_t end = std::min(line.find_first_of(kSeparators, pos), line.size());
        if (count == fields.size()) {
            return std::nullopt;
        }
        fields[count++] = line.substr(pos, end - pos);
        pos = line.find_first_not_of(kSeparators, end);
    }
    if (count != fields.size()) {
        return std::nullopt;
    }
    return fields;
}

std::string columns(std::string_view outcome, std::string_view tag, std::string_view value, std::string_view k,
                    std::string_view message)
{
    std::string line;
    line.reserve(outcome.size() + tag.size() + value.size() + k.size() + message.size() + 4);
    for (const std::string_view column : {outcome, tag, value, k}) {
        line.append(column).push_back('\t');
    }
    line.append(message);
    return line;
}

// What the window's error report shows: the text and a period after it.
std::string errorReportText(const std::string& text)
{
    if (!text.empty() && text.back() > '.') {
        return text + ".";
    }
    return text;
}

} // namespace

std::string batchLine(std::string_view line)
{
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const auto fields = splitFields(line);
    if (!fields) {
        return columns("invalid", "", "", "", kInputErrorMessage);
    }
    Elements elements;
    try {
        elements = Elements::of({parseInteger((*fields)[0]), parseInteger((*fields)[1]), parseInteger((*fields)[2]),
                                 parseInteger((*fields)[3]), parseInteger((*fields)[4]), parseInteger((*fields)[5])});
    } catch (const EConvertError&) {
        return columns("invalid", "", "", "", kInputErrorMessage);
    }

    Outcome outcome;
    const auto kText = [&] { return outcome.match.k ? integerText(*outcome.match.k) : std::string(); };
    try {
        runChain(elements, outcome);
    } catch (const Exception& error) {
        return columns("error", outcome.tag(), outcome.valueText('.'), outcome.solved() ? kText() : "",
                       errorReportText(error.what()));
    }
    if (!outcome.solved()) {
        return columns("unsolved", "", "", "", kNoSolutionMessage);
    }
    return columns("solved", outcome.tag(), outcome.valueText('.'), kText(), "");
}

void runBatch(std::istream& in, std::ostream& out)
{
    std::string line;
    while (std::getline(in, line)) {
        out << batchLine(line) << '\n';
    }
    out.flush();
}

} // namespace szamsor::cli
