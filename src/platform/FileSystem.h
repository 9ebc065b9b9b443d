#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvek {

using Bytes = std::vector<std::uint8_t>;

// The outcome of a write: which step failed, if any. FolderSync: the new
// content is in place but the folder holding it could not be synced, so it
// may not survive a power cut.
enum class WriteError { None, Open, Write, Flush, Sync, Rename, FolderSync };

// The name endings of the program's own temporary files: a file being
// written by writeFileAtomic, and a copy that waits to be renamed into place
// (restore). A start removes strays of both from the data folder.
inline constexpr std::string_view kTempSuffix = ".orvek-tmp";
inline constexpr std::string_view kPendingSuffix = ".orvek-new";
// Whether a bare file name is one of the program's temporary files.
bool isTemporaryName(std::string_view name);

// What a name in a folder is. A symbolic link is reported as a link, never
// as what it points to.
enum class EntryKind { File, Folder, Link, Other };

// What tells one version of a file from another: its size and the time it was
// last modified (in the file system's own units; only compared for equality).
// A file another program or a synchronisation tool rewrote has a new stamp.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    bool operator==(const FileStamp&) const = default;
};

struct FolderEntry {
    std::string name; // UTF-8, the bare name
    EntryKind kind = EntryKind::Other;
    std::uint64_t size = 0; // files only
};

// File access of the data store. Every operation takes a full path; nothing
// depends on the current folder. Tests replace it with a failing variant.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole file, or nullopt when it cannot be opened.
    virtual std::optional<Bytes> readFile(const std::filesystem::path& p) = 0;
    // Up to `length` bytes at `offset`, or nullopt when the file cannot be opened.
    virtual std::optional<Bytes> readAt(const std::filesystem::path& p, std::uint64_t offset,
                                        std::size_t length) = 0;
    // The size in bytes, or nullopt when the file does not exist.
    virtual std::optional<std::uint64_t> fileSize(const std::filesystem::path& p) = 0;
    virtual bool exists(const std::filesystem::path& p) = 0;
    // The size and modification time, or nullopt when the file does not exist.
    virtual std::optional<FileStamp> fileStamp(const std::filesystem::path& p) = 0;

    // Replaces the whole file: a temporary file (name + kTempSuffix) in the
    // same folder is written, synced and closed, renamed over the old one,
    // and the folder is synced. On failure the old file is as it was (or, for
    // FolderSync, the new one is in place) and the temporary file is gone.
    virtual WriteError writeFileAtomic(const std::filesystem::path& p, std::span<const std::uint8_t> data) = 0;
    // Puts bytes at `offset` of a file (a missing file is created, a gap is
    // filled with zeros). The file is replaced as a whole the way
    // writeFileAtomic does, so that a power cut never leaves a record half
    // written: afterwards the file is either as it was or as it is now.
    virtual WriteError writeAt(const std::filesystem::path& p, std::uint64_t offset,
                               std::span<const std::uint8_t> data) = 0;

    // A rename or removal is made durable by syncFolder of the folder(s) concerned.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool remove(const std::filesystem::path& p) = 0;
    // Writes the folder's entries (names made, renamed or removed in it) to
    // the disk; false when that failed.
    virtual bool syncFolder(const std::filesystem::path& p) = 0;

    // ---- Folders (backups, exports) ----
    // What `p` is, without following a link; nullopt when nothing is there.
    virtual std::optional<EntryKind> entryKind(const std::filesystem::path& p) = 0;
    // The entries of a folder, in no particular order; nullopt when it cannot be read.
    virtual std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& p) = 0;
    // Creates one folder (its parent must exist); false when it exists or cannot be made.
    virtual bool createFolder(const std::filesystem::path& p) = 0;
    // Creates a folder with every missing parent; true when it exists afterwards.
    virtual bool createFolders(const std::filesystem::path& p) = 0;
    // Removes an empty folder.
    virtual bool removeFolder(const std::filesystem::path& p) = 0;
    // Bytes free for writing in the folder, or nullopt when unknown.
    virtual std::optional<std::uint64_t> freeSpace(const std::filesystem::path& p) = 0;
};

// The real file system of the machine.
class LocalFileSystem : public FileSystem {
public:
    std::optional<Bytes> readFile(const std::filesystem::path& p) override;
    std::optional<Bytes> readAt(const std::filesystem::path& p, std::uint64_t offset, std::size_t length) override;
    std::optional<std::uint64_t> fileSize(const std::filesystem::path& p) override;
    bool exists(const std::filesystem::path& p) override;
    std::optional<FileStamp> fileStamp(const std::filesystem::path& p) override;
    WriteError writeFileAtomic(const std::filesystem::path& p, std::span<const std::uint8_t> data) override;
    WriteError writeAt(const std::filesystem::path& p, std::uint64_t offset, std::span<const std::uint8_t> data) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& p) override;
    bool syncFolder(const std::filesystem::path& p) override;
    std::optional<EntryKind> entryKind(const std::filesystem::path& p) override;
    std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& p) override;
    bool createFolder(const std::filesystem::path& p) override;
    bool createFolders(const std::filesystem::path& p) override;
    bool removeFolder(const std::filesystem::path& p) override;
    std::optional<std::uint64_t> freeSpace(const std::filesystem::path& p) override;
};

// Passes every operation to another file system. Test doubles and layers
// that change a few operations derive from it and override just those.
class ForwardingFileSystem : public FileSystem {
public:
    explicit ForwardingFileSystem(FileSystem& base) : base_(base) {}

    std::optional<Bytes> readFile(const std::filesystem::path& p) override { return base_.readFile(p); }
    std::optional<Bytes> readAt(const std::filesystem::path& p, std::uint64_t offset, std::size_t length) override {
        return base_.readAt(p, offset, length);
    }
    std::optional<std::uint64_t> fileSize(const std::filesystem::path& p) override { return base_.fileSize(p); }
    bool exists(const std::filesystem::path& p) override { return base_.exists(p); }
    std::optional<FileStamp> fileStamp(const std::filesystem::path& p) override { return base_.fileStamp(p); }
    WriteError writeFileAtomic(const std::filesystem::path& p, std::span<const std::uint8_t> data) override {
        return base_.writeFileAtomic(p, data);
    }
    WriteError writeAt(const std::filesystem::path& p, std::uint64_t offset, std::span<const std::uint8_t> data) override {
        return base_.writeAt(p, offset, data);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return base_.rename(from, to);
    }
    bool remove(const std::filesystem::path& p) override { return base_.remove(p); }
    bool syncFolder(const std::filesystem::path& p) override { return base_.syncFolder(p); }
    std::optional<EntryKind> entryKind(const std::filesystem::path& p) override { return base_.entryKind(p); }
    std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& p) override {
        return base_.listFolder(p);
    }
    bool createFolder(const std::filesystem::path& p) override { return base_.createFolder(p); }
    bool createFolders(const std::filesystem::path& p) override { return base_.createFolders(p); }
    bool removeFolder(const std::filesystem::path& p) override { return base_.removeFolder(p); }
    std::optional<std::uint64_t> freeSpace(const std::filesystem::path& p) override { return base_.freeSpace(p); }

protected:
    FileSystem& base_;
};
// Puts `data` at `offset` of `file`, growing it with zeros as needed (the
// content writeAt gives a file).
void patchBytes(Bytes& file, std::uint64_t offset, std::span<const std::uint8_t> data);

// A path from a UTF-8 text (file names come from the string table in UTF-8).
std::filesystem::path pathFromUtf8(std::string_view utf8);
// The UTF-8 text of a path.
std::string pathToUtf8(const std::filesystem::path& p);

// Holds an exclusive lock on a data folder while it lives, so that a second
// program on the same folder is refused before it touches any file.
class DataFolderLock {
public:
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    enum class Result { Locked, Busy, Failed };
    // Takes the lock file "orvek.lock" in `folder`.
    Result acquire(const std::filesystem::path& folder);
    void release();

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

} // namespace orvek
