// The working lists on a recording canvas at 96 dpi: the reader list's two
// columns, the workbook's rows and marks, the checklist's cells, repeats,
// planned weeks and title splits, and the page counts of their dry runs.

#include <gtest/gtest.h>

#include "reports/ReportFixture.h"
#include "reports/ReportKinds.h"
#include "reports/WorkingLists.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::ReportFixture;
using test::textsNamed;
using Call = RecordingCanvas::Call;

// Each test gets a fresh ReportFixture r; the helpers below read its document and week numbers so
// that the tests only state what to put in and where it must land.
struct WorkingLists : ::testing::Test {
    // Draws the report onto c and returns the page count the drawing reports. It also expects
    // pageCount, given the same context, canvas and params, to predict that number, so every test
    // that draws also checks the dry run. onlyPage is passed through as given: the default -1
    // unchanged, or a single page index as in the checklist page test.
    int draw(ReportType type, RecordingCanvas& c, ReportParams p = {}, int onlyPage = -1) {
        const ReportKind* kind = reportKind(type);
        const int pages = kind->draw(c, r.context(), p, onlyPage);
        EXPECT_EQ(kind->pageCount(r.context(), c, p), pages);
        return pages;
    }
    // Label of the week r.week(offset) + 1 as weekDateText formats it, used to find that week
    // among the drawn texts. The default flags add the year and a numeric month, the form the
    // reader list and workbook are searched by; the checklist tests pass numericMonth alone.
    std::string date(int offset, int flags = datestyle::withYear | datestyle::numericMonth) {
        return r.doc().weekDateText(r.week(offset) + 1, flags, 0);
    }
    // Stores a week at offset in which the fixture's speaker from the halikko congregation gives
    // talk number talk. Each value is narrowed to the 16-bit fields of WeekRecord.
    void give(int offset, int talk) {
        WeekRecord w;
        w.inTalk = static_cast<std::uint16_t>(talk);
        w.inSpeaker = static_cast<std::uint16_t>(r.speaker);
        w.inSpeakerCongregation = static_cast<std::uint16_t>(r.halikko);
        r.put(offset, w);
    }
    ReportFixture r;
};

TEST_F(WorkingLists, readerListSplitsTheWeeksIntoTwoColumns) {
    // The reader list only exists with this setting on; the next test checks that availability
    // follows it.
    r.doc().settings.scheduleReaders = 1;
    // Eight weeks from offset 0 get the same reader, so the reader's name should be drawn eight
    // times.
    for (int i = 0; i < 8; ++i) {
        WeekRecord w;
        w.reader = static_cast<std::uint16_t>(r.reader);
        r.put(i, w);
    }
    EXPECT_EQ(readerWeekCount(r.doc()), 8);
    RecordingCanvas c;
    // All eight weeks fit on one page.
    EXPECT_EQ(draw(ReportType::ReaderSchedule, c), 1);
    // Left w(0)..w(4), right w(5)..w(8); w(9) has no reader: no last right cell.
    const Call first = textsNamed(c, date(0)).front();
    const Call right = textsNamed(c, date(5)).front();
    EXPECT_EQ(right.rect.top, first.rect.top);
    // The right column starts at the same top, 4 * 96 - 9 = 375 units to the right of the left
    // one.
    EXPECT_EQ(right.rect.left, first.rect.left + 4 * 96 - 9);
    // Rows are 48 apart: date(4), the fifth left cell, is 4 * 48 = 192 below the first.
    EXPECT_EQ(textsNamed(c, date(4)).front().rect.top, first.rect.top + 4 * 48);
    // date(8), the fourth right cell, is 3 * 48 = 144 below the top.
    EXPECT_EQ(textsNamed(c, date(8)).front().rect.top, first.rect.top + 3 * 48);
    EXPECT_TRUE(textsNamed(c, date(9)).empty());
    EXPECT_EQ(textsNamed(c, r.doc().brotherNameByNumber(r.reader, false)).size(), 8u);

    // A convention in w(9) fills the last right cell.
    r.putEvent(9, weekflag::convention, "Konventti", "");
    // A fresh canvas keeps the first drawing's calls out of this search.
    RecordingCanvas d;
    draw(ReportType::ReaderSchedule, d);
    // The event's name lands in the fifth right cell, 4 * 48 below the top, level with date(4).
    EXPECT_EQ(textsNamed(d, "Konventti").front().rect.top, first.rect.top + 4 * 48);
}

TEST_F(WorkingLists, readerListIsDisabledWhileReadersAreNotScheduled) {
    // The same document is changed in place between the two availability checks.
    const ReportKind* kind = reportKind(ReportType::ReaderSchedule);
    r.doc().settings.scheduleReaders = 0;
    EXPECT_FALSE(kind->available(r.doc()));
    r.doc().settings.scheduleReaders = 1;
    EXPECT_TRUE(kind->available(r.doc()));
}

TEST_F(WorkingLists, workbookRowsShowSpeakerEventAndMarks) {
    // Week 1 holds talk 12, so that row shows the talk number and the congregation name.
    give(1, 12);
    // Week 2 has a speaker and the asked mark but no talk.
    WeekRecord asked;
    asked.inSpeaker = static_cast<std::uint16_t>(r.speaker);
    asked.askedMark = 1;
    r.put(2, asked);
    r.putEvent(3, weekflag::convention, "Konventti", "");
    give(4, 34);
    // Reads week 4's record back so that the marks are added to the talk given above rather than
    // replacing it.
    WeekRecord confirmed = r.doc().weekRecord(r.week(4));
    confirmed.confirmedMark = 1;
    confirmed.askedMark = 1;
    r.put(4, confirmed);
    ReportParams p;
    p.firstWeek = r.week(0);
    // 37 weeks are more than one page holds. Week 36 lies 11 * 96 = 1056 units below week 0 on the
    // recording canvas, so the pages follow at that pitch.
    p.weekCount = 37;
    RecordingCanvas c;
    EXPECT_EQ(draw(ReportType::LocalTalksWorkbook, c, p), 2);
    const Call row1 = textsNamed(c, date(1)).front();
    const Call talk = textsNamed(c, "12").front();
    EXPECT_EQ(talk.rect.top, row1.rect.top);
    EXPECT_EQ(talk.font.faceName, listFont().faceName);
    EXPECT_EQ(textsNamed(c, "Halikko").front().rect.top, row1.rect.top);
    // Rows are 24 apart: the convention in week 3 is two rows below week 1, and its name is
    // indented by four spaces.
    EXPECT_EQ(textsNamed(c, "    Konventti").front().rect.top, row1.rect.top + 2 * 24);
    // The asked mark shows as "Kysytty" in week 2's row, one row below week 1.
    EXPECT_EQ(textsNamed(c, "Kysytty").front().rect.top, row1.rect.top + 24);
    EXPECT_EQ(textsNamed(c, "Vahvistettu").front().rect.top, row1.rect.top + 3 * 24);
    // Week 37 of the range is the first row of page 2.
    EXPECT_EQ(textsNamed(c, date(36)).front().rect.top, textsNamed(c, date(0)).front().rect.top + 11 * 96);
    // The "Viikko" heading repeats once per page.
    EXPECT_EQ(textsNamed(c, "Viikko").size(), 2u);
}

TEST_F(WorkingLists, checklistMarksRepeatsAndPlannedWeeks) {
    give(-60, 12);
    give(-58, 12); // the same year, later: shown with "+"
    give(3, 34);   // planned: red italic
    // talkCount and lastYear from the same grouping the report uses give the expected page count
    // and the last column's heading.
    const TalkYears years = talksByYear(r.doc());
    RecordingCanvas c;
    // 36 talks per page, rounded up: 150 talks give (150 + 35) / 36 = 5 pages, as the next test
    // expects.
    EXPECT_EQ(draw(ReportType::TalksByYear, c), (years.talkCount + 35) / 36);
    // The checklist date has no year; a repeat within a year carries a trailing "+".
    const std::string repeat = date(-58, datestyle::numericMonth) + "+";
    ASSERT_EQ(textsNamed(c, repeat).size(), 1u) << "the later week with a plus";
    // Only the later of the two weeks is drawn; the earlier one has no text of its own.
    EXPECT_TRUE(textsNamed(c, date(-60, datestyle::numericMonth)).empty());
    const Call planned = textsNamed(c, date(3, datestyle::numericMonth)).front();
    EXPECT_EQ(planned.colour, 255u);
    EXPECT_TRUE(planned.font.italic);
    EXPECT_FALSE(textsNamed(c, repeat).front().font.italic);
    // The planned week sits in the last year's column.
    const int g = 96 / 10 + 4 * 96;
    EXPECT_EQ(planned.rect.left, g + 5 * (48 + 9) + 8);
    EXPECT_EQ(textsNamed(c, std::to_string(years.lastYear)).front().rect.left, g + 5 * (48 + 9) + 9);
}

TEST_F(WorkingLists, checklistPagesEndWithTheTalkTable) {
    // Titles are filled in for up to 200 talks so that they count; an existing title is kept.
    for (std::size_t i = 0; i < r.doc().talks.size() && i < 200; ++i)
        if (r.doc().talks[i].title.empty()) r.doc().talks[i].title = "Esitelmä";
    ASSERT_GE(r.doc().talks.size(), 151u);
    // A title of blanks only is expected to drop index 150 from the count, leaving 150.
    r.doc().talks[150].title = "  ";
    EXPECT_EQ(talksByYear(r.doc()).talkCount, 150);
    RecordingCanvas c;
    EXPECT_EQ(draw(ReportType::TalksByYear, c), 5);
    RecordingCanvas last;
    // Page index 4 should begin at talk index 4 * 36 = 144, so index 149 appears there once and
    // index 143 not at all.
    draw(ReportType::TalksByYear, last, {}, 4);
    // The last talk's title is either the filled-in default or its own.
    EXPECT_EQ(textsNamed(last, "Esitelmä").size() + textsNamed(last, r.doc().talks[149].title).size() > 0, true);
    EXPECT_EQ(textsNamed(last, r.doc().talks[149].numberText).size(), 1u);
    EXPECT_TRUE(textsNamed(last, r.doc().talks[143].numberText).empty());
}

TEST(TalkTitleSplit, splitsAtTheLastBlankOrHardAt55) {
    const std::string words = "Miten voimme kestää koetukset ja pysyä uskollisina Jumalalle loppuun asti";
    // The cut falls at the last blank within the first 55 characters, and that blank starts the
    // second part.
    const auto [a, b] = splitTalkTitle(words);
    EXPECT_EQ(a, "Miten voimme kestää koetukset ja pysyä uskollisina");
    EXPECT_EQ(b, " Jumalalle loppuun asti");
    const std::string solid(70, 'x');
    // Without a blank, the cut falls hard at 55: 70 x's give 55 and 15.
    EXPECT_EQ(splitTalkTitle(solid), std::make_pair(std::string(55, 'x'), std::string(15, 'x')));
    // A title of exactly 55 characters fits whole and leaves the second part empty.
    EXPECT_EQ(splitTalkTitle(std::string(55, 'y')).second, "");
}

} // namespace
} // namespace orvek
