// export-congregation, import-congregation, backup and restore: the
// exchange of congregation files and the backups of a data folder.

#include <iostream>

#include "app/cli/Command.h"
#include "exchange/Backup.h"
#include "exchange/CongExport.h"
#include "exchange/CongImport.h"
#include "exchange/ImportDlg.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Text.h"

namespace orvek::cli {

namespace {

// Filled by the CLI11 options that addExchangeCommands binds; each subcommand reads only its own
// fields. A circuit of -1 means --circuit was not given, so runImport leaves the dialog's own
// choice alone, while 0 is passed on to the dialog without the existence check.
struct ExchangeOptions {
    int congregation = 0;
    std::string out;
    std::string file;
    std::string name;
    int circuit = -1;
    bool yes = false;
    std::string to;
    bool maps = false;
    std::string from;
};

// The error_code overload of is_directory does not throw, so a missing path or an unreadable one
// both give false and are reported as "not a folder".
bool isFolder(const std::string& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(pathFromUtf8(dir), ec);
}

int runExport(const Common& common, const ExchangeOptions& o) {
    // --out is checked before the data folder is opened, so a bad folder fails early without
    // reading the data. An empty --out selects the working folder below.
    if (!o.out.empty() && !isFolder(o.out)) return fail("not a folder: " + o.out, kExitFileError);
    Session session;
    if (int rc = openFolder(common, session)) return rc;
    COvDoc& doc = *session.doc;
    if (doc.findCongregation(o.congregation) == 0)
        return fail("no congregation number " + std::to_string(o.congregation), kExitRefused);
    std::filesystem::path folder = o.out.empty() ? doc.workingFolder() : pathFromUtf8(o.out);
    ExportResult r = exportCongregation(doc, o.congregation, folder);
    // A result that is not written and has an empty path is refused with no message of its own
    // here. A result with a path is a write failure and names that file.
    if (!r.written)
        return r.path.empty() ? kExitRefused : fail("cannot write " + pathToUtf8(r.path), kExitFileError);
    printJson({{"file", pathToUtf8(r.path)}, {"brothers", r.brothers}});
    return kExitOk;
}

// Drives the import dialog as a user would: the name typed and applied, the
// circuit chosen, every row selected (as the dialog opens), OK.
int runImport(const Common& common, const ExchangeOptions& o) {
    Session session;
    if (int rc = openFolder(common, session)) return rc;
    COvDoc& doc = *session.doc;
    // Set before readExchangeFile, so questions asked while the file is read are also answered Yes
    // or No by the host.
    session.host.answerYes = o.yes;
    // Only positive numbers are looked up; 0 reaches chooseCircuit unchecked.
    if (o.circuit > 0 && doc.findCircuit(o.circuit) == 0)
        return fail("no circuit number " + std::to_string(o.circuit), kExitRefused);
    std::filesystem::path path = pathFromUtf8(o.file);
    auto file = readExchangeFile(doc, session.host, path);
    // An empty optional means the file was not accepted; it is refused without a further message
    // here.
    if (!file) return kExitRefused;
    CImportDlg dlg(doc, path, std::move(*file));
    dlg.attach(session.host);
    // init runs before any typing or pressing, as the dialog opens.
    dlg.init();
    // The name is applied by a first OK before the circuit is chosen. The final OK on the next
    // lines does the import.
    if (!o.name.empty()) {
        dlg.type(244, o.name);
        dlg.press(IDOK); // "Käytä"
    }
    if (o.circuit >= 0) dlg.chooseCircuit(o.circuit);
    dlg.press(IDOK);
    const ImportResult& r = dlg.result();
    // A write failure is tested first and gives a file error. Any other unfinished import is
    // refused.
    if (r.writeFailed) return fail("the import stopped at a file that could not be written", kExitFileError);
    if (!r.done) return fail("nothing was imported", kExitRefused);
    printJson({{"congregationNumber", r.congregationNumber},
               {"added", r.added},
               {"updated", r.updated},
               {"detached", r.detached}});
    return kExitOk;
}

int runBackup(const Common& common, const ExchangeOptions& o) {
    // --to is checked before the data folder is opened.
    if (!isFolder(o.to)) return fail("not a folder: " + o.to, kExitFileError);
    Session session;
    if (int rc = openFolder(common, session)) return rc;
    COvDoc& doc = *session.doc;
    std::error_code ec;
    // Made absolute and lexically normalised so that isBackupFolderPath judges one form of the
    // path, whatever relative form was typed.
    std::filesystem::path target = std::filesystem::absolute(pathFromUtf8(o.to), ec).lexically_normal();
    if (isBackupFolderPath(target))
        return fail(substitute(stringText(sid::notForBackups), o.to), kExitRefused);
    std::vector<std::string> maps;
    // Map pictures are included only with --maps; otherwise the list passed on is empty.
    if (o.maps) maps = mapFileNames(doc);
    BackupOutcome out = makeBackup(doc.fileSystem(), doc.workingFolder(), maps, target, false, localTimeNow());
    switch (out.status) {
    case BackupStatus::Done: break;
    case BackupStatus::SameMinute: return fail(std::string(stringText(sid::backupSameMinute)), kExitRefused);
    case BackupStatus::NoSpace:
        // out.needed is cast to long long for decimal and reported with the --to folder.
        return fail(substitute(stringText(sid::backupNoSpace), o.to, decimal(static_cast<long long>(out.needed))),
                    kExitFileError);
    case BackupStatus::Failed:
        return fail(substitute(stringText(sid::fileWriteFailed), pathToUtf8(out.failedPath)), kExitFileError);
    }
    // Only after a successful backup are the backup settings pointed at the target folder, with
    // removable set to false. If this write fails the exit code is a file error, although the
    // backup already exists.
    BackupSettings settings = readBackupSettings(doc);
    settings.folder = target;
    settings.removable = false;
    if (!writeBackupSettings(doc, settings)) return kExitFileError;
    std::cout << pathToUtf8(out.written) << '\n';
    return kExitOk;
}

int runRestore(const Common& common, const ExchangeOptions& o) {
    Session session;
    if (int rc = openFolder(common, session)) return rc;
    COvDoc& doc = *session.doc;
    std::filesystem::path source = pathFromUtf8(o.from);
    // The backup is checked before anything is copied; any problem refuses the restore and leaves
    // the data folder as it was.
    RestoreCheck check = checkBackup(doc.fileSystem(), source, doc.workingFolder());
    if (check.problem != RestoreProblem::None)
        return fail(substitute(stringText(sid::restoreRefused), o.from, restoreProblemText(check)), kExitRefused);
    // restoreBackup copies the files that checkBackup listed and returns the path that failed, if
    // any.
    if (auto failed = restoreBackup(doc.fileSystem(), source, doc.workingFolder(), check.files))
        return fail(substitute(stringText(sid::restoreFailed), pathToUtf8(*failed)), kExitFileError);
    // The document re-reads the restored folder so that a restore whose data cannot be read is
    // reported as a file error.
    if (!doc.reload()) return fail("the restored data could not be read", kExitFileError);
    std::cout << pathToUtf8(source) << '\n';
    return kExitOk;
}

} // namespace

void addExchangeCommands(CLI::App& app, Common& common, Commands& commands) {
    // Static so that the lambdas, which run after this function returns, still see the values
    // CLI11 parsed into it. All four subcommands share this one instance.
    static ExchangeOptions o;

    auto* ex = app.add_subcommand("export-congregation", "Write a congregation's exchange file (.ovd)");
    addFolderOptions(ex, common);
    ex->add_option("--congregation", o.congregation, "The congregation's number")->required();
    ex->add_option("--out", o.out, "Folder for the file (default: the data folder)");
    commands.push_back({ex, [&common] { return runExport(common, o); }});

    auto* im = app.add_subcommand("import-congregation", "Import a congregation's exchange file (.ovd)");
    addFolderOptions(im, common);
    im->add_option("FILE", o.file, "The .ovd file")->required();
    im->add_option("--name", o.name, "The congregation's name (default: the name in the file)");
    im->add_option("--circuit", o.circuit, "The circuit's number, 0 for none (default: found by the file's name)");
    im->add_flag("--yes", o.yes, "Answer Yes where the program asks (default: No)");
    commands.push_back({im, [&common] { return runImport(common, o); }});

    auto* bu = app.add_subcommand("backup", "Back the data folder up into a new dated folder (four kept)");
    addFolderOptions(bu, common);
    bu->add_option("--to", o.to, "Folder that holds the backups")->required();
    bu->add_flag("--maps", o.maps, "Include the congregations' map pictures");
    commands.push_back({bu, [&common] { return runBackup(common, o); }});

    auto* re = app.add_subcommand("restore", "Restore the data folder from a backup folder");
    addFolderOptions(re, common);
    re->add_option("--from", o.from, "The backup folder (Ovk_...)")->required();
    commands.push_back({re, [&common] { return runRestore(common, o); }});
}

} // namespace orvek::cli
