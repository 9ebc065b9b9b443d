// The finder of congregations that can provide a talk for a week.

#include <gtest/gtest.h>

#include "refdata/CongFinder.h"
#include "schedule/SpeakerPicker.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

using Texts = std::vector<std::string>;

// Fixture with two circuits and three congregations: Aura and Kaarina in FI-1, Halikko in FI-2. In
// Aura, Matti gives talks 12 and 40 and Pekka gives 12. Halikko's Olli gives 40, and Kaarina's
// Ville gives none. Matti is also recorded as Aura's incoming speaker with talk 40, three weeks
// before the current week.
struct CongFinder : ::testing::Test {
    CongFinder() {
        CircuitRecord c;
        c.name = "FI-1";
        doc().addCircuit(c);
        c.name = "FI-2";
        doc().addCircuit(c);
        // The circuit numbers are read back from the circuits table after addCircuit, not assumed.
        fi1 = doc().circuits[0].circuitNumber;
        fi2 = doc().circuits[1].circuitNumber;
        aura = f.addCongregation("Aura", fi1);
        halikko = f.addCongregation("Halikko", fi2);
        kaarina = f.addCongregation("Kaarina", fi1);
        matti = f.addBrother("Matti", "Virtanen", aura, {12, 40});
        f.addBrother("Pekka", "Laine", aura, {12});
        f.addBrother("Olli", "Outo", halikko, {40});
        f.addBrother("Ville", "Vaara", kaarina, {}); // gives no talk
        week = doc().currentWeek + 4;
        // weekRecord hands back a copy, so the change only reaches the document through putWeek at
        // the same index.
        WeekRecord w = doc().weekRecord(doc().currentWeek - 3);
        w.inSpeaker = static_cast<std::uint16_t>(matti);
        w.inSpeakerCongregation = static_cast<std::uint16_t>(aura);
        w.inTalk = 40;
        doc().putWeek(w, doc().currentWeek - 3);
    }
    COvDoc& doc() { return *f.doc; }
    test::DocFixture f;
    // The members are initialised before the constructor body runs, so f.start() has already run
    // when the body adds circuits. This holds only while f stays declared before started.
    COvDoc& started = f.start();
    int fi1 = 0, fi2 = 0, aura = 0, halikko = 0, kaarina = 0, matti = 0, week = 0;
};

TEST_F(CongFinder, listsTheCongregationsWithSpeakersOfTheTalkByCircuit) {
    CCongFinder dlg(doc(), week, 12);
    f.host.open(dlg);
    // Dates here are the text for week + 1, while weekRecord and the dialog take week itself. The
    // visit in the fixture at currentWeek - 3 is likewise shown with the date of currentWeek - 2.
    EXPECT_EQ(dlg.caption(), doc().weekDateText(week + 1, 2) + " - Esitelmä 12");
    EXPECT_EQ(dlg.control(1038).texts(), (Texts{"Kaikki kierrokset", "FI-1", "FI-2"}));
    EXPECT_EQ(dlg.control(1038).selectedRow(), 0);
    EXPECT_EQ(dlg.control(1097).tabStops(), (std::vector<int>{170, 310}));
    const std::string visit = "Matti Virtanen ( 40 ) \t" + doc().weekDateText(doc().currentWeek - 2, 10);
    // "( 2 )" counts Aura's brothers who give the talk: Matti and Pekka. The tab-separated column
    // is the last recorded visit from that congregation.
    EXPECT_EQ(dlg.control(1097).texts(), (Texts{"Aura ( 2 ) \t" + visit}));
    dlg.select(1038, 2); // FI-2: Halikko's brother gives only talk 40
    EXPECT_EQ(dlg.control(1097).count(), 0);

    // With no talk given, every congregation with a brother who gives any talk is listed, so
    // Halikko appears with one and Kaarina does not.
    CCongFinder any(doc(), week);
    f.host.open(any);
    EXPECT_EQ(any.caption(), doc().weekDateText(week + 1, 2));
    EXPECT_EQ(any.control(1097).texts(), (Texts{"Aura ( 2 ) \t" + visit, "Halikko ( 1 ) \t"}));
    any.select(1038, 1); // FI-1: Kaarina belongs to it, but nobody there gives a talk
    EXPECT_EQ(any.control(1097).count(), 1);
}

TEST_F(CongFinder, okReturnsTheCongregationsTablePosition) {
    CCongFinder dlg(doc(), week, 40);
    f.host.open(dlg);
    dlg.press(IDOK); // nothing selected: as Cancel
    EXPECT_EQ(dlg.result(), IDCANCEL);
    CCongFinder again(doc(), week, 40);
    f.host.open(again);
    again.doubleClick(1097, 1);
    EXPECT_EQ(again.result(), IDOK);
    // chosenRow is a zero-based index into doc().congregations. With talk 40, row 1 of the list is
    // Halikko.
    EXPECT_EQ(doc().congregations[static_cast<std::size_t>(again.chosenRow())].name, "Halikko");
    EXPECT_TRUE(again.control(1098).visible());
}

TEST_F(CongFinder, aSpeakerPickedForTheCongregationBecomesTheWeeksIncomingSpeaker) {
    CCongFinder dlg(doc(), week, 40);
    f.host.open(dlg);
    EXPECT_FALSE(dlg.control(1098).visible());
    dlg.select(1097, 0);
    EXPECT_TRUE(dlg.control(1098).visible());
    EXPECT_EQ(dlg.control(1098).text(), "Poimi puhuja  Aura");
    // The handler runs when the finder opens the speaker picker from the press below.
    f.host.onChild<CSpeakerPicker>([&](CSpeakerPicker& p) {
        EXPECT_EQ(p.caption(), doc().weekDateText(week + 1, 2) + " - Aura");
        EXPECT_FALSE(p.control(1037).visible()); // the congregation is fixed
        ASSERT_EQ(p.control(1096).count(), 1);   // Matti, the one in Aura who gives 40
        p.select(1096, 0);
        p.press(IDOK);
    });
    dlg.press(1098);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.chosenRow(), 0);
    EXPECT_EQ(dlg.pickedSpeaker(), matti);
    // Picking a speaker writes the week record straight away, at the same index the finder was
    // given.
    EXPECT_EQ(doc().weekRecord(week).inSpeaker, matti);

    CCongFinder cancelled(doc(), week + 1, 40);
    f.host.open(cancelled);
    cancelled.select(1097, 0);
    cancelled.press(1098); // the picker closes as cancelled: nothing changes
    // No picker handler is set here, so the finder stays open and week + 1 keeps speaker 0.
    EXPECT_FALSE(cancelled.ended());
    EXPECT_EQ(doc().weekRecord(week + 1).inSpeaker, 0);
}

} // namespace
} // namespace orvek
