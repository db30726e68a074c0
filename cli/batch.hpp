// Batch mode of szamsor-cli: one line of six element texts in, one line of
// five tab-separated columns out (outcome, tag, value, k, message).
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace szamsor::cli {

// Appends to `out` the output line (without its line end) for one input
// line (without its line end; a final carriage return is ignored).
void batchLine(std::string_view line, std::string& out);

// The same output line as a string of its own.
std::string batchLine(std::string_view line);

// Reads `in` to its end and writes one output line per input line, in
// order; a last line without a line end counts too. Input and output go
// through large buffers; memory grows only with the longest line. A failed
// write sets badbit on `out`.
void runBatch(std::istream& in, std::ostream& out);

} // namespace szamsor::cli
