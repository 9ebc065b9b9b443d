#pragma once

// The demo data folders the benchmarks run on, generated once per run.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "app/cli/CliHost.h"
#include "app/cli/Demo.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/Document.h"

namespace orvek {

inline const FixedClock kClock({2026, 12, 11});

// A demo folder of the given scale.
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

} // namespace orvek
