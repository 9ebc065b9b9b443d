// The outgoing speakers page: rows and markers, the slot list with its
// packing, adding (at most six), replacing, deleting, the talk and the
// congregation of a slot, and the exchange between two weeks.

#include <gtest/gtest.h>

#include <memory>

#include "refdata/BrotherList.h"
#include "refdata/CongList.h"
#include "refdata/TalkList.h"
#include "schedule/DutyFixture.h"
#include "schedule/OutgoingPage.h"
#include "schedule/ScheduleSheet.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::DutyFixture;

constexpr int kList = 1075, kSlots = 1028, kAdd = 1045, kReplace = 1046, kDelete = 1047, kTalk = 1043,
              kCongregation = 1044, kExchange = 1110, kDoExchange = 1111, kPrompt = 1165, kConflict = 1148;

struct OutgoingPage : ::testing::Test, DutyFixture {
    OutgoingPage() {
        eero = outgoingSpeaker("Eero", "Ek", {1, 2});
        frans = outgoingSpeaker("Frans", "Fors", {3});
        gust = outgoingSpeaker("Gust", "Gran", {4});
    }
    CSched& open() {
        sheet = std::make_unique<CTabSchedule>(doc(), CTabSchedule::pageIndex(SheetPage::outgoing, doc().settings));
        f.host.open(*sheet);
        return *sheet->pageAs<CSched>(sheet->positionOf(SheetPage::outgoing));
    }
    // Fills a week's slots from the start (0 = an empty slot).
    void slots(int row, std::vector<int> speakers) {
        edit(week(row), [&](WeekRecord& w) {
            for (std::size_t k = 0; k < speakers.size(); ++k) {
                w.outSpeaker[k] = static_cast<std::uint16_t>(speakers[k]);
                w.outCongregation[k] = speakers[k] != 0 ? static_cast<std::uint16_t>(other) : 0;
                w.outTalk[k] = speakers[k] != 0 ? static_cast<std::uint16_t>(k + 1) : 0;
            }
        });
    }
    std::vector<int> speakersOf(int row) {
        std::vector<int> out;
        for (std::uint16_t s : at(week(row)).outSpeaker) out.push_back(s);
        return out;
    }
    std::string rowText(CSched& p, int r) { return p.control(kList).itemText(r); }
    std::string date(int r) { return doc().weekDateText(week(r) + 1, 26); }
    int eero = 0, frans = 0, gust = 0;
    std::unique_ptr<CTabSchedule> sheet;
};

TEST_F(OutgoingPage, rowsShowTheSelectedSlotEventsAndMarkers) {
    slots(0, {eero, frans});
    slots(1, {eero});
    edit(week(1), [](WeekRecord& w) { w.flags = weekflag::convention; });
    edit(week(2), [](WeekRecord& w) { w.flags = weekflag::convention; });
    slots(3, {gust});
    edit(week(3), [](WeekRecord& w) { w.flags = weekflag::overseerVisit; });
    slots(4, {frans});
    edit(week(4), [&](WeekRecord& w) { w.chairman = static_cast<std::uint16_t>(frans); });
    doc().addUnavailableWeek(gust, week(5) + 1);
    slots(5, {gust});
    CSched& p = open();
    EXPECT_EQ(p.selectedRow(), 2) << "the first week whose first slot lacks talk or speaker";
    EXPECT_EQ(rowText(p, 0), date(0) + "\t1\tEero Ek (+...)\tHalikko");
    EXPECT_EQ(rowText(p, 1), date(1) + "\t1\t# Eero Ek\tHalikko");
    EXPECT_EQ(rowText(p, 2), date(2) + "\t\tKonventti");
    EXPECT_EQ(rowText(p, 3), date(3) + "\t\tKV Vierailu");
    EXPECT_EQ(rowText(p, 4), date(4) + "\t1\t# Frans Fors\tHalikko");
    EXPECT_EQ(rowText(p, 5), date(5) + "\t1\t* Gust Gran\tHalikko");
    EXPECT_EQ(rowText(p, 6), date(6) + "\t   \t\t");
    EXPECT_TRUE(p.anyConflict());
    EXPECT_TRUE(p.anyUnavailable());

    // The selected slot shows in its week's row.
    p.select(kList, 0);
    p.select(kSlots, 1);
    EXPECT_EQ(rowText(p, 0), date(0) + "\t2\tFrans Fors (+...)\tHalikko");
    EXPECT_EQ(p.control(kTalk).text(), doc().talkText(2, true, true));
    EXPECT_EQ(p.control(kCongregation).text(), "Seurakunta - Halikko");

    // The convention week's speaker: the conflict names the event.
    p.select(kList, 1);
    EXPECT_EQ(p.control(kConflict).text(), "# Ajoitus ei ole mahdollinen  " + doc().weekDateText(week(1) + 1, 8) +
                                               "\nEero Ek\nKonventti - Vieraileva puhuja");
    p.select(kList, 4);
    EXPECT_EQ(p.control(kConflict).text(), "# Ajoitus ei ole mahdollinen  " + doc().weekDateText(week(4) + 1, 8) +
                                               "\nFrans Fors\nPuheenjohtaja - Vieraileva puhuja");
    // An overseer visit offers no "Lisää"; a week without speakers offers only it.
    p.select(kList, 3);
    EXPECT_FALSE(p.control(kAdd).visible());
    p.select(kList, 6);
    EXPECT_TRUE(p.control(kAdd).visible());
    for (int id : {kReplace, kDelete, kTalk, kCongregation, kExchange}) EXPECT_FALSE(p.control(id).visible()) << id;
    EXPECT_EQ(p.selectedSlot(), 0);
}

TEST_F(OutgoingPage, aWeekWithAHoleIsPackedWhenSelected) {
    slots(1, {eero, 0, frans});
    CSched& p = open();
    EXPECT_EQ(speakersOf(1), (std::vector<int>{eero, 0, frans, 0, 0, 0})) << "only the selected week is packed";
    p.select(kList, 1);
    EXPECT_EQ(speakersOf(1), (std::vector<int>{eero, frans, 0, 0, 0, 0}));
    EXPECT_EQ(at(week(1)).outTalk[1], 3) << "the talk moves with its speaker";
    EXPECT_EQ(at(week(1)).outCongregation[1], other);
    EXPECT_EQ(p.control(kSlots).count(), 2);
}

TEST_F(OutgoingPage, addReplaceAndDelete) {
    CSched& p = open();
    p.select(kList, 0);
    for (int i = 0; i < 6; ++i) {
        willChooseBrother(i % 2 ? frans : eero); // the same brother may go twice
        p.press(kAdd);
        EXPECT_EQ(p.selectedSlot(), i);
    }
    EXPECT_EQ(speakersOf(0), (std::vector<int>{eero, frans, eero, frans, eero, frans}));
    // The seventh is refused and the first slot is selected.
    willChooseBrother(gust);
    p.press(kAdd);
    EXPECT_EQ(speakersOf(0), (std::vector<int>{eero, frans, eero, frans, eero, frans}));
    EXPECT_EQ(p.selectedSlot(), 0);
    EXPECT_EQ(p.control(kSlots).count(), 6);

    slots(1, {eero, frans, gust});
    p.select(kList, 1);
    // Replacing by the same brother keeps the slot's congregation and talk; another clears them.
    p.select(kSlots, 1);
    willChooseBrother(frans);
    p.press(kReplace);
    EXPECT_EQ(at(week(1)).outTalk[1], 2);
    willChooseBrother(gust);
    p.press(kReplace);
    EXPECT_EQ(at(week(1)).outSpeaker[1], gust);
    EXPECT_EQ(at(week(1)).outTalk[1], 0);
    EXPECT_EQ(at(week(1)).outCongregation[1], 0);
    // Deleting the middle one moves the third up with its congregation and talk.
    p.press(kDelete);
    EXPECT_EQ(speakersOf(1), (std::vector<int>{eero, gust, 0, 0, 0, 0}));
    EXPECT_EQ(at(week(1)).outTalk[1], 3);
    EXPECT_EQ(at(week(1)).outCongregation[1], other);
    EXPECT_EQ(p.selectedSlot(), 1);
}

// The talk comes from the speaker's own talks; his record, with the talk set
// the picker may have edited, goes back to the file only when it was read.
TEST_F(OutgoingPage, theTalkPickerWritesTheBrotherBackOnlyAfterReadingHim) {
    slots(0, {eero});
    CSched& p = open();
    p.select(kList, 0);
    f.host.onChild<CTalkList>([&](CTalkList& list) {
        EXPECT_EQ(list.chosenTalkRow(), -1);
        list.press(IDCANCEL);
    });
    const auto before = f.file(datafile::speakers);
    p.press(kTalk);
    EXPECT_EQ(f.file(datafile::speakers), before) << "Cancel writes nothing";
    EXPECT_EQ(at(week(0)).outTalk[0], 1);

    // He is given talk 9 in the picker's set view and it is chosen.
    f.host.onChild<CTalkList>([&](CTalkList& list) {
        EXPECT_EQ(list.control(1021).text(), "Muokkaa luettelo") << "a kind-2 picker for his talks";
        list.press(1021);
        const Control& set = list.control(1019);
        for (int r = 0; r < set.count(); ++r)
            if (doc().talks[static_cast<std::size_t>(set.itemData(r))].talkNumber == 9) list.toggleRow(1019, r);
        list.press(1021);
        const Control& talks = list.control(165);
        for (int r = 0; r < talks.count(); ++r)
            if (doc().talks[static_cast<std::size_t>(talks.itemData(r))].talkNumber == 9) list.select(165, r);
        list.press(IDOK);
    });
    p.press(kTalk);
    EXPECT_EQ(at(week(0)).outTalk[0], 9);
    BrotherRecord stored;
    ASSERT_NE(doc().readBrother(doc().findBrother(eero), stored), 0);
    EXPECT_TRUE(stored.talks.has(9));
    EXPECT_TRUE(stored.talks.has(1));
    EXPECT_TRUE(doc().brothers[doc().findBrother(eero)].talks.has(9)) << "the brothers table follows";
    const auto after = f.file(datafile::speakers);

    // A record that cannot be read: the picker lists every talk and nothing is written.
    const std::size_t row = doc().findBrother(eero);
    doc().brothers[row].recordPosition = 500;
    bool shown = false;
    f.host.onChild<CTalkList>([&](CTalkList& list) {
        shown = true;
        list.press(IDCANCEL);
    });
    p.press(kTalk);
    EXPECT_TRUE(shown);
    EXPECT_EQ(f.file(datafile::speakers), after);
}

TEST_F(OutgoingPage, theCongregationOfASlot) {
    slots(0, {eero});
    edit(week(0), [](WeekRecord& w) { w.outCongregation[0] = 0; });
    CSched& p = open();
    p.select(kList, 0);
    EXPECT_EQ(p.control(kCongregation).text(), "Seurakunta");
    f.host.onChild<CCongList>([&](CCongList& list) {
        list.selectRow(static_cast<int>(doc().findCongregation(other)) - 1);
        list.press(IDOK);
    });
    p.press(kCongregation);
    EXPECT_EQ(at(week(0)).outCongregation[0], other);
    EXPECT_EQ(p.control(kCongregation).text(), "Seurakunta - Halikko");
}

TEST_F(OutgoingPage, theExchangeMovesASlotToAnotherWeekAndPacksBoth) {
    slots(0, {eero, frans});
    slots(2, {gust});
    slots(3, {eero, frans, gust, eero, frans, gust});
    CSched& p = open();
    p.select(kList, 0);
    p.select(kSlots, 0);
    p.press(kExchange);
    EXPECT_EQ(p.swapWeek(), week(0));
    EXPECT_TRUE(p.control(kPrompt).visible());
    EXPECT_EQ(p.control(kPrompt).text(),
              "Valitse puhuja vaihtaaksesi Eero Ek (" + doc().weekDateText(week(0) + 1, 9) + "):n tai -> ");
    EXPECT_EQ(p.control(kExchange).text(), "Peruuta vaihto");
    for (int id : {kAdd, kReplace, kDelete, kDoExchange}) EXPECT_FALSE(p.control(id).visible()) << id;

    // A week without speakers offers no slot: nothing to exchange with.
    p.select(kList, 1);
    EXPECT_EQ(p.control(kSlots).count(), 0);
    EXPECT_FALSE(p.control(kDoExchange).visible());
    // A week with six offers no empty slot.
    p.select(kList, 3);
    EXPECT_EQ(p.control(kSlots).count(), 6);
    // A week with one speaker offers his slot and the empty one after it.
    p.select(kList, 2);
    ASSERT_EQ(p.control(kSlots).count(), 2);
    EXPECT_EQ(p.control(kSlots).itemText(1), " +...");
    p.select(kSlots, 1);
    ASSERT_TRUE(p.control(kDoExchange).visible());
    EXPECT_EQ(p.control(kDoExchange).text(), "Vaihda Eero Ek (" + doc().weekDateText(week(0) + 1, 9) + ") <->  (" +
                                                 doc().weekDateText(week(2) + 1, 9) + ")");
    p.press(kDoExchange);
    EXPECT_EQ(p.swapWeek(), CSched::kNoExchange);
    // Both weeks packed: Frans moves up into slot 0 of the first week.
    EXPECT_EQ(speakersOf(0), (std::vector<int>{frans, 0, 0, 0, 0, 0}));
    EXPECT_EQ(at(week(0)).outTalk[0], 2);
    EXPECT_EQ(speakersOf(2), (std::vector<int>{gust, eero, 0, 0, 0, 0}));
    EXPECT_EQ(at(week(2)).outTalk[1], 1);

    // "Peruuta vaihto" leaves everything as it was.
    p.press(kExchange);
    p.select(kList, 0);
    p.press(kExchange);
    EXPECT_EQ(p.swapWeek(), CSched::kNoExchange);
    EXPECT_EQ(speakersOf(0), (std::vector<int>{frans, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.control(kExchange).text(), "Vaihda");
}

} // namespace
} // namespace orvek
