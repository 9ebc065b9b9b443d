#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace orvek {

// Reads through to another file system (listings and free space too); every
// write, rename and removal stays in memory. The folder check starts the
// document on one so that no file changes; the document keeps a change of
// many records in one until it writes the changed files together
// (COvDoc::writeTogether).
class OverlayFileSystem : public ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;

    std::optional<Bytes> readFile(const std::filesystem::path& p) override;
    std::optional<Bytes> readAt(const std::filesystem::path& p, std::uint64_t offset, std::size_t length) override;
    std::optional<std::uint64_t> fileSize(const std::filesystem::path& p) override;
    bool exists(const std::filesystem::path& p) override;
    // A file written in memory is stamped with a count of the overlay's writes.
    std::optional<FileStamp> fileStamp(const std::filesystem::path& p) override;
    WriteError writeFileAtomic(const std::filesystem::path& p, std::span<const std::uint8_t> data) override;
    WriteError writeAt(const std::filesystem::path& p, std::uint64_t offset, std::span<const std::uint8_t> data) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& p) override;
    bool syncFolder(const std::filesystem::path&) override { return true; }
    std::optional<EntryKind> entryKind(const std::filesystem::path& p) override;
    bool createFolder(const std::filesystem::path&) override { return true; }
    bool createFolders(const std::filesystem::path&) override { return true; }
    bool removeFolder(const std::filesystem::path&) override { return true; }

    // Whether `p` was written (in memory).
    bool wrote(const std::filesystem::path& p) const { return written_.count(key(p)) > 0; }
    // The files written, in the order of their first writes, with their bytes.
    std::vector<std::pair<std::filesystem::path, const Bytes*>> writtenFiles() const;
    // The files removed.
    std::vector<std::filesystem::path> removedFiles() const;

private:
    static std::string key(const std::filesystem::path& p) { return p.lexically_normal().string(); }

    std::map<std::string, Bytes> written_;
    std::map<std::string, std::int64_t> versions_;
    std::int64_t writes_ = 0;
    std::vector<std::string> order_;
    std::set<std::string> removed_;
};

} // namespace orvek
