#pragma once

// Generated demo data folders and documents started on them, shared by the
// benchmarks.

#include <filesystem>
#include <memory>

#include "app/cli/CliHost.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/Document.h"

namespace orvek::bench {

// Today of every benchmark.
extern const FixedClock kClock;

// A demo folder of the given scale, generated once per run.
const std::filesystem::path& demoFolder(int scale);

// A document started on the demo folder of a scale.
struct Loaded {
    LocalFileSystem fs;
    CliHost host;
    std::unique_ptr<COvDoc> doc;
    explicit Loaded(int scale);
};

} // namespace orvek::bench
