#pragma once

// The shared contract of orvek-cli's subcommands: the common options, the
// exit codes, opening the data folder, and one-line errors. Each family of
// subcommands lives in its own file and adds itself through one function
// declared at the end of this header.

#include <CLI/CLI.hpp>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/Session.h"
#include "store/Dates.h"

namespace orvek::cli {

// Exit codes of every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1; // a file could not be read or written (the path is in the message)
inline constexpr int kExitRefused = 2;   // bad arguments, or the program would refuse the request
inline constexpr int kExitFindings = 3;  // check: the folder holds something to report

// Options shared by every subcommand that opens a data folder.
struct Common {
    std::string dataDir; // --data; empty: the per-user data folder
    std::string today;   // --today YYYY-MM-DD; empty: the system date
};

// One subcommand: its CLI11 node and what runs when the user chose it.
struct Command {
    CLI::App* app = nullptr;
    std::function<int()> run;
};
using Commands = std::vector<Command>;

// Adds --data and --today to `sub`, bound to `common`.
void addFolderOptions(CLI::App* sub, Common& common);

// Writes "orvek-cli: <message>" to stderr as one line and returns `code`.
int fail(std::string message, int code);

// Opens the data folder of `common` on `session` (creating the per-user folder
// when --data is absent). Returns kExitOk, or the exit code after writing the
// one-line reason.
int openFolder(const Common& common, Session& session);
// Locks the data folder of `common` on `session` and sets its clock, without
// starting the document; `folder` receives the folder. Returns as openFolder.
int lockFolder(const Common& common, Session& session, std::filesystem::path& folder);

// The week index (week number - 1, as the weeks table counts) of the week
// containing the date YYYY-MM-DD; nullopt for a malformed date or one outside
// the years 2000-2099.
std::optional<int> weekIndexOfDate(const std::string& isoDate);

// Writes `value` to stdout as one JSON object (indented, with a final newline).
void printJson(const nlohmann::json& value);

// The families. Add one line to main.cpp for a new family.
void addDocumentCommands(CLI::App& app, Common& common, Commands& commands); // dump, summary, demo
void addPlanCommands(CLI::App& app, Common& common, Commands& commands);     // plan
void addPickCommands(CLI::App& app, Common& common, Commands& commands);     // pick-talk, pick-speaker, history
// export-congregation, import-congregation, backup, restore
void addExchangeCommands(CLI::App& app, Common& common, Commands& commands);
void addReportCommands(CLI::App& app, Common& common, Commands& commands);   // report, export-schedule
void addDutyCommands(CLI::App& app, Common& common, Commands& commands);     // fill, status, event
void addCheckCommands(CLI::App& app, Common& common, Commands& commands);    // check

} // namespace orvek::cli
