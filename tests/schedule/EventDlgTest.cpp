// The event dialog: the weeks it offers, the types with their keep boxes,
// and the question about the assignments an event cancels.

#include <gtest/gtest.h>

#include "schedule/DutyFixture.h"
#include "schedule/EventDlg.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::DutyFixture;

// Control ids of the event dialog: the week list, the three type buttons, the three keep boxes,
// the title and the theme.
constexpr int kWeeks = 1037, kConvention = 1114, kOverseer = 1113, kOther = 1115;
constexpr int kKeepChairman = 1122, kKeepHospitality = 1123, kKeepReader = 1124, kTitle = 244, kTheme = 1121;

struct EventDlgTest : ::testing::Test, DutyFixture {
    // Only the planned chairman is kept, so the tests can check whether an event leaves him in
    // place.
    void planWeek(int x) { chairman = planFullWeek(x).chairman; }
    // Visibility in a fixed order: control 1004, then the chairman, hospitality and reader keep
    // boxes.
    std::vector<bool> boxesShown(CEventDlg& d) {
        return {d.control(1004).visible(), d.control(kKeepChairman).visible(), d.control(kKeepHospitality).visible(),
                d.control(kKeepReader).visible()};
    }
    int chairman = 0;
};

TEST_F(EventDlgTest, aNewEventAsksForAWeekAndATypeFirst) {
    CEventDlg d(doc(), SpecialEventRecord{}, true);
    f.host.open(d);
    const Control& weeks = d.control(kWeeks);
    // The list holds a prompt entry and 104 weeks. Entry i is week index currentWeek + i - 1, so
    // weekDateText, which is one-based, shows currentWeek + i.
    ASSERT_EQ(weeks.count(), 105);
    EXPECT_EQ(weeks.itemText(0), "Valitse viikko");
    EXPECT_EQ(weeks.itemText(1), doc().weekDateText(doc().currentWeek + 1, 10));
    EXPECT_EQ(weeks.itemText(104), doc().weekDateText(doc().currentWeek + 104, 10));
    EXPECT_EQ(weeks.selectedRow(), 0);
    EXPECT_EQ(boxesShown(d), (std::vector<bool>{true, true, true, true}));
    // OK checks the week first and the type second. It shows a message for the first one missing
    // and leaves the dialog open.
    d.press(IDOK);
    EXPECT_EQ(f.host.lastMessage(), "Ole hyvä ja valitse viikko");
    d.select(kWeeks, 3);
    d.press(IDOK);
    EXPECT_EQ(f.host.lastMessage(), "Ole hyvä ja valitse tapahtuma");
    EXPECT_FALSE(d.ended());
    d.press(kOther);
    d.type(kTheme, "Perheen onni");
    d.press(IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_EQ(d.event().weekIndex, doc().currentWeek + 2); // entry 1 is the week after the current week
    EXPECT_EQ(d.event().flags, weekflag::otherEvent);
    // Choosing the type also fills in its default title.
    EXPECT_EQ(d.event().title, "Erikoistapahtumat");
    EXPECT_EQ(d.event().theme, "Perheen onni");
    // The chosen week held no assignments, so nothing is cancelled.
    EXPECT_TRUE(d.cancelled().empty());
}

TEST_F(EventDlgTest, eachTypeShowsItsKeepBoxesWithTheirDefaults) {
    CEventDlg d(doc(), SpecialEventRecord{}, true);
    f.host.open(d);
    d.press(kOverseer);
    // An overseer visit hides the reader box, because it always closes the readers. It checks the
    // chairman and hospitality boxes by default.
    EXPECT_EQ(boxesShown(d), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(d.control(kKeepChairman).checked());
    EXPECT_TRUE(d.control(kKeepHospitality).checked());
    EXPECT_EQ(d.control(kTitle).text(), "KV Vierailu");
    d.press(kOther);
    EXPECT_EQ(boxesShown(d), (std::vector<bool>{true, true, true, true}));
    // Switching to another event type unchecks keepChairman.
    EXPECT_FALSE(d.control(kKeepChairman).checked());
    d.press(kKeepReader);
    // A convention hides every keep box and keeps nothing, so the keepReader just checked is
    // dropped.
    d.press(kConvention);
    EXPECT_EQ(boxesShown(d), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(d.control(kTitle).text(), "Konventti");
    d.select(kWeeks, 1);
    d.press(IDOK);
    EXPECT_EQ(d.event().flags, weekflag::convention); // the reader box of "Muu" is not stored
}

TEST_F(EventDlgTest, theCancellationsAreListedAndClearedOnlyAfterOk) {
    const int x = doc().currentWeek + 4;
    planWeek(x);
    const WeekRecord planned = at(x);
    CEventDlg d(doc(), SpecialEventRecord{}, true);
    f.host.open(d);
    // entryOfWeek maps a week index to its entry in the list.
    d.select(kWeeks, d.entryOfWeek(x));
    d.press(kConvention);
    d.type(kTitle, "Aluekonventti");
    // The answer is queued for the next message box, here the question OK raises.
    f.host.answer(IDCANCEL);
    d.press(IDOK);
    ASSERT_EQ(f.host.messages().size(), 1u);
    const MessageBoxSpec& q = f.host.messages()[0];
    EXPECT_EQ(q.buttons, Buttons::OkCancel);
    EXPECT_EQ(q.icon, Icon::Question);
    EXPECT_EQ(q.text, "Adding the Aluekonventti will require the following changes to the " +
                          doc().weekDateText(x + 1, 2) +
                          " Suunnitelma:    \n\n* Peruuta paikallinen puhuja Pekka Puhuja *\n"
                          "* Peruuta puheenjohtaja Aapo Aho *\n* Peruuta vieraanvaraisuus Virtaset *\n"
                          "* Peruuta Lukija Bertil Berg *\n\n"
                          "Napsauta OK hyväksyäksesi muutokset tai PERUUTA toisen tapahtuman valitsemiseksi.\n\n");
    // Cancel: back in the dialog, nothing changed.
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(at(x), planned);
    // A convention keeps nothing; OK clears the four.
    d.press(IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_EQ(d.cancelled().size(), 4u);
    WeekRecord w = at(x);
    // The outgoing speaker is not among the four cancellations, so outSpeaker is left out of the
    // check.
    EXPECT_EQ(w.inSpeaker + w.inTalk + w.inSpeakerCongregation + w.chairman + w.reader + w.hospitality, 0);
    EXPECT_EQ(w.flags, weekflag::inUse); // the event itself is stored by the caller
}

TEST_F(EventDlgTest, anOverseerVisitWithItsDefaultsCancelsTheLocalTalkAndTheReader) {
    const int x = doc().currentWeek + 1;
    planWeek(x);
    CEventDlg d(doc(), SpecialEventRecord{}, true);
    f.host.open(d);
    d.select(kWeeks, d.entryOfWeek(x));
    d.press(kOverseer);
    d.press(IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_EQ(d.cancelled(), (std::vector<std::string>{"* Peruuta paikallinen puhuja Pekka Puhuja *",
                                                       "* Peruuta Lukija Bertil Berg *"}));
    EXPECT_EQ(at(x).chairman, chairman);
    // The default keep boxes leave the chairman and hospitality in place and end up in the flags.
    EXPECT_EQ(d.event().flags, weekflag::overseerVisit | weekflag::keepChairman | weekflag::keepHospitality);
}

TEST_F(EventDlgTest, anEventWhoseWeekIsNoLongerOfferedShowsNoWeek) {
    SpecialEventRecord past;
    past.weekIndex = static_cast<std::uint16_t>(doc().currentWeek - 3);
    chooseEventType(past, EventType::other);
    past.flags |= weekflag::keepReader;
    past.title = "Muistonvietto";
    CEventDlg d(doc(), past, false);
    f.host.open(d);
    // Week currentWeek - 3 comes before the first listed week, currentWeek, so no entry is
    // selected, while the type, keep box and title still load.
    EXPECT_EQ(d.control(kWeeks).selectedRow(), -1);
    EXPECT_TRUE(d.control(kOther).checked());
    EXPECT_TRUE(d.control(kKeepReader).checked());
    EXPECT_EQ(d.control(kTitle).text(), "Muistonvietto");
    d.press(IDOK);
    EXPECT_EQ(f.host.lastMessage(), "Ole hyvä ja valitse viikko");
    // An offered week is shown as its entry.
    past.weekIndex = static_cast<std::uint16_t>(doc().currentWeek + 10);
    CEventDlg e(doc(), past, false);
    f.host.open(e);
    // Week index currentWeek + 10 is entry 11.
    EXPECT_EQ(e.control(kWeeks).selectedRow(), 11);
    e.press(IDOK);
    // An event of the other type stores its keepReader bit, unlike a convention.
    EXPECT_EQ(e.event().flags, weekflag::otherEvent | weekflag::keepReader);
}

} // namespace
} // namespace orvek
