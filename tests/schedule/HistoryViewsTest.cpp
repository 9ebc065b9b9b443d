// The speaker and talk histories: their week ranges, rows and item data in
// every mode, and the talk that the talks table does not hold.

#include <gtest/gtest.h>

#include "schedule/SpeakerHistory.h"
#include "schedule/TalkHistory.h"
#include "PickerFixture.h"

namespace orvek {
namespace {

using test::Texts;

struct HistoryViews : ::testing::Test, test::PickerFixture {
    HistoryViews() {
        aki = brother("Aki", "Ahola", aura, {}); // local, gives no talk
        doc().settings.ownCongregationNumber = aura;
        doc().buildLocalBrothers();
        for (auto& e : doc().localBrothers)
            if (e.brotherNumber == matti || e.brotherNumber == pekka) e.roles |= role::outgoingSpeaker;
        fsw = doc().firstShownWeek;
        cw = doc().currentWeek;
    }
    void outgoing(int x, int slot, int speaker, int talk, int congregation) {
        change(x, [&](WeekRecord& w) {
            const auto k = static_cast<std::size_t>(slot);
            w.outSpeaker[k] = static_cast<std::uint16_t>(speaker);
            w.outTalk[k] = static_cast<std::uint16_t>(talk);
            w.outCongregation[k] = static_cast<std::uint16_t>(congregation);
        });
    }
    std::vector<std::intptr_t> data(const Control& c) {
        std::vector<std::intptr_t> out;
        for (const auto& i : c.items()) out.push_back(i.data);
        return out;
    }
    int aki = 0, fsw = 0, cw = 0;
};

// The speaker history dates each row one week after its index: the incoming talk at fsw + 52 is
// shown as date(fsw + 53) and the outgoing slot at cw + 5 as date(cw + 6). The talk at fsw + 53 is
// left out, so fsw + 52 is the last week listed.
TEST_F(HistoryViews, speakerHistoryListsHisWeeksUpTo52WeeksAheadAndHisOutgoingTalks) {
    incoming(fsw + 52, matti, 40, aura);
    incoming(fsw + 53, matti, 40, aura); // beyond the range
    // Talk 999 is not in the talks table, so its row ends with an empty talk column, and selecting
    // it leaves texts 244 and 1044 empty.
    incoming(cw - 3, matti, 999, aura);  // a talk the talks table does not hold
    outgoing(cw + 5, 2, matti, 12, halikko);
    CSpeakerHistory dlg(doc(), row(matti));
    f.host.open(dlg);
    // Aki, of the own congregation, gives no talk and is not listed.
    EXPECT_EQ(dlg.control(1104).texts(), (Texts{"Laine, Pekka", "Nobody, Niko", "Outo, Olli", "Uuno, Unto",
                                                "Vaara, Ville", "Virtanen, Matti ( MS ) "}));
    // Matti is pre-selected at row 5 because the dialog was opened on his row.
    EXPECT_EQ(dlg.control(1104).selectedRow(), 5);
    EXPECT_EQ(dlg.caption(), "Edelliset - Matti Virtanen - Aura");
    EXPECT_EQ(dlg.control(1103).texts(), (Texts{date(fsw + 53, 26) + "\t40",
                                                date(cw + 6, 26) + "  ( Vierailevat )\t12", date(cw - 2, 26) + "\t"}));
    // An incoming row carries its plain week index as item data. The outgoing row carries
    // CSpeakerHistory::outgoingItem(2, cw + 5), which encodes both the slot and the week, so the
    // two kinds of row can be told apart.
    EXPECT_EQ(data(dlg.control(1103)),
              (std::vector<std::intptr_t>{fsw + 52, CSpeakerHistory::outgoingItem(2, cw + 5), cw - 3}));
    EXPECT_EQ(dlg.control(1103).selectedRow(), 0);
    // Text 244 joins the date of the following week to the talk text. Text 1044 is filled only for
    // an outgoing row, with "at" and the congregation the talk went to.
    EXPECT_EQ(dlg.control(244).text(), date(fsw + 53, 2) + " - " + doc().talkText(40, true, false));
    EXPECT_EQ(dlg.control(1044).text(), "");
    dlg.select(1103, 1);
    EXPECT_EQ(dlg.control(244).text(), date(cw + 6, 2) + " - " + doc().talkText(12, true, false));
    EXPECT_EQ(dlg.control(1044).text(), "at Halikko");
    dlg.select(1103, 2);
    EXPECT_EQ(dlg.control(244).text(), "");
    EXPECT_EQ(dlg.control(1044).text(), "");
}

TEST_F(HistoryViews, speakerHistoryFiltersByCircuitAndCongregation) {
    CircuitRecord empty;
    empty.name = "FI-3";
    doc().addCircuit(empty);
    // When opened with kNotFound, the dialog selects row 0 of the brother list, which is Pekka.
    CSpeakerHistory dlg(doc(), static_cast<int>(kNotFound));
    f.host.open(dlg);
    EXPECT_EQ(dlg.control(1104).selectedRow(), 0);
    EXPECT_EQ(dlg.chosenRow(), row(pekka));
    // Choosing circuit FI-2 refills 1037 with a heading that counts its congregations, followed by
    // the congregations. The brother list and the caption then follow that circuit's first
    // brother, Olli.
    dlg.select(1038, 2); // FI-2: Halikko
    EXPECT_EQ(dlg.control(1037).texts(), (Texts{"1 Seurakunnat kierroksella FI-2", "Halikko"}));
    EXPECT_EQ(dlg.control(1104).texts(), (Texts{"Outo, Olli"}));
    EXPECT_EQ(dlg.caption(), "Edelliset - Olli Outo - Halikko");
    EXPECT_EQ(dlg.control(1103).count(), 0);
    dlg.select(1038, 0);
    // Unto gives no talk, yet he is listed under Kaarina. Only in the own congregation, as with
    // Aki, are such brothers left out.
    dlg.select(1037, 3); // Kaarina: a brother who gives no talk is listed outside the own congregation
    EXPECT_EQ(dlg.control(1104).texts(), (Texts{"Uuno, Unto", "Vaara, Ville"}));
    EXPECT_EQ(dlg.chosenRow(), row(unto));
    dlg.select(1037, 1); // the own congregation
    EXPECT_EQ(dlg.control(1104).texts(), (Texts{"Laine, Pekka", "Virtanen, Matti ( MS ) "}));
    dlg.select(1104, 1);
    EXPECT_EQ(dlg.chosenRow(), row(matti));
    // FI-3, added above with no congregations, empties both lists and the caption.
    dlg.select(1038, 3); // a circuit without congregations
    EXPECT_EQ(dlg.control(1104).count(), 0);
    EXPECT_EQ(dlg.caption(), "");
    EXPECT_EQ(dlg.control(1103).count(), 0);
}

// The plain talk history reaches fsw + 20, so the talk at fsw + 21 is dropped. Each row shows the
// following week's date, the speaker with the talk number in parentheses, and the congregation.
// For the unknown talk 999 the number is omitted.
TEST_F(HistoryViews, talkHistoryListsIncomingTalksUpTo20WeeksAhead) {
    incoming(fsw + 21, pekka, 12, aura); // beyond the range
    incoming(fsw + 20, matti, 40, aura);
    incoming(cw - 3, olli, 999, halikko); // unknown talk: no number
    incoming(cw - 10, matti, 12, aura);
    CTalkHistory dlg(doc());
    f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Edelliset esitelmät");
    EXPECT_FALSE(dlg.control(1037).visible());
    EXPECT_FALSE(dlg.control(IDOK).visible());
    EXPECT_EQ(dlg.control(1102).itemText(0), "Kaikki");
    EXPECT_EQ(dlg.control(1103).texts(),
              (Texts{date(fsw + 21, 26) + "\tMatti Virtanen ( 40 )\tAura", date(cw - 2, 26) + "\tOlli Outo\tHalikko",
                     date(cw - 9, 26) + "\tMatti Virtanen ( 12 )\tAura"}));
    EXPECT_EQ(data(dlg.control(1103)), (std::vector<std::intptr_t>{fsw + 20, cw - 3, cw - 10}));
    // Row 0 is selected, so speaker() is Matti. Button 3 is shown because Matti has two talks
    // here; for Olli, who has one, it is hidden and text 244 is empty.
    EXPECT_EQ(dlg.speaker(), matti);
    EXPECT_EQ(dlg.control(244).text(), doc().talkText(40, true, false));
    EXPECT_TRUE(dlg.control(3).visible()); // Matti spoke here twice
    EXPECT_EQ(dlg.control(3).text(), "Näytä edelliset - Matti Virtanen");
    dlg.select(1103, 1);
    EXPECT_EQ(dlg.speaker(), olli);
    EXPECT_FALSE(dlg.control(3).visible());
    EXPECT_EQ(dlg.control(244).text(), "");

    // Double-clicking Matti's row opens one child dialog, and the talk history stays open behind
    // it.
    dlg.doubleClick(1103, 2); // a speaker with two talks here: his history
    ASSERT_EQ(f.host.dialogsShown().size(), 1u);
    EXPECT_EQ(f.host.dialogsShown()[0].templateId, 170);
    EXPECT_FALSE(dlg.ended());

    // One talk: only its weeks, without the number in the rows.
    const int row12 = dlg.control(1102).findPrefix("12");
    ASSERT_GT(row12, 0);
    dlg.select(1102, row12);
    EXPECT_EQ(dlg.control(1103).texts(), (Texts{date(cw - 9, 26) + "\tMatti Virtanen\tAura"}));
    EXPECT_EQ(dlg.control(244).text(), doc().talkText(12, true, false));
    EXPECT_EQ(dlg.focusedControl(), 1102);
}

// In pick mode the range begins one week before firstShownWeek and ends at fsw + 19. So fsw - 2
// and fsw + 20 are left out and only fsw - 1 and fsw + 19 are listed, oldest first.
TEST_F(HistoryViews, talkHistoryPicksAWeekFromTheOneBeforeFirstShownWeek) {
    for (int x : {fsw - 2, fsw - 1, fsw + 19, fsw + 20}) incoming(x, matti, 40, aura);
    incoming(cw - 10, matti, 12, aura);
    TalkHistoryOptions o;
    o.letter = true;
    o.pick = true;
    CTalkHistory dlg(doc(), o);
    f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Valitse puhuja");
    EXPECT_TRUE(dlg.control(IDOK).visible());
    EXPECT_FALSE(dlg.control(1102).visible());
    EXPECT_FALSE(dlg.control(1147).visible());
    EXPECT_EQ(data(dlg.control(1103)), (std::vector<std::intptr_t>{fsw - 1, fsw + 19})); // oldest first
    EXPECT_FALSE(dlg.control(3).visible()); // never in letter mode
    // In letter mode a double-click opens no history and acts as OK. An incoming week gives
    // pickedSlot() -1.
    dlg.doubleClick(1103, 1);               // no history in letter mode; acts as OK
    EXPECT_TRUE(f.host.dialogsShown().empty());
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.pickedWeekIndex(), fsw + 19);
    EXPECT_EQ(dlg.pickedSlot(), -1);

    TalkHistoryOptions letter;
    letter.letter = true;
    CTalkHistory look(doc(), letter);
    f.host.open(look);
    EXPECT_EQ(look.caption(), "Edelliset puheet");

    // With firstShownWeek moved 200 weeks on, no week is in range, so pressing OK ends the dialog
    // with IDCANCEL.
    doc().firstShownWeek += 200; // nothing planned there
    CTalkHistory none(doc(), o);
    f.host.open(none);
    none.press(IDOK);
    EXPECT_EQ(none.result(), IDCANCEL);
}

// The outgoing history lists one row per slot that has a talk, so the talk-0 slot at cw - 9 is
// missing. Two slots of the same week give two rows, each dated at week + 1.
TEST_F(HistoryViews, outgoingTalkHistoryListsEachSlotOnce) {
    outgoing(cw + 5, 2, matti, 12, halikko);
    outgoing(cw + 5, 4, pekka, 40, kaarina);
    outgoing(cw - 8, 0, matti, 40, halikko);
    outgoing(cw - 8, 1, matti, 41, kaarina);
    outgoing(cw - 9, 3, matti, 0, kaarina); // no talk: not listed
    TalkHistoryOptions o;
    o.outgoing = true;
    CTalkHistory dlg(doc(), o);
    f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Vierailevien esitelmähistoria");
    EXPECT_TRUE(dlg.control(1037).visible());
    EXPECT_EQ(dlg.control(1037).texts(), (Texts{"Kaikki puhujat", "Pekka Laine", "Matti Virtanen"}));
    EXPECT_EQ(dlg.control(1103).texts(),
              (Texts{date(cw + 6, 26) + "\tMatti Virtanen ( 12 )\tHalikko",
                     date(cw + 6, 26) + "\tPekka Laine ( 40 )\tKaarina",
                     date(cw - 7, 26) + "\tMatti Virtanen ( 40 )\tHalikko",
                     date(cw - 7, 26) + "\tMatti Virtanen ( 41 )\tKaarina"}));
    EXPECT_FALSE(dlg.control(3).visible());
    // Selecting Matti in 1037 keeps his three slots. Their item data is outgoingItem(slot, week)
    // in the order the rows are shown.
    dlg.select(1037, 2); // Matti
    EXPECT_EQ(data(dlg.control(1103)),
              (std::vector<std::intptr_t>{CTalkHistory::outgoingItem(2, cw + 5), CTalkHistory::outgoingItem(0, cw - 8),
                                          CTalkHistory::outgoingItem(1, cw - 8)}));
    dlg.select(1103, 2);
    EXPECT_EQ(dlg.control(244).text(), doc().talkText(41, true, false));

    // With brotherFilter set to Pekka, the picker hides the speaker combo and lists only his slot.
    // OK reports slot 4 of week cw + 5.
    o.pick = true;
    o.brotherFilter = pekka;
    CTalkHistory pick(doc(), o);
    f.host.open(pick);
    EXPECT_EQ(pick.caption(), "Valitse puhuja");
    EXPECT_FALSE(pick.control(1037).visible());
    EXPECT_EQ(pick.control(1103).count(), 1);
    pick.press(IDOK);
    EXPECT_EQ(pick.result(), IDOK);
    EXPECT_EQ(pick.pickedSlot(), 4);
    EXPECT_EQ(pick.pickedWeekIndex(), cw + 5);
}

} // namespace
} // namespace orvek
