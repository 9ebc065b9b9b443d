// A data file another program or a synchronisation tool wrote after the
// document read it is never overwritten silently: before the write the user
// chooses between reloading from disk, keeping his data, and cancelling.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/TestHost.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Ini.h"
#include "store/Text.h"
#include "support/DocFixture.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

using test::DocFixture;

std::string str(int id) { return std::string(stringText(id)); }

// One kind of write: what is edited (the value `v` tells whose edit it is),
// the save that writes it, and what the document shows of it.
struct WriteKind {
    const char* name;
    std::vector<int> files; // the files the save writes
    std::function<void(COvDoc&, int v)> edit;
    std::function<bool(COvDoc&)> save;
    std::function<std::string(COvDoc&)> shown;
};

const std::vector<WriteKind>& writeKinds() {
    static const std::vector<WriteKind> kinds = {
        {"whole file circuit.dat",
         {datafile::circuit},
         [](COvDoc& d, int v) { d.circuits[0].name = "Kierros " + decimal(v); },
         [](COvDoc& d) { return d.saveCircuits(); },
         [](COvDoc& d) { return d.circuits[0].name; }},
        // An import writes its files together, through memory first: the
        // stamps it keeps must be those on disk afterwards.
        {"whole file circuit.dat written together with others",
         {datafile::circuit},
         [](COvDoc& d, int v) { d.circuits[0].name = "Kierros " + decimal(v); },
         [](COvDoc& d) {
             bool saved = false;
             return d.writeTogether([&] { saved = d.saveCircuits(); }) && saved;
         },
         [](COvDoc& d) { return d.circuits[0].name; }},
        {"whole file history.dat",
         {datafile::history},
         [](COvDoc& d, int v) {
             WeekRecord w = d.weekRecord(d.currentWeek + 1);
             w.inTalk = static_cast<std::uint16_t>(v);
             d.putWeek(w, d.currentWeek + 1);
         },
         [](COvDoc& d) { return d.saveWeeks(); },
         [](COvDoc& d) { return decimal(d.weekRecord(d.currentWeek + 1).inTalk); }},
        {"record of cong.dat",
         {datafile::cong},
         [](COvDoc& d, int v) {
             CongregationRecord r;
             d.readCongregation(0, r);
             r.name = "Seurakunta " + decimal(v);
             d.replaceCongregation(0, r);
         },
         // The edit itself writes the record: the save is the edit's result.
         nullptr,
         [](COvDoc& d) { return d.congregations[0].name; }},
        {"records of speakers.dat and xtend.dat",
         {datafile::speakers, datafile::xtend},
         [](COvDoc& d, int v) {
             BrotherRecord r;
             d.readBrother(0, r);
             r.firstName = "Veli" + decimal(v);
             BrotherExtensionRecord ext;
             ext.notes = "Huomio " + decimal(v);
             d.replaceBrother(0, r, ext);
         },
         nullptr,
         [](COvDoc& d) { return d.brothers[0].firstName + " / " + d.brotherNotes(0); }},
        {"settings file",
         {sid::iniFileName},
         [](COvDoc& d, int v) { d.settings.scheduleTitle = "Otsikko " + decimal(v); },
         [](COvDoc& d) { return d.saveSettings(); },
         [](COvDoc& d) { return d.settings.scheduleTitle; }},
    };
    return kinds;
}

// A folder with one circuit, congregation and brother (with notes), and a
// week planned.
struct Folder {
    Folder() {
        COvDoc& d = f.start();
        d.addCircuit({"Kierros", 1});
        d.saveCircuits();
        int c = f.addCongregation("Aura");
        f.addBrother("Veli", "Virtanen", c, {}, 0, "Huomio");
        WeekRecord w;
        w.inTalk = 9;
        d.putWeek(w, d.currentWeek + 1);
        d.saveWeeks();
        d.saveSettings();
        f.start();
        f.host.clearMessages();
    }
    COvDoc& doc() { return *f.doc; }
    // Another program on the same folder (the program on a second computer,
    // its files brought over by a synchronisation tool) makes the edit `v`.
    void writeFromOutside(const WriteKind& k, int v) {
        TestHost otherHost;
        COvDoc other(f.fs, f.clock, otherHost, f.folder);
        other.startUp();
        k.edit(other, v);
        if (k.save) {
            ASSERT_TRUE(k.save(other));
        }
        ASSERT_TRUE(otherHost.messages().empty());
    }
    // Edits as the user (value `v`) and saves; the result of the save.
    bool editAndSave(const WriteKind& k, int v) {
        const int before = f.fs.writes;
        k.edit(doc(), v);
        if (k.save) return k.save(doc());
        return f.fs.writes > before;
    }
    std::map<int, Bytes> files(const WriteKind& k) {
        std::map<int, Bytes> out;
        for (int id : k.files) out[id] = f.file(id).value_or(Bytes{});
        return out;
    }
    std::vector<MessageBoxSpec> questions() const {
        std::vector<MessageBoxSpec> out;
        for (const auto& m : f.host.messages())
            if (m.caption == str(sid::fileChangedCaption)) out.push_back(m);
        return out;
    }
    DocFixture f;
};

// What the user is shown: one question, naming every changed file the save
// writes, with the three answers; Cancel is the default.
void expectOneQuestion(const Folder& folder, const WriteKind& k) {
    auto asked = folder.questions();
    ASSERT_EQ(asked.size(), 1u) << k.name;
    const MessageBoxSpec& q = asked[0];
    for (int id : k.files) EXPECT_NE(q.text.find(str(id)), std::string::npos) << k.name << ": " << q.text;
    EXPECT_EQ(q.text.rfind(k.files.size() == 1 ? "Tiedostoa " : "Tiedostoja ", 0), 0u) << q.text;
    EXPECT_EQ(q.buttons, Buttons::YesNoCancel);
    EXPECT_EQ(q.defaultButton, IDCANCEL);
    EXPECT_EQ(q.buttonTexts, (std::vector<std::string>{"&Lataa levyltä", "&Korvaa omillani", "&Peruuta"}));
}

TEST(ChangedOnDisk, noQuestionWithoutAnOutsideWriteNorAfterTheDocumentsOwnWrites) {
    for (const WriteKind& k : writeKinds()) {
        Folder folder;
        ASSERT_TRUE(folder.editAndSave(k, 21)) << k.name;
        ASSERT_TRUE(folder.editAndSave(k, 22)) << k.name; // the first write is the document's own
        EXPECT_TRUE(folder.f.host.messages().empty()) << k.name << ": " << folder.f.host.lastMessage();
        const std::string shown = k.shown(folder.doc());
        EXPECT_NE(shown.find("22"), std::string::npos) << k.name;
        EXPECT_EQ(k.shown(folder.f.start()), shown) << k.name;
    }
}

TEST(ChangedOnDisk, cancelLeavesTheFileAloneAndTheEditInMemory) {
    for (const WriteKind& k : writeKinds()) {
        Folder folder;
        folder.writeFromOutside(k, 31);
        const auto outside = folder.files(k);
        folder.f.host.answer(IDCANCEL);
        EXPECT_FALSE(folder.editAndSave(k, 32)) << k.name; // reported as not saved
        expectOneQuestion(folder, k);
        EXPECT_EQ(folder.files(k), outside) << k.name;
        EXPECT_EQ(folder.f.host.messages().size(), 1u) << k.name << ": no message 1231 after Cancel";
        // A table saved whole keeps the edit; a record row changes only with
        // its file (the form that made the edit keeps it open for a retry).
        if (k.save)
            EXPECT_NE(k.shown(folder.doc()).find("32"), std::string::npos) << k.name << ": the edit is still there";
        else
            EXPECT_EQ(k.shown(folder.doc()).find("32"), std::string::npos) << k.name << ": the row is the file's";
        EXPECT_FALSE(folder.doc().reloadPending());
        // The next save asks again: the file is still not the document's version.
        folder.f.host.answer(IDCANCEL);
        folder.editAndSave(k, 33);
        EXPECT_EQ(folder.questions().size(), 2u) << k.name;
        EXPECT_EQ(folder.files(k), outside) << k.name;
    }
}

TEST(ChangedOnDisk, keepMineOverwritesOnceAndTheNextSaveDoesNotAsk) {
    for (const WriteKind& k : writeKinds()) {
        Folder folder;
        folder.writeFromOutside(k, 41);
        const auto outside = folder.files(k);
        folder.f.host.answer(kKeepMineAndOverwrite);
        EXPECT_TRUE(folder.editAndSave(k, 42)) << k.name;
        expectOneQuestion(folder, k);
        EXPECT_NE(folder.files(k), outside) << k.name;
        ASSERT_TRUE(folder.editAndSave(k, 43)) << k.name;
        EXPECT_EQ(folder.questions().size(), 1u) << k.name;
        // What is on disk is the user's data.
        EXPECT_NE(k.shown(folder.f.start()).find("43"), std::string::npos) << k.name;
    }
}

TEST(ChangedOnDisk, reloadRefusesTheWriteAndReadsTheFilesOnceTheCommandHasEnded) {
    for (const WriteKind& k : writeKinds()) {
        Folder folder;
        folder.writeFromOutside(k, 51);
        const auto outside = folder.files(k);
        COvDoc& doc = folder.doc();
        folder.f.host.answer(kReloadFromDisk);
        EXPECT_FALSE(folder.editAndSave(k, 52)) << k.name;
        expectOneQuestion(folder, k);
        EXPECT_EQ(folder.files(k), outside) << k.name;
        EXPECT_TRUE(doc.reloadPending());
        // Until the reload, nothing is written, and the user is told why
        // (once per save operation); no second question.
        folder.f.host.clearMessages();
        for (const WriteKind& other : writeKinds()) folder.editAndSave(other, 53);
        EXPECT_EQ(folder.files(k), outside) << k.name;
        ASSERT_FALSE(folder.f.host.messages().empty());
        EXPECT_TRUE(folder.questions().empty());
        EXPECT_EQ(folder.f.host.lastMessage(), str(sid::reloadPendingNotSaved));
        // The reload: the outside version, and the document saves again without asking.
        const int changed = doc.dataChanged;
        EXPECT_TRUE(doc.reloadIfPending());
        EXPECT_FALSE(doc.reloadPending());
        EXPECT_GT(doc.dataChanged, changed);
        EXPECT_NE(k.shown(doc).find("51"), std::string::npos) << k.name << ": " << k.shown(doc);
        EXPECT_FALSE(doc.reloadIfPending());
        folder.f.host.clearMessages();
        EXPECT_TRUE(folder.editAndSave(k, 54)) << k.name;
        EXPECT_TRUE(folder.f.host.messages().empty()) << k.name;
    }
}

TEST(ChangedOnDisk, aFileChangedOnlyInTimeOrOnlyInSizeCounts) {
    Folder folder;
    const std::filesystem::path history = folder.f.path(datafile::history);
    const Bytes same = *folder.f.file(datafile::history);
    // Rewritten with the same bytes: a new modification time.
    folder.f.fs.writeFromOutside(history, same);
    EXPECT_FALSE(folder.doc().saveWeeks()); // the default answer is Cancel
    EXPECT_EQ(folder.questions().size(), 1u);
    // Grown without a new time (a file put in place by hand in the test).
    Folder other;
    Bytes longer = *other.f.file(datafile::history);
    longer.resize(longer.size() + WeekRecord::kSize, 0);
    other.f.putFile(datafile::history, longer);
    EXPECT_FALSE(other.doc().saveWeeks());
    EXPECT_EQ(other.questions().size(), 1u);
    // A file that appeared although the document found none.
    Folder third;
    third.f.fs.writeFromOutside(third.f.path(datafile::special), Bytes(SpecialEventRecord::kSize, 0));
    EXPECT_FALSE(third.doc().saveSpecialEvents());
    EXPECT_EQ(third.questions().size(), 1u);
}

// A save of many records or files asks once: the brothers' roles (one
// record each), deleting a brother (his record, the weeks).
TEST(ChangedOnDisk, oneSaveOperationAsksOnce) {
    for (int answer : {IDCANCEL, kKeepMineAndOverwrite}) {
        Folder folder;
        COvDoc& doc = folder.doc();
        const int c = doc.congregations[0].congregationNumber;
        doc.settings.ownCongregationNumber = c;
        folder.f.addBrother("Matti", "Aalto", c);
        folder.f.addBrother("Pekka", "Ranta", c);
        doc.buildLocalBrothers();
        ASSERT_EQ(doc.localBrothers.size(), 3u);
        folder.f.fs.writeFromOutside(folder.f.path(datafile::speakers), *folder.f.file(datafile::speakers));
        const Bytes outside = *folder.f.file(datafile::speakers);
        for (auto& e : doc.localBrothers) e.roles = 3;
        folder.f.host.answer(answer);
        EXPECT_EQ(doc.saveRoles(), answer == kKeepMineAndOverwrite);
        EXPECT_EQ(folder.questions().size(), 1u);
        EXPECT_EQ(*folder.f.file(datafile::speakers) == outside, answer == IDCANCEL);
    }
    // Both files of a deletion changed: one question names both, and after
    // Cancel neither is written.
    Folder folder;
    COvDoc& doc = folder.doc();
    folder.f.fs.writeFromOutside(folder.f.path(datafile::speakers), *folder.f.file(datafile::speakers));
    folder.f.fs.writeFromOutside(folder.f.path(datafile::history), *folder.f.file(datafile::history));
    const int writes = folder.f.fs.writes;
    BrotherRecord buffer;
    EXPECT_FALSE(doc.deleteBrother(0, buffer));
    ASSERT_EQ(folder.questions().size(), 1u);
    EXPECT_NE(folder.questions()[0].text.find(str(datafile::history) + ", " + str(datafile::speakers)),
              std::string::npos)
        << folder.questions()[0].text;
    EXPECT_EQ(folder.f.fs.writes, writes);
    // A new operation asks again.
    EXPECT_FALSE(doc.saveWeeks());
    EXPECT_EQ(folder.questions().size(), 2u);
}

// The settings file is also written by parts of the program outside the
// document (report fonts, backup settings): those writes are the document's
// own, but they do not hide an outside write that came before them.
TEST(ChangedOnDisk, otherWritesOfTheSettingsFileAreTheProgramsOwn) {
    Folder folder;
    COvDoc& doc = folder.doc();
    IniFile ini = readIni(folder.f.fs, doc.iniPath());
    ini.set("Muu", "Avain", "1");
    ASSERT_TRUE(doc.writeSettingsFile(ini));
    EXPECT_TRUE(doc.saveSettings());
    EXPECT_TRUE(folder.questions().empty());
    Bytes outside = *folder.f.file(sid::iniFileName);
    folder.f.fs.writeFromOutside(doc.iniPath(), outside);
    ini.set("Muu", "Avain", "2");
    ASSERT_TRUE(doc.writeSettingsFile(ini));
    EXPECT_FALSE(doc.saveSettings());
    EXPECT_EQ(folder.questions().size(), 1u);
}

// The real file system: another program's write (same size, later time) is
// seen, and the document's own writes are not.
TEST(ChangedOnDisk, theLocalFileSystemStampsSizeAndTime) {
    test::TempDir dir("orvek-changed");
    LocalFileSystem files;
    FixedClock clock{{2026, 12, 11}};
    TestHost host;
    {
        COvDoc doc(files, clock, host, dir.path());
        doc.startUp();
        doc.addCircuit({"Kierros", 1});
        ASSERT_TRUE(doc.saveCircuits());
        ASSERT_TRUE(doc.saveCircuits());
        EXPECT_TRUE(host.messages().empty());
        const std::filesystem::path p = doc.filePath(datafile::circuit);
        const auto before = files.fileStamp(p);
        ASSERT_TRUE(before);
        EXPECT_EQ(before->size, CircuitRecord::kSize);
        // Another program rewrites the file in place with the same length.
        const auto later = std::filesystem::last_write_time(p) + std::chrono::seconds(2);
        {
            std::ofstream out(p, std::ios::binary | std::ios::in | std::ios::out);
            out.put('X');
        }
        std::filesystem::last_write_time(p, later);
        EXPECT_NE(files.fileStamp(p), before);
        host.answer(IDCANCEL);
        EXPECT_FALSE(doc.saveCircuits());
        EXPECT_EQ(host.messages().size(), 1u);
        EXPECT_EQ(files.readFile(p)->at(0), 'X');
    }
    EXPECT_FALSE(files.fileStamp(dir / "puuttuu.dat"));
}

} // namespace
} // namespace orvek
