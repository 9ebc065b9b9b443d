/*
 * Generates each scale's demo folder once per run: the first call writes the demo data through a
 * document started on an emptied temporary folder, and later calls return the cached path.
 */
#include "DemoFolder.h"

#include <map>
#include <stdexcept>
#include <string>

#include "app/cli/Demo.h"

namespace orvek {

const std::filesystem::path& demoFolder(int scale) {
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
    // A failed write throws before caching, so a later call for the same scale tries again.
    if (!writeDemo(doc, {scale, 1}, error)) throw std::runtime_error(error);
    return folders.emplace(scale, dir).first->second;
}

} // namespace orvek
