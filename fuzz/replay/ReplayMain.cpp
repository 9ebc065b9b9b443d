// Replays the kept inputs of one fuzz target through its entry function, in
// an ordinary build (no libFuzzer), so that every test run repeats the inputs
// that once found a fault.
//
// Usage: replay_<target> FOLDER. Every *.hex file of FOLDER is one input:
// pairs of hexadecimal digits, with blanks and line breaks between them
// ignored and # starting a comment to the end of the line. An invariant that breaks aborts the run.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The bytes a .hex file describes, or nullopt (with the reason on stderr)
// when it is malformed.
std::optional<std::vector<std::uint8_t>> parseHex(const std::string& text, const std::string& name) {
    std::vector<std::uint8_t> out;
    int pending = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            continue;
        } else if (int d = hexDigit(c); d >= 0) {
            if (pending < 0) {
                pending = d;
            } else {
                out.push_back(static_cast<std::uint8_t>(pending * 16 + d));
                pending = -1;
            }
        } else {
            std::fprintf(stderr, "%s: unexpected character '%c'\n", name.c_str(), c);
            return std::nullopt;
        }
    }
    if (pending >= 0) {
        std::fprintf(stderr, "%s: an odd number of hexadecimal digits\n", name.c_str());
        return std::nullopt;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(argv[1], ec))
        if (e.path().extension() == ".hex") inputs.push_back(e.path());
    if (ec || inputs.empty()) {
        std::fprintf(stderr, "no .hex inputs in %s\n", argv[1]);
        return 1;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const auto& p : inputs) {
        std::ifstream f(p, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        auto bytes = parseHex(text, p.filename().string());
        if (!bytes) return 1;
        std::printf("%s: %zu bytes\n", p.filename().string().c_str(), bytes->size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(bytes->data(), bytes->size());
    }
    return 0;
}
