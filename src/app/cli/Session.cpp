/*
 * Opens a data folder for the command line. lockFolder takes the folder's lock and picks the
 * clock, either fixed to a given date or the system clock; open calls it first and then builds and
 * starts the document on the session's file system, clock and host, which must therefore outlive
 * the document. parseIsoDate reads the YYYY-MM-DD dates that commands accept.
 */
#include "app/cli/Session.h"

#include <cstdio>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Dates.h"
#include "store/Text.h"

namespace orvek {

std::optional<CivilDate> parseIsoDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The length must be 10, and sscanf must fill exactly three fields; the %c counts a fourth
    // field only if something follows the day.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    // daysInMonth takes the year as an offset from 2000, so 2024 is passed as 24. A day beyond the
    // month's length is refused.
    if (y < 2000 || y > 2099 || m < 1 || m > 12 || d < 1 || d > daysInMonth(m, y - 2000)) return std::nullopt;
    return CivilDate{y, m, d};
}

bool Session::lockFolder(const std::filesystem::path& folder, std::optional<CivilDate> today, std::string& error) {
    std::error_code ec;
    // A path that is missing or not a folder is refused before any lock is tried.
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "not a folder: " + pathToUtf8(folder);
        return false;
    }
    switch (lock.acquire(folder)) {
    case DataFolderLock::Result::Locked: break;
    case DataFolderLock::Result::Busy:
        error = substitute(stringText(sid::folderLocked), pathToUtf8(folder));
        // The busy text may span lines, and it is flattened so that the error stays on one line.
        for (auto& c : error)
            if (c == '\n') c = ' ';
        return false;
    case DataFolderLock::Result::Failed:
        error = substitute(stringText(sid::folderUnusable), pathToUtf8(folder));
        return false;
    }
    // A given date fixes "today" for the whole session, and otherwise the system clock is used.
    if (today) clock = std::make_unique<FixedClock>(*today);
    else clock = std::make_unique<SystemClock>();
    return true;
}

bool Session::open(const std::filesystem::path& folder, std::optional<CivilDate> today, std::string& error) {
    if (!lockFolder(folder, today, error)) return false;
    doc = std::make_unique<COvDoc>(fs, *clock, host, folder);
    // Both must hold: the document must start up and its tables must be ready.
    if (!doc->startUp() || !doc->tablesReady()) {
        error = substitute(stringText(sid::folderUnusable), pathToUtf8(folder));
        return false;
    }
    return true;
}

} // namespace orvek
