#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/FileSystem.h"

namespace orvek::test {

// Files in memory, keyed by their full path. Writes can be made to fail, to
// show what the document does when a file cannot be written.
class MemoryFileSystem : public FileSystem {
public:
    std::optional<Bytes> readFile(const std::filesystem::path& p) override;
    std::optional<Bytes> readAt(const std::filesystem::path& p, std::uint64_t offset, std::size_t length) override;
    std::optional<std::uint64_t> fileSize(const std::filesystem::path& p) override;
    bool exists(const std::filesystem::path& p) override;
    // The size and the value of a write counter at the file's last write.
    std::optional<FileStamp> fileStamp(const std::filesystem::path& p) override;
    WriteError writeFileAtomic(const std::filesystem::path& p, std::span<const std::uint8_t> data) override;
    WriteError writeAt(const std::filesystem::path& p, std::uint64_t offset, std::span<const std::uint8_t> data) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& p) override;
    bool syncFolder(const std::filesystem::path&) override { return true; }
    std::optional<EntryKind> entryKind(const std::filesystem::path& p) override;
    std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& p) override;
    bool createFolder(const std::filesystem::path& p) override;
    bool createFolders(const std::filesystem::path& p) override;
    bool removeFolder(const std::filesystem::path& p) override;
    std::optional<std::uint64_t> freeSpace(const std::filesystem::path&) override { return free; }

    // Empties the file system and switches every failure off, as a new one
    // would be (fuzz targets reuse one file system for every input).
    void reset();

    // The operations that can be made to fail one at a time.
    enum class Op { Write, Rename, Remove, CreateFolder, RemoveFolder };
    // The n-th (0-based) call of `op` from now on fails; -1 switches it off.
    void failNth(Op op, int n);
    // How many calls of `op` were made so far.
    int count(Op op) const { return counts_[static_cast<int>(op)]; }

    // Every write fails (a read-only folder) until switched off again.
    void setReadOnly(bool on) { readOnly_ = on; }
    // Writes to this one file fail.
    void failWritesTo(const std::filesystem::path& p) { failing_.insert(p.lexically_normal().string()); }
    // After `n` more bytes are written (all files together) writes fail mid-way.
    void failAfterBytes(std::size_t n) { budget_ = n; }

    // Another program (or a synchronisation tool) replaces the file: it gets
    // the bytes and a new stamp, and no write of this file system is counted.
    void writeFromOutside(const std::filesystem::path& p, Bytes data);

    std::map<std::string, Bytes> files;
    // Folders made explicitly; a folder that holds a file exists as well.
    std::set<std::string> folders;
    // Names that are symbolic links (to anything).
    std::set<std::string> links;
    std::optional<std::uint64_t> free = std::uint64_t{1} << 40;
    int writes = 0;

    // The key of a path: its lexically normal form.
    static std::string key(const std::filesystem::path& p);

private:
    bool isFolder(const std::string& k) const;
    // Counts a call of `op`; false when this call must fail.
    bool allow(Op op);
    bool failing(const std::filesystem::path& p) const;
    // Consumes the byte budget; false when the write must fail.
    bool spend(std::size_t n);

    // Marks a file as written now (the clock of fileStamp).
    void touch(const std::string& k) { modified_[k] = ++clock_; }

    std::map<std::string, std::int64_t> modified_;
    std::int64_t clock_ = 0;
    bool readOnly_ = false;
    std::set<std::string> failing_;
    std::optional<std::size_t> budget_;
    int counts_[5] = {};
    int failAt_[5] = {-1, -1, -1, -1, -1};
};

} // namespace orvek::test
