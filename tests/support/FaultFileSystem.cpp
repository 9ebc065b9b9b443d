/*
 * Models a disk for tests: once armed, files and folders live in a tree of nodes, each holding
 * what the program sees and what a power cut would keep. Every interface call is broken into
 * counted steps through step(), which applies the armed faults and the power loss. After every
 * change publish() rewrites the inherited `files` and `folders` maps from the seen tree, so
 * readers of those maps always see the model. reboot() then rebuilds the seen state from the
 * durable one.
 */
#include "support/FaultFileSystem.h"

#include <algorithm>

namespace orvek::test {

namespace fs = std::filesystem;

namespace {
// Returned by written() for a path that was never written.
const std::set<Bytes> kNothing;
// The byte that fills a torn write's range on a garbled reboot.
constexpr std::uint8_t kGarbage = 0xE5;
} // namespace

// ---------------------------------------------------------------- set-up

int FaultFileSystem::newNode(bool folder) {
    // A node's id is its index in nodes_. push_back may reallocate, so the code re-indexes nodes_
    // instead of holding a Node reference across a newNode call.
    nodes_.push_back(Node{});
    nodes_.back().folder = folder;
    return static_cast<int>(nodes_.size()) - 1;
}

// Rebuilds the tree from the current maps, with node 0 as the root.
void FaultFileSystem::arm() {
    nodes_.clear();
    newNode(true); // the root
    // Walks each component of `p` from the root, creating any folder that is missing, and returns
    // the last folder's node.
    auto folderOf = [&](const fs::path& p) {
        int at = 0;
        for (const auto& part : p.relative_path()) {
            const std::string name = part.string();
            // Skips the empty component that a trailing separator yields.
            if (name.empty()) continue;
            auto it = nodes_[static_cast<std::size_t>(at)].entries.find(name);
            if (it == nodes_[static_cast<std::size_t>(at)].entries.end()) {
                int n = newNode(true);
                nodes_[static_cast<std::size_t>(at)].entries[name] = n;
                at = n;
            } else {
                at = it->second;
            }
        }
        return at;
    };
    for (const auto& f : folders) folderOf(fs::path(f));
    for (const auto& [path, data] : files) {
        fs::path p(path);
        int parent = folderOf(p.parent_path());
        int n = newNode(false);
        nodes_[static_cast<std::size_t>(n)].data = data;
        // Anything present at arm() counts as already durable.
        nodes_[static_cast<std::size_t>(n)].synced = data;
        nodes_[static_cast<std::size_t>(parent)].entries[p.filename().string()] = n;
    }
    for (auto& n : nodes_) n.syncedEntries = n.entries;
    armed_ = true;
    poweredOff_ = false;
    powerLossAt_.reset();
    std::fill(std::begin(counts_), std::end(counts_), 0);
    total_ = 0;
    failures_ = 0;
    firstFailed_.reset();
    faults_.clear();
    written_.clear();
    // From here on the maps mirror the tree exactly.
    publish();
}

// The maps keep what was last published, so the plain MemoryFileSystem carries on with what the
// program saw.
void FaultFileSystem::disarm() {
    armed_ = false;
    nodes_.clear();
    faults_.clear();
    powerLossAt_.reset();
    poweredOff_ = false;
}

void FaultFileSystem::failStep(Step s, int n, Error error, bool forGood) { faults_.push_back({s, n, error, forGood}); }

void FaultFileSystem::clearFaults() {
    faults_.clear();
    powerLossAt_.reset();
}

void FaultFileSystem::losePowerAt(int k) { powerLossAt_ = k; }

// For folders, NamesKept makes the seen names durable and every other cut reverts to the synced
// names. For files, the seen bytes revert to the synced ones; under Garbled the last unsynced
// range is first filled with garbage. For example, 4 synced bytes and a last write of {0, 10}
// become 10 garbage bytes. The garbage is stored as synced, so a later reboot keeps it.
void FaultFileSystem::reboot(Cut cut) {
    for (auto& n : nodes_) {
        if (n.folder) {
            if (cut == Cut::NamesKept) n.syncedEntries = n.entries;
            else n.entries = n.syncedEntries;
            continue;
        }
        Bytes kept = n.synced;
        if (cut == Cut::Garbled && n.lastWrite) {
            auto [from, to] = *n.lastWrite;
            if (kept.size() < to) kept.resize(to, 0);
            std::fill(kept.begin() + static_cast<std::ptrdiff_t>(from), kept.begin() + static_cast<std::ptrdiff_t>(to),
                      kGarbage);
            n.synced = kept;
        }
        n.data = kept;
        n.lastWrite.reset();
    }
    poweredOff_ = false;
    powerLossAt_.reset();
    faults_.clear();
    std::fill(std::begin(counts_), std::end(counts_), 0);
    total_ = 0;
    failures_ = 0;
    firstFailed_.reset();
    publish();
}

const std::set<Bytes>& FaultFileSystem::written(const std::string& path) const {
    auto it = written_.find(key(path));
    return it == written_.end() ? kNothing : it->second;
}

// ---------------------------------------------------------------- the model

std::optional<FaultFileSystem::Error> FaultFileSystem::step(Step s, const fs::path& path) {
    // Records the path of the call in which the first failure happened.
    auto fail = [&](Error e) {
        if (failures_++ == 0) firstFailed_ = key(path);
        return e;
    };
    // While the power is off, each step fails with IO and is not counted.
    if (poweredOff_) return fail(Error::IO);
    const int k = total_++;
    // The power loss is matched against the total count, and that step is not added to its kind's
    // count.
    if (powerLossAt_ && k == *powerLossAt_) {
        poweredOff_ = true;
        return fail(Error::IO);
    }
    // `n` is this step's 0-based index among its kind. For example, failStep(Write, 1, e, true)
    // lets the first write through and fails the second and every later one.
    const int n = counts_[static_cast<int>(s)]++;
    for (const Fault& f : faults_)
        if (f.step == s && (n == f.n || (f.forGood && n > f.n))) return fail(f.error);
    return std::nullopt;
}

// Splits a path into its parent folder node, its last name and the node that name leads to. The
// root gives node 0 and no parent. A missing or non-folder component on the way gives -1 for both
// nodes.
FaultFileSystem::Place FaultFileSystem::place(const fs::path& p) const {
    Place out;
    fs::path norm = fs::path(key(p));
    int at = 0;
    std::vector<std::string> parts;
    for (const auto& part : norm.relative_path())
        if (!part.string().empty()) parts.push_back(part.string());
    if (parts.empty()) {
        out.node = 0;
        return out;
    }
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const Node& n = nodes_[static_cast<std::size_t>(at)];
        auto it = n.entries.find(parts[i]);
        if (it == n.entries.end() || !nodes_[static_cast<std::size_t>(it->second)].folder) return out;
        at = it->second;
    }
    out.folder = at;
    out.name = parts.back();
    const Node& parent = nodes_[static_cast<std::size_t>(at)];
    if (auto it = parent.entries.find(out.name); it != parent.entries.end()) out.node = it->second;
    return out;
}

void FaultFileSystem::publishFolder(int node, const std::string& path) {
    for (const auto& [name, child] : nodes_[static_cast<std::size_t>(node)].entries) {
        // The root is special-cased so that paths do not start with "//".
        const std::string p = path == "/" ? "/" + name : path + "/" + name;
        const Node& n = nodes_[static_cast<std::size_t>(child)];
        if (n.folder) {
            folders.insert(p);
            publishFolder(child, p);
        } else {
            files[p] = n.data;
        }
    }
}

void FaultFileSystem::publish() {
    // Clearing first makes removed names disappear from the maps.
    files.clear();
    folders.clear();
    publishFolder(0, "/");
}

bool FaultFileSystem::removeName(int folder, const std::string& name, const fs::path& p) {
    // A failed Remove step leaves the name in place.
    if (step(Step::Remove, p)) return false;
    nodes_[static_cast<std::size_t>(folder)].entries.erase(name);
    return true;
}

WriteError FaultFileSystem::writeFileAtomic(const fs::path& p, std::span<const std::uint8_t> data) {
    if (!armed_) return MemoryFileSystem::writeFileAtomic(p, data);
    // Recorded before any step, so even a write that fails counts as asked for.
    written_[key(p)].insert(Bytes(data.begin(), data.end()));
    const Place target = place(p);
    // A missing parent, or a target that is a folder, still takes one Open step, which may set off
    // the power loss, and then reports Open.
    if (target.folder < 0 || (target.node >= 0 && nodes_[static_cast<std::size_t>(target.node)].folder)) {
        step(Step::Open, p);
        return WriteError::Open;
    }
    const std::string tmpName = target.name + std::string(kTempSuffix);
    auto folder = [&]() -> Node& { return nodes_[static_cast<std::size_t>(target.folder)]; };
    WriteError result = WriteError::None;
    // Whatever failed, the temporary file goes (which may fail as well).
    auto dropTemp = [&](WriteError e) {
        result = e;
        removeName(target.folder, tmpName, p);
        publish();
        return e;
    };

    if (step(Step::Open, p)) return WriteError::Open;
    int tmp = -1;
    // An existing temporary file is reused and truncated; otherwise a new node is made.
    if (auto it = folder().entries.find(tmpName); it != folder().entries.end() &&
                                                  !nodes_[static_cast<std::size_t>(it->second)].folder) {
        tmp = it->second; // truncated
    } else {
        tmp = newNode(false);
        folder().entries[tmpName] = tmp;
    }
    auto node = [&]() -> Node& { return nodes_[static_cast<std::size_t>(tmp)]; };
    node().data.clear();
    // Truncation alone leaves an unsynced but empty range, which gives nothing to garble.
    node().lastWrite = std::pair<std::size_t, std::size_t>{0, 0};

    if (auto e = step(Step::Write, p)) {
        // An Access error writes nothing; NoSpace or IO leave the first half, for example 4 of 9
        // bytes.
        if (*e != Error::Access) {
            std::size_t half = data.size() / 2;
            node().data.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(half));
            node().lastWrite = std::pair<std::size_t, std::size_t>{0, half};
        }
        // dropTemp tries to remove the temporary file; if that Remove step fails too, the
        // temporary file stays in the tree.
        return dropTemp(WriteError::Write);
    }
    node().data.assign(data.begin(), data.end());
    node().lastWrite = std::pair<std::size_t, std::size_t>{0, data.size()};

    if (step(Step::Sync, p)) {
        // A failed sync loses the dirty pages: the file holds what was synced.
        node().data = node().synced;
        node().lastWrite.reset();
        return dropTemp(WriteError::Sync);
    }
    node().synced = node().data;
    node().lastWrite.reset();

    if (step(Step::Flush, p)) return dropTemp(WriteError::Flush);
    if (step(Step::Rename, p)) return dropTemp(WriteError::Rename);
    // Only the seen names change. The folder's synced names still lead to the old file, so a cut
    // before the folder sync brings the old content back.
    folder().entries.erase(tmpName);
    folder().entries[target.name] = tmp;
    publish();

    // The new content is visible, but its name is not yet durable.
    if (step(Step::FolderSync, p)) return WriteError::FolderSync;
    folder().syncedEntries = folder().entries;
    return result;
}

WriteError FaultFileSystem::writeAt(const fs::path& p, std::uint64_t offset, std::span<const std::uint8_t> data) {
    if (!armed_) return MemoryFileSystem::writeAt(p, offset, data);
    // Reads the seen bytes, treating a missing file as empty, and patches them at `offset`. The
    // whole copy then goes through writeFileAtomic, so each writeAt takes every one of its steps.
    Bytes all = readFile(p).value_or(Bytes{});
    patchBytes(all, offset, data);
    return writeFileAtomic(p, all);
}

bool FaultFileSystem::rename(const fs::path& from, const fs::path& to) {
    if (!armed_) return MemoryFileSystem::rename(from, to);
    const Place a = place(from), b = place(to);
    // The step is taken before the checks, so even an impossible rename uses a step.
    if (step(Step::Rename, from)) return false;
    if (a.node < 0 || b.folder < 0) return false;
    const bool folder = nodes_[static_cast<std::size_t>(a.node)].folder;
    // A file may replace a file; a folder never replaces anything, and nothing replaces a folder.
    if (b.node >= 0 && (folder || nodes_[static_cast<std::size_t>(b.node)].folder)) return false;
    if (!folder) written_[key(to)].insert(nodes_[static_cast<std::size_t>(a.node)].data);
    // As with every name change, this becomes durable only when the folders involved are synced.
    nodes_[static_cast<std::size_t>(a.folder)].entries.erase(a.name);
    nodes_[static_cast<std::size_t>(b.folder)].entries[b.name] = a.node;
    publish();
    return true;
}

bool FaultFileSystem::remove(const fs::path& p) {
    if (!armed_) return MemoryFileSystem::remove(p);
    const Place at = place(p);
    // Removing a missing name or a folder still takes a step and fails.
    if (at.node < 0 || nodes_[static_cast<std::size_t>(at.node)].folder) {
        step(Step::Remove, p);
        return false;
    }
    bool ok = removeName(at.folder, at.name, p);
    publish();
    return ok;
}

bool FaultFileSystem::syncFolder(const fs::path& p) {
    if (!armed_) return MemoryFileSystem::syncFolder(p);
    const Place at = place(p);
    if (step(Step::FolderSync, p)) return false;
    // The step comes before the check, so syncing a path that is not a folder still uses a
    // FolderSync step.
    if (at.node < 0 || !nodes_[static_cast<std::size_t>(at.node)].folder) return false;
    nodes_[static_cast<std::size_t>(at.node)].syncedEntries = nodes_[static_cast<std::size_t>(at.node)].entries;
    return true;
}

bool FaultFileSystem::createFolder(const fs::path& p) {
    if (!armed_) return MemoryFileSystem::createFolder(p);
    const Place at = place(p);
    if (step(Step::CreateFolder, p)) return false;
    // Fails when the parent is missing or the name already exists.
    if (at.folder < 0 || at.node >= 0) return false;
    int n = newNode(true);
    nodes_[static_cast<std::size_t>(at.folder)].entries[at.name] = n;
    publish();
    return true;
}

bool FaultFileSystem::createFolders(const fs::path& p) {
    if (!armed_) return MemoryFileSystem::createFolders(p);
    const Place at = place(p);
    // An existing name succeeds only when it is a folder.
    if (at.node >= 0) return nodes_[static_cast<std::size_t>(at.node)].folder;
    fs::path parent = fs::path(key(p)).parent_path();
    // Recursion stops at the root, whose parent path is itself. Each missing level costs one
    // CreateFolder step.
    if (parent != p && !parent.empty() && !createFolders(parent)) return false;
    return createFolder(p);
}

bool FaultFileSystem::removeFolder(const fs::path& p) {
    if (!armed_) return MemoryFileSystem::removeFolder(p);
    const Place at = place(p);
    if (step(Step::RemoveFolder, p)) return false;
    // Excludes the root (node 0), a missing name, a file and any folder that still has entries.
    if (at.node <= 0 || !nodes_[static_cast<std::size_t>(at.node)].folder ||
        !nodes_[static_cast<std::size_t>(at.node)].entries.empty())
        return false;
    nodes_[static_cast<std::size_t>(at.folder)].entries.erase(at.name);
    publish();
    return true;
}

} // namespace orvek::test
