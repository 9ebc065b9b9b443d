// The local needs (dialog 156): the rows and the selection, priorities and
// "Poista" on a copy that only OK stores and writes, "Lisää" through the
// talk picker's set mode, the buttons that do nothing without a selected
// row, the direct print and its missing printer, and the routes that open
// the dialog and show its report.

#include <gtest/gtest.h>

#include "refdata/LocalNeeds.h"
#include "reports/ReportFonts.h"
#include "schedule/TalkPicker.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "shell/MainPanel.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

using Texts = std::vector<std::string>;

constexpr int kList = 1070, kTitle = 244, kRemove = 3, kAdd = 4, kPrint = 5;
constexpr int kHigh = 1072, kMedium = 1073, kLow = 1074;

struct LocalNeeds : ::testing::Test {
    LocalNeeds() {
        f.start();
        // Titled talks 1..9, 12, 40 and 215; the rest blank.
        for (TalkRecord& t : doc().talks) t.title.clear();
        for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 40, 215})
            doc().talks[static_cast<std::size_t>(t - 1)].title = "Puhe " + std::to_string(t);
        speaker = f.addBrother("Matti", "Virtanen", 0, {12});
        // Talk 12 is planned in three weeks; the others never were.
        plannedWeek = doc().currentWeek + 3;
        WeekRecord w = doc().weekRecord(plannedWeek - 1);
        w.inSpeaker = static_cast<std::uint16_t>(speaker);
        w.inTalk = 12;
        doc().putWeek(w, plannedWeek - 1);
        WishList& wl = doc().wishList;
        for (int t : {5, 12, 40, 215}) wl.wanted.set(t);
        wl.priorityOne.set(5);
        wl.priorityOne.set(215);
        wl.priorityThree.set(40);
        saved = wl;
    }
    COvDoc& doc() { return *f.doc; }
    Texts rows(CLocalNeeds& d) {
        Texts out;
        const Control& list = d.control(kList);
        for (int i = 0; i < list.count(); ++i) out.push_back(list.itemText(i));
        return out;
    }
    std::vector<int> checkedRadios(CLocalNeeds& d) {
        std::vector<int> out;
        for (int id : {kHigh, kMedium, kLow})
            if (d.control(id).checked()) out.push_back(id);
        return out;
    }
    std::string date12() { return doc().weekDateText(plannedWeek, 26); }

    test::DocFixture f;
    ReportFonts fonts;
    int speaker = 0, plannedWeek = 0;
    WishList saved;
};

TEST_F(LocalNeeds, listsTheWantedTalksUpTo200WithPriorityAndLastWeek) {
    CLocalNeeds d(doc(), fonts);
    f.host.open(d);
    EXPECT_EQ(d.caption(), "Esitelmät joita tarvitsemme");
    // 215 stays in the data but is not listed.
    EXPECT_EQ(rows(d), (Texts{"  5\tT\t    -", " 12\tK\t" + date12(), " 40\tA\t    -"}));
    EXPECT_EQ(d.control(kList).itemData(1), 12);
    EXPECT_EQ(d.control(kList).selectedRow(), 0);
    EXPECT_EQ(d.control(kTitle).text(), "Puhe 5");
    EXPECT_EQ(checkedRadios(d), (std::vector<int>{kHigh}));
    EXPECT_TRUE(d.control(kRemove).visible());
    d.select(kList, 2);
    EXPECT_EQ(d.control(kTitle).text(), "Puhe 40");
    EXPECT_EQ(checkedRadios(d), (std::vector<int>{kLow}));
    EXPECT_TRUE(d.wishList().wanted.has(215));
}

TEST_F(LocalNeeds, prioritiesChangeTheCopyThatOnlyOkStoresAndWrites) {
    struct Case {
        int radio;
        bool one, three;
        std::string letter;
    };
    for (const Case& c :
         {Case{kHigh, true, false, "T"}, Case{kLow, false, true, "A"}, Case{kMedium, false, false, "K"}}) {
        for (int closeWith : {IDCANCEL, IDOK}) {
            doc().wishList = saved;
            ASSERT_TRUE(doc().saveWishList());
            CLocalNeeds d(doc(), fonts);
            f.host.open(d);
            d.select(kList, 1); // talk 12, medium
            d.press(c.radio);
            EXPECT_EQ(d.control(kList).itemText(1), " 12\t" + c.letter + "\t" + date12());
            EXPECT_EQ(d.control(kList).selectedRow(), 1); // the selection stays
            EXPECT_EQ(checkedRadios(d), (std::vector<int>{c.radio}));
            EXPECT_EQ(d.wishList().priorityOne.has(12), c.one);
            EXPECT_EQ(d.wishList().priorityThree.has(12), c.three);
            EXPECT_EQ(doc().wishList, saved); // only the copy changed
            d.press(closeWith);
            const WishList expected = closeWith == IDOK ? d.wishList() : saved;
            EXPECT_EQ(doc().wishList, expected);
            const auto bytes = expected.encode();
            EXPECT_EQ(f.file(datafile::wishlist), Bytes(bytes.begin(), bytes.end()));
        }
    }
}

TEST_F(LocalNeeds, removingATalkClearsItsBitsAndCancelKeepsTheList) {
    CLocalNeeds d(doc(), fonts);
    f.host.open(d);
    d.select(kList, 0); // talk 5, high
    d.press(kRemove);
    EXPECT_FALSE(d.wishList().wanted.has(5));
    EXPECT_FALSE(d.wishList().priorityOne.has(5));
    EXPECT_EQ(rows(d), (Texts{" 12\tK\t" + date12(), " 40\tA\t    -"}));
    EXPECT_EQ(d.control(kList).selectedRow(), 0); // the remembered row: now talk 12
    d.select(kList, 1);
    d.press(kRemove); // talk 40: the remembered row moves to the last one
    EXPECT_FALSE(d.wishList().priorityThree.has(40));
    EXPECT_EQ(d.control(kList).selectedRow(), 0);
    EXPECT_EQ(d.control(kTitle).text(), "Puhe 12");
    d.press(IDCANCEL);
    EXPECT_EQ(doc().wishList, saved);
}

// Without a selected row (the user cleared the selection, or the list is
// empty) the radio buttons and "Poista" change nothing: no bit of any talk
// flips and no radio button stays checked.
TEST_F(LocalNeeds, withNoRowSelectedTheButtonsDoNothing) {
    CLocalNeeds d(doc(), fonts);
    f.host.open(d);
    d.select(kList, -1);
    EXPECT_EQ(d.control(kTitle).text(), "");
    EXPECT_TRUE(checkedRadios(d).empty());
    for (int id : {kHigh, kMedium, kLow, kRemove}) {
        d.press(id);
        EXPECT_EQ(d.wishList(), saved) << id;
        EXPECT_EQ(rows(d).size(), 3u) << id;
        EXPECT_TRUE(checkedRadios(d).empty()) << id;
    }
    d.select(kList, 0);
    for (int i = 0; i < 3; ++i) d.press(kRemove);
    EXPECT_TRUE(rows(d).empty());
    EXPECT_EQ(d.control(kList).selectedRow(), -1);
    EXPECT_FALSE(d.control(kRemove).visible());
    WishList left;
    left.wanted.set(215);
    left.priorityOne.set(215);
    EXPECT_EQ(d.wishList(), left);
    for (int id : {kHigh, kMedium, kLow}) {
        d.press(id);
        EXPECT_EQ(d.wishList(), left) << id;
        EXPECT_TRUE(checkedRadios(d).empty()) << id;
    }
    // "Poista" stays hidden once the list was empty, also after adding.
    f.host.onChild<CTalkPicker>([](CTalkPicker& p) {
        p.toggleRow(p.listId(), 0);
        p.press(IDOK);
    });
    d.press(kAdd);
    EXPECT_EQ(rows(d), (Texts{"  1\tK\t    -"}));
    EXPECT_FALSE(d.control(kRemove).visible());
}

TEST_F(LocalNeeds, anEmptyListOpensWithNothingSelectedAndPoistaHidden) {
    doc().wishList = {};
    CLocalNeeds d(doc(), fonts);
    f.host.open(d);
    EXPECT_TRUE(rows(d).empty());
    EXPECT_FALSE(d.control(kRemove).visible());
    EXPECT_TRUE(checkedRadios(d).empty());
    d.press(kHigh);
    EXPECT_EQ(d.wishList(), WishList{});
}

// "Lisää" edits the wanted set in the talk picker's set mode: added talks
// take the medium priority unless they had another before; dropped talks
// keep their priority bits; the selected talk stays selected.
TEST_F(LocalNeeds, addingGoesThroughTheTalkPickersSetMode) {
    CLocalNeeds d(doc(), fonts);
    f.host.open(d);
    d.select(kList, 1); // talk 12
    TalkSet offered;
    f.host.onChild<CTalkPicker>([&](CTalkPicker& p) {
        EXPECT_EQ(p.listId(), 1019);
        EXPECT_FALSE(p.control(1094).visible());
        EXPECT_EQ(p.caption(), "Esitelmät joita tarvitsemme");
        offered = p.set();
        const std::vector<int> talks = p.listedTalks(); // 1..9, 12, 40
        const auto rowOf = [&](int t) {
            return static_cast<int>(std::find(talks.begin(), talks.end(), t) - talks.begin());
        };
        p.toggleRow(p.listId(), rowOf(7));  // in
        p.toggleRow(p.listId(), rowOf(40)); // out
        p.press(IDOK);
    });
    d.press(kAdd);
    EXPECT_EQ(offered, saved.wanted);
    EXPECT_EQ(rows(d), (Texts{"  5\tT\t    -", "  7\tK\t    -", " 12\tK\t" + date12()}));
    EXPECT_EQ(d.control(kList).selectedRow(), 2);
    EXPECT_EQ(d.control(kTitle).text(), "Puhe 12");
    EXPECT_TRUE(d.wishList().wanted.has(215)); // never listed, kept
    EXPECT_TRUE(d.wishList().priorityThree.has(40));
    // Cancel in the picker changes nothing.
    const WishList before = d.wishList();
    f.host.onChild<CTalkPicker>([](CTalkPicker& p) {
        p.toggleRow(p.listId(), 0);
        p.press(IDCANCEL);
    });
    d.press(kAdd);
    EXPECT_EQ(d.wishList(), before);
    // Talk 40 wanted again takes its old priority.
    f.host.onChild<CTalkPicker>([](CTalkPicker& p) {
        const std::vector<int> talks = p.listedTalks();
        p.toggleRow(p.listId(), static_cast<int>(std::find(talks.begin(), talks.end(), 40) - talks.begin()));
        p.press(IDOK);
    });
    d.press(kAdd);
    EXPECT_EQ(rows(d).back(), " 40\tA\t    -");
}

TEST_F(LocalNeeds, okReportsAFailedWriteAndKeepsTheListInMemory) {
    CLocalNeeds d(doc(), fonts);
    f.host.open(d);
    d.press(kRemove);
    const WishList edited = d.wishList();
    f.fs.failWritesTo(f.path(datafile::wishlist));
    d.press(IDOK);
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(doc().wishList, edited);
    EXPECT_NE(f.host.lastMessage().find(f.path(datafile::wishlist).string()), std::string::npos);
    EXPECT_NE(f.host.lastMessage().find("wishlist.dat"), std::string::npos);
}

// "Tulosta" prints the copy with its unsaved changes on the default printer
// and leaves the dialog open; without a printer it says so.
TEST_F(LocalNeeds, printingTakesTheCopyAndNeedsAPrinter) {
    CLocalNeeds d(doc(), fonts);
    f.host.open(d);
    d.press(kRemove); // talk 5
    d.press(kPrint);
    EXPECT_FALSE(d.ended());
    ASSERT_EQ(f.host.printed.size(), 1u);
    const TestHost::PrintedDocument& job = f.host.printed.front();
    EXPECT_EQ(job.name, "Esitelmät joita tarvitsemme");
    EXPECT_TRUE(job.finished);
    ASSERT_EQ(job.pages.size(), 1u);
    Texts numbers;
    for (const auto& call : job.pages[0].textCalls())
        if (call.text == "5" || call.text == "12" || call.text == "40") numbers.push_back(call.text);
    EXPECT_EQ(numbers, (Texts{"12", "40"}));
    EXPECT_TRUE(f.host.messages().empty());

    f.host.hasPrinter = false;
    d.press(kPrint);
    EXPECT_EQ(f.host.printed.size(), 1u);
    EXPECT_EQ(f.host.lastMessage(),
              "Tulostinta ei ole käytettävissä.  Varmista, että tulostin on asennettuna ja yritä uudelleen.");
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(doc().wishList, saved);
}

// Command 32851 and the panel's button 123 open the dialog; its report has
// a command of its own in the view menu.
TEST_F(LocalNeeds, theCommandAndThePanelButtonOpenTheDialog) {
    MainFrame frame(doc(), f.host);
    EXPECT_TRUE(frame.isEnabled(cmd::localNeeds));
    EXPECT_TRUE(frame.panel().control(123).enabled());
    f.host.onChild<CLocalNeeds>([](CLocalNeeds& d) {
        d.press(kRemove);
        d.press(IDOK);
    });
    frame.panel().press(123);
    EXPECT_FALSE(doc().wishList.wanted.has(5));
    f.host.onChild<CLocalNeeds>([](CLocalNeeds& d) { d.press(IDCANCEL); });
    frame.execute(cmd::localNeeds);
    ASSERT_EQ(f.host.dialogsShown().size(), 2u);
    EXPECT_EQ(f.host.dialogsShown()[1].templateId, 156);
    EXPECT_EQ(f.host.pendingScripts(), 0u);

    frame.execute(cmd::localNeedsReport);
    EXPECT_TRUE(frame.showsReport());
    EXPECT_EQ(frame.view().kind(), ReportType::LocalNeeds);
}

} // namespace
} // namespace orvek
