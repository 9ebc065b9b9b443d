#pragma once

// Running the built orvek-cli from a test.

#include <string>

namespace orvek::test {

struct CliResult {
    int exitCode = -1; // -1: killed by a signal (a crash)
    std::string out;
    std::string err;
};

// A shell word: the text in single quotes.
std::string quote(const std::string& s);
// Runs the built orvek-cli with the arguments (already quoted as needed).
CliResult runCli(const std::string& args);
// Exactly one line, ending with a newline.
bool oneLine(const std::string& s);

} // namespace orvek::test
