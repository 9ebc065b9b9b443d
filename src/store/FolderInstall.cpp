#include "store/FolderInstall.h"

#include <algorithm>
#include <string_view>

#include "store/Text.h"

namespace orvek {

namespace fs = std::filesystem;

namespace {

// Suffixes of the copies an installation makes beside each file.
constexpr std::string_view kNewSuffix = kPendingSuffix;
constexpr std::string_view kOldSuffix = ".orvek-old";
// The list of an installation under way: its names, one a line.
constexpr std::string_view kListName = "orvek.install";
// The suffix of the temporary file of a whole-file write in earlier versions
// (now kTempSuffix).
constexpr std::string_view kOldTmpSuffix = ".tmp";

fs::path withSuffix(const fs::path& folder, const std::string& n, std::string_view suffix) {
    return folder / pathFromUtf8(n + std::string(suffix));
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() > tail.size() && equalsIgnoreCase(text.substr(text.size() - tail.size()), tail);
}

// Whether `n` is a file the program writes into a data folder whole: the data
// files and the settings file, the schedule export, exchange files, maps, and
// the copies and list of an installation.
bool writtenWhole(std::string_view n) {
    for (std::string_view tail : {std::string_view(".dat"), std::string_view(".ini"), std::string_view(".txt"),
                                  std::string_view(".ovd"), std::string_view(".jpg"), kNewSuffix, kOldSuffix})
        if (endsWith(n, tail)) return true;
    return n == kListName;
}

std::vector<std::string> listedNames(FileSystem& fsys, const fs::path& list) {
    std::vector<std::string> out;
    auto bytes = fsys.readFile(list);
    if (!bytes) return out;
    std::string line;
    for (std::uint8_t b : *bytes) {
        if (b != '\n') {
            line.push_back(static_cast<char>(b));
            continue;
        }
        if (isBareFileName(line)) out.push_back(line);
        line.clear();
    }
    return out;
}

// Takes the list of an installation away. Where it cannot be removed it is
// emptied, so that no later start reads it and renames copies that a later
// installation has only begun to write.
bool dropList(FileSystem& fsys, const fs::path& list) {
    if (fsys.remove(list) || !fsys.entryKind(list)) return true;
    return fsys.writeFileAtomic(list, {}) == WriteError::None;
}

} // namespace

bool copyFileChecked(FileSystem& fsys, const fs::path& from, const fs::path& to) {
    auto data = fsys.readFile(from);
    if (!data) return false;
    if (fsys.writeFileAtomic(to, *data) != WriteError::None) return false;
    return fsys.fileSize(to) == data->size();
}

std::optional<fs::path> installFiles(FileSystem& fsys, const fs::path& from, const fs::path& to,
                                     const std::vector<std::string>& names,
                                     const std::function<void(const std::string&)>& progress) {
    return installFiles(fsys, to, names, [&](const std::string& n, const fs::path& copy) {
        if (progress) progress(n);
        return copyFileChecked(fsys, from / pathFromUtf8(n), copy);
    });
}

std::optional<fs::path> installFiles(FileSystem& fsys, const fs::path& to, const std::vector<std::string>& names,
                                     const WriteNewFile& writeNew) {
    const fs::path list = to / pathFromUtf8(std::string(kListName));
    std::vector<std::string> keptOld, installed;
    auto dropCopies = [&] {
        for (const auto& n : names) {
            fsys.remove(withSuffix(to, n, kNewSuffix));
            fsys.remove(withSuffix(to, n, kOldSuffix));
        }
    };
    // A list still here was left by an earlier installation that could not
    // remove it at its end (the start finishes those of a stopped program):
    // its files are installed or put back, and it must be gone before any
    // new copy is written beside the files it names.
    if (fsys.entryKind(list) && !dropList(fsys, list)) return list;
    // 1. The new files beside their places, and the old ones copied aside.
    for (const auto& n : names) {
        if (!writeNew(n, withSuffix(to, n, kNewSuffix))) {
            dropCopies();
            return to / pathFromUtf8(n);
        }
    }
    for (const auto& n : names) {
        fs::path dest = to / pathFromUtf8(n);
        if (!fsys.entryKind(dest)) continue;
        if (!copyFileChecked(fsys, dest, withSuffix(to, n, kOldSuffix))) {
            dropCopies();
            return dest;
        }
        keptOld.push_back(n);
    }
    // 2. The list: from here on the installation is finished, if need be by
    // the next recoverFolder().
    std::string text;
    for (const auto& n : names) text += n + "\n";
    if (fsys.writeFileAtomic(list, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) !=
        WriteError::None) {
        dropList(fsys, list);
        dropCopies();
        return list;
    }
    // 3. Each new file renamed over its old one: the file is always whole.
    for (const auto& n : names) {
        fs::path dest = to / pathFromUtf8(n);
        if (!fsys.rename(withSuffix(to, n, kNewSuffix), dest)) {
            for (const auto& done : installed) {
                fs::path p = to / pathFromUtf8(done);
                if (std::find(keptOld.begin(), keptOld.end(), done) != keptOld.end())
                    fsys.rename(withSuffix(to, done, kOldSuffix), p);
                else
                    fsys.remove(p);
            }
            dropList(fsys, list);
            dropCopies();
            return dest;
        }
        installed.push_back(n);
    }
    // The renames last only once the folder is synced; until then the list
    // stays, so that a power cut leaves the installation to be finished.
    if (!fsys.syncFolder(to)) return to;
    dropList(fsys, list);
    dropCopies();
    fsys.syncFolder(to);
    return std::nullopt;
}

void recoverFolder(FileSystem& fsys, const fs::path& folder) {
    const fs::path list = folder / pathFromUtf8(std::string(kListName));
    if (fsys.entryKind(list) == EntryKind::File) {
        for (const auto& n : listedNames(fsys, list)) {
            fs::path fresh = withSuffix(folder, n, kNewSuffix);
            if (fsys.entryKind(fresh) == EntryKind::File) fsys.rename(fresh, folder / pathFromUtf8(n));
        }
        if (!fsys.syncFolder(folder)) return;
        fsys.remove(list);
    }
    auto entries = fsys.listFolder(folder);
    if (!entries) return;
    for (const auto& e : *entries) {
        if (e.kind != EntryKind::File) continue;
        std::string_view n = e.name;
        bool leftover = endsWith(n, kNewSuffix) || endsWith(n, kOldSuffix) || endsWith(n, kTempSuffix) ||
                        (endsWith(n, kOldTmpSuffix) && writtenWhole(n.substr(0, n.size() - kOldTmpSuffix.size())));
        if (leftover) fsys.remove(folder / pathFromUtf8(e.name));
    }
}

} // namespace orvek
