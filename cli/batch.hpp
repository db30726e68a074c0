// Batch mode of szamsor-cli: one line of six element texts in, one line of
// five tab-separated columns out (outcome, tag, value, k, message).
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace szamsor::cli {

// The output line (without its line end) for one input line (without its
// line end; a final carriage return is ignored).
std::string batchLine(std::string_view line);

// Reads `in` to its end and writes one output line per input line, in order.
void runBatch(std::istream& in, std::ostream& out);

} // namespace szamsor::cli
