// The congregation export: what is selected and the bytes written.

#include <gtest/gtest.h>

#include "exchange/CongChoiceDlg.h"
#include "exchange/CongExport.h"
#include "exchange/ExchangeFixture.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Text.h"

namespace orvek {
namespace {

using test::GoldenRecord;

// Members are initialized in declaration order, so x builds the document before doc binds to it
// and before the circuit and congregations are added; Halikko lies in circuit "Itä" while Aura
// gets none.
struct CongExport : ::testing::Test {
    test::ExchangeFixture x;
    COvDoc& doc = *x.doc;
    int circuit = x.circuit("Itä");
    int halikko = x.congregation("Halikko", circuit);
    int aura = x.congregation("Aura");
    std::filesystem::path out{"/out"};
    // Returns empty bytes when the file does not exist, so a missing export fails the byte
    // comparison instead of throwing.
    Bytes written(const std::string& name) { return x.f.fs.readFile(out / pathFromUtf8(name)).value_or(Bytes{}); }
};

// Four brothers are made in Halikko but three are expected in the file: the coordinator and the
// talk coordinator go for their offices, Cecil for his talk, and Daniel, with neither, is left
// out.
TEST_F(CongExport, anotherCongregationGoldenBytes) {
    x.editCongregation(halikko, [](CongregationRecord& r) {
        r.hallAddress1 = "Valtatie 1";
        r.hallAddress2 = "21500 Piikkiö";
        r.phone1 = "02-123";
        r.phone2 = "040-9";
        r.meetingTimeOdd = "10:00";
        r.meetingTimeEven = "13:00";
        r.mapFile = "halikko.jpg";
    });
    int coordinator = x.brother("Aarne", "Aho", halikko); // no talks, an office
    int talkCoord = x.brother("Bertel", "Berg", halikko, {5, 17}, role::chairman, brotherstatus::elder);
    BrotherExtensionRecord ext;
    ext.phone2 = "050-1";
    ext.email = "c@x.fi";
    ext.notes = "not exported";
    int speaker = x.brother("Cecil", "Cedar", halikko, {256}, 0, 0, ext);
    x.brother("Daniel", "Dahl", halikko); // no talk, no office: left out
    // The offices are set only after the brothers exist, because the record stores their numbers.
    x.editCongregation(halikko, [&](CongregationRecord& r) {
        r.coordinatorBrother = static_cast<std::uint16_t>(coordinator);
        r.talkCoordinatorBrother = static_cast<std::uint16_t>(talkCoord);
    });
    // A past week first, then twelve future ones: the first ten future go.
    const int cw = doc.currentWeek;
    doc.addUnavailableWeek(speaker, cw - 1); // past: not sent
    // Adds the weeks cw + 3 to cw + 36 in steps of three; only the first ten, cw + 3 to cw + 30,
    // are expected in Cecil's record.
    for (int i = 1; i <= 12; ++i) doc.addUnavailableWeek(speaker, cw + 3 * i);

    ExportResult r = exportCongregation(doc, halikko, out);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.brothers, 3);

    // Each expected record is 384 zero bytes with fields placed by offset; the head carries the
    // circuit name at 334, and the address with "ö" is expected as its single CP1252 byte.
    GoldenRecord head;
    head.text(0, "Halikko").text(70, "Valtatie 1").text(111, "21500 Piikki\xF6").text(152, "02-123").text(168, "040-9");
    head.text(314, "10:00").text(324, "13:00").text(334, "It\xE4");
    GoldenRecord a;
    // Byte 313 holds the role bits plus office bits: the coordinator shows as 1 << 5 here and for
    // Harri below, the talk coordinator as 1 << 6 for Bertel.
    a.text(0, "Aarne").text(50, "Aho").byte(313, 1 << 5);
    GoldenRecord b;
    b.text(0, "Bertel").text(50, "Berg").talks({5, 17}).byte(312, brotherstatus::elder).byte(313, role::chairman | 1 << 6);
    GoldenRecord c;
    // The extension's phone and email land at 168 and 200, while its notes appear nowhere in the
    // expected bytes.
    c.text(0, "Cecil").text(50, "Cedar").text(168, "050-1").text(200, "c@x.fi").talks({256});
    // Ten little-endian week numbers fill offsets 364 to 383, which ends the 384-byte record
    // exactly; i = 0 puts cw + 3 at 364.
    for (int i = 0; i < 10; ++i) c.u16(364 + 2 * static_cast<std::size_t>(i), cw + 3 * (i + 1));
    EXPECT_EQ(written("Halikko.ovd"), test::concat({head, a, b, c}));
    // The success message is string 1293 with the congregation name filled in.
    EXPECT_EQ(x.f.host.lastMessage(),
              substitute(stringText(1293), "Halikko"));
}

// With Aura as the own congregation, a brother is sent only as an outgoing speaker or as an office
// holder; Frans has a talk and the chairman role but neither of these.
TEST_F(CongExport, ownCongregationSendsOnlyOutgoingSpeakersAndOfficers) {
    doc.settings.ownCongregationNumber = aura;
    int outgoing = x.brother("Eero", "Ek", aura, {1, 2}, role::outgoingSpeaker);
    x.brother("Frans", "Fors", aura, {3}, role::chairman); // gives a talk but does not go out: left out
    int noticed = x.brother("Gustav", "Gran", aura, {4}, role::outgoingSpeaker, brotherstatus::untilFurtherNotice);
    int chairman = x.brother("Harri", "Hirvi", aura, {}, role::chairman); // a non-speaking chairman, coordinator
    x.editCongregation(aura, [&](CongregationRecord& r) {
        r.secretaryBrother = static_cast<std::uint16_t>(noticed);
        r.coordinatorBrother = static_cast<std::uint16_t>(chairman);
    });
    doc.buildLocalBrothers();
    (void)outgoing;

    ExportResult r = exportCongregation(doc, aura, out);
    ASSERT_TRUE(r.written);
    GoldenRecord head;
    head.text(0, "Aura");
    GoldenRecord e;
    e.text(0, "Eero").text(50, "Ek").talks({1, 2}).byte(313, role::outgoingSpeaker);
    // "(§)": not available until further notice, so no talk set, but the secretary.
    GoldenRecord g;
    // Gustav is the secretary, shown as 1 << 7 in byte 313; his status byte is written while his
    // talks are not.
    g.text(0, "Gustav").text(50, "Gran").byte(312, brotherstatus::untilFurtherNotice).byte(313, role::outgoingSpeaker | 1 << 7);
    GoldenRecord h;
    h.text(0, "Harri").text(50, "Hirvi").byte(313, role::chairman | 1 << 5);
    EXPECT_EQ(written("Aura.ovd"), test::concat({head, e, g, h}));
    // The message joins two strings, 1150 and 1298, each filled in with the file name.
    EXPECT_EQ(x.f.host.lastMessage(), substitute(stringText(1150), "Aura.ovd") + substitute(stringText(1298), "Aura.ovd"));
}

TEST_F(CongExport, fileNamesAreMadeSafeAndTheNameInsideStays) {
    struct Case {
        std::string name;
        std::optional<std::string> file;
    } cases[] = {
        {"Aura", "Aura.ovd"},
        {"../x", ".._x.ovd"},
        {"A/B:C", "A_B_C.ovd"},
        {"Pori*?\"<>|\\", "Pori_______.ovd"},
        {"..", std::nullopt},
        {".", std::nullopt},
        {"  ", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(exportFileName(c.name), c.file) << c.name;

    int odd = x.congregation("../x");
    x.brother("Iivo", "Ilo", odd, {7});
    ExportResult r = exportCongregation(doc, odd, out);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.path, out / ".._x.ovd");
    Bytes bytes = written(".._x.ovd");
    // 768 bytes are the head plus one brother record, 384 bytes each.
    ASSERT_EQ(bytes.size(), 768u);
    // The name inside the file stays "../x"; reading from data() stops at the zero byte after it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "../x");
    // Every file in the fake file system must lie under /data/ or /out/, so the odd name produced
    // no file elsewhere.
    for (const auto& [path, data] : x.f.fs.files) EXPECT_EQ(path.rfind("/data/", 0) == 0 || path.rfind("/out/", 0) == 0, true) << path;
}

TEST_F(CongExport, aFailedWriteKeepsTheOldFileAndSaysSo) {
    x.brother("Jussi", "Jokela", halikko, {9});
    // The old file is put in place first, so the test can see that a failed write leaves its bytes
    // as they were.
    x.f.fs.files["/out/Halikko.ovd"] = Bytes{1, 2, 3};
    x.f.fs.failWritesTo(out / "Halikko.ovd");
    ExportResult r = exportCongregation(doc, halikko, out);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(written("Halikko.ovd"), (Bytes{1, 2, 3}));
    ASSERT_EQ(x.f.host.messages().size(), 1u);
    // Exactly one message: string 1231 with the full target path.
    EXPECT_EQ(x.f.host.lastMessage(), substitute(stringText(1231), "/out/Halikko.ovd"));
}

TEST_F(CongExport, congregationChoiceModes) {
    int lansi = x.circuit("Länsi");
    int pori = x.congregation("Pori", lansi);
    doc.settings.ownCongregationNumber = aura;

    // In export mode, list 1136 offers every congregation sorted by name with the first row
    // selected, and choosing a circuit in 1144 narrows it to that circuit's congregations.
    CCongChoice exportChoice(doc, CCongChoice::kExport);
    x.f.host.open(exportChoice);
    EXPECT_TRUE(exportChoice.control(1144).visible());
    EXPECT_EQ(exportChoice.control(1136).texts(), (std::vector<std::string>{"Aura", "Halikko", "Pori"}));
    EXPECT_EQ(exportChoice.control(1136).selectedRow(), 0);
    exportChoice.select(1144, 2); // "Länsi" (circuits in table order: Itä, Länsi)
    EXPECT_EQ(exportChoice.control(1136).texts(), (std::vector<std::string>{"Pori"}));
    exportChoice.select(1136, 0);
    exportChoice.press(IDOK);
    EXPECT_EQ(exportChoice.chosenCongregation(), pori);

    // In all-or-one mode, row 0 is the all-congregations entry, and choosing it yields 0 instead
    // of a congregation number.
    CCongChoice all(doc, CCongChoice::kAllOrOne);
    x.f.host.open(all);
    EXPECT_EQ(all.control(1136).itemText(0), "Kaikki seurakunnat");
    all.press(IDOK);
    EXPECT_EQ(all.chosenCongregation(), 0);

    // Arrangements: only congregations met in the coming weeks, not the own one.
    WeekRecord w = doc.weekRecord(doc.currentWeek + 3);
    w.inSpeakerCongregation = static_cast<std::uint16_t>(halikko);
    w.outCongregation[0] = static_cast<std::uint16_t>(aura);
    doc.putWeek(w, doc.currentWeek + 3);
    // Aura sits in the week's outgoing slot yet is left out; Pori, with no arranged week, is
    // absent too. The circuit control is hidden in this mode.
    CCongChoice arranged(doc, CCongChoice::kArranged);
    x.f.host.open(arranged);
    EXPECT_FALSE(arranged.control(1144).visible());
    EXPECT_EQ(arranged.control(1136).texts(), (std::vector<std::string>{"Halikko"}));
}

} // namespace
} // namespace orvek
