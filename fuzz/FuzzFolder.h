#pragma once

// A data folder of arbitrary files in memory, made from a fuzz input, and
// one document kept for every run of a target.
//
// Input: three bytes choose today's date (2000..2099); then frames of one
// byte choosing the file, a 16-bit little-endian length and that many bytes
// appended to the file. Several frames build several files (or grow one), so
// that combinations of files are explored.

#include <array>
#include <bitset>
#include <filesystem>
#include <string_view>

#include "FuzzHost.h"
#include "FuzzInput.h"
#include "platform/Clock.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Dates.h"
#include "store/Document.h"
#include "store/Text.h"
#include "support/MemoryFileSystem.h"

namespace orvek::fuzz {

// The files a frame can write: the eleven data files, the old extension file
// and the settings file.
inline constexpr std::array<int, 11> kDataFiles = {
    datafile::speakers, datafile::cong,     datafile::circuit,  datafile::hospital, datafile::talk,  datafile::topic,
    datafile::history,  datafile::blackout, datafile::wishlist, datafile::special,  datafile::xtend,
};
inline constexpr std::size_t kFileChoices = kDataFiles.size() + 2;
using WrittenFiles = std::bitset<kFileChoices>;

inline const std::filesystem::path kFolder = "/data";

inline std::filesystem::path chosenFile(std::uint8_t selector) {
    std::size_t i = selector % kFileChoices;
    if (i < kDataFiles.size()) return kFolder / pathFromUtf8(stringText(kDataFiles[i]));
    if (i == kDataFiles.size()) return kFolder / pathFromUtf8(stringText(sid::legacyExtensionName));
    return kFolder / pathFromUtf8(stringText(sid::iniFileName));
}

inline CivilDate chosenDate(FuzzInput& in) {
    CivilDate d;
    d.year = 2000 + in.byte() % 100;
    d.month = 1 + in.byte() % 12;
    d.day = 1 + in.byte() % daysInMonth(d.month, d.year - 2000);
    return d;
}

// Whether the frames wrote a data file (by its name id).
inline bool wroteDataFile(const WrittenFiles& written, int fileId) {
    for (std::size_t i = 0; i < kDataFiles.size(); ++i)
        if (kDataFiles[i] == fileId) return written.test(i);
    return false;
}
inline bool wroteSettings(const WrittenFiles& written) { return written.test(kFileChoices - 1); }

// One file system, clock and document for every run. Each run empties the
// file system and starts the document up again, which loads every table and
// setting whole (as a new document would), but the tables keep their
// memory: allocating the 1000 weeks and 256 talks anew was most of a run.
// A run ends with finish(), which frees what the run allocated: libFuzzer
// runs an input twice more to look for a leak whenever a run leaves more
// allocations than it freed.
struct FuzzFolder {
    test::MemoryFileSystem fs;
    FixedClock clock{CivilDate{}};
    DefaultButtonHost host;
    COvDoc doc{fs, clock, host, kFolder};

    // Empties the folder and writes the input's files; returns which.
    WrittenFiles fill(FuzzInput& in) {
        clock.set(chosenDate(in));
        fs.reset();
        WrittenFiles written;
        while (!in.empty()) {
            std::uint8_t selector = in.byte();
            written.set(selector % kFileChoices);
            std::string_view bytes = in.bytes(in.u16());
            Bytes& file = fs.files[test::MemoryFileSystem::key(chosenFile(selector))];
            file.insert(file.end(), bytes.begin(), bytes.end());
        }
        return written;
    }

    // Frees the run's files and the rows of the tables whose length the
    // input decides (the weeks window and the talks keep theirs).
    void finish() {
        fs.reset();
        doc.brothers.clear();
        doc.congregations.clear();
        doc.circuits.clear();
        doc.hosts.clear();
        doc.topics.clear();
        doc.unavailability.clear();
        doc.specialEvents.clear();
        doc.localBrothers.clear();
    }
};

} // namespace orvek::fuzz
