// The commands of the exchange: the congregation export and import, backup
// and restore.

#include "exchange/BackupDlg.h"
#include "exchange/CongChoiceDlg.h"
#include "exchange/CongExport.h"
#include "exchange/CongImport.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Document.h"

namespace orvek {

// Each command is registered with route(). Only the export has an enable test: at least two
// brothers and two congregations.
void MainFrame::routeExchange() {
    route(
        cmd::exportFile,
        [this] {
            CCongChoice choice(doc_, CCongChoice::kExport);
            // If the dialog is cancelled, or no congregation is chosen (0), nothing is exported.
            if (host_.runDialog(choice) != IDOK || choice.chosenCongregation() == 0) return;
            exportCongregation(doc_, choice.chosenCongregation(), doc_.workingFolder());
        },
        [this] { return doc_.brothers.size() >= 2 && doc_.congregations.size() >= 2; });
    route(cmd::importFile, [this] {
        // The views refresh only when the import command returns true.
        if (importCongregationCommand(doc_, host_)) refreshViews();
    });
    route(cmd::backup, [this] {
        CBackupDlg dlg(doc_, false);
        host_.runDialog(dlg);
    });
    route(cmd::restore, [this] {
        CBackupDlg dlg(doc_, true);
        host_.runDialog(dlg);
        // A closed dialog without a restore changes nothing. After a restore, the reload callback
        // runs if one is set, and then the views refresh.
        if (!dlg.restored()) return;
        if (reloaded_) reloaded_();
        refreshViews();
    });
}

void MainFrame::exportOwnCongregation() {
    // Exports the own congregation to the working folder, without opening the choice dialog.
    exportCongregation(doc_, doc_.settings.ownCongregationNumber, doc_.workingFolder());
}

} // namespace orvek
