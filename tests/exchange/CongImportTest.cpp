// The congregation import: dialog 182, matching, detaching, the merge of
// unavailable weeks and the refusal of malformed files.

#include <gtest/gtest.h>

#include "exchange/CongExport.h"
#include "exchange/CongImport.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/ImportDlg.h"
#include "refdata/CircuitList.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Text.h"

namespace orvek {
namespace {

using Texts = std::vector<std::string>;

// The file of a congregation "Halikko" in circuit "Itä" with three brothers,
// exported from a folder of its own.
struct Source {
    // Builds its own folder and document, separate from the importing test's, and keeps only the
    // encoded export bytes and the week it was made in.
    test::ExchangeFixture x;
    Bytes bytes;
    int cw = x.doc->currentWeek;
    Source() {
        int itä = x.circuit("Itä");
        int h = x.congregation("Halikko", itä);
        x.editCongregation(h, [](CongregationRecord& r) {
            r.hallAddress1 = "Valtatie 1";
            r.phone1 = "02-123";
            r.meetingTimeOdd = "10:00";
        });
        BrotherExtensionRecord ext;
        ext.phone2 = "050-1";
        ext.email = "matti@x.fi";
        // Matti brings extension contacts, two talks, the chairman role and elder status, so the
        // round trip can check each of them.
        int matti = x.brother("Matti", "Virtanen", h, {1, 2}, role::chairman, brotherstatus::elder, ext);
        int pekka = x.brother("Pekka", "Laine", h, {3});
        x.brother("Olli", "Outo", h, {4});
        x.editCongregation(h, [&](CongregationRecord& r) {
            r.coordinatorBrother = static_cast<std::uint16_t>(matti);
            r.talkCoordinatorBrother = static_cast<std::uint16_t>(pekka);
        });
        // Pekka gets the weeks cw, cw + 2 and cw + 5; the round trip below expects only the last
        // two to arrive in an empty folder.
        x.doc->addUnavailableWeek(pekka, cw);
        x.doc->addUnavailableWeek(pekka, cw + 2);
        x.doc->addUnavailableWeek(pekka, cw + 5);
        bytes = buildExport(*x.doc, h).encode();
    }
};

// source is declared before x, so the file bytes exist before the importing folder is started;
// every test imports into x.
struct Import : ::testing::Test {
    Source source;
    test::ExchangeFixture x;
    COvDoc& doc = *x.doc;
    std::filesystem::path file{"/in/Halikko.ovd"};
    // Stores bytes at /in/Halikko.ovd in the importing fixture's file system, replacing any
    // earlier content.
    void put(const Bytes& b) { x.f.fs.files[file.string()] = b; }
    // Runs the import command with a script for dialog 182.
    template <class F>
    bool run(F script) {
        // The command opens the file prompt and then dialog 182. So the file is written, the
        // prompt's answer is set and the dialog script is queued before it starts. The command's
        // result is returned.
        put(source.bytes);
        x.f.host.answerFile(file);
        x.f.host.onChild<CImportDlg>(script);
        return importCongregationCommand(doc, x.f.host);
    }
};

TEST_F(Import, roundTripIntoAnEmptyFolder) {
    // The circuit is created before the import, so the imported circuit name "Itä" matches it and
    // the congregation gets its number.
    int itä = x.circuit("Itä");
    ASSERT_TRUE(run([](CImportDlg& d) { d.press(IDOK); }));
    ASSERT_EQ(doc.congregations.size(), 1u);
    const CongregationSummary& c = doc.congregations[0];
    EXPECT_EQ(c.name, "Halikko");
    EXPECT_EQ(c.circuitNumber, itä);
    CongregationRecord rec;
    // The folder had no congregation before, so row 0 is the imported one.
    doc.readCongregation(0, rec);
    EXPECT_EQ(rec.hallAddress1, "Valtatie 1");
    EXPECT_EQ(rec.phone1, "02-123");
    EXPECT_EQ(rec.meetingTimeOdd, "10:00");
    const BrotherSummary* matti = x.find("Matti", "Virtanen");
    const BrotherSummary* pekka = x.find("Pekka", "Laine");
    ASSERT_TRUE(matti && pekka && x.find("Olli", "Outo"));
    // The office numbers from the file are mapped to the numbers the brothers received here.
    EXPECT_EQ(rec.coordinatorBrother, matti->brotherNumber);
    EXPECT_EQ(rec.talkCoordinatorBrother, pekka->brotherNumber);
    EXPECT_TRUE(matti->talks.has(1) && matti->talks.has(2));
    EXPECT_TRUE(matti->elder());
    std::string contacts[4];
    doc.brotherContacts(matti->brotherNumber, contacts);
    // Index 3 of the contacts holds the email from the extension record.
    EXPECT_EQ(contacts[3], "matti@x.fi");
    EXPECT_EQ(x.weeksOf(pekka->brotherNumber), (std::vector<int>{source.cw + 2, source.cw + 5}));
    // Everything is in the files: a restarted document sees the same.
    x.f.start();
    EXPECT_EQ(x.f.doc->brothers.size(), 3u);
    EXPECT_EQ(x.f.doc->unavailability.size(), 2u);
}

// cong.dat changed on disk since it was read: the import asks once, and
// after Cancel nothing is written and the import is not reported as done
// (the dialog stays open for another try).
TEST_F(Import, aCongregationFileChangedOnDiskIsAskedAboutOnce) {
    x.congregation("Aura");
    x.f.fs.writeFromOutside(x.f.path(datafile::cong), *x.f.file(datafile::cong));
    x.f.host.clearMessages();
    // The write count is taken after the outside write, so any write by the import would raise it.
    const int writes = x.f.fs.writes;
    bool stayedOpen = false;
    EXPECT_FALSE(run([&](CImportDlg& d) {
        d.press(IDOK);
        stayedOpen = !d.ended();
    }));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(x.f.fs.writes, writes);
    ASSERT_EQ(x.f.host.messages().size(), 1u);
    EXPECT_EQ(x.f.host.messages()[0].caption, stringText(sid::fileChangedCaption));
}

TEST_F(Import, theDialogShowsTheFileAndCountsTheSelection) {
    // The local congregation differs only in case, Matti is stored in lower case, and Ville is not
    // in the file. The dialog is built directly from the parsed file so its controls can be
    // inspected.
    int h = x.congregation("HALIKKO");
    x.brother("matti", "virtanen", h);
    x.brother("Ville", "Vanha", h, {8});
    put(source.bytes);
    CImportDlg d(doc, file, [&] {
        ExchangeFile f;
        parseExchangeFile(source.bytes, f);
        return f;
    }());
    x.f.host.open(d);
    EXPECT_EQ(d.caption(), "Tuodaan - /in/Halikko.ovd");
    EXPECT_EQ(d.control(244).text(), "Halikko");
    EXPECT_EQ(d.control(1143).text(), stringText(1147));
    // Circuit "Itä" is unknown here and the congregation has none.
    EXPECT_EQ(d.control(1144).text(), "Valitse kierros");
    EXPECT_EQ(d.control(1145).text(), "");
    // The row marked "* " is Matti, the single match with a local brother; 1139 counts him as 1,
    // and 1140 counts the other 2 as new.
    EXPECT_EQ(d.control(1137).texts(), (Texts{"Pekka Laine", "Olli Outo", "* Matti Virtanen"}));
    EXPECT_EQ(d.control(1138).text(), "3 of 3  veli(veljet) on valittu tuotavaksi.");
    EXPECT_EQ(d.control(1139).text(), substitute(stringText(1145), "1 "));
    EXPECT_EQ(d.control(1140).text(), "2  uusi veli(veljet) lisätään.");
    EXPECT_TRUE(d.control(1150).visible());
    // Ville belongs to the matched congregation but is not in the file, so 1149 names him and 1037
    // lists him as the brother to be removed.
    EXPECT_EQ(d.control(1149).text(), "1 veli poistetaan\nHALIKKO.");
    EXPECT_EQ(d.control(1037).texts(), (Texts{"Ville Vanha"}));

    // Deselecting Matti's row drops the selected count to 2 and empties 1139.
    d.toggleRow(1137, 2);
    EXPECT_EQ(d.control(1138).text(), "2 of 3  veli(veljet) on valittu tuotavaksi.");
    EXPECT_EQ(d.control(1139).text(), "");

    // A new name: "Käytä", the lookup again, then OK imports under it.
    d.type(244, "Uusi Halikko");
    EXPECT_EQ(d.control(IDOK).text(), "Käytä");
    EXPECT_EQ(d.control(1143).text(), stringText(1148));
    EXPECT_EQ(d.control(1145).text(), substitute(stringText(1154), "Itä"));
    // The typed name matches no congregation here, so control 1150 is hidden.
    EXPECT_FALSE(d.control(1150).visible());
    d.press(IDOK);
    EXPECT_EQ(d.control(IDOK).text(), "OK");
    EXPECT_FALSE(d.ended());
    std::size_t before = doc.congregations.size();
    EXPECT_EQ(before, 1u);

    // The circuit picker.
    int itä = x.circuit("Itä");
    x.f.host.onChild<CCircuitList>([](CCircuitList& l) { l.doubleClick(1024, 0); });
    d.press(1144);
    EXPECT_EQ(d.control(1144).text(), "Itä");
    EXPECT_EQ(d.control(1145).text(), "");
    d.press(IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_EQ(doc.congregations.size(), 2u);
    // Added is 2, not 3, because Matti's row is still deselected; nothing matched, so nothing is
    // updated.
    EXPECT_EQ(d.result().added, 2);
    EXPECT_EQ(d.result().updated, 0);
    EXPECT_EQ(x.cong(d.result().congregationNumber).circuitNumber, itä);
}

TEST_F(Import, sameCongregationInOtherCaseIsUpdatedAndTheRestDetached) {
    int h = x.congregation("HALIKKO");
    int other = x.congregation("Aura");
    int matti = x.brother("matti", "virtanen", h);
    // A namesake elsewhere: the one of the target congregation is preferred.
    int namesake = x.brother("Matti", "Virtanen", other, {9});
    int ville = x.brother("Ville", "Vanha", h, {8});
    // Pekka lives in Aura and is its secretary: moving costs him the office.
    int pekka = x.brother("Pekka", "Laine", other);
    x.editCongregation(other, [&](CongregationRecord& r) { r.secretaryBrother = static_cast<std::uint16_t>(pekka); });
    x.editCongregation(h, [&](CongregationRecord& r) { r.secretaryBrother = static_cast<std::uint16_t>(ville); });
    ImportResult result;
    ASSERT_TRUE(run([&](CImportDlg& d) {
        d.press(IDOK);
        result = d.result();
    }));
    // The file's "Halikko" matches the local "HALIKKO", which keeps its stored name.
    EXPECT_EQ(result.congregationNumber, h);
    EXPECT_EQ(result.added, 1);   // Olli
    EXPECT_EQ(result.updated, 2); // Matti (his own), Pekka (moved)
    EXPECT_EQ(result.detached, 1); // Ville
    EXPECT_EQ(x.cong(h).name, "HALIKKO");
    const BrotherSummary& m = doc.brothers[doc.findBrother(matti)];
    EXPECT_EQ(m.firstName, "matti"); // names are kept as stored
    EXPECT_TRUE(m.talks.has(1));
    // The namesake stays in Aura, because the target congregation's Matti took the match.
    EXPECT_EQ(doc.brothers[doc.findBrother(namesake)].congregationNumber, other);
    EXPECT_EQ(doc.brothers[doc.findBrother(pekka)].congregationNumber, h);
    // Pekka's move clears Aura's secretary office, which referred to him.
    EXPECT_EQ(x.cong(other).secretaryBrother, 0);
    // Detaching sets Ville's congregation number to 0.
    EXPECT_EQ(doc.brothers[doc.findBrother(ville)].congregationNumber, 0);
    EXPECT_EQ(x.cong(h).secretaryBrother, 0); // Ville left and took no office with him
    // The file's offices now hold local numbers: Matti's existing one, and Pekka's, which stayed
    // the same when he moved.
    EXPECT_EQ(x.cong(h).coordinatorBrother, matti);
    EXPECT_EQ(x.cong(h).talkCoordinatorBrother, pekka);
}

TEST_F(Import, deselectedRowsAreLeftAloneAndNeverDetached) {
    int h = x.congregation("Halikko");
    int olli = x.brother("Olli", "Outo", h, {77});
    ImportResult result;
    ASSERT_TRUE(run([&](CImportDlg& d) {
        d.selectRows(1137, {0, 2}); // Pekka and Matti; Olli not
        d.press(IDOK);
        result = d.result();
    }));
    // Olli is left as stored: still in Halikko, with his local talk 77 and without the file's talk
    // 4.
    EXPECT_EQ(result.detached, 0);
    const BrotherSummary& o = doc.brothers[doc.findBrother(olli)];
    EXPECT_EQ(o.congregationNumber, h);
    EXPECT_TRUE(o.talks.has(77));
    EXPECT_FALSE(o.talks.has(4));
}

TEST_F(Import, unavailableWeeksAreMergedAndSaved) {
    int h = x.congregation("Halikko");
    int pekka = x.brother("Pekka", "Laine", h);
    const int cw = doc.currentWeek;
    // Imported: cw, cw + 2 and cw + 5. Here: the current week (on both sides:
    // kept), cw + 3 (before the last imported week and not in the file:
    // dropped), cw + 5 (on both sides, once), cw + 20 (after the file's last
    // week: kept).
    for (int w : {cw, cw + 3, cw + 5, cw + 20}) doc.addUnavailableWeek(pekka, w);
    // Saving first puts the local weeks on disk, so the later restart checks the merged set
    // written by the import.
    doc.saveUnavailability();
    ASSERT_TRUE(run([](CImportDlg& d) { d.press(IDOK); }));
    std::vector<int> expected{cw, cw + 2, cw + 5, cw + 20};
    EXPECT_EQ(x.weeksOf(pekka), expected);
    // The restart rereads the saved weeks; they are sorted because only the set is compared, not
    // the stored order.
    x.f.start();
    std::vector<int> saved;
    for (const auto& u : x.f.doc->unavailability)
        if (u.brotherNumber == pekka) saved.push_back(u.week);
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, expected);
}

// The own congregation brings up a question before the dialog. With no answer queued it ends on
// its default button, IDNO, so nothing is imported and only Lauri remains.
TEST_F(Import, theOwnCongregationAsksFirstAndKeepsItsLocalBrothers) {
    int h = x.congregation("Halikko");
    int local = x.brother("Lauri", "Lähellä", h, {}, role::reader);
    doc.settings.ownCongregationNumber = h;
    doc.buildLocalBrothers();
    bool imported = run([](CImportDlg& d) { d.press(IDOK); }); // No is the default
    EXPECT_FALSE(imported);
    EXPECT_EQ(doc.brothers.size(), 1u);
    EXPECT_EQ(x.f.host.messages().back().defaultButton, IDNO);

    // With Yes queued, the dialog opens with control 1150 hidden. Lauri, a local reader not in the
    // file, stays, while all three file brothers are added.
    x.f.host.answer(IDYES);
    ImportResult result;
    ASSERT_TRUE(run([&](CImportDlg& d) {
        EXPECT_FALSE(d.control(1150).visible());
        d.press(IDOK);
        result = d.result();
    }));
    EXPECT_EQ(result.added, 3);
    EXPECT_EQ(result.detached, 0);
    EXPECT_EQ(doc.brothers[doc.findBrother(local)].congregationNumber, h);
}

// Each case snapshots the file system with the input file added. It then checks that the import
// stops before any dialog, with one message naming the file and no change to files or
// congregations.
TEST_F(Import, malformedFilesAreRefusedWithNothingChanged) {
    x.congregation("Aura");
    // Makes a zero-filled buffer of the given size with the name written from offset 0, where the
    // congregation name sits.
    auto withName = [](std::size_t size, const std::string& name) {
        Bytes b(size, 0);
        std::copy(name.begin(), name.end(), b.begin());
        return b;
    };
    // Records are 384 bytes: 383 is short of one, 868 is not a whole number of records, and 768
    // holds a head and one brother but a name of only blanks.
    struct Case {
        const char* what;
        Bytes bytes;
        int message;
    } cases[] = {
        {"empty", {}, sid::importEmpty},
        {"383 bytes", withName(383, "Pori"), sid::importDamaged},
        {"a partial record", withName(384 * 2 + 100, "Pori"), sid::importDamaged},
        {"a blank name", withName(384 * 2, "   "), sid::importNameBlank},
    };
    for (const auto& c : cases) {
        auto before = x.f.fs.files;
        put(c.bytes);
        before[file.string()] = c.bytes;
        x.f.host.clearMessages();
        x.f.host.answerFile(file);
        EXPECT_FALSE(importCongregationCommand(doc, x.f.host)) << c.what;
        EXPECT_EQ(x.f.host.dialogsShown().size(), 0u) << c.what;
        ASSERT_EQ(x.f.host.messages().size(), 1u) << c.what;
        EXPECT_NE(x.f.host.lastMessage().find("/in/Halikko.ovd"), std::string::npos) << c.what;
        EXPECT_EQ(x.f.fs.files, before) << c.what;
        EXPECT_EQ(doc.congregations.size(), 1u) << c.what;
    }
    // A path with no file behind it gives the unreadable message with that path.
    x.f.host.answerFile(std::filesystem::path("/in/missing.ovd"));
    EXPECT_FALSE(importCongregationCommand(doc, x.f.host));
    EXPECT_EQ(x.f.host.lastMessage(), substitute(stringText(sid::importUnreadable), "/in/missing.ovd"));
}

TEST_F(Import, hostileFieldsAreCutAndCleaned) {
    // Every field filled to its end without a NUL, control characters inside,
    // names that look like paths.
    Bytes b(384 * 3, 'A');
    // Three 384-byte records: the head all 'A', a first brother all 'B' with a tab at index 3, and
    // a second brother whose path-like names are ended by zero bytes.
    std::fill(b.begin() + 384, b.end(), 'B');
    b[384 + 3] = '\t';
    std::string pathName = "../x";
    std::copy(pathName.begin(), pathName.end(), b.begin() + 384 * 2);
    b[384 * 2 + 4] = 0;
    std::string slashName = "a/b:c";
    std::copy(slashName.begin(), slashName.end(), b.begin() + 384 * 2 + 50);
    b[384 * 2 + 55] = 0;
    ExchangeFile f;
    ASSERT_EQ(parseExchangeFile(b, f), ExchangeFileError::None);
    // Unterminated fields are cut to their widths: 48 characters of name and 28 of circuit name in
    // the head, 18 of first name and 45 of email in a brother.
    EXPECT_EQ(f.congregation.name, std::string(48, 'A'));
    EXPECT_EQ(f.congregation.circuitName, std::string(28, 'A'));
    ASSERT_EQ(f.brothers.size(), 2u);
    // The tab became a space, giving "BBB " followed by 14 more 'B'.
    EXPECT_EQ(f.brothers[0].firstName, "BBB " + std::string(14, 'B'));
    EXPECT_EQ(f.brothers[0].email, std::string(45, 'B'));
    // The path-like names pass through parsing unchanged.
    EXPECT_EQ(f.brothers[1].firstName, "../x");
    EXPECT_EQ(f.brothers[1].lastName, "a/b:c");

    put(b);
    x.f.host.answerFile(file);
    x.f.host.onChild<CImportDlg>([](CImportDlg& d) { d.press(IDOK); });
    // The same bytes are then imported through the dialog, and the names are stored as text;
    // afterwards the only files are the data folder's and the input file.
    ASSERT_TRUE(importCongregationCommand(doc, x.f.host));
    ASSERT_EQ(doc.congregations.size(), 1u);
    EXPECT_EQ(doc.congregations[0].name, std::string(48, 'A'));
    EXPECT_EQ(doc.brothers.size(), 2u);
    EXPECT_TRUE(x.find("../x", "a/b:c"));
    // Only the data files were written.
    for (const auto& [path, data] : x.f.fs.files)
        EXPECT_TRUE(path.rfind("/data/", 0) == 0 || path == file.string()) << path;
}

TEST_F(Import, aFullTableRefusesBeforeTheFirstChange) {
    // Capacity is one short of the three brothers the file brings, so the import must refuse.
    doc.brothersCapacity = doc.brothers.size() + 2; // the file brings three
    auto before = x.f.fs.files;
    before[file.string()] = source.bytes;
    bool imported = run([](CImportDlg& d) { d.press(IDOK); });
    EXPECT_FALSE(imported);
    // Files, including the input, are unchanged and no congregation was created, so the refusal
    // comes before the first write.
    EXPECT_EQ(x.f.fs.files, before);
    EXPECT_TRUE(doc.congregations.empty());
    // The message gives the capacity in decimal.
    EXPECT_EQ(x.f.host.lastMessage(), substitute(stringText(sid::tableFull), decimal(static_cast<long long>(doc.brothersCapacity))));
}

} // namespace
} // namespace orvek
