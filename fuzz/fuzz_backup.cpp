// A folder of backups on a removable drive, as the restore command finds it:
// the chosen backup checked, restored into the data folder (with one
// operation failing on the way) and the backups of the drive listed and
// pruned.
//
// Input: a byte choosing the backup restored from (one of the drive's
// folders), a byte choosing the failing operation (none, a write, a rename
// or a removal; which one of its kind), a byte choosing how many backups
// pruning keeps; then frames until the end, each an entry of the drive or of
// the data folder:
//   byte  where (bits 0-2: the drive's folder 0..4, 5..6 the data folder,
//         7 the drive's root) and what (bits 3-4: 0-1 a file, 2 a folder,
//         3 a symbolic link; the data folder holds files only)
//   byte  the name: a file of the backup set, the old extension file, a map
//         picture, or (from 20 on) a piece of the input as it is
//   u16   the length of the bytes appended to a file, then the bytes.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "exchange/Backup.h"
#include "platform/FileSystem.h"
#include "refdata/MapDlg.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "support/MemoryFileSystem.h"

namespace {

using namespace orvek;
using orvek::fuzz::require;
using Op = test::MemoryFileSystem::Op;

const std::filesystem::path kDrive = "/media/usb";
const std::filesystem::path kData = "/home/srk/Orvek";

// The drive's folders: three named as backups are, one that only starts
// like one, and one of the user's own.
constexpr std::array<const char*, 5> kFolders = {"Ovk_19007_1430_07Jan19", "Ovk_20061_0905_01Mar20",
                                                 "Ovk_26345_2210_11Dec26", "Ovk_26345_2210", "Valokuvat"};

std::string text(int id) { return std::string(stringText(id)); }

// A name of the backup set, a map picture or (`anyName`, from 20 on) a
// piece of the input.
std::string chosenName(fuzz::FuzzInput& in, bool anyName) {
    const std::uint8_t k = anyName ? in.byte() : in.byte() % 20;
    if (k < datafile::kAll.size()) return text(datafile::kAll[k].nameId);
    if (k == datafile::kAll.size()) return text(sid::iniFileName);
    if (k == datafile::kAll.size() + 1) return text(sid::legacyExtensionName);
    if (k < 20) return "kartta" + std::to_string(k % 4) + (k % 2 ? ".jpg" : ".JPG");
    return std::string(in.piece());
}

std::string key(const std::filesystem::path& p) { return test::MemoryFileSystem::key(p); }

// Whether an entry can be made at `p` inside `folder` as on a real disk:
// below the folder, under no file or link, and not over an entry of another
// kind.
bool placeable(const test::MemoryFileSystem& fs, const std::filesystem::path& folder, const std::string& p,
               bool file) {
    const std::string inside = key(folder) + "/";
    if (!p.starts_with(inside) || p.size() == inside.size() || p.back() == '/') return false;
    for (std::size_t slash = p.find('/', inside.size()); slash != std::string::npos; slash = p.find('/', slash + 1))
        if (fs.files.count(p.substr(0, slash)) || fs.links.count(p.substr(0, slash))) return false;
    if (fs.links.count(p) || fs.folders.count(p)) return false;
    if (fs.files.count(p)) return file;
    auto below = fs.files.lower_bound(p + "/");
    if (below != fs.files.end() && below->first.starts_with(p + "/")) return false;
    auto folderBelow = fs.folders.lower_bound(p + "/");
    return folderBelow == fs.folders.end() || !folderBelow->starts_with(p + "/");
}

// The files below a folder, by their paths.
std::map<std::string, Bytes> filesBelow(const test::MemoryFileSystem& fs, const std::filesystem::path& folder) {
    const std::string prefix = key(folder) + "/";
    std::map<std::string, Bytes> out;
    for (auto it = fs.files.lower_bound(prefix); it != fs.files.end() && it->first.starts_with(prefix); ++it)
        out.insert(*it);
    return out;
}

bool hasSuffix(const std::string& name, std::string_view suffix) {
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void checkVerdict(test::MemoryFileSystem& fs, const std::filesystem::path& source, const RestoreCheck& check) {
    if (check.problem != RestoreProblem::None) {
        require(check.files.empty(), "a refused backup lists nothing to copy");
        require(!restoreProblemText(check).empty(), "a refusal has its reason");
        return;
    }
    require(std::find(check.files.begin(), check.files.end(), text(datafile::speakers)) != check.files.end() &&
                std::find(check.files.begin(), check.files.end(), text(datafile::cong)) != check.files.end(),
            "an accepted backup holds the brothers and the congregations");
    std::vector<std::string> sorted = check.files;
    std::sort(sorted.begin(), sorted.end());
    require(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "no file is copied twice");
    for (const auto& n : check.files) {
        require(isBareFileName(n), "a copied name is a bare file name");
        require(fs.entryKind(source / pathFromUtf8(n)) == EntryKind::File, "a copied name is a regular file");
    }
    for (const auto& f : datafile::kAll) {
        const auto kind = fs.entryKind(source / pathFromUtf8(text(f.nameId)));
        if (!kind) continue;
        require(*kind == EntryKind::File && *fs.fileSize(source / pathFromUtf8(text(f.nameId))) % f.recordSize == 0,
                "an accepted backup's data files are files of whole records");
    }
}

// The data folder after a restore: the copied files hold the backup's
// bytes and every other file is as it was, or (failed) all is as it was.
void checkRestored(const test::MemoryFileSystem& fs, const std::map<std::string, Bytes>& dataBefore,
                   const std::map<std::string, Bytes>& source, const std::vector<std::string>& files, bool done,
                   bool cleanedUp) {
    std::map<std::string, Bytes> expected = dataBefore;
    if (done)
        for (const auto& n : files) expected[key(kData / pathFromUtf8(n))] = source.at(n);
    std::map<std::string, Bytes> now = filesBelow(fs, kData);
    // A removal that failed may leave an old copy aside, and the list of
    // the installation, emptied: a list naming files would have the next
    // start rename copies a later installation has only begun to write.
    const std::string list = key(kData / "orvek.install");
    if (!cleanedUp)
        std::erase_if(now, [&](const auto& e) {
            return !expected.count(e.first) &&
                   (hasSuffix(e.first, ".orvek-old") || (e.first == list && e.second.empty()));
        });
    require(now == expected, done ? "a restore installs every file of the backup and nothing else"
                                  : "a failed restore leaves the data folder as it was");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::MemoryFileSystem fs;
    fs.reset();
    fuzz::FuzzInput in(data, size);
    const std::filesystem::path source = kDrive / kFolders[in.byte() % kFolders.size()];
    const std::uint8_t fault = in.byte();
    const std::size_t keep = in.byte() % 6;

    fs.folders.insert(key(kDrive));
    fs.folders.insert(key(kData));
    while (!in.empty()) {
        const std::uint8_t where = in.byte();
        const int what = (where >> 3) & 3;
        const int place = where & 7;
        const bool inData = place == 5 || place == 6;
        const std::filesystem::path folder = inData ? kData : place == 7 ? kDrive : kDrive / kFolders[place];
        const std::string p = key(folder / pathFromUtf8(chosenName(in, !inData)));
        const bool file = inData || what < 2;
        std::string_view bytes = file ? in.bytes(in.u16()) : std::string_view();
        if (!placeable(fs, folder, p, file)) continue;
        if (file) {
            Bytes& f = fs.files[p];
            f.insert(f.end(), bytes.begin(), bytes.end());
        } else {
            (what == 2 ? fs.folders : fs.links).insert(p);
        }
    }

    // ---- The check and the restore.
    const RestoreCheck check = checkBackup(fs, source, kData);
    checkVerdict(fs, source, check);
    if (check.problem == RestoreProblem::None) {
        // The backup's files by name.
        std::map<std::string, Bytes> backup;
        for (const auto& n : check.files) backup[n] = *fs.readFile(source / pathFromUtf8(n));
        const auto dataBefore = filesBelow(fs, kData);
        const int kind = fault % 4;
        const Op op = kind == 1 ? Op::Write : kind == 2 ? Op::Rename : Op::Remove;
        if (kind != 0) fs.failNth(op, (fault >> 2) % 32);
        const auto failed = restoreBackup(fs, source, kData, check.files);
        fs.failNth(op, -1);
        checkRestored(fs, dataBefore, backup, check.files, !failed, kind != 3);
        require(!failed || kind != 3, "a removal that fails does not fail the restore");
        if (failed) {
            // Once the fault is gone, the same restore succeeds.
            require(!restoreBackup(fs, source, kData, check.files), "a retry succeeds");
            checkRestored(fs, dataBefore, backup, check.files, true, true);
        }
    }

    // ---- The drive's backups: listed, and the oldest beyond `keep` removed.
    const std::vector<std::string> listed = backupFolders(fs, kDrive, kData);
    require(std::is_sorted(listed.begin(), listed.end()), "the backups are listed oldest first");
    for (const auto& n : listed) {
        require(isBackupFolderName(n), "a listed backup has a backup's name");
        const auto entries = fs.listFolder(kDrive / pathFromUtf8(n));
        require(entries.has_value(), "a listed backup can be read");
        for (const auto& e : *entries) require(e.kind == EntryKind::File, "a listed backup holds files only");
    }
    const auto driveBefore = filesBelow(fs, kDrive);
    pruneBackups(fs, kDrive, kData, keep);
    const std::size_t removed = listed.size() > keep ? listed.size() - keep : 0;
    auto expected = driveBefore;
    for (std::size_t i = 0; i < removed; ++i) {
        require(!fs.entryKind(kDrive / pathFromUtf8(listed[i])), "a pruned backup is gone");
        const std::string prefix = key(kDrive / pathFromUtf8(listed[i])) + "/";
        std::erase_if(expected, [&](const auto& e) { return e.first.starts_with(prefix); });
    }
    require(filesBelow(fs, kDrive) == expected, "pruning removes the oldest backups and nothing else");
    require(backupFolders(fs, kDrive, kData).size() == listed.size() - removed, "the newest backups are kept");
    // The run frees what it allocated (see FuzzFolder::finish).
    fs.reset();
    return 0;
}
