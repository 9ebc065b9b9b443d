// orvek-cli check: a read-only check of a data folder, for a coordinator
// about to move his folder over from the older program.

#include <iostream>

#include "app/cli/Command.h"
#include "store/FolderCheck.h"

namespace orvek::cli {

namespace {

// Builds the JSON report. Each checked file gets its size, record size, whole records and leftover
// bytes. Each finding gets its own object. The top level adds the overall clean flag and the names
// of the files the program would create on first start.
nlohmann::json toJson(const std::string& folder, const FolderCheckReport& r) {
    nlohmann::json files = nlohmann::json::array();
    for (const auto& f : r.files)
        files.push_back({{"name", f.name},
                         {"present", f.present},
                         {"size", f.size},
                         {"recordSize", f.recordSize},
                         {"records", f.records},
                         {"trailingBytes", f.trailingBytes}});
    nlohmann::json findings = nlohmann::json::array();
    for (const auto& f : r.findings) {
        // Every finding always carries kind, file and record. The remaining keys depend on the
        // finding, so a consumer must not expect a fixed shape.
        nlohmann::json j = {{"kind", findingCode(f.kind)}, {"file", f.file}, {"record", f.record}};
        // "field" is written only when the finding names one, so readers of the JSON must treat it
        // as optional.
        if (!f.field.empty()) j["field"] = f.field;
        // A duplicate name is reported by its text under "name". Every other kind reports its
        // number under "value".
        if (f.kind == FindingKind::DuplicateName) j["name"] = f.text;
        else j["value"] = f.value;
        findings.push_back(j);
    }
    return {{"folder", folder},
            {"clean", r.clean()},
            {"files", files},
            {"findings", findings},
            {"wouldCreate", r.wouldCreate}};
}

// One line of the readable summary for a finding, in Finnish.
std::string describe(const Finding& f) {
    // The prefix shared by the record-level findings: the file name followed by the record number.
    std::string where = f.file + ", tietue " + std::to_string(f.record);
    std::string v = std::to_string(f.value);
    switch (f.kind) {
    case FindingKind::PartialRecord:
        return f.file + ": lopussa on vajaa tietue (" + v + " tavua), jota ohjelma ei lue";
    case FindingKind::BeyondCapacity:
        // With a field set, BeyondCapacity counts brothers of the own congregation above the table
        // size. Without one it counts whole records past the table's capacity.
        if (!f.field.empty()) return f.file + ": omassa seurakunnassa on " + v + " veljeä yli taulukon koon";
        return f.file + ": " + v + " tietuetta taulukon koon jälkeen, ohjelma ei lue niitä";
    case FindingKind::MisplacedRecord:
        return where + ": tietueen numero " + v + " ei vastaa sen paikkaa tiedostossa";
    case FindingKind::DroppedWeek:
        return where + ": viikko " + v + " on väärässä järjestyksessä tai toiseen kertaan, ohjelma ohittaa sen";
    case FindingKind::MissingCongregation:
        return where + " (" + f.field + "): seurakuntaa " + v + " ei ole";
    case FindingKind::MissingBrother:
        return where + " (" + f.field + "): veljeä " + v + " ei ole";
    case FindingKind::MissingHost:
        return where + " (" + f.field + "): majoittajaa " + v + " ei ole";
    case FindingKind::TalkOutOfRange:
        return where + " (" + f.field + "): esitelmän numero " + v + " ei ole väliltä 1-256";
    case FindingKind::DuplicateName:
        return f.file + ": nimi \"" + f.text + "\" on kahdesti";
    case FindingKind::SettingsRewritten:
        return f.file + ": ohjelma kirjoittaisi asetustiedoston toisin ensimmäisellä tallennuksella";
    }
    // Reached only for a kind value outside the enumerators listed in the switch; the location
    // alone is then printed.
    return where;
}

// Prints one line per file; a missing file says so and skips the numbers. Then come the files that
// would be created, then either the single no-findings line or the count and one describe line per
// finding.
void printText(const std::string& folder, const FolderCheckReport& r) {
    std::cout << "Tietokansio: " << folder << "\n\n";
    for (const auto& f : r.files) {
        std::cout << "  " << f.name << ": ";
        if (!f.present) {
            std::cout << "puuttuu\n";
            continue;
        }
        // The record word takes its singular form for exactly one record and the plural form
        // otherwise.
        std::cout << f.size << " tavua, " << f.records << (f.records == 1 ? " tietue" : " tietuetta") << " à "
                  << f.recordSize << " tavua";
        // Leftover bytes after the last whole record are appended only when there are any.
        if (f.trailingBytes) std::cout << " + " << f.trailingBytes << " tavua";
        std::cout << '\n';
    }
    if (!r.wouldCreate.empty()) {
        std::cout << "\nOhjelma luo ensimmäisellä käynnistyksellä:";
        for (const auto& n : r.wouldCreate) std::cout << ' ' << n;
        std::cout << '\n';
    }
    if (r.clean()) {
        std::cout << "\nKansiosta ei löytynyt huomautettavaa.\n";
        return;
    }
    std::cout << "\nHuomautuksia " << r.findings.size() << ":\n";
    for (const auto& f : r.findings) std::cout << "  - " << describe(f) << '\n';
}

} // namespace

void addCheckCommands(CLI::App& app, Common& common, Commands& commands) {
    // Static because CLI11 binds the flag by reference, and the run callback reads it after this
    // function has returned. A local variable would no longer exist by then.
    static bool text = false;
    CLI::App* sub = app.add_subcommand("check", "Check a data folder without changing it (exit 3: findings)");
    addFolderOptions(sub, common);
    sub->add_flag("--text", text, "A readable summary in Finnish instead of JSON");
    commands.push_back({sub, [&common] {
        Session session;
        std::filesystem::path folder;
        // Only the folder lock and the clock are taken, not an opened document. The check
        // therefore reads the files as they lie on disk.
        if (int rc = lockFolder(common, session, folder); rc != kExitOk) return rc;
        FolderCheckReport report = checkDataFolder(session.fs, *session.clock, session.host, folder);
        if (text) printText(pathToUtf8(folder), report);
        else printJson(toJson(pathToUtf8(folder), report));
        // Exit 3 whenever the report is not clean. Scripts can thereby tell findings apart from
        // file errors (1) and bad arguments (2).
        return report.clean() ? kExitOk : kExitFindings;
    }});
}

} // namespace orvek::cli
