#pragma once

// Running the built orvek-cli from a test.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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
// Every file of a data folder with its bytes, but the lock file (which a
// command may leave behind).
std::map<std::string, std::vector<std::uint8_t>> dataFiles(const std::filesystem::path& dir);
// Exactly one line, ending with a newline.
bool oneLine(const std::string& s);

} // namespace orvek::test
