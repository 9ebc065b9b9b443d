// The speaker picker: who is listed, the row texts, the buttons of the
// selected brother, the refusal of an unavailable brother and the talk
// stored at once through button 1166.

#include <gtest/gtest.h>

#include "schedule/SpeakerPicker.h"
#include "schedule/TalkPicker.h"
#include "PickerFixture.h"

namespace orvek {
namespace {

using test::Texts;

// The fixture gives Matti an incoming talk 40 at Aura three week indexes before currentWeek, and
// makes him unavailable one week after the fixture's week. That makes him the brother whose row
// carries a date and a talk number, and the brother who is refused.
struct SpeakerPicker : ::testing::Test, test::PickerFixture {
    SpeakerPicker() {
        incoming(doc().currentWeek - 3, matti, 40, aura);
        doc().addUnavailableWeek(matti, week + 1);
    }
    // Zero in talk, fixed or current means no talk filter, no fixed congregation and no current
    // speaker. weekIndex is always the fixture's week, and the caption is checked as the dialog's
    // title.
    SpeakerPickerOptions options(int talk = 0, int fixed = 0, int current = 0) {
        SpeakerPickerOptions o;
        o.caption = "Viikko";
        o.talkFilter = talk;
        o.fixedCongregation = fixed;
        o.currentSpeaker = current;
        o.weekIndex = week;
        return o;
    }
    // The row is name, tab, congregation, tab, then the date and talk number of his last talk. The
    // talk is stored at index currentWeek - 3, yet the date is taken from currentWeek - 2.
    std::string mattiRow() {
        return "* Matti Virtanen ( MS ) \tAura\t" + date(doc().currentWeek - 2, 10) + " ( 40 ) ";
    }
};

TEST_F(SpeakerPicker, listsTheBrothersWhoCouldSpeakByCircuitCongregationAndTalk) {
    CSpeakerPicker dlg(doc(), options());
    f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Viikko");
    EXPECT_EQ(dlg.control(1096).tabStops(), (std::vector<int>{132, 302}));
    // The circuit box starts with an "all" entry, followed by one entry per circuit. The
    // congregation box below does the same.
    EXPECT_EQ(dlg.control(1038).texts(), (Texts{"Kaikki kierrokset", "FI-1", "FI-2"}));
    EXPECT_EQ(dlg.control(1037).texts(), (Texts{"Kaikki seurakunnat", "Aura", "Halikko", "Kaarina"}));
    // Not listed: without a congregation, not available until further notice, giving no talk.
    EXPECT_EQ(dlg.control(1096).texts(), (Texts{"Pekka Laine\tAura\t", "Olli Outo\tHalikko\t", mattiRow()}));
    // With no current speaker given, no row is selected. So the four buttons that act on a
    // selected brother stay hidden.
    EXPECT_EQ(dlg.control(1096).selectedRow(), -1);
    for (int id : {1166, 3, 4, 1109}) EXPECT_FALSE(dlg.control(id).visible()) << id;

    // Choosing a circuit rebuilds the congregation box. Its row 0 becomes a header that counts the
    // circuit's congregations, and row 0 is selected. The brother list narrows to that circuit.
    dlg.select(1038, 1); // FI-1: Aura and Kaarina
    EXPECT_EQ(dlg.circuitChoice(), 1);
    EXPECT_EQ(dlg.control(1037).texts(), (Texts{"2 Seurakunnat kierroksella FI-1", "Aura", "Kaarina"}));
    EXPECT_EQ(dlg.control(1037).selectedRow(), 0);
    EXPECT_EQ(dlg.control(1096).texts(), (Texts{"Pekka Laine\tAura\t", mattiRow()}));
    dlg.select(1037, 2); // Kaarina: Ville gives no talk, Unto is not available
    EXPECT_EQ(dlg.congregationChoice(), 2);
    EXPECT_EQ(dlg.control(1096).count(), 0);
    dlg.press(IDOK); // OK on an empty list closes as cancelled
    EXPECT_EQ(dlg.result(), IDCANCEL);
    EXPECT_EQ(dlg.chosenBrother(), 0);

    // Talk filter 40 keeps only brothers who give talk 40, so Pekka drops out.
    CSpeakerPicker talk40(doc(), options(40));
    f.host.open(talk40);
    EXPECT_EQ(talk40.control(1096).texts(), (Texts{"Olli Outo\tHalikko\t", mattiRow()}));

    // A fixed congregation hides both combo boxes and lists only the brothers of that
    // congregation.
    CSpeakerPicker fixed(doc(), options(0, halikko));
    f.host.open(fixed);
    EXPECT_FALSE(fixed.control(1037).visible());
    EXPECT_FALSE(fixed.control(1038).visible());
    EXPECT_EQ(fixed.control(1096).texts(), (Texts{"Olli Outo\tHalikko\t"}));
}

TEST_F(SpeakerPicker, theSelectedBrothersButtonsAndNote) {
    CSpeakerPicker dlg(doc(), options());
    f.host.open(dlg);
    dlg.select(1096, 2); // Matti
    EXPECT_EQ(dlg.chosenBrother(), matti);
    EXPECT_TRUE(dlg.control(1166).visible());
    EXPECT_EQ(dlg.control(1166).text(), "Poimi esitelmä   - Matti Virtanen ( 2 )");
    EXPECT_TRUE(dlg.control(3).visible());
    EXPECT_EQ(dlg.control(3).text(), "Näytä edelliset - Matti Virtanen");
    EXPECT_TRUE(dlg.control(4).visible());
    EXPECT_EQ(dlg.control(4).text(), "Näytä saatavuus - Matti Virtanen");
    EXPECT_TRUE(dlg.control(1109).visible());
    // Control 1171 shows the selected brother's note between " - " marks.
    EXPECT_EQ(dlg.control(1171).text(), " - Soita illalla -");

    // Each button opens its own dialog through the host. The shown list follows the order of the
    // presses.
    dlg.press(3);
    dlg.press(4);
    dlg.press(1109);
    ASSERT_EQ(f.host.dialogsShown().size(), 3u);
    EXPECT_EQ(f.host.dialogsShown()[0].templateId, 170); // his history
    EXPECT_EQ(f.host.dialogsShown()[1].templateId, 154); // his weeks, view only
    EXPECT_EQ(f.host.dialogsShown()[2].templateId, 172); // contacts

    dlg.select(1096, 0); // Pekka: never spoke here, available, no note
    EXPECT_FALSE(dlg.control(3).visible());
    EXPECT_FALSE(dlg.control(4).visible());
    EXPECT_EQ(dlg.control(1171).text(), "");
    dlg.select(1038, 2); // a circuit change hides them all
    for (int id : {1166, 3, 4, 1109}) EXPECT_FALSE(dlg.control(id).visible()) << id;

    CSpeakerPicker talk(doc(), options(40));
    f.host.open(talk);
    talk.select(1096, 0);
    EXPECT_FALSE(talk.control(1166).visible()); // with a talk filter no talk is picked here
}

// A given current speaker is selected on opening, and his buttons become visible. If he is not
// listed, row 0 is selected instead and becomes the chosen brother.
TEST_F(SpeakerPicker, theCurrentSpeakerIsPreselected) {
    CSpeakerPicker dlg(doc(), options(0, 0, olli));
    f.host.open(dlg);
    EXPECT_EQ(dlg.control(1096).selectedRow(), 1);
    EXPECT_TRUE(dlg.control(1109).visible());
    // Ville gives no talk and is not listed, so the picker falls back to row 0, which is Pekka.
    CSpeakerPicker unlisted(doc(), options(0, 0, ville));
    f.host.open(unlisted);
    EXPECT_EQ(unlisted.control(1096).selectedRow(), 0);
    EXPECT_EQ(unlisted.chosenBrother(), pekka);
}

TEST_F(SpeakerPicker, anUnavailableBrotherIsRefusedAndThePickerStaysOpen) {
    // This snapshot shows that refusing a brother writes nothing to the week.
    const WeekRecord before = doc().weekRecord(week);
    CSpeakerPicker dlg(doc(), options());
    f.host.open(dlg);
    dlg.press(IDOK); // nothing selected: as cancelled
    EXPECT_EQ(dlg.result(), IDCANCEL);

    CSpeakerPicker again(doc(), options());
    f.host.open(again);
    // A double-click acts like OK on that row. Matti is unavailable, so the dialog stays open and
    // only a message is shown.
    again.doubleClick(1096, 2);
    EXPECT_FALSE(again.ended());
    EXPECT_EQ(f.host.lastMessage(), "Matti Virtanen ei ole käytettävissä - " + date(week + 1, 2));
    EXPECT_EQ(doc().weekRecord(week), before);
    again.select(1096, 0);
    again.press(IDOK);
    EXPECT_EQ(again.result(), IDOK);
    EXPECT_EQ(again.chosenBrother(), pekka);
    EXPECT_EQ(again.chosenRow(), row(pekka));
}

TEST_F(SpeakerPicker, aTalkPickedForTheBrotherIsStoredAtOnceEvenWhenHeIsRefused) {
    CSpeakerPicker dlg(doc(), options());
    f.host.open(dlg);
    dlg.select(1096, 2); // Matti, not available
    // The handler must be registered before the button press, so that it scripts the child talk
    // picker. The child is captioned with the unavailable week's date and lists only Matti's
    // talks. Row 1 is talk 40.
    f.host.onChild<CTalkPicker>([&](CTalkPicker& p) {
        EXPECT_EQ(p.caption(), date(week + 1, 2) + " - Matti Virtanen");
        EXPECT_EQ(p.listedTalks(), (std::vector<int>{12, 40}));
        EXPECT_FALSE(p.onlyLocalNeeds());
        p.select(1020, 1);
        p.press(IDOK);
    });
    // The picked talk is written to the week record before availability is checked. It therefore
    // stays stored even though Matti is refused and the picker stays open.
    dlg.press(1166);
    EXPECT_EQ(doc().weekRecord(week).inTalk, 40);
    EXPECT_EQ(dlg.pickedTalk(), 40);
    EXPECT_FALSE(dlg.ended());
    EXPECT_EQ(f.host.lastMessage(), "Matti Virtanen ei ole käytettävissä - " + date(week + 1, 2));

    dlg.select(1096, 0); // Pekka gives 12 and is available: the talk is stored and he is taken
    f.host.onChild<CTalkPicker>([](CTalkPicker& p) {
        p.select(1020, 0);
        p.press(IDOK);
    });
    // For an available brother, the same button both stores the talk and closes the picker with
    // OK.
    dlg.press(1166);
    EXPECT_EQ(doc().weekRecord(week).inTalk, 12);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.chosenBrother(), pekka);
}

} // namespace
} // namespace orvek
