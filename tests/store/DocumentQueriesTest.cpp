// Lookups, sorts, duplicate-name checks, new keys, unavailability and week
// assignments of the document.

#include <gtest/gtest.h>

#include "support/DocFixture.h"

namespace orvek {
namespace {

using test::DocFixture;

// Each test gets a document already started by DocFixture, so it begins from the tables that
// start-up creates, such as the ten default topics and the full talk table.
struct Queries : ::testing::Test {
    Queries() { f.start(); }
    // f.doc is set by f.start() in the constructor, so this reference is valid for the whole test.
    COvDoc& doc() { return *f.doc; }
    DocFixture f;
};

TEST_F(Queries, sortsAreStableAndIgnoreCaseAndSurroundingBlanks) {
    f.addCongregation("halikko");
    f.addCongregation("  Aura");
    f.addCongregation("AURA ");
    f.addCongregation("Åbo");
    f.addCongregation("Ähtäri");
    std::vector<std::string> names;
    for (auto& c : doc().congregations) names.push_back(c.name);
    // "  Aura" and "AURA " tie once blanks and case are ignored, so they keep the order they were
    // added in. Å and Ä come after the plain letters, with Å first.
    EXPECT_EQ(names, (std::vector<std::string>{"  Aura", "AURA ", "halikko", "Åbo", "Ähtäri"}));
}

TEST_F(Queries, brothersSortLastNameFirstOnlyOnceThereAreTwo) {
    BrotherRecord r;
    r.firstName = "Ville";
    r.lastName = "Virtanen";
    BrotherExtensionRecord ext;
    // The first brother is added through the document itself, so the sort is also checked when the
    // table holds only one row.
    doc().addBrother(r, ext);
    ASSERT_EQ(doc().brothers.size(), 1u);
    f.addBrother("Aapo", "Virtanen", 0);
    f.addBrother("Zacharias", "Aho", 0);
    std::vector<std::string> names;
    // brotherName(i, true) gives "Last, First" for row i. Rows follow the sort, so row 0 is Aho
    // even though he was added last.
    for (std::size_t i = 0; i < doc().brothers.size(); ++i) names.push_back(doc().brotherName(i, true));
    EXPECT_EQ(names, (std::vector<std::string>{"Aho, Zacharias", "Virtanen, Aapo", "Virtanen, Ville"}));
    EXPECT_EQ(doc().brotherName(0, false), "Zacharias Aho");
    // Row 3 is past the end and yields an empty string rather than failing.
    EXPECT_EQ(doc().brotherName(3, true), "");
    // The lookup returns Ville's sorted row, 2. Unlike the sort it is case-sensitive, so the
    // lowercase form gives -1.
    EXPECT_EQ(doc().findBrotherByName("Virtanen, Ville"), 2);
    EXPECT_EQ(doc().findBrotherByName("virtanen, ville"), -1);
    // Number 2 is Aapo, the second brother added. Numbers follow the order of adding, while rows
    // follow the sort.
    EXPECT_EQ(doc().brotherNameByNumber(2, false), "Aapo Virtanen");
}

TEST_F(Queries, duplicateNamesAskToReplaceWithNoAsDefault) {
    f.addCongregation("Aura");
    f.addCongregation("Halikko");
    // Adding: the Yes/No question, No by default.
    EXPECT_EQ(doc().checkCongregationName("aura", true, 99), -1);
    ASSERT_EQ(f.host.messages().size(), 1u);
    const MessageBoxSpec& m = f.host.messages()[0];
    EXPECT_EQ(m.text, "Aura nimi on jo olemassa.\n\nKorvaa uusilla tiedoilla?");
    EXPECT_EQ(m.buttons, Buttons::YesNo);
    EXPECT_EQ(m.defaultButton, IDNO);
    f.host.answer(IDYES);
    // After Yes, the result is 1, the one-based row of the matching name. checkTopicName below
    // relies on the same one-based row.
    EXPECT_EQ(doc().checkCongregationName("AURA", true, 99), 1);
    // Renaming: an OK-only message, the edited row itself does not count.
    f.host.clearMessages();
    // Renaming row 0 to its own name ignores that row, so there is no match and the result is 0.
    EXPECT_EQ(doc().checkCongregationName("Aura", false, 0), 0);
    // Halikko sits at row 1 and is reported as 2. The OK-only text ends after the blank line, with
    // no question.
    EXPECT_EQ(doc().checkCongregationName("halikko", false, 0), 2);
    EXPECT_EQ(f.host.messages().at(0).buttons, Buttons::Ok);
    EXPECT_EQ(f.host.messages().at(0).text, "Halikko nimi on jo olemassa.\n\n");
    // The silent form.
    f.host.clearMessages();
    // kSilentCheck in the row argument still returns the match or 0, but shows no message.
    EXPECT_EQ(doc().checkCongregationName("Halikko", true, kSilentCheck), 2);
    EXPECT_EQ(doc().checkCongregationName("Turku", true, kSilentCheck), 0);
    EXPECT_TRUE(f.host.messages().empty());
}

TEST_F(Queries, otherDuplicateChecksOfferOnlyOk) {
    doc().addCircuit({"Etelä", 0});
    doc().addHost({"~Virtaset", 0});
    doc().addTopic({"Perhe", 0});
    f.addBrother("Matti", "Virtanen", 0);
    f.host.clearMessages();
    EXPECT_EQ(doc().checkCircuitName("ETELÄ", true, 99), 1);
    // The tilde is dropped both in the comparison and in the message text, as checked on the
    // second message.
    EXPECT_EQ(doc().checkHostName("virtaset", false, 99), 1); // compared without "~"
    // The trailing blank is ignored. The returned one-based row, minus one, indexes topics.
    int topic = doc().checkTopicName("perhe ", false, 99);
    ASSERT_GT(topic, 0);
    EXPECT_EQ(doc().topics[static_cast<std::size_t>(topic - 1)].name, "Perhe");
    // Brothers are matched in "First Last" form here, not in the sorted "Last, First" form.
    EXPECT_EQ(doc().checkBrotherName("matti virtanen", false, 99), 1);
    EXPECT_EQ(f.host.messages().size(), 4u);
    for (auto& m : f.host.messages()) EXPECT_EQ(m.buttons, Buttons::Ok);
    EXPECT_EQ(f.host.messages()[1].text, "Virtaset nimi on jo olemassa.\n\n");
    // Adding a duplicate is refused.
    EXPECT_EQ(doc().addCircuit({"etelä", 0}), 0);
    EXPECT_EQ(doc().circuits.size(), 1u);
}

TEST_F(Queries, newKeysTakeTheLowestFreeNumber) {
    // Circuit numbers begin at 30001. After 30001 and 30003 the gap, 30002, is taken.
    EXPECT_EQ(doc().newCircuitNumber(), 30001);
    doc().circuits = {{"A", 30001}, {"B", 30003}};
    EXPECT_EQ(doc().newCircuitNumber(), 30002);
    doc().hosts.clear();
    for (int k = 30001; k <= 30999; ++k) doc().hosts.push_back({"h", static_cast<std::uint16_t>(k)});
    // With 30001..30999 all used, the next host number is 31000, so the shown code sets no ceiling
    // at 30999.
    EXPECT_EQ(doc().newHospitalityNumber(), 31000);
    // Topics: the ten defaults use 1..10; a deleted number is reused.
    EXPECT_EQ(doc().newTopicNumber(), 11);
    std::size_t row = 0;
    while (doc().topics[row].topicNumber != 4) ++row;
    doc().deleteTopic(row);
    // The number freed by the deletion is the lowest free one, so the new topic gets 4 instead of
    // 11.
    EXPECT_EQ(doc().addTopic({"Uusi aihe", 0}), 4);
    doc().topics.clear();
    for (int k = 1; k <= 99; ++k) doc().topics.push_back({"t", static_cast<std::uint16_t>(k)});
    EXPECT_EQ(doc().newTopicNumber(), 100);
}

TEST_F(Queries, congregationAndCircuitLookups) {
    int aura = f.addCongregation("Aura", 30001);
    doc().addCircuit({"Etelä", 0});
    // findCongregation returns a one-based row, so Aura at row 0 gives 1.
    EXPECT_EQ(doc().findCongregation(aura), 1u);
    doc().congregations.push_back({});
    // Zero means not found. Number 0 still gives 0 even after an empty row numbered 0 is appended.
    EXPECT_EQ(doc().findCongregation(0), 0u); // even with a row numbered 0
    // The flag adds the "Seurakunta - " prefix. An unknown number gives an empty string.
    EXPECT_EQ(doc().congregationNameByNumber(aura, true), "Seurakunta - Aura");
    EXPECT_EQ(doc().congregationNameByNumber(77, false), "");
    // The first circuit also gets 30001. Circuit and congregation numbers are counted separately.
    EXPECT_EQ(doc().circuitNameByNumber(30001), "Etelä");
    EXPECT_EQ(doc().findCircuitByName("Etelä"), 30001);
    // findCircuitByName is case-sensitive and returns the circuit number, or 0 when nothing
    // matches.
    EXPECT_EQ(doc().findCircuitByName("etelä"), 0);
    doc().addHost({"~Virtaset", 0});
    // Only hostName with true keeps the tilde. hostNameByNumber gives the bare name.
    EXPECT_EQ(doc().hostName(0, true), "~Virtaset");
    EXPECT_EQ(doc().hostName(0, false), "Virtaset");
    EXPECT_EQ(doc().hostNameByNumber(30001), "Virtaset");
}

TEST_F(Queries, talkTextForms) {
    const std::string title = doc().talks[0].title;
    // Talk 1 sits at row 0. The first flag appends " ( 1 ) " and the second adds the "Esitelmä - "
    // prefix.
    EXPECT_EQ(doc().talkText(1, false, false), title);
    EXPECT_EQ(doc().talkText(1, true, false), title + " ( 1 ) ");
    EXPECT_EQ(doc().talkText(1, true, true), "Esitelmä - " + title + " ( 1 ) ");
    // Numbers outside 1..256 give an empty string.
    EXPECT_EQ(doc().talkText(0, true, true), "");
    EXPECT_EQ(doc().talkText(257, true, true), "");
    // Talk 231 is expected to show as "S-31".
    EXPECT_EQ(doc().talkNumberText(231), "S-31");
    EXPECT_EQ(doc().findTalk(256), 255u);
}

// Talk n is looked for at its own row first; a talk the file holds elsewhere
// is still found, at its first row.
TEST_F(Queries, talksAreFoundAtTheirOwnRowElseAtTheFirstRowHoldingThem) {
    auto& talks = doc().talks;
    talks[9].talkNumber = 12;  // row 9 claims talk 12 as well as row 11
    talks[11].talkNumber = 12;
    talks[19].talkNumber = 20; // talk 20 at its own row...
    talks[4].talkNumber = 20;  // ...and once more at an earlier one
    talks[29].talkNumber = 31; // talk 30 nowhere; talk 31 at rows 29 and 30
    // Row 11 is talk 12's own row, so the claim at row 9 is not used.
    EXPECT_EQ(doc().findTalk(12), 11u);
    EXPECT_EQ(doc().findTalk(20), 19u);
    // Talk 31's own row is 30, which wins over row 29.
    EXPECT_EQ(doc().findTalk(31), 30u);
    // Talk 30's own row, 29, now holds 31, and no other row holds 30.
    EXPECT_EQ(doc().findTalk(30), kNotFound);
    talks[30].talkNumber = 99;
    // Once row 30 no longer holds 31, the first row holding it, 29, is returned.
    EXPECT_EQ(doc().findTalk(31), 29u);
}

TEST_F(Queries, meetingTimesFollowTheYearParity) {
    CongregationRecord r;
    r.name = "Aura";
    r.meetingTimeOdd = "10:00";
    r.meetingTimeEven = "13:00";
    r.meetingDayOdd = 6;
    int n = doc().addCongregation(r);
    // The odd time applies in odd years such as 2027, and the even time in even years.
    EXPECT_EQ(doc().meetingTimeForYear(n, 2027), "10:00");
    EXPECT_EQ(doc().meetingTimeForYear(n, 2026), "13:00");
    const int weekIn2027 = weekOfDate("270111") - 1;
    EXPECT_EQ(doc().meetingTimeForWeek(n, weekIn2027), "10:00");
    int day = -1;
    EXPECT_TRUE(doc().meetingDayDiffers(n, weekIn2027, day)); // no own congregation: code 0
    EXPECT_EQ(day, 6);
    // An unknown congregation number gives false.
    EXPECT_FALSE(doc().meetingDayDiffers(99, weekIn2027, day));
}

TEST_F(Queries, unavailabilityRows) {
    const int w = doc().currentWeek;
    doc().addUnavailableWeek(1, w + 1);
    doc().addUnavailableWeek(1, w + 2);
    // A row with the same brother and week is not added twice.
    doc().addUnavailableWeek(1, w + 1); // already there: nothing added
    EXPECT_EQ(doc().unavailability.size(), 2u);
    doc().removeUnavailableWeek(1, w + 1);
    // Removal clears row 0 in place instead of erasing it. The table keeps two rows and the new
    // entry fills row 0.
    doc().addUnavailableWeek(2, w + 5); // takes the free row
    EXPECT_EQ(doc().unavailability.size(), 2u);
    EXPECT_EQ(doc().unavailability[0].brotherNumber, 2);
    doc().unavailability[1].week = static_cast<std::uint16_t>(w - 2); // expired while running
    // A row whose week is already before the current week counts as free and is reused.
    doc().addUnavailableWeek(3, w + 6);
    EXPECT_EQ(doc().unavailability[1].brotherNumber, 3);
    doc().addUnavailableWeek(3, w + 7); // no free row: appended
    EXPECT_EQ(doc().unavailability.size(), 3u);
    EXPECT_FALSE(doc().isAvailable(3, w + 6));
    EXPECT_TRUE(doc().isAvailable(3, w + 5));
    EXPECT_TRUE(doc().isAvailable(3, w + 8));
    std::vector<int> weeks;
    // The list is filled in row order, which here is ascending week order.
    EXPECT_EQ(doc().unavailableWeeks(3, 0, &weeks), 2);
    EXPECT_EQ(weeks, (std::vector<int>{w + 6, w + 7}));
    EXPECT_EQ(doc().unavailableWeeks(3, 1, nullptr), 1);
}

TEST_F(Queries, assignmentsAreFoundInTheirOrder) {
    const int x = doc().currentWeek + 1;
    WeekRecord r = doc().weekRecord(x);
    r.inSpeaker = 5;
    r.chairman = 5;
    r.reader = 6;
    r.outSpeaker[3] = 5;
    doc().putWeek(r, x);
    // Brother 5 is incoming speaker, chairman and outgoing speaker. The first assignment reported
    // is the outgoing one, and asking after it gives the incoming one.
    EXPECT_EQ(doc().assignmentInWeek(5, x, kNoAssignment), kOutgoingSpeaker);
    EXPECT_EQ(doc().assignmentInWeek(5, x, kOutgoingSpeaker), kIncomingSpeaker);
    EXPECT_EQ(doc().assignmentInWeek(6, x, kNoAssignment), kReaderAssignment);
    // After the reader, brother 6 has nothing left in that week.
    EXPECT_EQ(doc().assignmentInWeek(6, x, kReaderAssignment), kNoAssignment);
    EXPECT_EQ(doc().assignmentInWeek(0, x + 5, kNoAssignment), kNoAssignment);
    WeekRecord later = doc().weekRecord(doc().currentWeek + 54);
    later.chairman = 5;
    doc().putWeek(later, doc().currentWeek + 54);
    WeekRecord beyond = doc().weekRecord(doc().currentWeek + 55);
    beyond.chairman = 5;
    doc().putWeek(beyond, doc().currentWeek + 55);
    // Week x holds three of his assignments, yet the total is 2. The count is per week, and week
    // current+55 falls outside the span counted.
    EXPECT_EQ(doc().assignmentsAhead(5), 2);
}

TEST_F(Queries, tableCapacityRefusesAdditions) {
    // The capacity is set below the table's default so the limit is reached after one row.
    doc().circuitsCapacity = 1;
    EXPECT_NE(doc().addCircuit({"A", 0}), 0);
    f.host.clearMessages();
    EXPECT_EQ(doc().addCircuit({"B", 0}), 0);
    EXPECT_EQ(doc().circuits.size(), 1u);
    ASSERT_EQ(f.host.messages().size(), 1u);
    // The refusal is reported by a message containing "täynnä".
    EXPECT_NE(f.host.lastMessage().find("täynnä"), std::string::npos);
}

} // namespace
} // namespace orvek
