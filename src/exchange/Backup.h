#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "refdata/MapDlg.h" // isBareFileName

namespace orvek {

class COvDoc;

// The time a backup folder is named after (years 2000..2099).
using BackupTime = LocalTime;

// The files of a backup, in copy order: the eleven data files and the
// settings file (bare names).
std::vector<std::string> backupSetNames();
// The map pictures named by the congregations: non-blank bare names only
// (a name with a separator or ".." is skipped, never followed).
std::vector<std::string> mapFileNames(const COvDoc& doc);

// "Ovk_" + "%y%j_%H%M_%d%b%y" of the time, e.g. Ovk_19007_1430_07Jan19.
std::string backupFolderName(const BackupTime& t);
// Whether a folder name has the whole pattern of backupFolderName.
bool isBackupFolderName(std::string_view name);
// Whether the last component of a path begins with "Ovk_" (a backup folder
// chosen as a target or source).
bool isBackupFolderPath(const std::filesystem::path& p);

// The bytes a backup needs: the set's files in the data folder, and the maps.
std::uint64_t requiredSpace(FileSystem& fs, const std::filesystem::path& dataFolder,
                            const std::vector<std::string>& maps);

// The backup folders of a folder (real folders with the full name pattern,
// holding only files a backup writes), sorted by name (oldest first).
std::vector<std::string> backupFolders(FileSystem& fs, const std::filesystem::path& folder,
                                       const std::filesystem::path& dataFolder);

enum class BackupStatus { Done, SameMinute, NoSpace, Failed };

// Told the name of each file before it is copied (for a status line).
using CopyProgress = std::function<void(const std::string& name)>;

struct BackupOutcome {
    BackupStatus status = BackupStatus::Failed;
    std::filesystem::path written;    // the backup folder (or the drive root)
    std::filesystem::path failedPath; // the file or folder that failed
    std::uint64_t needed = 0;
};

// Backs the data folder up into a new dated folder of `target` (or, with
// intoRoot, straight into the root of a drive). Complete or absent: the free
// space is checked first; the files are copied into a temporary folder beside
// the new one, each checked, and the folder renamed to its name at the end;
// only then are the oldest backups beyond four removed, each renamed to a
// temporary name before its files go. Temporary folders that a stopped backup
// left are removed first. Into a root, the files are installed all or nothing
// (installFiles).
BackupOutcome makeBackup(FileSystem& fs, const std::filesystem::path& dataFolder,
                         const std::vector<std::string>& maps, const std::filesystem::path& target, bool intoRoot,
                         const BackupTime& now, const CopyProgress& progress = {});

// Removes the oldest backup folders of `folder` beyond `keep`.
void pruneBackups(FileSystem& fs, const std::filesystem::path& folder, const std::filesystem::path& dataFolder,
                  std::size_t keep);

enum class RestoreProblem { None, MissingFile, DamagedFile, DataFolder, NotAFile, Unreadable };

struct RestoreCheck {
    RestoreProblem problem = RestoreProblem::None;
    std::string name;               // the file concerned
    std::vector<std::string> files; // what a restore copies
};

// Whether `source` holds a backup that can be restored: a real folder other
// than the data folder, with the brothers and congregations files, every
// data file a regular file whose length is a whole number of its records.
RestoreCheck checkBackup(FileSystem& fs, const std::filesystem::path& source, const std::filesystem::path& dataFolder);
// The one-line reason of a refusal (for messages).
std::string restoreProblemText(const RestoreCheck& check);

// Copies the checked files of a backup into the data folder, all or nothing,
// also across a crash (see installFiles in store/FolderInstall.h). Returns the
// path that failed, or nullopt.
std::optional<std::filesystem::path> restoreBackup(FileSystem& fs, const std::filesystem::path& source,
                                                   const std::filesystem::path& dataFolder,
                                                   const std::vector<std::string>& files,
                                                   const CopyProgress& progress = {});

// The backup settings of the settings file (section "Varmista").
struct BackupSettings {
    std::filesystem::path folder; // "Polku"
    bool removable = false;       // "Levyke"
    std::filesystem::path root;   // the removable drive or folder root
};
BackupSettings readBackupSettings(COvDoc& doc);
bool writeBackupSettings(COvDoc& doc, const BackupSettings& s);

} // namespace orvek
