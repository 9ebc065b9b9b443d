// ptsched.txt: the golden bytes of a table of weeks, the week outside the
// window, the messages, and a failed write that keeps the old file.

#include <gtest/gtest.h>

#include "exchange/ScheduleExport.h"
#include "exchange/WeekRangeDlg.h"
#include "reports/ReportFixture.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::ReportFixture;

// The header row ends with CRLF and then an empty CRLF line, so the header alone holds two line
// breaks.
const std::string kHeader =
    "Week\tInTalkTitle\tInSpeaker\tInSpkPhone\tInSpeakerCong\tChairman\tReader\tHospitality\t"
    "OutSpeaker\tOutCong\tOutTime\tOutTalk\tOutSpeaker2\tOutCong2\tOutTime2\tOutTalk2\t"
    "OutSpeaker3\tOutCong3\tOutTime3\tOutTalk3\tOutSpeaker4\tOutCong4\tOutTime4\tOutTalk4\t"
    "OutSpeaker5\tOutCong5\tOutTime5\tOutTalk5\tOutSpeaker6\tOutCong6\tOutTime6\tOutTalk6\tInTalk\r\n\r\n";

// One week line from its 37 fields.
std::string line(std::vector<std::string> fields) {
    // Missing trailing fields become empty and anything beyond 37 is dropped, so line({"x"}) gives
    // "x", 36 tabs and CRLF.
    fields.resize(37);
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) out += fields[i] + (i + 1 < fields.size() ? "\t" : "\r\n");
    return out;
}

struct Export : ::testing::Test {
    Export() {
        // A value of 1 makes the golden dates day-first, as in 13.12.2026.
        r.doc().settings.dayFirstDates = 1;
        WeekRecord plain;
        plain.inSpeaker = u16(r.speaker);
        plain.inSpeakerCongregation = u16(r.halikko);
        plain.inTalk = 12;
        plain.chairman = u16(r.chairman);
        plain.reader = u16(r.reader);
        plain.hospitality = u16(r.host);
        plain.outSpeaker[0] = u16(r.outgoing);
        plain.outCongregation[0] = u16(r.halikko);
        plain.outTalk[0] = 34;
        // Week 0 is an ordinary week with incoming talk 12 and talk 34 in its first outgoing slot.
        r.put(0, plain);
        // Weeks 1 to 3 each carry one event kind, to show which text of each kind reaches the
        // file.
        r.putEvent(1, weekflag::convention, "Kesäkonventti", "Teema");
        r.putEvent(2, weekflag::overseerVisit, "", "Palvelus");
        r.putEvent(3, weekflag::otherEvent, "Muistojuhla", "");
        WeekRecord six;
        // Week 4 fills all six outgoing slots with the same speaker and congregation; only the
        // sixth slot has a talk.
        for (std::size_t k = 0; k < 6; ++k) {
            six.outSpeaker[k] = u16(r.outgoing);
            six.outCongregation[k] = u16(r.halikko);
        }
        six.outTalk[5] = 34;
        r.put(4, six);
    }
    // Narrows a fixture id to the 16-bit fields of WeekRecord; values above 65535 would wrap.
    static std::uint16_t u16(int v) { return static_cast<std::uint16_t>(v); }
    std::string fileText() {
        auto b = r.f.fs.readFile(scheduleExportPath(r.doc()));
        // A missing file compares as "<missing>", so a failed expectation shows a readable value
        // instead of failing on an empty optional.
        return b ? std::string(b->begin(), b->end()) : std::string("<missing>");
    }
    ReportFixture r;
};

TEST_F(Export, goldenBytesOfATableOfWeeks) {
    const std::vector<std::string> outSlot = {"Olli Koski", "Halikko", "10:00"};
    std::vector<std::string> ordinary = {"13.12.2026", "Jumala on rakkaus", "Pekka Virtanen", "040 123",
                                         "Halikko",    "Matti Aho",         "Jussi Lahti",    "Niemi",
                                         "Olli Koski", "Halikko",           "10:00",          "34"};
    // Fields 0 to 11 are given and the rest up to index 35 stay empty; the pushed "12" becomes
    // field 36, the incoming talk.
    ordinary.resize(36);
    ordinary.push_back("12");
    std::vector<std::string> six = {"10.01.2027", "", "", "", "", "", "", ""};
    for (int k = 0; k < 7; ++k) { // the sixth slot is written twice
        six.insert(six.end(), outSlot.begin(), outSlot.end());
        // Date, seven empty fields, then seven groups of speaker, congregation, time and talk;
        // only k = 5 and k = 6 carry talk 34.
        six.push_back(k >= 5 ? "34" : "");
    }
    const std::string expected = kHeader + line(ordinary) +
                                 line({"20.12.2026", "Kes\xE4konventti"}) +        // the title, not the theme
                                 line({"27.12.2026", "Palvelus", "KV Vierailu"}) + // overseer without a name
                                 line({"03.01.2027", "Muistojuhla"}) + line(six);
    // Five weeks from week 0 covers the plain week, the three event weeks and the six-slot week.
    ASSERT_TRUE(exportSchedule(r.doc(), r.week(0), 5));
    EXPECT_EQ(fileText(), expected);
    EXPECT_EQ(r.f.host.lastMessage(),
              "Aikataulu on viety luettelomerkein eroteltuun tiedostoon nimellä\n\n/data/ptsched.txt.");

    // Month first, and a week before the window: only its date.
    r.doc().settings.dayFirstDates = 0;
    // One week before baseWeek lies outside the window; its row carries only the date text.
    const int outside = r.doc().baseWeek - 1;
    const std::string date = r.doc().weekDateText(outside + 1, 26);
    EXPECT_FALSE(date.empty());
    EXPECT_EQ(scheduleExportBytes(r.doc(), outside, 1), kHeader + line({date}));
    // With dayFirstDates at 0, the first 12 bytes after the header are the month-first date of
    // week 0 and a tab.
    EXPECT_EQ(scheduleExportBytes(r.doc(), r.week(0), 1).substr(kHeader.size(), 12), "12 13. 2026\t");
}

TEST_F(Export, aFailedWriteKeepsTheOldFileAndSaysSo) {
    const auto path = scheduleExportPath(r.doc());
    // The old content is stored under the path's normalized string before writes to that path are
    // made to fail.
    r.f.fs.files[path.lexically_normal().string()] = Bytes{'v', 'a', 'n', 'h', 'a'};
    r.f.fs.failWritesTo(path);
    // The failed export returns false, leaves the old bytes in place and gives exactly one message
    // naming the file.
    EXPECT_FALSE(exportSchedule(r.doc(), r.week(0), 3));
    EXPECT_EQ(fileText(), "vanha");
    ASSERT_EQ(r.f.host.messages().size(), 1u);
    EXPECT_NE(r.f.host.lastMessage().find("/data/ptsched.txt"), std::string::npos);
    EXPECT_NE(r.f.host.lastMessage().find("päivitys ei onnistu"), std::string::npos);

    // An empty range writes nothing and says nothing.
    r.f.host.clearMessages();
    // A count of 0 returns true without writing or showing anything.
    EXPECT_TRUE(exportSchedule(r.doc(), r.week(0), 0));
    EXPECT_TRUE(r.f.host.messages().empty());
}

struct WeekRange : ::testing::Test {
    ReportFixture r;
    int current() { return r.doc().currentWeek; }
};

TEST_F(WeekRange, theThreeModes) {
    CWeekRangeDlg schedule(r.doc(), WeekRangeMode::Schedule);
    r.f.host.open(schedule);
    EXPECT_EQ(schedule.caption(), "valitse viikot");
    // Row data starts at current - 5, so the selected row 4 holds week current - 1.
    EXPECT_EQ(schedule.list(1132).count(), 26);
    EXPECT_EQ(schedule.list(1132).itemData(0), current() - 5);
    EXPECT_EQ(schedule.list(1132).itemText(0), r.doc().weekDateText(current() - 4, 10));
    EXPECT_EQ(schedule.list(1132).selectedRow(), 4);
    EXPECT_EQ(schedule.list(1133).count(), 52);
    EXPECT_EQ(schedule.list(1133).selectedRow(), 1); // nothing planned: 2 weeks
    EXPECT_TRUE(schedule.control(3).visible());

    CWeekRangeDlg phones(r.doc(), WeekRangeMode::IncomingPhones);
    r.f.host.open(phones);
    // The phone mode offers 39 start rows and 18 counts and hides control 3, unlike the schedule
    // mode.
    EXPECT_EQ(phones.list(1132).count(), 39);
    EXPECT_EQ(phones.list(1133).count(), 18);
    EXPECT_FALSE(phones.control(3).visible());

    CWeekRangeDlg workbook(r.doc(), WeekRangeMode::Workbook);
    r.f.host.open(workbook);
    EXPECT_EQ(workbook.list(1132).count(), current() + 26);
    EXPECT_EQ(workbook.list(1132).selectedRow(), current() - 1);
    EXPECT_EQ(workbook.list(1132).topRow(), current() - 8);
    EXPECT_EQ(workbook.list(1133).count(), 144);
    // Count row n means n + 1 weeks, so row 35 gives the weekCount of 36 checked below.
    EXPECT_EQ(workbook.list(1133).selectedRow(), 35);
    EXPECT_EQ(workbook.list(1133).topRow(), 28);
    EXPECT_EQ(workbook.range().firstWeek, current() - 1);
    EXPECT_EQ(workbook.range().weekCount, 36);
}

TEST_F(WeekRange, theProposedCountEndsAfterThePlannedWeeks) {
    WeekRecord w;
    w.inSpeaker = static_cast<std::uint16_t>(r.speaker);
    r.doc().putWeek(w, current() + 1);
    r.doc().putWeek(w, current() + 2);
    // Two planned weeks after the current one propose 4; twenty planned weeks propose 2, the same
    // as with nothing planned.
    EXPECT_EQ(CWeekRangeDlg::proposedCount(r.doc()), 4);
    for (int n = 1; n <= 20; ++n) r.doc().putWeek(w, current() + n);
    EXPECT_EQ(CWeekRangeDlg::proposedCount(r.doc()), 2);
    // The phone list offers at most 18 weeks.
    for (int n = 1; n <= 18; ++n) {
        WeekRecord e;
        e.flags = weekflag::otherEvent;
        r.doc().putWeek(e, current() + n);
    }
    // After 18 event weeks, an empty record at current + 19; the proposed phone range still stops
    // at 18.
    r.doc().putWeek(WeekRecord{}, current() + 19);
    CWeekRangeDlg phones(r.doc(), WeekRangeMode::IncomingPhones);
    r.f.host.open(phones);
    EXPECT_EQ(phones.range().weekCount, 18);
}

TEST_F(WeekRange, selectingShowsTheRangeAndOkReturnsIt) {
    r.f.host.onChild<CWeekRangeDlg>([&](CWeekRangeDlg& d) {
        d.select(1133, 9);
        // Count row 9 means 10 weeks, which the caption shows together with the start date.
        EXPECT_EQ(d.caption(), "10 Viikot alkaen " + r.doc().weekDateText(current(), 2));
        d.select(1132, 6);
        d.press(1);
    });
    auto range = chooseWeekRange(r.doc(), r.f.host, WeekRangeMode::Schedule);
    ASSERT_TRUE(range);
    // Start row 6 holds current - 5 + 6 = current + 1.
    EXPECT_EQ(range->firstWeek, current() + 1);
    EXPECT_EQ(range->weekCount, 10);

    // Pressing this control yields no range.
    r.f.host.onChild<CWeekRangeDlg>([](CWeekRangeDlg& d) { d.press(2); });
    EXPECT_FALSE(chooseWeekRange(r.doc(), r.f.host, WeekRangeMode::Schedule));
}

TEST_F(WeekRange, exportWritesTheChosenRangeAndShowsNoReport) {
    r.f.host.onChild<CWeekRangeDlg>([](CWeekRangeDlg& d) {
        d.select(1133, 2);
        d.press(3);
    });
    // Pressing control 3 exports the chosen weeks but returns no range, so no report follows.
    EXPECT_FALSE(chooseWeekRange(r.doc(), r.f.host, WeekRangeMode::Schedule));
    auto bytes = r.f.fs.readFile(scheduleExportPath(r.doc()));
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    // Count row 2 means three weeks: two line breaks from the header plus one per week row gives
    // 5.
    EXPECT_EQ(lines, 2u + 3u);
    EXPECT_NE(r.f.host.lastMessage().find("ptsched.txt."), std::string::npos);
}

} // namespace
} // namespace orvek
