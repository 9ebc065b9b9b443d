#pragma once

// Running the built orvek-cli from a test.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestSupport.h"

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

// A suite whose tests share one demo folder, made once for the suite and
// dated 2026-12-11: `struct MyCli : test::SharedDemoFolder<MyCli> {};`.
template <class Suite>
struct SharedDemoFolder : ::testing::Test {
    static void SetUpTestSuite() {
        folder = new TempDir("orvek-cli-demo");
        ASSERT_EQ(runCli("demo " + quote((*folder / "data").string()) + " --today 2026-12-11").exitCode, 0);
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    // The options naming the folder and its date, ending with a blank.
    static std::string data() { return "--data " + quote((*folder / "data").string()) + " --today 2026-12-11 "; }
    static inline TempDir* folder = nullptr;
};

} // namespace orvek::test
