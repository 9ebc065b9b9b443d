#pragma once

#include <filesystem>
#include <functional>

#include "exchange/Backup.h"
#include "platform/Dialog.h"

namespace orvek {

class COvDoc;

// Backup and restore (dialog 185 "Varmistus" / "Palauta"). The target is a
// removable drive or folder root (files straight into it) or a folder (a new
// dated backup folder in it, at most four kept). Restoring copies a chosen
// backup back into the data folder and reloads the document.
class CBackupDlg : public Dialog {
public:
    using TimeSource = std::function<BackupTime()>;
    CBackupDlg(COvDoc& doc, bool restoreMode, TimeSource now = localTimeNow);

    // After the dialog: whether a backup was made / the data were restored
    // (the document has then been reloaded).
    bool backedUp() const { return done_; }
    bool restored() const { return restored_; }

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onOK() override;
    void onSelectionChange(int id) override;

private:
    void showRequiredSpace();
    void refreshTarget();
    void refreshStatus();
    void fillBackups();
    void browse();
    void backUp();
    void restore();
    std::filesystem::path source() const;
    bool sourceIsBackup() const;

    COvDoc& doc_;
    bool restoreMode_;
    TimeSource now_;
    BackupSettings settings_;
    bool done_ = false;
    bool restored_ = false;
};

} // namespace orvek
