#include "cli/RunCli.h"

#include <algorithm>
#include <cstdlib>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "support/TestSupport.h"

namespace orvek::test {

std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::map<std::string, std::vector<std::uint8_t>> dataFiles(const std::filesystem::path& dir) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() != ".lock")
            files[e.path().filename().string()] = *readBytes(e.path());
    return files;
}

CliResult runCli(const std::string& args) {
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

bool oneLine(const std::string& s) {
    return s.size() > 1 && s.back() == '\n' && std::count(s.begin(), s.end(), '\n') == 1;
}

} // namespace orvek::test
