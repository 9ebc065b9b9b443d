#pragma once

// The data the benchmarks run on: demo folders of a given scale, generated
// once per run, and a started document on one.

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/cli/CliHost.h"
#include "app/cli/Demo.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/Document.h"

namespace orvek::bench {

inline const FixedClock kClock({2026, 12, 11});

// A demo folder of the given scale, generated once per run.
inline const std::filesystem::path& demoFolder(int scale) {
    static std::map<int, std::filesystem::path> folders;
    auto it = folders.find(scale);
    if (it != folders.end()) return it->second;
    auto dir = std::filesystem::temp_directory_path() / ("orvek-bench-" + std::to_string(scale));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    LocalFileSystem fs;
    CliHost host;
    COvDoc doc(fs, kClock, host, dir);
    doc.startUp();
    std::string error;
    if (!writeDemo(doc, {scale, 1}, error)) throw std::runtime_error(error);
    return folders.emplace(scale, dir).first->second;
}

// A document started on the demo folder of a scale.
struct Loaded {
    LocalFileSystem fs;
    CliHost host;
    std::unique_ptr<COvDoc> doc;
    explicit Loaded(int scale) {
        doc = std::make_unique<COvDoc>(fs, kClock, host, demoFolder(scale));
        doc->startUp();
    }
};

} // namespace orvek::bench
