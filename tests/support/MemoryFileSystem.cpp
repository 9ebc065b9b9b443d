/*
 * Keeps an in-memory file system for tests. File contents live in a map from normalized path to
 * bytes, explicit folders and link names live in sets, and each written path gets a stamp from a
 * private counter. Every call first turns its path into a key, so different spellings of one path
 * reach the same entry. Any other folder exists implicitly whenever some file or folder key lies
 * below it. Mutating calls other than writeFromOutside pass read-only, per-path, nth-call or
 * byte-budget checks before touching any map, so a refused call changes nothing.
 */
#include "support/MemoryFileSystem.h"

#include <algorithm>

namespace orvek::test {

namespace {
// Whether a path is already in its lexically normal form: no empty, "." or
// ".." component between the root and the end (a trailing separator is kept
// by the normal form too). Most paths are, and normalising costs a dozen
// allocations that fuzz targets feel.
bool isNormal(const std::string& s) {
    if (s.empty() || s.front() != '/') return false;
    // For "/" the loop never runs and root counts as normal; for "/a/" the last component ends at
    // the trailing slash.
    for (std::size_t start = 1; start < s.size();) {
        std::size_t end = s.find('/', start);
        if (end == std::string::npos) end = s.size();
        const std::string_view part(s.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}
} // namespace

std::string MemoryFileSystem::key(const std::filesystem::path& p) {
    // "/a/b" is returned as is, while "/a/./b" or "/a//b" goes through lexically_normal and
    // becomes "/a/b".
    if (isNormal(p.native())) return p.native();
    return p.lexically_normal().string();
}

std::optional<Bytes> MemoryFileSystem::readFile(const std::filesystem::path& p) {
    auto it = files.find(key(p));
    if (it == files.end()) return std::nullopt;
    return it->second;
}

std::optional<Bytes> MemoryFileSystem::readAt(const std::filesystem::path& p, std::uint64_t offset,
                                              std::size_t length) {
    auto it = files.find(key(p));
    if (it == files.end()) return std::nullopt;
    const Bytes& b = it->second;
    if (offset >= b.size()) return Bytes{};
    // Reading at or past the end gives empty bytes, not nullopt. Otherwise the read is clamped: a
    // 10-byte file read at offset 8 with length 5 yields bytes 8 and 9.
    std::size_t n = std::min<std::size_t>(length, b.size() - static_cast<std::size_t>(offset));
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(offset), b.begin() + static_cast<std::ptrdiff_t>(offset + n));
}

std::optional<std::uint64_t> MemoryFileSystem::fileSize(const std::filesystem::path& p) {
    auto it = files.find(key(p));
    if (it == files.end()) return std::nullopt;
    return it->second.size();
}

std::optional<FileStamp> MemoryFileSystem::fileStamp(const std::filesystem::path& p) {
    std::string k = key(p);
    auto it = files.find(k);
    if (it == files.end()) return std::nullopt;
    auto m = modified_.find(k);
    // Stamp 0 marks a file put straight into the public files map. touch pre-increments the clock,
    // so real stamps start at 1.
    return FileStamp{it->second.size(), m == modified_.end() ? 0 : m->second};
}

// Skips every failure check and the writes counter, yet still advances the stamp so readers can
// see the change.
void MemoryFileSystem::writeFromOutside(const std::filesystem::path& p, Bytes data) {
    files[key(p)] = std::move(data);
    touch(key(p));
}

bool MemoryFileSystem::exists(const std::filesystem::path& p) {
    return files.count(key(p)) != 0 || isFolder(key(p)) || links.count(key(p)) != 0;
}

// A fresh object also clears call counts, clock and budget, and restores the default free space.
void MemoryFileSystem::reset() { *this = MemoryFileSystem(); }

void MemoryFileSystem::failNth(Op op, int n) {
    int i = static_cast<int>(op);
    // The target is absolute: with 3 calls made, failNth(op, 1) sets 4, so the next call passes
    // and the one after fails.
    failAt_[i] = n < 0 ? -1 : counts_[i] + n;
}

bool MemoryFileSystem::allow(Op op) {
    int i = static_cast<int>(op);
    // The count rises on the failing call too, so the failure fires once. Calls that return early
    // on read-only or a failing path never get here and are not counted.
    return counts_[i]++ != failAt_[i];
}

bool MemoryFileSystem::isFolder(const std::string& k) const {
    if (folders.count(k)) return true;
    std::string prefix = k == "/" ? k : k + "/";
    // Keys starting with the prefix form one sorted run beginning at lower_bound, so checking that
    // key suffices: "/a" matches "/a/x" but not "/ab/x".
    auto it = files.lower_bound(prefix);
    if (it != files.end() && it->first.compare(0, prefix.size(), prefix) == 0) return true;
    auto f = folders.lower_bound(prefix);
    return f != folders.end() && f->compare(0, prefix.size(), prefix) == 0;
}

std::optional<EntryKind> MemoryFileSystem::entryKind(const std::filesystem::path& p) {
    std::string k = key(p);
    if (links.count(k)) return EntryKind::Link;
    if (files.count(k)) return EntryKind::File;
    if (isFolder(k)) return EntryKind::Folder;
    return std::nullopt;
}

std::optional<std::vector<FolderEntry>> MemoryFileSystem::listFolder(const std::filesystem::path& p) {
    std::string k = key(p);
    if (!isFolder(k)) return std::nullopt;
    std::string prefix = k == "/" ? k : k + "/";
    // The std::map sorts the output by name and keeps only the first entry per name, so files win
    // over folders of the same name.
    std::map<std::string, FolderEntry> seen;
    auto add = [&](const std::string& path, bool isFile) {
        if (path.compare(0, prefix.size(), prefix) != 0 || path.size() == prefix.size()) return;
        std::string rest = path.substr(prefix.size());
        std::size_t slash = rest.find('/');
        FolderEntry e;
        e.name = rest.substr(0, slash);
        // A key more than one level down stands for its first component, a subfolder.
        if (slash != std::string::npos || !isFile) e.kind = EntryKind::Folder;
        else {
            e.kind = EntryKind::File;
            auto f = files.find(path);
            e.size = f == files.end() ? 0 : f->second.size();
        }
        // A name in links reports as Link whatever else shares it.
        if (links.count(prefix + e.name)) e.kind = EntryKind::Link;
        seen.emplace(e.name, e);
    };
    for (const auto& [name, data] : files) add(name, true);
    for (const auto& f : folders) add(f, false);
    for (const auto& l : links) add(l, true);
    std::vector<FolderEntry> out;
    for (auto& [name, e] : seen) out.push_back(e);
    return out;
}

bool MemoryFileSystem::createFolder(const std::filesystem::path& p) {
    if (readOnly_ || !allow(Op::CreateFolder)) return false;
    std::string k = key(p);
    // A file, folder or link at the path makes this fail; the parent is not checked.
    if (exists(p)) return false;
    folders.insert(k);
    return true;
}

bool MemoryFileSystem::createFolders(const std::filesystem::path& p) {
    // An existing folder succeeds without counting a call. Only the leaf is stored; its ancestors
    // count as folders through isFolder's prefix scan.
    if (isFolder(key(p))) return true;
    if (readOnly_ || !allow(Op::CreateFolder) || files.count(key(p))) return false;
    folders.insert(key(p));
    return true;
}

bool MemoryFileSystem::removeFolder(const std::filesystem::path& p) {
    if (readOnly_ || !allow(Op::RemoveFolder)) return false;
    std::string k = key(p);
    if (links.count(k) || !isFolder(k)) return false;
    auto entries = listFolder(p);
    // A folder implied only by files below it always has entries, so only an empty explicit folder
    // is removed.
    if (entries && !entries->empty()) return false;
    folders.erase(k);
    return true;
}

bool MemoryFileSystem::failing(const std::filesystem::path& p) const {
    return readOnly_ || failing_.count(key(p)) != 0;
}

bool MemoryFileSystem::spend(std::size_t n) {
    if (!budget_) return true;
    // With 10 bytes left, a 4-byte write leaves 6. A 7-byte write then fails and leaves 0, so
    // later non-empty writes fail while zero-byte writes still pass.
    if (n > *budget_) {
        *budget_ = 0;
        return false;
    }
    *budget_ -= n;
    return true;
}

WriteError MemoryFileSystem::writeFileAtomic(const std::filesystem::path& p, std::span<const std::uint8_t> data) {
    if (failing(p) || !allow(Op::Write)) return WriteError::Open;
    // A failed atomic write leaves the old file as it was.
    if (!spend(data.size())) return WriteError::Write;
    ++writes;
    files[key(p)] = Bytes(data.begin(), data.end());
    touch(key(p));
    return WriteError::None;
}

WriteError MemoryFileSystem::writeAt(const std::filesystem::path& p, std::uint64_t offset,
                                     std::span<const std::uint8_t> data) {
    if (failing(p) || !allow(Op::Write)) return WriteError::Open;
    if (!spend(data.size())) return WriteError::Write;
    ++writes;
    // operator[] first creates an empty file when the path is new.
    patchBytes(files[key(p)], offset, data);
    touch(key(p));
    return WriteError::None;
}

bool MemoryFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (readOnly_ || !allow(Op::Rename)) return false;
    std::string f = key(from), t = key(to);
    auto it = files.find(f);
    if (it != files.end()) {
        // An existing file at the target is replaced, but a folder there refuses.
        if (isFolder(t)) return false;
        files[t] = std::move(it->second);
        files.erase(f);
        // A renamed file keeps its modification time.
        if (auto m = modified_.find(f); m != modified_.end()) {
            modified_[t] = m->second;
            modified_.erase(m);
        } else {
            // A source without a stamp must not inherit the target's old one.
            modified_.erase(t);
        }
        return true;
    }
    if (!isFolder(f) || exists(to)) return false;
    // A folder: everything below it moves along.
    std::string prefix = f + "/";
    // Collecting moved entries apart keeps the loop from meeting them again when the new keys sort
    // after the iterator.
    std::map<std::string, Bytes> moved;
    for (auto i = files.begin(); i != files.end();) {
        if (i->first.compare(0, prefix.size(), prefix) == 0) {
            const std::string to = t + i->first.substr(f.size());
            if (auto m = modified_.find(i->first); m != modified_.end()) {
                modified_[to] = m->second;
                modified_.erase(m);
            }
            moved[to] = std::move(i->second);
            i = files.erase(i);
        } else {
            ++i;
        }
    }
    files.merge(moved);
    std::set<std::string> keptFolders;
    for (const auto& d : folders) {
        if (d == f) keptFolders.insert(t);
        else if (d.compare(0, prefix.size(), prefix) == 0) keptFolders.insert(t + d.substr(f.size()));
        else keptFolders.insert(d);
    }
    folders = std::move(keptFolders);
    return true;
}

bool MemoryFileSystem::remove(const std::filesystem::path& p) {
    if (readOnly_ || !allow(Op::Remove)) return false;
    modified_.erase(key(p));
    // Removes a file or a link, never a folder; the stamp is dropped either way.
    return files.erase(key(p)) != 0 || links.erase(key(p)) != 0;
}

} // namespace orvek::test
