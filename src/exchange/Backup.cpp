/*
 * Makes, lists, prunes and restores backups of a data folder. makeBackup either copies the backup
 * set and map pictures straight into a chosen folder, or builds a folder named by the time under a
 * temporary name and renames it only once every file is in it, syncs the parent folder, and then
 * keeps the four newest. Half-made or half-removed folders carry a temporary prefix and are
 * cleared before the next backup. checkBackup validates a source folder and lists the files that
 * restoreBackup installs. The backup settings are kept in the document's settings file.
 */
#include "exchange/Backup.h"

#include <algorithm>
#include <array>
#include <set>

#include "refdata/MapDlg.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Dates.h"
#include "store/Document.h"
#include "store/FolderInstall.h"
#include "store/Ini.h"
#include "store/Text.h"

namespace orvek {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kPrefix = "Ovk_";
// The name a backup folder has while it is being made or removed.
constexpr std::string_view kTempFolderPrefix = ".orvek-";

std::string name(int id) { return std::string(stringText(id)); }

// Only the last two digits are written: 7 gives "07" and 2024 gives "24".
std::string twoDigits(int v) { return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10); }

bool isJpeg(std::string_view n) {
    // The comparison ignores case, and a name must be longer than ".jpg" itself.
    return n.size() > 4 && equalsIgnoreCase(n.substr(n.size() - 4), ".jpg");
}

// Whether two paths name the same folder.
bool samePlace(const fs::path& a, const fs::path& b) {
    auto norm = [](const fs::path& p) {
        std::string s = p.lexically_normal().string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    };
    if (norm(a) == norm(b)) return true;
    std::error_code ec;
    // This catches links and other spellings of one folder. When either path is missing, the error
    // code is set and the result is false.
    return fs::equivalent(a, b, ec) && !ec;
}

// Removes the files of a folder the program made, then the folder.
void removeOwnFolder(FileSystem& fsys, const fs::path& folder) {
    // Only files are removed here.
    if (auto entries = fsys.listFolder(folder))
        for (const auto& e : *entries)
            if (e.kind == EntryKind::File) fsys.remove(folder / pathFromUtf8(e.name));
    fsys.removeFolder(folder);
}

// The files a backup folder may hold.
bool writtenByBackup(const FolderEntry& e) {
    if (e.kind != EntryKind::File) return false;
    // A picture counts only when its name is a bare file name.
    if (isJpeg(e.name)) return isBareFileName(e.name);
    // The allowed names are built once on first use.
    static const std::set<std::string> names = [] {
        auto set = backupSetNames();
        std::set<std::string> s(set.begin(), set.end());
        s.insert(name(sid::legacyExtensionName));
        return s;
    }();
    return names.count(e.name) != 0;
}

// Removes the backup folders of `folder` left half made or half removed (by
// a crash or a power cut): named kTempFolderPrefix + a backup name, holding
// only what a backup writes.
void removeStrayBackupFolders(FileSystem& fsys, const fs::path& folder) {
    auto entries = fsys.listFolder(folder);
    if (!entries) return;
    for (const auto& e : *entries) {
        // A folder is touched only if it has the temporary prefix followed by a well-formed backup
        // name, and if everything in it is a backup file or a temporary copy.
        if (e.kind != EntryKind::Folder || e.name.rfind(kTempFolderPrefix, 0) != 0 ||
            !isBackupFolderName(std::string_view(e.name).substr(kTempFolderPrefix.size())))
            continue;
        const fs::path p = folder / pathFromUtf8(e.name);
        auto inside = fsys.listFolder(p);
        if (!inside || !std::all_of(inside->begin(), inside->end(), [](const FolderEntry& f) {
                return writtenByBackup(f) || (f.kind == EntryKind::File && isTemporaryName(f.name));
            }))
            continue;
        removeOwnFolder(fsys, p);
    }
}

// Removes a backup folder of `folder`. It leaves its name first, so that a
// removal cut short never leaves a backup that looks whole but is not.
void discardBackup(FileSystem& fsys, const fs::path& folder, const std::string& backupName) {
    const fs::path doomed = folder / pathFromUtf8(std::string(kTempFolderPrefix) + backupName);
    // If the rename fails, nothing is removed and the backup stays as it was.
    if (!fsys.rename(folder / pathFromUtf8(backupName), doomed)) return;
    // The sync makes the new name durable before any file goes.
    fsys.syncFolder(folder);
    removeOwnFolder(fsys, doomed);
}

} // namespace

std::vector<std::string> backupSetNames() {
    std::vector<std::string> out;
    for (const auto& f : datafile::kAll) out.push_back(name(f.nameId));
    out.push_back(name(sid::iniFileName));
    return out;
}

std::vector<std::string> mapFileNames(const COvDoc& doc) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < doc.congregations.size(); ++i) {
        CongregationRecord r;
        if (!doc.readCongregation(i, r)) continue;
        std::string n = trimText(r.mapFile);
        if (n.empty() || !isBareFileName(n)) continue;
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    return out;
}

std::string backupFolderName(const BackupTime& t) {
    int yy = t.year % 100;
    int yday = t.day;
    for (int m = 1; m < t.month; ++m) yday += daysInMonth(m, yy);
    // For a date such as 2024-01-15 at 09:30, yday is 15, day3 is "015", and the name is
    // "Ovk_24015_0930_15Jan24", which is 22 characters. The month is clamped only to pick its
    // abbreviation.
    std::string day3 = std::string(1, static_cast<char>('0' + yday / 100)) + twoDigits(yday);
    return std::string(kPrefix) + twoDigits(yy) + day3 + "_" + twoDigits(t.hour) + twoDigits(t.minute) + "_" +
           twoDigits(t.day) + kMonths[static_cast<std::size_t>(std::clamp(t.month, 1, 12) - 1)] + twoDigits(yy);
}

bool isBackupFolderName(std::string_view n) {
    // Ovk_YYDDD_HHMM_DDMonYY
    if (n.size() != 22 || n.substr(0, 4) != kPrefix || n[9] != '_' || n[14] != '_') return false;
    auto digits = [&](std::size_t at, std::size_t count) {
        for (std::size_t i = at; i < at + count; ++i)
            if (n[i] < '0' || n[i] > '9') return false;
        return true;
    };
    if (!digits(4, 5) || !digits(10, 4) || !digits(15, 2) || !digits(20, 2)) return false;
    return std::find(kMonths.begin(), kMonths.end(), n.substr(17, 3)) != kMonths.end();
}

bool isBackupFolderPath(const fs::path& p) {
    // For a path with a trailing separator the filename is empty, so the parent's last component
    // is used. Only the prefix is compared.
    fs::path last = p.filename().empty() ? p.parent_path().filename() : p.filename();
    return pathToUtf8(last).substr(0, 4) == kPrefix;
}

std::uint64_t requiredSpace(FileSystem& fsys, const fs::path& dataFolder, const std::vector<std::string>& maps) {
    std::uint64_t sum = 0;
    // Files that are missing count as 0 bytes.
    for (const auto& n : backupSetNames()) sum += fsys.fileSize(dataFolder / pathFromUtf8(n)).value_or(0);
    for (const auto& n : maps) sum += fsys.fileSize(dataFolder / pathFromUtf8(n)).value_or(0);
    return sum;
}

std::vector<std::string> backupFolders(FileSystem& fsys, const fs::path& folder, const fs::path& dataFolder) {
    std::vector<std::string> out;
    auto entries = fsys.listFolder(folder);
    if (!entries) return out;
    for (const auto& e : *entries) {
        if (e.kind != EntryKind::Folder || !isBackupFolderName(e.name)) continue;
        fs::path p = folder / pathFromUtf8(e.name);
        // The data folder itself is never listed, nor is any folder holding a file a backup would
        // not write.
        if (samePlace(p, dataFolder)) continue;
        auto inside = fsys.listFolder(p);
        if (!inside || !std::all_of(inside->begin(), inside->end(), writtenByBackup)) continue;
        out.push_back(e.name);
    }
    // The names start with YYDDD_HHMM, so within one century the sort puts the oldest first.
    std::sort(out.begin(), out.end());
    return out;
}

void pruneBackups(FileSystem& fsys, const fs::path& folder, const fs::path& dataFolder, std::size_t keep) {
    auto all = backupFolders(fsys, folder, dataFolder);
    if (all.size() <= keep) return;
    // The oldest folders are discarded: with 6 backups and keep 4, the first 2 go.
    for (std::size_t i = 0; i < all.size() - keep; ++i) discardBackup(fsys, folder, all[i]);
}

BackupOutcome makeBackup(FileSystem& fsys, const fs::path& dataFolder, const std::vector<std::string>& maps,
                         const fs::path& target, bool intoRoot, const BackupTime& now, const CopyProgress& progress) {
    BackupOutcome out;
    std::vector<std::string> names;
    // Only files that exist are copied. A map whose name is already in the set is copied once.
    for (const auto& n : backupSetNames())
        if (fsys.entryKind(dataFolder / pathFromUtf8(n)) == EntryKind::File) names.push_back(n);
    for (const auto& n : maps)
        if (fsys.entryKind(dataFolder / pathFromUtf8(n)) == EntryKind::File &&
            std::find(names.begin(), names.end(), n) == names.end())
            names.push_back(n);
    out.needed = requiredSpace(fsys, dataFolder, maps);
    // A dated folder may sit in the data folder; files straight into it may not.
    if (fsys.entryKind(target) != EntryKind::Folder || (intoRoot && samePlace(target, dataFolder))) {
        out.failedPath = target;
        return out;
    }
    // When the free space is unknown, the backup goes ahead.
    if (auto free = fsys.freeSpace(target); free && *free < out.needed) {
        out.status = BackupStatus::NoSpace;
        return out;
    }
    if (intoRoot) {
        // installFiles returns the path that failed, or nothing on success.
        if (auto failed = installFiles(fsys, dataFolder, target, names, progress)) {
            out.failedPath = *failed;
            return out;
        }
        out.written = target;
        out.status = BackupStatus::Done;
        return out;
    }

    const std::string folderName = backupFolderName(now);
    const fs::path final = target / pathFromUtf8(folderName);
    // Leftovers from a cut-short earlier run are cleared before the name is tested, so that their
    // temporary names cannot collide.
    removeStrayBackupFolders(fsys, target);
    // Names have minute precision, so a second backup in the same minute finds its name taken.
    if (fsys.entryKind(final)) {
        out.status = BackupStatus::SameMinute;
        return out;
    }
    // The backup is made under a name no backup has, and takes its own name
    // only when every file is in it.
    const fs::path temp = target / pathFromUtf8(std::string(kTempFolderPrefix) + folderName);
    if (!fsys.createFolder(temp)) {
        out.failedPath = temp;
        return out;
    }
    for (const auto& n : names) {
        if (progress) progress(n);
        if (!copyFileChecked(fsys, dataFolder / pathFromUtf8(n), temp / pathFromUtf8(n))) {
            removeOwnFolder(fsys, temp);
            // The failing file is reported under its final folder name.
            out.failedPath = final / pathFromUtf8(n);
            return out;
        }
    }
    if (!fsys.rename(temp, final)) {
        removeOwnFolder(fsys, temp);
        out.failedPath = final;
        return out;
    }
    // Not synced, the new name might not survive a power cut: no backup then.
    if (!fsys.syncFolder(target)) {
        discardBackup(fsys, target, folderName);
        out.failedPath = final;
        return out;
    }
    out.written = final;
    out.status = BackupStatus::Done;
    // Pruning runs only after a backup has been made and synced.
    pruneBackups(fsys, target, dataFolder, 4);
    return out;
}

RestoreCheck checkBackup(FileSystem& fsys, const fs::path& source, const fs::path& dataFolder) {
    RestoreCheck check;
    // Each refusal clears the files gathered so far and returns a copy of the check.
    auto refuse = [&](RestoreProblem p, std::string n) {
        check.problem = p;
        check.name = std::move(n);
        check.files.clear();
        return check;
    };
    // A backup cannot be restored from the data folder itself.
    if (samePlace(source, dataFolder)) return refuse(RestoreProblem::DataFolder, {});
    if (fsys.entryKind(source) != EntryKind::Folder) return refuse(RestoreProblem::Unreadable, pathToUtf8(source));
    for (const auto& f : datafile::kAll) {
        std::string n = name(f.nameId);
        auto kind = fsys.entryKind(source / pathFromUtf8(n));
        if (!kind) {
            // Only the speakers and congregation files must exist, and any other data file may be
            // absent.
            if (f.nameId == datafile::speakers || f.nameId == datafile::cong)
                return refuse(RestoreProblem::MissingFile, n);
            continue;
        }
        if (*kind != EntryKind::File) return refuse(RestoreProblem::NotAFile, n);
        auto size = fsys.fileSize(source / pathFromUtf8(n));
        if (!size) return refuse(RestoreProblem::Unreadable, n);
        // A size that is not a whole number of records means the file is damaged; an empty file
        // passes.
        if (*size % f.recordSize != 0) return refuse(RestoreProblem::DamagedFile, n);
        check.files.push_back(n);
    }
    std::string ini = name(sid::iniFileName);
    if (auto kind = fsys.entryKind(source / pathFromUtf8(ini))) {
        if (*kind != EntryKind::File) return refuse(RestoreProblem::NotAFile, ini);
        check.files.push_back(ini);
    }
    // Pictures are added sorted after the data files and the settings file. If the folder cannot
    // be listed, no pictures are added.
    if (auto entries = fsys.listFolder(source)) {
        std::vector<std::string> maps;
        for (const auto& e : *entries)
            if (e.kind == EntryKind::File && isJpeg(e.name) && isBareFileName(e.name)) maps.push_back(e.name);
        std::sort(maps.begin(), maps.end());
        check.files.insert(check.files.end(), maps.begin(), maps.end());
    }
    return check;
}

std::string restoreProblemText(const RestoreCheck& check) {
    switch (check.problem) {
    case RestoreProblem::None: return {};
    case RestoreProblem::MissingFile: return substitute(stringText(sid::restoreMissingFile), check.name);
    case RestoreProblem::DamagedFile:
    // A damaged file and an unreadable file get the same text.
    case RestoreProblem::Unreadable: return substitute(stringText(sid::restoreDamagedFile), check.name);
    case RestoreProblem::DataFolder: return name(sid::restoreDataFolder);
    case RestoreProblem::NotAFile: return substitute(stringText(sid::restoreNotAFile), check.name);
    }
    return {};
}

std::optional<fs::path> restoreBackup(FileSystem& fsys, const fs::path& source, const fs::path& dataFolder,
                                      const std::vector<std::string>& files, const CopyProgress& progress) {
    return installFiles(fsys, source, dataFolder, files, progress);
}

BackupSettings readBackupSettings(COvDoc& doc) {
    IniFile ini = readIni(doc.fileSystem(), doc.iniPath());
    const std::string section = name(sid::backupSection);
    BackupSettings s;
    s.folder = pathFromUtf8(ini.getString(section, name(sid::keyBackupFolder), ""));
    // A backup folder that is unset or is no longer a folder falls back to the working folder.
    if (s.folder.empty() || doc.fileSystem().entryKind(s.folder) != EntryKind::Folder) s.folder = doc.workingFolder();
    // Only the value 1 means removable.
    s.removable = ini.getInt(section, name(sid::keyRemovable), 0) == 1;
    s.root = pathFromUtf8(ini.getString(section, name(sid::keyRemovableRoot), ""));
    return s;
}

bool writeBackupSettings(COvDoc& doc, const BackupSettings& s) {
    IniFile ini = readIni(doc.fileSystem(), doc.iniPath());
    const std::string section = name(sid::backupSection);
    ini.set(section, name(sid::keyBackupFolder), pathToUtf8(s.folder));
    ini.setInt(section, name(sid::keyRemovable), s.removable ? 1 : 0);
    // An empty root is not written, so any root already stored in the file is kept.
    if (!s.root.empty()) ini.set(section, name(sid::keyRemovableRoot), pathToUtf8(s.root));
    return doc.writeSettingsFile(ini);
}

} // namespace orvek
