#pragma once

// A read-only check of a data folder: what the files hold that the program
// would drop, cut, rewrite or could not resolve. Nothing in the folder is
// created, converted or rewritten; the document is started on an overlay that
// keeps its writes in memory.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace orvek {

class Clock;
class Host;

// One data file's shape.
struct CheckedFile {
    std::string name;             // the file name, UTF-8
    bool present = false;
    std::uint64_t size = 0;       // bytes
    std::size_t recordSize = 0;
    std::uint64_t records = 0;    // whole records
    std::uint64_t trailingBytes = 0; // bytes of a partial record at the end
};

// What a finding is about.
enum class FindingKind {
    PartialRecord,      // the file ends in part of a record
    BeyondCapacity,     // records the program's tables cannot hold
    MisplacedRecord,    // a numbered record not at its own position
    DroppedWeek,        // a week record the weeks table skips (out of order or repeated)
    MissingCongregation, // a reference to a congregation that is not there
    MissingBrother,     // a reference to a brother who is not there
    MissingHost,        // a week's host who is not there
    TalkOutOfRange,     // a talk number outside 1..256
    DuplicateName,      // two records of one table with the same name
    SettingsRewritten,  // the settings file would be written back differently
};

struct Finding {
    FindingKind kind;
    std::string file;   // the data file the finding is in
    std::uint64_t record = 0; // 0-based record index in that file (0 where not about one record)
    std::string field;  // the field or name concerned
    long value = 0;     // the number referred to, or the count
    std::string text;   // a name, for duplicate names
};

struct FolderCheckReport {
    std::vector<CheckedFile> files;
    std::vector<Finding> findings;
    // The files a start of the program would create or convert (missing files);
    // not a fault.
    std::vector<std::string> wouldCreate;
    bool clean() const { return findings.empty(); }
};

// The code of a finding kind in the JSON report ("partial-record", ...).
const char* findingCode(FindingKind kind);

// Checks the data folder `folder` on `fs` without writing to it. `clock`
// gives today's date (the weeks window); `host` answers any message the
// document would show (none is expected: its writes cannot fail).
FolderCheckReport checkDataFolder(FileSystem& fs, const Clock& clock, Host& host, const std::filesystem::path& folder);

} // namespace orvek
