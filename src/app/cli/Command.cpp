/*
 * Implements the shared subcommand helpers: option binding, one-line error output and the two ways
 * to reach the data folder. openFolder and lockFolder both pass first through resolveFolder, which
 * checks --today and picks the folder. They differ only in whether the session opens the document
 * or just locks the folder.
 */
#include "app/cli/Command.h"

#include <iostream>

#include "platform/DataFolder.h"

namespace orvek::cli {

void addFolderOptions(CLI::App* sub, Common& common) {
    sub->add_option("--data", common.dataDir, "Data folder (default: the per-user data folder)");
    sub->add_option("--today", common.today, "Today's date, YYYY-MM-DD (default: the system date)");
}

int fail(std::string message, int code) {
    // One line, whatever the message holds.
    for (auto& c : message)
        if (c == '\n' || c == '\r') c = ' ';
    while (!message.empty() && message.back() == ' ') message.pop_back();
    // Newlines become spaces and trailing spaces are trimmed first, so a message "disk full\n"
    // prints as "orvek-cli: disk full".
    std::cerr << "orvek-cli: " << message << '\n';
    return code;
}

namespace {

// Today's date and the folder of `common`; kExitOk or the exit code after
// writing the one-line reason.
int resolveFolder(const Common& common, std::optional<CivilDate>& date, std::filesystem::path& folder) {
    if (!common.today.empty()) {
        date = parseIsoDate(common.today);
        // An unparsable date, or a year outside 2000-2099, is refused with exit 2 before any
        // folder is touched.
        if (!date) return fail("--today wants a date YYYY-MM-DD of the years 2000-2099: " + common.today, kExitRefused);
    }
    folder = common.dataDir.empty() ? defaultDataFolder() : std::filesystem::path(pathFromUtf8(common.dataDir));
    // Only the per-user default folder is created, and creation errors are ignored here. A --data
    // folder is taken as given, and any problem with it surfaces when the session opens or locks
    // it.
    if (common.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    return kExitOk;
}

} // namespace

int openFolder(const Common& common, Session& session) {
    std::optional<CivilDate> date;
    std::filesystem::path folder;
    if (int rc = resolveFolder(common, date, folder); rc != kExitOk) return rc;
    std::string error;
    if (!session.open(folder, date, error)) return fail(error, kExitFileError);
    return kExitOk;
}

int lockFolder(const Common& common, Session& session, std::filesystem::path& folder) {
    std::optional<CivilDate> date;
    if (int rc = resolveFolder(common, date, folder); rc != kExitOk) return rc;
    std::string error;
    if (!session.lockFolder(folder, date, error)) return fail(error, kExitFileError);
    return kExitOk;
}

std::optional<int> weekIndexOfDate(const std::string& isoDate) {
    auto d = parseIsoDate(isoDate);
    if (!d) return std::nullopt;
    // dateString takes a two-digit year, hence the subtraction of 2000. weekOfDate counts weeks
    // from 1, so 1 is subtracted to get the table index.
    return weekOfDate(dateString(d->year - 2000, d->month, d->day)) - 1;
}

void printJson(const nlohmann::json& value) { std::cout << value.dump(2) << '\n'; }

} // namespace orvek::cli
