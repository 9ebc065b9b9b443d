// The local roles dialog: the holders of a role, ticking who holds it, and
// the brothers with assignments ahead.

#include <gtest/gtest.h>

#include "refdata/LocalRoles.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

using Texts = std::vector<std::string>;

// Fixture: Aura is the own congregation. Matti is chairman and reader, Pekka is chairman, and Olli
// is an outgoing speaker whose status is "until further notice". buildLocalBrothers runs after all
// of them are added and the own congregation is set.
struct LocalRoles : ::testing::Test {
    LocalRoles() {
        aura = f.addCongregation("Aura");
        matti = brother("Matti", "Virtanen", role::chairman | role::reader);
        pekka = brother("Pekka", "Laine", role::chairman);
        olli = brother("Olli", "Outo", role::outgoingSpeaker, brotherstatus::untilFurtherNotice);
        doc().settings.ownCongregationNumber = aura;
        doc().buildLocalBrothers();
    }
    COvDoc& doc() { return *f.doc; }
    // Brothers are sorted after each add. The number that addBrother returned is the brother's key
    // in the tests, whatever his sorted position.
    int brother(const std::string& first, const std::string& last, std::uint8_t roles, std::uint8_t status = 0) {
        BrotherRecord r;
        r.firstName = first;
        r.lastName = last;
        r.congregationNumber = static_cast<std::uint16_t>(aura);
        r.roles = roles;
        r.status = status;
        BrotherExtensionRecord ext;
        int n = doc().addBrother(r, ext);
        doc().sortBrothers();
        return n;
    }
    test::DocFixture f;
    // Member initialisers run before the constructor body, so the document is started before the
    // fixture adds anything. This depends on f being declared before started.
    COvDoc& started = f.start();
    int aura = 0, matti = 0, pekka = 0, olli = 0;
};

// Role bits: 1 is outgoing speakers, 2 is chairmen and 4 is readers. Rows follow the sorted order,
// which puts Laine before Virtanen.
TEST_F(LocalRoles, captionsFollowTheRole) {
    struct Case {
        int bit;
        const char* caption;
        Texts rows;
    };
    for (const Case& c :
         {Case{1, "Vierailevat puhujat", {"* Olli Outo (Ei käytettävissä toistaiseksi)"}},
          Case{2, "Puheenjohtajat", {"Pekka Laine", "Matti Virtanen"}}, Case{4, "Lukijat", {"Matti Virtanen"}}}) {
        CLocalRoles dlg(doc(), c.bit);
        f.host.open(dlg);
        EXPECT_EQ(dlg.caption(), c.caption);
        EXPECT_EQ(dlg.control(188).texts(), c.rows);
        EXPECT_EQ(dlg.control(IDOK).text(), "OK");
        EXPECT_EQ(dlg.control(1021).text(), "Muokkaa luettelo");
        // Without a week there is no unavailability note.
        EXPECT_FALSE(dlg.control(1129).visible());
    }
}

TEST_F(LocalRoles, aChairmanNotAvailableInTheWeekIsMarkedButCanBeChosen) {
    const int week = doc().currentWeek + 4;
    doc().addUnavailableWeek(matti, week + 1);
    // The arguments are role, preselected brother and week. Given a week, the OK button reads
    // "Valitse".
    CLocalRoles dlg(doc(), 2, pekka, week);
    f.host.open(dlg);
    EXPECT_EQ(dlg.control(IDOK).text(), "Valitse");
    // Matti is unavailable in week + 1, which is the date shown for week, so he gets the "* " mark
    // but stays selectable.
    EXPECT_EQ(dlg.control(188).texts(), (Texts{"Pekka Laine", "* Matti Virtanen"}));
    EXPECT_EQ(dlg.control(188).selectedRow(), 0); // the preselected brother
    EXPECT_TRUE(dlg.control(1129).visible());
    EXPECT_EQ(dlg.control(1129).text(), "* Ei käytettävissä - " + doc().weekDateText(week + 1, 2));
    dlg.doubleClick(188, 1);
    EXPECT_EQ(dlg.result(), IDOK);
    // chosenRow is the brother's one-based position, findBrother + 1.
    EXPECT_EQ(dlg.chosenRow(), static_cast<int>(doc().findBrother(matti)) + 1);
    EXPECT_EQ(dlg.chosenBrother(), matti);
}

TEST_F(LocalRoles, ticksChangeTheRolesAtOnceOkWritesThemAndCancelPutsThemBack) {
    CLocalRoles dlg(doc(), 2);
    f.host.open(dlg);
    // Button 1021 switches between the holders list 188 and the tick list 187. In the tick list,
    // unavailable brothers get no "* ".
    dlg.press(1021);
    EXPECT_TRUE(dlg.control(187).visible());
    EXPECT_FALSE(dlg.control(188).visible());
    EXPECT_EQ(dlg.control(1021).text(), "Näytä luettelo");
    EXPECT_EQ(dlg.control(187).texts(),
              (Texts{"Pekka Laine", "Olli Outo (Ei käytettävissä toistaiseksi)", "Matti Virtanen"}));
    EXPECT_EQ(dlg.control(187).selectedRows(), (std::vector<int>{0, 2}));
    dlg.toggleRow(187, 2); // Matti is no chairman any more
    // A tick changes the brother's roles in the document at once, not only on OK.
    EXPECT_EQ(doc().countLocalWithRole(2), 1);
    dlg.toggleRow(187, 1); // Olli is one
    dlg.press(1021);       // over to the holders list and back
    dlg.press(1021);
    dlg.press(IDCANCEL);
    // Cancel restores the roles every brother had when the dialog opened.
    EXPECT_EQ(doc().countLocalWithRole(2), 2); // as they were when the dialog opened
    EXPECT_EQ(doc().readBrotherAt(matti)->roles, role::chairman | role::reader);
    // The next OK, in the dialog of another role, stores nothing that was cancelled.
    CLocalRoles readers(doc(), 4);
    f.host.open(readers);
    readers.press(IDOK);
    EXPECT_EQ(doc().readBrotherAt(matti)->roles, role::chairman | role::reader);
    EXPECT_EQ(doc().readBrotherAt(olli)->roles, role::outgoingSpeaker);

    CLocalRoles again(doc(), 2);
    f.host.open(again);
    again.press(1021);
    again.toggleRow(187, 1); // Olli becomes a chairman
    // Switching back rebuilds the holders list from the ticks.
    again.press(1021);       // back: the holders list follows
    EXPECT_EQ(again.control(188).texts(),
              (Texts{"Pekka Laine", "* Olli Outo (Ei käytettävissä toistaiseksi)", "Matti Virtanen"}));
    again.press(IDOK);
    EXPECT_EQ(again.chosenRow(), 0); // nobody was selected
    EXPECT_EQ(doc().readBrotherAt(olli)->roles, role::outgoingSpeaker | role::chairman);
}

// Role 4 (readers) with Matti preselected.
TEST_F(LocalRoles, okHidesWhileTickingForAPreselectedBrother) {
    CLocalRoles dlg(doc(), 4, matti);
    f.host.open(dlg);
    dlg.press(1021);
    // While ticking for a preselected brother, OK is hidden, so the dialog cannot end with the
    // tick list showing.
    EXPECT_FALSE(dlg.control(IDOK).visible());
    dlg.toggleRow(187, 0); // Pekka reads too
    dlg.press(1021);
    EXPECT_TRUE(dlg.control(IDOK).visible());
    EXPECT_EQ(dlg.control(188).texts(), (Texts{"Pekka Laine", "Matti Virtanen"}));
    // Pekka now comes before Matti, yet the selection follows Matti and not his old row.
    EXPECT_EQ(dlg.control(188).selectedRow(), 1); // still Matti
    dlg.press(IDOK);
    EXPECT_EQ(dlg.chosenBrother(), matti);
    EXPECT_EQ(doc().readBrotherAt(pekka)->roles, role::chairman | role::reader);
}

TEST_F(LocalRoles, typingANameFindsTheHolderBehindHisMark) {
    CLocalRoles dlg(doc(), 1);
    f.host.open(dlg);
    dlg.focus(188);
    // key returns true for each handled character. The search matches "ol" against the name, past
    // the "* " mark at the start of the row.
    for (char k : std::string("ol")) EXPECT_TRUE(dlg.key(188, KeyEvent::ch(static_cast<unsigned char>(k))));
    EXPECT_EQ(dlg.control(188).itemText(dlg.control(188).selectedRow()), "* Olli Outo (Ei käytettävissä toistaiseksi)");
    dlg.press(IDOK);
    EXPECT_EQ(dlg.chosenBrother(), olli);
}

TEST_F(LocalRoles, withAssignmentsListsTheBrothersWithWorkAhead) {
    WeekRecord w = doc().weekRecord(doc().currentWeek + 10);
    w.reader = static_cast<std::uint16_t>(pekka);
    doc().putWeek(w, doc().currentWeek + 10);
    // The last argument lists the brothers with assignments ahead: Pekka reads in ten weeks. In
    // this mode the caption is "Valitse" and the edit button is hidden.
    CLocalRoles dlg(doc(), 0, 0, 0, true);
    f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Valitse");
    EXPECT_FALSE(dlg.control(1021).visible());
    EXPECT_EQ(dlg.control(188).texts(), (Texts{"Pekka Laine"}));
    dlg.select(188, -1);
    dlg.press(IDOK);
    // OK with no row selected ends the dialog as if cancelled.
    EXPECT_EQ(dlg.result(), IDCANCEL);
}

} // namespace
} // namespace orvek
