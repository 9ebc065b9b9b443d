/*
 * Runs the backup and restore dialog over one BackupSettings value, settings_, which onInit reads
 * from the document. The radio buttons, browse and list selection change settings_, and each
 * change then refreshes the target texts, the backup list and the status line. source() picks the
 * removable root or the folder. A backup calls makeBackup with the time from now_ and saves the
 * settings only when it succeeds. A restore checks the source, copies the checked file list with
 * restoreBackup and reloads the document.
 */
#include "exchange/BackupDlg.h"

#include "exchange/SelectFolderDialog.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {
constexpr int kSpace = 1152, kMaps = 1153, kSpaceGroup = 1161, kTargetGroup = 1162, kRemovable = 1158,
              kFolder = 1159, kBrowse = 1151, kStatus = 1155, kBackupsGroup = 1163, kBackups = 1160;
constexpr int sBackingUpTo = 1238, sRestoreFrom = 1239, sClickRemovable = 1240, sClickFolder = 1245,
              sClickRestoreRemovable = 1246, sClickRestoreFolder = 1247, sNoBackupOnRemovable = 1248,
              sRestoreCaption = 1249, sSpaceNeeded = 1200, sDone = 1233, sSameMinute = 1235,
              sRemovableFailed = 1236, sNotForBackups = 1237;

// Copies the string table text into an owned string so that it can be joined with "+".
std::string str(int id) { return std::string(stringText(id)); }
} // namespace

CBackupDlg::CBackupDlg(COvDoc& doc, bool restoreMode, TimeSource now)
    : Dialog(185), doc_(doc), restoreMode_(restoreMode), now_(std::move(now)) {}

// In restore mode the space figure and maps box are hidden, because a restore never reads them.
// The two radio buttons are set from the one removable flag, so exactly one of them is checked.
void CBackupDlg::onInit() {
    settings_ = readBackupSettings(doc_);
    if (restoreMode_) {
        setCaption(str(sRestoreCaption));
        for (int id : {kSpaceGroup, kSpace, kMaps}) show(id, false);
        setText(kTargetGroup, str(sRestoreFrom));
    } else {
        setText(kTargetGroup, str(sBackingUpTo));
        showRequiredSpace();
    }
    setChecked(kRemovable, settings_.removable);
    setChecked(kFolder, !settings_.removable);
    refreshTarget();
    if (restoreMode_) fillBackups();
    refreshStatus();
}

// Maps are counted only while the maps box is checked, so ticking it (onCommand) changes the sum.
// The line reads "<label>: <sum> bytes".
void CBackupDlg::showRequiredSpace() {
    std::vector<std::string> maps;
    if (checked(kMaps)) maps = mapFileNames(doc_);
    std::uint64_t sum = requiredSpace(doc_.fileSystem(), doc_.workingFolder(), maps);
    setText(kSpace, str(sSpaceNeeded) + ": " + decimal(static_cast<long long>(sum)) + " bytes");
}

void CBackupDlg::refreshTarget() {
    setText(kRemovable, settings_.root.empty() ? str(sid::removableRootUnset)
                                                : substitute(stringText(sid::removableRoot), pathToUtf8(settings_.root)));
    setText(kFolder, pathToUtf8(settings_.folder));
}

// The root when the removable flag is set, else the folder. Either may be empty when it was never
// chosen, which sourceIsBackup and backUp test first.
std::filesystem::path CBackupDlg::source() const { return settings_.removable ? settings_.root : settings_.folder; }

bool CBackupDlg::sourceIsBackup() const {
    if (source().empty()) return false;
    // In folder mode only a folder whose last component begins with "Ovk_" can be restored, so a
    // parent folder holding backups is never offered itself. The removable root needs no such
    // name.
    if (!settings_.removable && !isBackupFolderPath(settings_.folder)) return false;
    return checkBackup(doc_.fileSystem(), source(), doc_.workingFolder()).problem == RestoreProblem::None;
}

// The backups of the chosen folder, shown for the folder target when there
// are any and the folder is not itself a backup.
void CBackupDlg::fillBackups() {
    Control& list = control(kBackups);
    list.clear();
    // When the folder is itself a backup the list stays empty and hidden. onSelectionChange does
    // not call this, so picking a row keeps the list shown.
    if (!isBackupFolderPath(settings_.folder))
        for (const auto& n : backupFolders(doc_.fileSystem(), settings_.folder, doc_.workingFolder())) list.addItem(n);
    bool showList = !settings_.removable && list.count() > 0;
    show(kBackups, showList);
    show(kBackupsGroup, showList);
}

// Restore mode shows OK only for a valid source, and the folder target without one leaves the
// status blank. After a finished backup, done_ selects the done text.
void CBackupDlg::refreshStatus() {
    std::string status;
    if (restoreMode_) {
        bool ready = sourceIsBackup();
        if (settings_.removable)
            status = settings_.root.empty() ? str(sid::backupNoRoot)
                                            : str(ready ? sClickRestoreRemovable : sNoBackupOnRemovable);
        else if (ready)
            status = substitute(stringText(sClickRestoreFolder), pathToUtf8(settings_.folder));
        show(IDOK, ready);
    } else if (!done_) {
        if (settings_.removable)
            status = settings_.root.empty() ? str(sid::backupNoRoot) : str(sClickRemovable);
        else
            status = substitute(stringText(sClickFolder), pathToUtf8(settings_.folder));
    } else {
        status = str(sDone);
    }
    setText(kStatus, status);
}

void CBackupDlg::onCommand(int id) {
    switch (id) {
    case kMaps:
        showRequiredSpace();
        return;
    case kRemovable:
    case kFolder:
        // Only the flag flips; root and folder both keep their paths, so switching back restores
        // the earlier choice.
        settings_.removable = checked(kRemovable);
        if (restoreMode_) fillBackups();
        refreshStatus();
        return;
    case kBrowse:
        browse();
        return;
    default:
        Dialog::onCommand(id);
    }
}

void CBackupDlg::browse() {
    // The picker opens at the removable root when one is set, else at the folder.
    std::filesystem::path start = settings_.removable && !settings_.root.empty() ? settings_.root : settings_.folder;
    CSelectFolderDialog picker(host(), doc_.fileSystem(), start);
    auto chosen = picker.run();
    if (!chosen) return;
    if (settings_.removable) {
        // A removable drive or folder root: the files go straight into it.
        settings_.root = *chosen;
    } else {
        settings_.folder = *chosen;
        // A backup target inside an existing "Ovk_" folder is replaced by its parent after the
        // message, so the new dated folders sit beside the old ones.
        if (!restoreMode_ && isBackupFolderPath(*chosen)) {
            showMessage(substitute(stringText(sNotForBackups), pathToUtf8(*chosen)));
            settings_.folder = chosen->parent_path();
        }
    }
    refreshTarget();
    if (restoreMode_) fillBackups();
    refreshStatus();
}

void CBackupDlg::onSelectionChange(int id) {
    if (id != kBackups) return;
    const Control& list = control(kBackups);
    int row = list.selectedRow();
    if (row < 0) return;
    // The row replaces the last component when a backup is already chosen. For example,
    // B/Ovk_19007_1430_07Jan19 with row Ovk_19010_0900_10Jan19 gives B/Ovk_19010_0900_10Jan19
    // rather than a nested path.
    std::filesystem::path base = isBackupFolderPath(settings_.folder) ? settings_.folder.parent_path() : settings_.folder;
    settings_.folder = base / pathFromUtf8(list.itemText(row));
    refreshTarget();
    refreshStatus();
}

void CBackupDlg::onOK() {
    if (restoreMode_) restore();
    else backUp();
}

void CBackupDlg::backUp() {
    // After success IDCANCEL reads as close and a second OK just ends the dialog.
    if (done_) {
        endDialog(IDOK);
        return;
    }
    if (settings_.removable && settings_.root.empty()) {
        setText(kStatus, str(sid::backupNoRoot));
        return;
    }
    std::vector<std::string> maps;
    if (checked(kMaps)) maps = mapFileNames(doc_);
    // now_ gives the time the new folder is named after; a second backup in the same minute comes
    // back as SameMinute.
    BackupOutcome out = makeBackup(doc_.fileSystem(), doc_.workingFolder(), maps, source(), settings_.removable, now_());
    switch (out.status) {
    case BackupStatus::Done:
        done_ = true;
        // The settings are saved only here, so a target that failed is not remembered.
        writeBackupSettings(doc_, settings_);
        setText(IDCANCEL, str(sid::closeWord));
        break;
    // The failure cases return early, skipping refreshStatus so their own status or message stays.
    case BackupStatus::SameMinute:
        setText(kStatus, str(sSameMinute));
        return;
    case BackupStatus::NoSpace:
        showMessage(substitute(stringText(sid::backupNoSpace), pathToUtf8(source()),
                               decimal(static_cast<long long>(out.needed))),
                    Buttons::Ok, 0, Icon::Warning);
        return;
    case BackupStatus::Failed:
        doc_.reportWriteFailure(out.failedPath);
        if (settings_.removable) setText(kStatus, str(sRemovableFailed));
        return;
    }
    refreshStatus();
}

void CBackupDlg::restore() {
    const std::filesystem::path from = source();
    // Checked again at OK, and the file list this check returns is exactly what restoreBackup
    // copies.
    RestoreCheck check = checkBackup(doc_.fileSystem(), from, doc_.workingFolder());
    if (check.problem != RestoreProblem::None) {
        showMessage(substitute(stringText(sid::restoreRefused), pathToUtf8(from), restoreProblemText(check)),
                    Buttons::Ok, 0, Icon::Warning);
        return;
    }
    if (auto failed = restoreBackup(doc_.fileSystem(), from, doc_.workingFolder(), check.files)) {
        showMessage(substitute(stringText(sid::restoreFailed), pathToUtf8(*failed)), Buttons::Ok, 0, Icon::Error);
        return;
    }
    // The tables are read again so that they hold the restored files, and restored_ tells the
    // caller this happened.
    doc_.reload();
    ++doc_.dataChanged;
    restored_ = true;
    endDialog(IDOK);
}

} // namespace orvek
