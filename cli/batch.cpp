#include "cli/batch.hpp"

#include "solver/calculate.hpp"
#include "solver/chain.hpp"
#include "solver/errors.hpp"
#include "solver/numtext.hpp"

#include <array>
#include <charconv>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <vector>

namespace szamsor::cli {
namespace {

constexpr bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',';
}

// The six element texts of a line, or nothing when it holds another number
// of texts.
std::optional<std::array<std::string_view, kFieldCount>> splitFields(std::string_view line)
{
    std::array<std::string_view, kFieldCount> fields;
    std::size_t count = 0;
    std::size_t pos = 0;
    const std::size_t size = line.size();
    while (true) {
        while (pos < size && isSeparator(line[pos])) {
            ++pos;
        }
        if (pos == size) {
            break;
        }
        const std::size_t start = pos;
        while (pos < size && !isSeparator(line[pos])) {
            ++pos;
        }
        if (count == fields.size()) {
            return std::nullopt;
        }
        fields[count++] = line.substr(start, pos - start);
    }
    if (count != fields.size()) {
        return std::nullopt;
    }
    return fields;
}

void appendColumns(std::string& out, std::string_view outcome, std::string_view message)
{
    out.append(outcome).append("\t\t\t\t").append(message);
}

void appendInteger(std::string& out, Int value)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// tag, value and k of an outcome, each followed by a tab.
void appendOutcome(std::string& out, const Outcome& outcome)
{
    out.append(outcome.tag()).push_back('\t');
    outcome.appendValueText(out, '.');
    out.push_back('\t');
    if (outcome.solved() && outcome.match.k) {
        appendInteger(out, *outcome.match.k);
    }
    out.push_back('\t');
}

// What the window's error report shows: the text and a period after it.
void appendErrorReportText(std::string& out, std::string_view text)
{
    out.append(text);
    if (!text.empty() && text.back() > '.') {
        out.push_back('.');
    }
}

} // namespace

void batchLine(std::string_view line, std::string& out)
{
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const auto fields = splitFields(line);
    if (!fields) {
        appendColumns(out, "invalid", kInputErrorMessage);
        return;
    }
    std::array<std::int32_t, kFieldCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<std::int32_t> value = tryParseInteger((*fields)[i]);
        if (!value) {
            appendColumns(out, "invalid", kInputErrorMessage);
            return;
        }
        values[i] = *value;
    }

    Outcome outcome;
    try {
        runChain(Elements::of(values), outcome);
    } catch (const Exception& error) {
        out.append("error\t");
        appendOutcome(out, outcome);
        appendErrorReportText(out, error.what());
        return;
    }
    if (!outcome.solved()) {
        appendColumns(out, "unsolved", kNoSolutionMessage);
        return;
    }
    out.append("solved\t");
    appendOutcome(out, outcome);
}

std::string batchLine(std::string_view line)
{
    std::string out;
    batchLine(line, out);
    return out;
}

void runBatch(std::istream& in, std::ostream& out)
{
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    std::streambuf* const source = in.rdbuf();
    std::streambuf* const sink = out.rdbuf();

    std::string output;
    output.reserve(kChunk + 4096);
    bool writeFailed = false;
    const auto flush = [&] {
        if (!output.empty() && !writeFailed) {
            const auto size = static_cast<std::streamsize>(output.size());
            writeFailed = sink == nullptr || sink->sputn(output.data(), size) != size;
        }
        output.clear();
    };
    const auto emit = [&](std::string_view line) {
        batchLine(line, output);
        output.push_back('\n');
        if (output.size() >= kChunk) {
            flush();
        }
    };

    // buffer[begin, end) holds input not yet handled: the start of a line
    // whose end has not been read. The buffer grows only when one line fills
    // it completely.
    std::vector<char> buffer(kChunk);
    std::size_t begin = 0;
    std::size_t end = 0;
    bool atEnd = source == nullptr;
    while (!atEnd) {
        if (begin > 0 && (end == buffer.size() || begin == end)) {
            std::memmove(buffer.data(), buffer.data() + begin, end - begin);
            end -= begin;
            begin = 0;
        }
        if (end == buffer.size()) {
            buffer.resize(buffer.size() * 2);
        }
        const std::streamsize got =
            source->sgetn(buffer.data() + end, static_cast<std::streamsize>(buffer.size() - end));
        if (got <= 0) {
            atEnd = true;
            break;
        }
        const std::size_t scannedFrom = end;
        end += static_cast<std::size_t>(got);
        const char* scan = buffer.data() + scannedFrom;
        const char* const limit = buffer.data() + end;
        while (const void* found = std::memchr(scan, '\n', static_cast<std::size_t>(limit - scan))) {
            const char* const lineEnd = static_cast<const char*>(found);
            emit(std::string_view(buffer.data() + begin, static_cast<std::size_t>(lineEnd - (buffer.data() + begin))));
            begin = static_cast<std::size_t>(lineEnd + 1 - buffer.data());
            scan = lineEnd + 1;
        }
    }
    if (begin < end) { // a last line without a line end
        emit(std::string_view(buffer.data() + begin, end - begin));
    }
    flush();
    if (writeFailed || (sink != nullptr && sink->pubsync() != 0)) {
        out.setstate(std::ios::badbit);
    }
}

} // namespace szamsor::cli
