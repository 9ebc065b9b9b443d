#pragma once

// Running the built orvek-cli from a test, and a fresh document on a folder
// to read back what it wrote.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "app/cli/CliHost.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/Document.h"
#include "support/TestSupport.h"

namespace orvek::test {

// The today of the command-line tests.
inline constexpr const char* kCliToday = "2026-12-11";
inline constexpr CivilDate kCliTodayDate{2026, 12, 11};

// A shell word holding `s` as it is.
inline std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct CliResult {
    int exitCode = -1; // -1: killed by a signal (a crash)
    std::string out;
    std::string err;
};

// Runs the built orvek-cli with the arguments (already quoted as needed).
inline CliResult runCli(const std::string& args) {
    TempDir io("orvek-cli-io");
    std::string cmd =
        quote(ORVEK_CLI_PATH) + " " + args + " >" + quote((io / "out").string()) + " 2>" + quote((io / "err").string());
    int status = std::system(cmd.c_str());
    CliResult r;
#ifdef _WIN32
    r.exitCode = status;
#else
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    r.out = readText(io / "out");
    r.err = readText(io / "err");
    return r;
}

inline bool oneLine(const std::string& s) {
    return s.size() > 1 && s.back() == '\n' && std::count(s.begin(), s.end(), '\n') == 1;
}

// A fresh document started on a folder, as the program would open it.
struct Loaded {
    LocalFileSystem fs;
    FixedClock clock{kCliTodayDate};
    std::ostringstream messages;
    CliHost host{messages};
    std::unique_ptr<COvDoc> doc;
    explicit Loaded(const std::filesystem::path& dir) {
        doc = std::make_unique<COvDoc>(fs, clock, host, dir);
        EXPECT_TRUE(doc->startUp());
        EXPECT_TRUE(doc->tablesReady());
    }
};

} // namespace orvek::test
