#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/MemoryFileSystem.h"

namespace orvek::test {

// An in-memory file system that fails chosen operations and loses power.
//
// Until arm() it is a plain MemoryFileSystem. Armed, it keeps the files as a
// tree of folders and files the way a disk does: what the program sees (the
// page cache) and what would survive a power cut (what was synced). The
// calls of the FileSystem interface are carried out in the steps the real
// one takes, each of which can fail:
//   writeFileAtomic: open "<name>.orvek-tmp", write, sync, close (Flush),
//                    rename over the name, sync the folder; a failed step
//                    removes the temporary file (a Remove step);
//   writeAt:         reads the file, then writeFileAtomic of the patched copy;
//   rename, remove, createFolder(s), removeFolder, syncFolder: one step each.
// A file's bytes survive a power cut once it was synced; a name made,
// renamed or removed in a folder once that folder was synced.
class FaultFileSystem : public MemoryFileSystem {
public:
    enum class Step { Open, Write, Sync, Flush, Rename, Remove, FolderSync, CreateFolder, RemoveFolder };
    static constexpr int kSteps = 9;
    // The error a failing step gives. ENOSPC and EIO in a write leave half of
    // the bytes written; EIO or ENOSPC in a sync drops the unsynced bytes.
    enum class Error { NoSpace, IO, Access };

    // From now on the model runs: everything there now counts as synced.
    // Clears the faults and the step counts.
    void arm();
    // Back to a plain MemoryFileSystem holding what the program sees now.
    void disarm();
    bool armed() const { return armed_; }

    // The n-th (0-based, counted from arm()) step of a kind fails; with
    // `forGood`, every later one of that kind fails too.
    void failStep(Step step, int n, Error error, bool forGood);
    // Every fault is gone (power stays as it is).
    void clearFaults();
    // The power goes at the k-th step of any kind (0-based from arm()): that
    // step and every later one fail until reboot().
    void losePowerAt(int k);
    // The power goes now.
    void losePower() { poweredOff_ = true; }
    // What a power cut keeps.
    enum class Cut {
        Synced,    // only what was synced: unsynced bytes and names are gone
        NamesKept, // the names as they were (the folders' journal got out), unsynced bytes gone
        Garbled,   // only synced names; the last unsynced write of each file
                   // is put down as garbage over its old bytes (a torn write)
    };
    // After a power cut: the disk as `cut` leaves it is all there is. The
    // machine then runs again, armed, with no faults and the counts reset.
    void reboot(Cut cut);
    bool poweredOff() const { return poweredOff_; }

    // Steps taken since arm(), of one kind and in all.
    int steps(Step s) const { return counts_[static_cast<int>(s)]; }
    int totalSteps() const { return total_; }
    // How many steps failed since arm(), and the path of the interface call
    // in which the first one failed.
    int failures() const { return failures_; }
    const std::optional<std::string>& firstFailedPath() const { return firstFailed_; }

    // Every content the program asked a file to hold since arm() (whole
    // writes, patched copies of writeAt, renamed files), by path.
    const std::set<Bytes>& written(const std::string& path) const;

    WriteError writeFileAtomic(const std::filesystem::path& p, std::span<const std::uint8_t> data) override;
    WriteError writeAt(const std::filesystem::path& p, std::uint64_t offset, std::span<const std::uint8_t> data) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& p) override;
    bool syncFolder(const std::filesystem::path& p) override;
    bool createFolder(const std::filesystem::path& p) override;
    bool createFolders(const std::filesystem::path& p) override;
    bool removeFolder(const std::filesystem::path& p) override;

private:
    struct Node {
        bool folder = false;
        Bytes data, synced;              // a file's bytes: seen and durable
        std::optional<std::pair<std::size_t, std::size_t>> lastWrite; // unsynced range
        std::map<std::string, int> entries, syncedEntries; // a folder's names
    };
    struct Fault {
        Step step;
        int n;
        Error error;
        bool forGood;
    };
    struct Place {
        int folder = -1;   // the node of the parent folder, -1 when missing
        std::string name;  // the last component
        int node = -1;     // the node the name leads to, -1 when none
    };

    // Counts a step of `s` on behalf of the call for `path`; the error when it must fail.
    std::optional<Error> step(Step s, const std::filesystem::path& path);
    Place place(const std::filesystem::path& p) const;
    int newNode(bool folder);
    // The seen tree written into the MemoryFileSystem maps.
    void publish();
    void publishFolder(int node, const std::string& path);
    bool removeName(int folder, const std::string& name, const std::filesystem::path& p);

    bool armed_ = false;
    bool poweredOff_ = false;
    std::optional<int> powerLossAt_;
    std::vector<Node> nodes_;
    std::vector<Fault> faults_;
    int counts_[kSteps] = {};
    int total_ = 0;
    int failures_ = 0;
    std::optional<std::string> firstFailed_;
    std::map<std::string, std::set<Bytes>> written_;
};

} // namespace orvek::test
