/*
 * Keeps file writes, renames and removals in memory over another file system, and answers reads
 * from that overlay first. Each path is keyed by its lexically normalised text. A key in removed_
 * hides the file, a key in written_ supplies its bytes, and only otherwise does a call reach
 * base_. Each write copies the bytes, stamps the path with a running write count and records where
 * the path was first written, so writtenFiles can list the changes in that order.
 */
#include "store/OverlayFileSystem.h"

#include <algorithm>

namespace orvek {

namespace fs = std::filesystem;

std::optional<Bytes> OverlayFileSystem::readFile(const fs::path& p) {
    std::string k = key(p);
    if (removed_.count(k)) return std::nullopt;
    if (auto it = written_.find(k); it != written_.end()) return it->second;
    return base_.readFile(p);
}

std::optional<Bytes> OverlayFileSystem::readAt(const fs::path& p, std::uint64_t offset, std::size_t length) {
    std::string k = key(p);
    // Paths the overlay never touched keep the base's own ranged read. For the others the whole
    // in-memory file is sliced: 10 bytes with offset 8 and length 5 give the last 2.
    if (!removed_.count(k) && !written_.count(k)) return base_.readAt(p, offset, length);
    auto all = readFile(p);
    if (!all) return std::nullopt;
    if (offset >= all->size()) return Bytes{};
    auto from = all->begin() + static_cast<std::ptrdiff_t>(offset);
    auto n = std::min<std::size_t>(length, all->size() - offset);
    return Bytes(from, from + static_cast<std::ptrdiff_t>(n));
}

std::optional<std::uint64_t> OverlayFileSystem::fileSize(const fs::path& p) {
    std::string k = key(p);
    if (removed_.count(k)) return std::nullopt;
    if (auto it = written_.find(k); it != written_.end()) return it->second.size();
    return base_.fileSize(p);
}

bool OverlayFileSystem::exists(const fs::path& p) {
    if (removed_.count(key(p))) return false;
    return fileSize(p).has_value() || base_.exists(p);
}

std::optional<FileStamp> OverlayFileSystem::fileStamp(const fs::path& p) {
    std::string k = key(p);
    if (removed_.count(k)) return std::nullopt;
    if (auto it = written_.find(k); it != written_.end()) return FileStamp{it->second.size(), versions_[k]};
    return base_.fileStamp(p);
}

WriteError OverlayFileSystem::writeFileAtomic(const fs::path& p, std::span<const std::uint8_t> data) {
    std::string k = key(p);
    // writes_ grows with every write to any path, so a rewrite gets a later version even when its
    // size is unchanged.
    versions_[k] = ++writes_;
    // The linear search keeps order_ free of duplicates, so a path that is written, removed and
    // written again keeps its first position.
    if (std::find(order_.begin(), order_.end(), k) == order_.end()) order_.push_back(k);
    written_[k] = Bytes(data.begin(), data.end());
    removed_.erase(k);
    return WriteError::None;
}

WriteError OverlayFileSystem::writeAt(const fs::path& p, std::uint64_t offset, std::span<const std::uint8_t> data) {
    Bytes all = readFile(p).value_or(Bytes{});
    patchBytes(all, offset, data);
    return writeFileAtomic(p, all);
}

bool OverlayFileSystem::rename(const fs::path& from, const fs::path& to) {
    auto data = readFile(from);
    if (!data) return false;
    writeFileAtomic(to, *data);
    return remove(from);
}

bool OverlayFileSystem::remove(const fs::path& p) {
    std::string k = key(p);
    written_.erase(k);
    removed_.insert(k);
    return true;
}

std::optional<EntryKind> OverlayFileSystem::entryKind(const fs::path& p) {
    std::string k = key(p);
    if (removed_.count(k)) return std::nullopt;
    if (written_.count(k)) return EntryKind::File;
    return base_.entryKind(p);
}

std::vector<std::pair<fs::path, const Bytes*>> OverlayFileSystem::writtenFiles() const {
    std::vector<std::pair<fs::path, const Bytes*>> out;
    for (const auto& k : order_)
        if (auto it = written_.find(k); it != written_.end()) out.emplace_back(fs::path(k), &it->second);
    return out;
}

std::vector<fs::path> OverlayFileSystem::removedFiles() const {
    // removed_ is a set, so the paths come in sorted key order, not in the order they were
    // removed.
    return std::vector<fs::path>(removed_.begin(), removed_.end());
}

} // namespace orvek
