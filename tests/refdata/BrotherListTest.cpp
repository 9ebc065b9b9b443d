// The brothers list: editor and picker.

#include <gtest/gtest.h>

#include "refdata/BrotherEdit.h"
#include "refdata/BrotherList.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

using Texts = std::vector<std::string>;

// Fixture for the brother list tests. Members are initialised in declaration order, so f exists
// before started, aura and halikko call into it. Each test gets a fresh document holding two
// congregations, Aura and Halikko. Their numbers serve as congregation filters and picker targets.
struct BrotherList : ::testing::Test {
    COvDoc& doc() { return *f.doc; }
    // Adds one brother and returns the number addBrother assigned, which tests later compare with
    // chosenBrother, readBrotherAt and CBrotherEdit contents. Congregation 0 means none. Each talk
    // number becomes one set bit, and status is the raw status byte.
    int brother(const std::string& first, const std::string& last, int cong, std::vector<int> talks = {},
                std::uint8_t status = 0) {
        BrotherRecord r;
        r.firstName = first;
        r.lastName = last;
        // Narrowed to 16 bits to fit the record field, so congregation numbers are expected to
        // stay small.
        r.congregationNumber = static_cast<std::uint16_t>(cong);
        r.status = status;
        for (int t : talks) r.talks.set(t);
        BrotherExtensionRecord ext;
        int n = doc().addBrother(r, ext);
        // The brothers are re-sorted after every add so the table is in name order before any
        // dialog reads it; the list's item data is the table row, so row order matters.
        doc().sortBrothers();
        return n;
    }
    // Opens a throwaway dialog with the given options and returns only the texts of list control
    // 223, for checks that need nothing else.
    Texts rows(BrotherListOptions o) {
        CBrotherList dlg(doc(), o);
        f.host.open(dlg);
        return dlg.control(223).texts();
    }
    test::DocFixture f;
    COvDoc& started = f.start();
    int aura = f.addCongregation("Aura");
    int halikko = f.addCongregation("Halikko");
};

// Each case pairs one set of options with the caption, button texts, add button visibility and
// offset it must produce. Only the plain picker (selectMode) moves the dialog, to (150, 20). The
// role pickers and hideAdd keep (0, 0) and hide add button 224.
TEST_F(BrotherList, captionsAndButtonsFollowWhatTheOpenerAsks) {
    struct Case {
        BrotherListOptions options;
        const char *caption, *ok, *cancel, *add;
        bool addShown;
        Point offset;
    };
    // A default BrotherListOptions is the editor case: no selectMode, no role, add shown.
    BrotherListOptions edit, pick, role2, role6, role7, hidden;
    pick.selectMode = true;
    role2.role = 2;
    role6.role = 6;
    role7.role = 7;
    hidden.hideAdd = true;
    for (const Case& c : {Case{edit, "Veljet", "&Muokkaa...", "&Sulje", "&Lisää veli", true, {0, 0}},
                          Case{pick, "Valitse puhuja", "&Valitse", "&Peruuta", "&Uusi puhuja", true, {150, 20}},
                          Case{role2, "Valitse Yhdysmies", "&Valitse", "&Peruuta", "&Uusi puhuja", false, {0, 0}},
                          Case{role6, "Valitse puheenjohtaja", "&Valitse", "&Peruuta", "&Uusi puhuja", false, {0, 0}},
                          Case{role7, "Valitse lukija", "&Valitse", "&Peruuta", "&Uusi puhuja", false, {0, 0}},
                          Case{hidden, "Veljet", "&Muokkaa...", "&Sulje", "&Lisää veli", false, {0, 0}}}) {
        // Several cases share the same button texts, so the caption is what tells a failure apart.
        SCOPED_TRACE(c.caption);
        CBrotherList dlg(doc(), c.options);
        f.host.open(dlg);
        EXPECT_EQ(dlg.caption(), c.caption);
        EXPECT_EQ(dlg.control(IDOK).text(), c.ok);
        EXPECT_EQ(dlg.control(IDCANCEL).text(), c.cancel);
        EXPECT_EQ(dlg.control(224).text(), c.add);
        EXPECT_EQ(dlg.control(224).visible(), c.addShown);
        EXPECT_EQ(dlg.offset().x, c.offset.x);
        EXPECT_EQ(dlg.offset().y, c.offset.y);
        // Every mode expects one tab stop at 100; the visiting speaker rows use a tab to reach
        // that column.
        EXPECT_EQ(dlg.control(223).tabStops(), (std::vector<int>{100}));
    }
}

// Unfiltered rows read "Last, First" and filtered rows read "First Last". "*" marks congregation 0
// and "(§)" marks untilFurtherNotice; when both apply, "(§)" comes first. Labels 1105 and 1106
// count the marked brothers.
TEST_F(BrotherList, rowsCarryTheMarksAndTheLabelsCountThem) {
    brother("Matti", "Virtanen", aura);
    brother("Pekka", "Laine", 0);
    brother("Olli", "Outo", 0, {}, brotherstatus::untilFurtherNotice);
    brother("Ville", "Vaara", aura, {}, brotherstatus::untilFurtherNotice);
    CBrotherList all(doc());
    f.host.open(all);
    // Rows are ordered by last name whatever their marks: Laine, Outo, Vaara, Virtanen.
    EXPECT_EQ(all.control(223).texts(),
              (Texts{"* Laine, Pekka", "(§) * Outo, Olli", "(§) Vaara, Ville", "Virtanen, Matti"}));
    EXPECT_TRUE(all.control(1105).visible());
    // Laine and Outo have congregation 0, giving 2. Outo and Vaara are untilFurtherNotice, giving
    // 2 on 1106.
    EXPECT_EQ(all.control(1105).text(), "* Ei Seurakunta ( 2 )");
    EXPECT_EQ(all.control(1106).text(), "(§) Ei käytettävissä toistaiseksi ( 2 )");
    EXPECT_EQ(all.control(223).itemData(3), 3); // item data: the table row

    // Filtering to Aura leaves Vaara and Virtanen, both in first-name order. The no-congregation
    // label is hidden because no filtered row can have congregation 0.
    BrotherListOptions filtered;
    filtered.congregationFilter = aura;
    CBrotherList own(doc(), filtered);
    f.host.open(own);
    EXPECT_EQ(own.control(223).texts(), (Texts{"(§) Ville Vaara", "Matti Virtanen"}));
    EXPECT_FALSE(own.control(1105).visible());
    EXPECT_EQ(own.control(1106).text(), "(§) Ei käytettävissä toistaiseksi ( 1 )");

    // A picker targeting Aura leaves out both Aura brothers and lists only Laine and Outo.
    BrotherListOptions elsewhere;
    elsewhere.selectMode = true;
    elsewhere.targetCongregation = aura;
    EXPECT_EQ(rows(elsewhere), (Texts{"* Laine, Pekka", "(§) * Outo, Olli"}));
    // Halikko has no brothers, so the list is empty and label 1106 is blank rather than showing a
    // zero count.
    BrotherListOptions none;
    none.congregationFilter = halikko;
    CBrotherList empty(doc(), none);
    f.host.open(empty);
    EXPECT_EQ(empty.control(223).count(), 0);
    EXPECT_EQ(empty.control(1106).text(), "");
}

// Type-ahead compares the typed letters with the name after any leading marks, so "wal" reaches "*
// Walesa, Lukasz" and "vaa" reaches "(§) * Vaara, Ville".
TEST_F(BrotherList, typeAheadFindsANameBehindItsMarks) {
    brother("Tero", "Alanen", aura);
    brother("Lukasz", "Walesa", 0);                                   // "* Walesa, Lukasz"
    brother("Ville", "Vaara", 0, {}, brotherstatus::untilFurtherNotice); // "(§) * Vaara, Ville"
    CBrotherList dlg(doc());
    f.host.open(dlg);
    dlg.focus(223);
    struct Case {
        const char* keys;
        const char* row;
    };
    // For each prefix, the selected row must be the full row text, marks included.
    for (Case c : {Case{"wal", "* Walesa, Lukasz"}, {"vaa", "(§) * Vaara, Ville"}, {"ala", "Alanen, Tero"}}) {
        // Leaving the list and focusing it again resets the prefix; otherwise the letters would
        // join those of the previous case.
        dlg.focus(IDCANCEL);
        dlg.focus(223); // a new prefix
        // Each character goes in as a key event, and the call must report that the list handled
        // it.
        for (const char* k = c.keys; *k; ++k) EXPECT_TRUE(dlg.key(223, KeyEvent::ch(static_cast<unsigned char>(*k))));
        EXPECT_EQ(dlg.control(223).itemText(dlg.control(223).selectedRow()), c.row) << c.keys;
    }
    // Return opens the brother type-ahead found.
    dlg.focus(IDCANCEL);
    dlg.focus(223);
    for (char k : std::string("wal")) dlg.key(223, KeyEvent::ch(static_cast<unsigned char>(k)));
    std::string opened;
    // Runs when the list opens a CBrotherEdit and records control 225, the last name field.
    f.host.onChild<CBrotherEdit>([&](CBrotherEdit& form) { opened = form.control(225).text(); });
    // In editor mode OK opens the form on the selected row, the one type-ahead chose.
    dlg.press(IDOK);
    EXPECT_EQ(opened, "Walesa");
}

// With weekIndex = week, Matti's unavailability at week + 1 is what marks him. The marked row
// sorts after the unmarked one, and label 1105 shows that week's date text.
TEST_F(BrotherList, aWeekMarksTheBrothersWhoAreNotAvailableInIt) {
    int matti = brother("Matti", "Virtanen", aura);
    brother("Pekka", "Laine", aura);
    const int week = doc().currentWeek + 5;
    doc().addUnavailableWeek(matti, week + 1);
    BrotherListOptions o;
    o.congregationFilter = aura;
    o.weekIndex = week;
    CBrotherList dlg(doc(), o);
    f.host.open(dlg);
    EXPECT_EQ(dlg.control(223).texts(), (Texts{"Pekka Laine", "* Matti Virtanen"}));
    EXPECT_TRUE(dlg.control(1105).visible());
    EXPECT_EQ(dlg.control(1105).text(), "* Ei käytettävissä - " + doc().weekDateText(week + 1, 2));
    o.weekIndex = week + 1;
    // Moving weekIndex on by one makes the checked week week + 2, where Matti has no entry, so
    // neither row is marked.
    EXPECT_EQ(rows(o), (Texts{"Pekka Laine", "Matti Virtanen"}));
}

// Role 5 lists local Aura brothers who have the outgoingSpeaker role and at least one talk. It
// leaves out Vaara (untilFurtherNotice), Outo (no talk), Koski (Halikko) and Juntti (no role).
TEST_F(BrotherList, visitingSpeakersAreTheLocalOutgoingSpeakersWithTalks) {
    brother("Matti", "Virtanen", aura, {5}, brotherstatus::ministerialServant);
    int pekka = brother("Pekka", "Laine", aura, {7});
    brother("Ville", "Vaara", aura, {9}, brotherstatus::untilFurtherNotice);
    brother("Olli", "Outo", aura, {});                 // gives no talk
    brother("Kalle", "Koski", halikko, {3});           // not local
    int jussi = brother("Jussi", "Juntti", aura, {4}); // no outgoing role
    doc().settings.ownCongregationNumber = aura;
    // localBrothers is built from the own congregation set just above, and roles are added only
    // afterwards; building it again would drop the added roles.
    doc().buildLocalBrothers();
    for (auto& e : doc().localBrothers)
        if (e.brotherNumber != jussi) e.roles |= role::outgoingSpeaker;
    const int week = doc().currentWeek + 10;
    WeekRecord w = doc().weekRecord(week + 3);
    // Putting Pekka in outgoing slot 2 of week + 3 gives his row a tab, "#" and the text of
    // weekDateText(week + 4, 9).
    w.outSpeaker[2] = static_cast<std::uint16_t>(pekka);
    doc().putWeek(w, week + 3);
    BrotherListOptions o;
    o.role = 5;
    o.congregationFilter = aura;
    o.weekIndex = week;
    // Matti's ministerialServant status adds the "(MS)" suffix.
    EXPECT_EQ(rows(o), (Texts{"Pekka Laine\t # " + doc().weekDateText(week + 4, 9), "Matti Virtanen (MS)"}));
    // Elsewhere the brother marked not available until further notice is listed, marked.
    BrotherListOptions chairman;
    // Role 6 ignores talks and outgoing roles and lists all five Aura brothers by last name. Vaara
    // is included and keeps his "(§)" mark.
    chairman.role = 6;
    chairman.congregationFilter = aura;
    EXPECT_EQ(rows(chairman), (Texts{"Jussi Juntti", "Pekka Laine", "Olli Outo", "(§) Ville Vaara", "Matti Virtanen"}));
}

// rememberedRow sets the first selection. With three rows, 0 and 1 are kept but 2 gives row 0,
// whereas a preselected brother can select row 2.
TEST_F(BrotherList, theRememberedRowFallsBackAndTheHolderIsPreselected) {
    int matti = brother("Matti", "Virtanen", aura);
    brother("Pekka", "Laine", aura);
    brother("Olli", "Outo", aura);
    struct Case {
        int remembered, selected;
    };
    for (Case c : {Case{0, 0}, {1, 1}, {2, 0}}) {
        BrotherListOptions o;
        o.rememberedRow = c.remembered;
        CBrotherList dlg(doc(), o);
        f.host.open(dlg);
        EXPECT_EQ(dlg.control(223).selectedRow(), c.selected);
    }
    BrotherListOptions role;
    role.role = 1;
    role.congregationFilter = aura;
    // Virtanen sorts after Laine and Outo, so preselecting Matti selects row 2.
    role.preselectedBrother = matti;
    CBrotherList dlg(doc(), role);
    f.host.open(dlg);
    EXPECT_EQ(dlg.control(223).selectedRow(), 2); // the last row too
    // In a role picker, OK with no row still ends with IDOK but returns brother 0; a plain picker
    // ends with IDCANCEL instead.
    dlg.select(223, -1);
    dlg.press(IDOK);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.chosenBrother(), 0);
}

// Laine sorts before Virtanen, so double-clicking row 0 returns Pekka's number and ends the picker
// with IDOK.
TEST_F(BrotherList, aPickerReturnsTheRowAndCancelsWithoutOne) {
    brother("Matti", "Virtanen", aura);
    int pekka = brother("Pekka", "Laine", halikko);
    BrotherListOptions o;
    o.selectMode = true;
    CBrotherList dlg(doc(), o);
    f.host.open(dlg);
    dlg.doubleClick(223, 0);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.chosenBrother(), pekka);
    CBrotherList none(doc(), o);
    f.host.open(none);
    // No row is selected, so OK ends the plain picker as IDCANCEL without showing any dialog.
    none.select(223, -1);
    none.press(IDOK);
    EXPECT_EQ(none.result(), IDCANCEL);
    EXPECT_TRUE(f.host.dialogsShown().empty());
}

// Double-clicking row 0 opens an edit form on Pekka; the form renames him Aalto and saves with
// 234. The list is then refilled in the new order.
TEST_F(BrotherList, theFormOpensOnTheRowAndTheListIsRefilledAfterIt) {
    brother("Matti", "Virtanen", aura);
    int pekka = brother("Pekka", "Laine", aura);
    CBrotherList dlg(doc());
    f.host.open(dlg);
    // An unavailable week is added while the list is open. After the form, the flag is clear and
    // file 1115 exists, so the pending change was written.
    doc().addUnavailableWeek(pekka, doc().currentWeek + 2);
    f.host.onChild<CBrotherEdit>([](CBrotherEdit& form) {
        EXPECT_FALSE(form.addMode());
        EXPECT_EQ(form.control(226).text(), "Pekka");
        form.type(225, "Aalto");
        form.press(234);
    });
    dlg.doubleClick(223, 0);
    EXPECT_EQ(dlg.control(223).texts(), (Texts{"Aalto, Pekka", "Virtanen, Matti"}));
    EXPECT_FALSE(doc().unavailabilityChanged); // written after the form
    EXPECT_TRUE(f.file(1115).has_value());
    // The host's pump count must be exactly one, and focus must return to list 223 with the list
    // still open.
    EXPECT_EQ(f.host.pumps, 1);
    EXPECT_EQ(dlg.focusedControl(), 223);
    EXPECT_FALSE(dlg.ended());
}

// With no brothers at all, OK cannot edit a row, so it opens the add form. Control 5 is visible
// because no congregation is preset.
TEST_F(BrotherList, addingWithoutAFilterOpensTheEmptyForm) {
    CBrotherList dlg(doc());
    f.host.open(dlg);
    f.host.onChild<CBrotherEdit>([](CBrotherEdit& form) {
        EXPECT_TRUE(form.addMode());
        EXPECT_TRUE(form.control(5).visible());
        form.type(226, "Matti");
        form.type(225, "Virtanen");
        form.press(234);
    });
    dlg.press(IDOK); // an empty table: OK adds too
    // The new brother was given no congregation, so his row carries "*". As the first brother he
    // gets number 1.
    EXPECT_EQ(dlg.control(223).texts(), (Texts{"* Virtanen, Matti"}));
    EXPECT_EQ(doc().brothers[0].brotherNumber, 1);
}

// In a filtered list, add button 224 opens a picker with selectMode and targetCongregation Aura.
// Picking Laine asks whether to move him, and Yes moves him.
TEST_F(BrotherList, addingToAFilteredListMovesABrotherOfAnotherCongregation) {
    int pekka = brother("Pekka", "Laine", halikko);
    brother("Matti", "Virtanen", aura);
    const int week = doc().currentWeek + 1;
    WeekRecord w = doc().weekRecord(week);
    w.inSpeaker = static_cast<std::uint16_t>(pekka);
    w.inSpeakerCongregation = static_cast<std::uint16_t>(halikko);
    doc().putWeek(w, week);
    BrotherListOptions o;
    o.congregationFilter = aura;
    CBrotherList dlg(doc(), o);
    f.host.open(dlg);
    f.host.onChild<CBrotherList>([&](CBrotherList& other) {
        EXPECT_TRUE(other.options().selectMode);
        EXPECT_EQ(other.options().targetCongregation, aura);
        EXPECT_EQ(other.control(223).texts(), (Texts{"Laine, Pekka"}));
        other.press(IDOK);
    });
    // The Yes answer is queued before the press so that the move question consumes it.
    f.host.answer(IDYES);
    dlg.press(224);
    EXPECT_EQ(f.host.lastMessage(), "Pekka Laine kuuluuHalikko seurakuntaan.\n\n Haluatko siirtää hänet?");
    EXPECT_EQ(dlg.control(223).texts(), (Texts{"Pekka Laine", "Matti Virtanen"}));
    // The move also rewrites the Halikko congregation of the week where he is the incoming
    // speaker, and it raises dataChanged once.
    EXPECT_EQ(doc().weekRecord(week).inSpeakerCongregation, aura);
    EXPECT_EQ(doc().readBrotherAt(pekka)->congregationNumber, aura);
    EXPECT_EQ(doc().dataChanged, 1);
}

// In a picker, add opens the form with control 5 hidden because the target congregation is preset.
// Saving the new brother closes the picker as IDCANCEL, and the new brother belongs to Aura.
TEST_F(BrotherList, aBrotherCreatedFromAPickerClosesThePickerAsCancel) {
    brother("Pekka", "Laine", halikko);
    BrotherListOptions o;
    o.selectMode = true;
    o.targetCongregation = aura;
    CBrotherList dlg(doc(), o);
    f.host.open(dlg);
    f.host.onChild<CBrotherEdit>([](CBrotherEdit& form) {
        EXPECT_TRUE(form.addMode());
        EXPECT_FALSE(form.control(5).visible()); // the preset is his congregation
        form.type(226, "Uusi");
        form.type(225, "Veli");
        form.press(234);
    });
    dlg.press(224);
    EXPECT_TRUE(dlg.ended());
    EXPECT_EQ(dlg.result(), IDCANCEL);
    // findBrotherByName takes the "Last, First" form; its result is used as an index into
    // brothers.
    std::size_t row = static_cast<std::size_t>(doc().findBrotherByName("Veli, Uusi"));
    EXPECT_EQ(doc().brothers[row].congregationNumber, aura);
    // Cancelling the form leaves the picker open.
    CBrotherList again(doc(), o);
    f.host.open(again);
    again.press(224);
    EXPECT_FALSE(again.ended());
}

} // namespace
} // namespace orvek
