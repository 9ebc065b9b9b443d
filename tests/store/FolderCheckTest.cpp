// The read-only folder check: a sound folder is clean, each kind of damage
// is found, and the folder is never written.

#include <gtest/gtest.h>

#include <functional>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Bytes.h"
#include "store/FolderCheck.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

using test::DocFixture;

// A small sound folder: two congregations, three brothers, a host, a planned
// week and an unavailable week, every file saved by the document.
struct CheckFixture : DocFixture {
    // The folder is built through the document's own saves, so every file has the layout the
    // program writes.
    CheckFixture() {
        start();
        aura = addCongregation("Aura");
        halikko = addCongregation("Halikko");
        matti = addBrother("Matti", "Aalto", aura, {1, 2});
        pekka = addBrother("Pekka", "Virtanen", aura);
        jussi = addBrother("Jussi", "Lehto", halikko, {5});
        doc->settings.ownCongregationNumber = aura;
        doc->saveOwnCongregation();
        doc->hosts.push_back({"Lehto", 30001});
        doc->saveHospitality();
        doc->circuits.push_back({"Turku 2", 30001});
        doc->saveCircuits();
        week = doc->currentWeek + 1;
        WeekRecord w;
        w.week = static_cast<std::uint16_t>(week);
        w.inSpeaker = static_cast<std::uint16_t>(jussi);
        w.inSpeakerCongregation = static_cast<std::uint16_t>(halikko);
        w.inTalk = 5;
        w.chairman = static_cast<std::uint16_t>(matti);
        w.reader = static_cast<std::uint16_t>(pekka);
        w.hospitality = 30001;
        w.outSpeaker[0] = static_cast<std::uint16_t>(matti);
        w.outCongregation[0] = static_cast<std::uint16_t>(halikko);
        w.outTalk[0] = 2;
        // The record's own week field is one above the index passed to putWeek.
        doc->putWeek(w, week - 1);
        doc->addUnavailableWeek(matti, week + 3);
        EXPECT_TRUE(doc->saveWeeks() && doc->saveUnavailability() && doc->saveTalks() && doc->saveTopics() &&
                    doc->saveWishList() && doc->saveSpecialEvents() && doc->saveSettings());
        // Dropping the document leaves only the files, so the check cannot lean on anything held
        // in memory.
        doc.reset();
    }

    // Every case goes through here. It snapshots the files and the write count, so any check that
    // writes fails its own case.
    FolderCheckReport check() {
        auto before = fs.files;
        int writes = fs.writes;
        FolderCheckReport r = checkDataFolder(fs, clock, host, folder);
        EXPECT_EQ(fs.files, before) << "the check changed the folder";
        EXPECT_EQ(fs.writes, writes);
        return r;
    }

    // This is a reference into the fake file system under its normalised path key, so damage edits
    // the stored file in place.
    Bytes& bytes(int fileId) { return fs.files[path(fileId).lexically_normal().string()]; }
    // The offset of this fixture's week record in history.dat.
    std::size_t weekOffset() {
        Bytes& h = bytes(datafile::history);
        // The loop reads the first two bytes of each whole record as its week. The bound skips any
        // partial record at the end.
        for (std::size_t off = 0; off + WeekRecord::kSize <= h.size(); off += WeekRecord::kSize)
            if (bytes::getU16(h, off) == week) return off;
        ADD_FAILURE() << "the week is not in history.dat";
        return 0;
    }
    // The value is written low byte first, the way getU16 reads it. For example, 30999 is 0x7917,
    // so the bytes become 0x17 then 0x79.
    void setU16(int fileId, std::size_t off, int v) {
        Bytes& b = bytes(fileId);
        b[off] = static_cast<std::uint8_t>(v & 0xFF);
        b[off + 1] = static_cast<std::uint8_t>(v >> 8);
    }

    int aura = 0, halikko = 0, matti = 0, pekka = 0, jussi = 0, week = 0;
};

TEST(FolderCheck, aSoundFolderIsCleanAndUntouched) {
    CheckFixture f;
    FolderCheckReport r = f.check();
    // Each finding is printed, so a failure shows its kind, file and field.
    for (const auto& x : r.findings) ADD_FAILURE() << findingCode(x.kind) << " in " << x.file << " " << x.field;
    EXPECT_TRUE(r.clean());
    EXPECT_TRUE(r.wouldCreate.empty());
    ASSERT_EQ(r.files.size(), 11u);
    for (const auto& file : r.files) {
        EXPECT_TRUE(file.present) << file.name;
        EXPECT_EQ(file.trailingBytes, 0u) << file.name;
        // Every file must hold whole records only, with its size equal to records times record
        // size.
        EXPECT_EQ(file.size, file.records * file.recordSize) << file.name;
    }
}

TEST(FolderCheck, anEmptyFolderIsCleanAndNothingIsCreated) {
    DocFixture f;
    FolderCheckReport r = checkDataFolder(f.fs, f.clock, f.host, f.folder);
    EXPECT_TRUE(r.clean());
    EXPECT_TRUE(f.fs.files.empty());
    // wouldCreate lists the files start-up would make, while the folder itself stays empty.
    EXPECT_FALSE(r.wouldCreate.empty()); // the program's first start would make them
    for (const auto& file : r.files) EXPECT_FALSE(file.present);
}

struct Damage {
    const char* what;
    std::function<void(CheckFixture&)> apply;
    FindingKind kind;
    // A value of 0 accepts a finding of any value (see the match loop).
    int file; // the string id of the file named by the finding
    long value;
};

TEST(FolderCheck, findsEachDamage) {
    // Position 1 is matti, the first brother added. In the cases that follow, byte 204 of a record
    // is its position and byte 202 its congregation.
    const std::size_t brotherAt = BrotherRecord::kSize; // position 1
    const Damage damages[] = {
        {"a partial record", [](CheckFixture& f) { f.bytes(datafile::speakers).resize(f.bytes(datafile::speakers).size() + 100); },
         FindingKind::PartialRecord, datafile::speakers, 100},
        {"more talks than the table", [](CheckFixture& f) { f.bytes(datafile::talk).resize(258 * TalkRecord::kSize); },
         FindingKind::BeyondCapacity, datafile::talk, 2},
        {"a second wish list", [](CheckFixture& f) { f.bytes(datafile::wishlist).resize(2 * WishList::kSize); },
         FindingKind::BeyondCapacity, datafile::wishlist, 1},
        {"a brother at another's position", [&](CheckFixture& f) { f.setU16(datafile::speakers, brotherAt + 204, 40); },
         FindingKind::MisplacedRecord, datafile::speakers, 40},
        {"a brother's congregation", [&](CheckFixture& f) { f.setU16(datafile::speakers, brotherAt + 202, 99); },
         FindingKind::MissingCongregation, datafile::speakers, 99},
        {"the incoming speaker", [](CheckFixture& f) { f.setU16(datafile::history, f.weekOffset() + 2, 77); },
         FindingKind::MissingBrother, datafile::history, 77},
        {"the speaker's congregation", [](CheckFixture& f) { f.setU16(datafile::history, f.weekOffset() + 6, 98); },
         FindingKind::MissingCongregation, datafile::history, 98},
        {"the chairman", [](CheckFixture& f) { f.setU16(datafile::history, f.weekOffset() + 14, 76); },
         FindingKind::MissingBrother, datafile::history, 76},
        {"the reader", [](CheckFixture& f) { f.setU16(datafile::history, f.weekOffset() + 16, 75); },
         FindingKind::MissingBrother, datafile::history, 75},
        {"the host", [](CheckFixture& f) { f.setU16(datafile::history, f.weekOffset() + 18, 30999); },
         FindingKind::MissingHost, datafile::history, 30999},
        {"the incoming talk", [](CheckFixture& f) { f.setU16(datafile::history, f.weekOffset() + 4, 257); },
         FindingKind::TalkOutOfRange, datafile::history, 257},
        {"an outgoing speaker", [](CheckFixture& f) { f.setU16(datafile::history, f.weekOffset() + 28 + 2, 74); },
         FindingKind::MissingBrother, datafile::history, 74},
        {"an outgoing congregation", [](CheckFixture& f) { f.setU16(datafile::history, f.weekOffset() + 40 + 2, 97); },
         FindingKind::MissingCongregation, datafile::history, 97},
        {"an outgoing talk", [](CheckFixture& f) { f.setU16(datafile::history, f.weekOffset() + 52, 999); },
         FindingKind::TalkOutOfRange, datafile::history, 999},
        {"a week written twice", [](CheckFixture& f) {
             // The week record is copied with one bit changed at offset 14, the chairman field
             // used in the chairman case. The copy is inserted right after the original, so two
             // differing records claim the same week.
             Bytes& h = f.bytes(datafile::history);
             std::size_t off = f.weekOffset();
             Bytes again(h.begin() + static_cast<std::ptrdiff_t>(off), h.begin() + static_cast<std::ptrdiff_t>(off + WeekRecord::kSize));
             again[14] ^= 1; // another chairman
             h.insert(h.begin() + static_cast<std::ptrdiff_t>(off + WeekRecord::kSize), again.begin(), again.end());
         },
         FindingKind::DroppedWeek, datafile::history, 0},
        {"unavailability of a deleted brother", [](CheckFixture& f) { f.setU16(datafile::blackout, 0, 55); },
         FindingKind::MissingBrother, datafile::blackout, 55},
        {"two circuits of one name", [](CheckFixture& f) {
             Bytes& c = f.bytes(datafile::circuit);
             // The first circuit record is copied and the copy appended, so its name appears twice
             // under different numbers.
             Bytes again(c.begin(), c.begin() + CircuitRecord::kSize);
             again[30] = 2; // circuit 30002 ... named as 30001
             c.insert(c.end(), again.begin(), again.end());
         },
         FindingKind::DuplicateName, datafile::circuit, 0},
        {"two brothers of one name", [&](CheckFixture& f) {
             Bytes& s = f.bytes(datafile::speakers);
             Bytes again(s.begin() + brotherAt, s.begin() + 2 * brotherAt);
             // The copy of matti gets the next free position so that only its name repeats and it
             // is not also reported as misplaced.
             std::size_t position = s.size() / BrotherRecord::kSize;
             again[204] = static_cast<std::uint8_t>(position);
             s.insert(s.end(), again.begin(), again.end());
         },
         FindingKind::DuplicateName, datafile::speakers, 0},
        {"settings the program would write otherwise", [](CheckFixture& f) {
             // A number with a leading zero reads the same but is written without it.
             Bytes& ini = f.bytes(sid::iniFileName);
             std::string text(ini.begin(), ini.end());
             // ASSERT_NE inside this lambda ends only the lambda, so a missing "=0" line fails
             // just this case.
             std::size_t at = text.find("=0\r\n");
             ASSERT_NE(at, std::string::npos) << text;
             text.replace(at, 4, "=00\r\n");
             ini.assign(text.begin(), text.end());
         },
         FindingKind::SettingsRewritten, sid::iniFileName, 0},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // A fresh fixture per case keeps the damages from compounding. SCOPED_TRACE names the case
        // in any failure.
        CheckFixture f;
        d.apply(f);
        FolderCheckReport r = f.check();
        bool found = false;
        for (const auto& x : r.findings) {
            if (x.kind != d.kind) continue;
            // Findings name their file by its string-table text, so the id is turned into that
            // text before comparing.
            if (x.file != std::string(stringText(d.file))) continue;
            if (d.value != 0 && x.value != d.value) continue;
            found = true;
        }
        EXPECT_TRUE(found);
    }
}

} // namespace
} // namespace orvek
