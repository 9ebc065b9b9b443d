#pragma once

// Demo data folders for the benchmarks, generated once per run.

#include <filesystem>
#include <memory>

#include "app/cli/CliHost.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/Document.h"

namespace orvek {

inline const FixedClock kClock({2026, 12, 11});

// The demo folder of the given scale (written on first use).
const std::filesystem::path& demoFolder(int scale);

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

} // namespace orvek
