/*
 * Implements the local file system behind the data store on Windows and POSIX, plus small path and
 * byte helpers and the data-folder lock. Whole-file replacement goes through writeFileAtomic: a
 * temporary sibling is written, synced and renamed over the target, and on POSIX the parent folder
 * is then synced. writeAt reads the current content, patches it in memory with patchBytes and
 * replaces the file the same way. Most queries take error codes and report failure as nullopt or
 * false. DataFolderLock holds an open lock file for as long as the lock is owned.
 */
#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvek {

namespace fs = std::filesystem;

// Reinterpreting the bytes as char8_t makes fs::path decode them as UTF-8 instead of the
// platform's narrow encoding, which on Windows is the active code page.
fs::path pathFromUtf8(std::string_view utf8) {
    std::u8string u(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
    return fs::path(u);
}

// u8string converts the native form, which is wide on Windows, to UTF-8; the bytes are then copied
// unchanged into a plain std::string.
std::string pathToUtf8(const fs::path& p) {
    std::u8string u = p.u8string();
    return std::string(reinterpret_cast<const char*>(u.data()), u.size());
}

bool isTemporaryName(std::string_view name) {
    auto endsWith = [&](std::string_view suffix) {
        // The name must be strictly longer than the suffix, so "x.orvek-tmp" matches but a name
        // that is only ".orvek-tmp" does not.
        return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
    };
    return endsWith(kTempSuffix) || endsWith(kPendingSuffix);
}

void patchBytes(Bytes& file, std::uint64_t offset, std::span<const std::uint8_t> data) {
    const auto at = static_cast<std::size_t>(offset);
    // The buffer only grows. With a 4-byte file, offset 6 and 2 bytes of data, it becomes 8 bytes
    // with bytes 4 and 5 zero; writing 2 bytes at offset 1 of the same file keeps its length.
    if (file.size() < at + data.size()) file.resize(at + data.size(), 0);
    std::copy(data.begin(), data.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
}

std::optional<Bytes> LocalFileSystem::readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes data;
    // The size comes from seeking to the end. An empty file, or a tellg failure giving -1, skips
    // the read and yields empty Bytes rather than nullopt.
    in.seekg(0, std::ios::end);
    auto end = in.tellg();
    if (end > 0) {
        data.resize(static_cast<std::size_t>(end));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Trimming to gcount covers a file that shrank between the size query and the read. A
        // short read sets only eof and fail, so the bad check below still returns what was read.
        data.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return data;
}

std::optional<Bytes> LocalFileSystem::readAt(const fs::path& p, std::uint64_t offset, std::size_t length) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes data(length);
    in.seekg(static_cast<std::streamoff>(offset));
    // A failed seek returns empty Bytes rather than nullopt, so nullopt means only that the file
    // could not be opened.
    if (!in) return Bytes{};
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(length));
    // With a 10-byte file, offset 8 and length 5, the read stops at the end and gcount trims the
    // buffer to 2 bytes.
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

std::optional<std::uint64_t> LocalFileSystem::fileSize(const fs::path& p) {
    std::error_code ec;
    auto s = fs::file_size(p, ec);
    if (ec) return std::nullopt;
    return s;
}

std::optional<FileStamp> LocalFileSystem::fileStamp(const fs::path& p) {
    std::error_code ec;
    auto size = fs::file_size(p, ec);
    if (ec) return std::nullopt;
    auto time = fs::last_write_time(p, ec);
    if (ec) return std::nullopt;
    // Size and time come from two separate queries. The time is the raw tick count of
    // file_time_type, whose unit and epoch depend on the library, which is why stamps are only
    // compared with each other.
    return FileStamp{size, static_cast<std::int64_t>(time.time_since_epoch().count())};
}

bool LocalFileSystem::exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

#ifdef _WIN32

WriteError LocalFileSystem::writeFileAtomic(const fs::path& p, std::span<const std::uint8_t> data) {
    fs::path tmp = p;
    tmp += pathFromUtf8(kTempSuffix);
    // CREATE_ALWAYS truncates any leftover temporary file, and share mode 0 keeps other handles
    // off it while it is written.
    HANDLE h = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return WriteError::Open;
    DWORD written = 0;
    // An empty span skips WriteFile, so a zero-byte file is still created and renamed into place.
    bool ok = data.empty() || (WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &written, nullptr) &&
                               written == data.size());
    if (!ok) {
        CloseHandle(h);
        DeleteFileW(tmp.c_str());
        return WriteError::Write;
    }
    // The data is flushed to disk before the rename, so the name never points at content that is
    // still only cached.
    if (!FlushFileBuffers(h)) {
        CloseHandle(h);
        DeleteFileW(tmp.c_str());
        return WriteError::Sync;
    }
    CloseHandle(h);
    // MOVEFILE_WRITE_THROUGH makes the call return only once the move is on disk, which is why
    // syncFolder has nothing to do on this platform.
    if (!MoveFileExW(tmp.c_str(), p.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(tmp.c_str());
        return WriteError::Rename;
    }
    return WriteError::None;
}

// NTFS journals its folder entries, and the rename above is written through.
bool LocalFileSystem::syncFolder(const fs::path&) { return true; }

#else

namespace {
// write may accept fewer bytes than asked, so this loops until all are written. It retries after a
// signal interruption (EINTR) and fails on any other error.
bool writeAll(int fd, const std::uint8_t* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

} // namespace

bool LocalFileSystem::syncFolder(const fs::path& folder) {
    // An empty parent path, as for a bare file name, means the current folder. O_DIRECTORY makes
    // the open fail on anything that is not a folder.
    int d = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return false;
    bool ok = ::fsync(d) == 0;
    // The descriptor is closed even when fsync failed; the result is true only when both calls
    // succeeded.
    return ::close(d) == 0 && ok;
}

WriteError LocalFileSystem::writeFileAtomic(const fs::path& p, std::span<const std::uint8_t> data) {
    fs::path tmp = p;
    tmp += kTempSuffix;
    // Created with 0644 before the umask; the fchmod below overrides that when the target already
    // exists.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return WriteError::Open;
    // Keep the permissions of the file being replaced.
    struct stat st{};
    // The mask keeps the permission bits together with setuid, setgid and sticky, and drops the
    // file-type bits of st_mode.
    if (::stat(p.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    if (!writeAll(fd, data.data(), data.size())) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return WriteError::Write;
    }
    // fsync before the rename makes the content durable first, so after a crash the name shows
    // either the old file or the complete new one.
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return WriteError::Sync;
    }
    // close can report a delayed write error, which is returned as Flush.
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return WriteError::Flush;
    }
    // rename replaces the target in one step on the same file system, which is why the temporary
    // file sits beside it.
    if (::rename(tmp.c_str(), p.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return WriteError::Rename;
    }
    // Without the folder synced the rename may not survive a power cut.
    return syncFolder(p.parent_path()) ? WriteError::None : WriteError::FolderSync;
}

#endif

WriteError LocalFileSystem::writeAt(const fs::path& p, std::uint64_t offset, std::span<const std::uint8_t> data) {
    Bytes all;
    // Anything already at p, of any kind, is read in full. A missing file starts as empty content,
    // so the patch creates it.
    if (entryKind(p)) {
        auto current = readFile(p);
        // An existing file that cannot be read returns Open and is left untouched, rather than
        // being replaced with only the patch.
        if (!current) return WriteError::Open;
        all = std::move(*current);
    }
    patchBytes(all, offset, data);
    return writeFileAtomic(p, all);
}

bool LocalFileSystem::rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool LocalFileSystem::remove(const fs::path& p) {
    std::error_code ec;
    // fs::remove returns false when nothing was there, so removing a missing file reports false.
    return fs::remove(p, ec) && !ec;
}

std::optional<EntryKind> LocalFileSystem::entryKind(const fs::path& p) {
    std::error_code ec;
    // symlink_status does not follow links. The link check comes first, so a link to a file or
    // folder is reported as Link.
    fs::file_status st = fs::symlink_status(p, ec);
    if (ec || !fs::exists(st)) return std::nullopt;
    if (fs::is_symlink(st)) return EntryKind::Link;
    if (fs::is_regular_file(st)) return EntryKind::File;
    if (fs::is_directory(st)) return EntryKind::Folder;
    return EntryKind::Other;
}

std::optional<std::vector<FolderEntry>> LocalFileSystem::listFolder(const fs::path& p) {
    std::error_code ec;
    fs::directory_iterator it(p, ec);
    if (ec) return std::nullopt;
    std::vector<FolderEntry> out;
    for (const fs::directory_entry& e : it) {
        FolderEntry f;
        f.name = pathToUtf8(e.path().filename());
        // Each entry's kind and size are queried again by path. A kind that cannot be read becomes
        // Other, and a size that cannot be read becomes 0.
        f.kind = entryKind(e.path()).value_or(EntryKind::Other);
        if (f.kind == EntryKind::File) f.size = fileSize(e.path()).value_or(0);
        out.push_back(std::move(f));
    }
    return out;
}

bool LocalFileSystem::createFolder(const fs::path& p) {
    std::error_code ec;
    // create_directory returns false without an error when the folder already exists, so an
    // existing folder reports false.
    return fs::create_directory(p, ec) && !ec;
}

bool LocalFileSystem::createFolders(const fs::path& p) {
    std::error_code ec;
    fs::create_directories(p, ec);
    // The result comes from checking afterwards, so an existing folder gives true and the creation
    // error itself is not consulted.
    return fs::is_directory(p, ec);
}

bool LocalFileSystem::removeFolder(const fs::path& p) {
    std::error_code ec;
    // symlink_status keeps a link to a folder from counting as a folder. fs::remove fails on a
    // non-empty folder, giving false.
    if (!fs::is_directory(fs::symlink_status(p, ec))) return false;
    return fs::remove(p, ec) && !ec;
}

std::optional<std::uint64_t> LocalFileSystem::freeSpace(const fs::path& p) {
    std::error_code ec;
    fs::space_info s = fs::space(p, ec);
    if (ec) return std::nullopt;
    // available is the space an unprivileged process may use, which can be less than the total
    // free space.
    return s.available;
}

// ---- DataFolderLock ----

DataFolderLock::~DataFolderLock() { release(); }

#ifdef _WIN32

DataFolderLock::Result DataFolderLock::acquire(const fs::path& folder) {
    // Any lock already held is dropped first, so calling acquire twice never holds two lock files.
    release();
    fs::path lock = folder / L"orvek.lock";
    // Share mode 0 makes a second open of the file fail with a sharing violation while this handle
    // is open, which is reported as Busy. FILE_FLAG_DELETE_ON_CLOSE removes the lock file when the
    // handle is closed.
    HANDLE h = CreateFileW(lock.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? Result::Busy : Result::Failed;
    handle_ = h;
    return Result::Locked;
}

void DataFolderLock::release() {
    if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}

#else

DataFolderLock::Result DataFolderLock::acquire(const fs::path& folder) {
    release();
    fs::path lock = folder / "orvek.lock";
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Result::Failed;
    // With LOCK_NB, flock fails at once with EWOULDBLOCK when another open file holds the lock.
    // The lock lasts while fd_ is open, and the file itself stays on disk after release.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved before close, which may overwrite it.
        int err = errno;
        ::close(fd);
        return err == EWOULDBLOCK ? Result::Busy : Result::Failed;
    }
    fd_ = fd;
    return Result::Locked;
}

void DataFolderLock::release() {
    // Closing the descriptor releases the flock lock.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

#endif

} // namespace orvek
