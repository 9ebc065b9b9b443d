// The own-congregation dialog.

#include <gtest/gtest.h>

#include "refdata/CircuitList.h"
#include "refdata/CongEdit.h"
#include "refdata/CongList.h"
#include "refdata/LocalRoles.h"
#include "refdata/OwnCong.h"
#include "store/Ini.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

// The member initializer runs f.start() before this body, because members are built in declaration
// order and f comes before started; doc() depends on that, so started must stay declared after f.
// Both congregations are sorted, which puts Aura at picker row 0 and Halikko at row 1.
struct OwnCong : ::testing::Test {
    OwnCong() {
        CongregationRecord r;
        r.name = "Aura";
        // The record's weekday numbers are one higher than the document's own meeting days:
        // choosing Aura yields ownMeetingDayOdd 1 from this 2, and Halikko yields 5 and 2 from 6
        // and 3.
        r.meetingDayOdd = 2; // Tuesday
        r.meetingDayEven = 0;
        aura = doc().addCongregation(r);
        r = CongregationRecord{};
        r.name = "Halikko";
        r.meetingDayOdd = 6; // Saturday
        r.meetingDayEven = 3;
        halikko = doc().addCongregation(r);
        doc().sortCongregations();
        matti = brother("Matti", "Virtanen", aura, role::chairman | role::outgoingSpeaker);
        pekka = brother("Pekka", "Laine", halikko, role::reader);
        brother("Olli", "Outo", halikko, role::chairman);
    }
    COvDoc& doc() { return *f.doc; }
    int brother(const std::string& first, const std::string& last, int cong, std::uint8_t roles) {
        BrotherRecord b = test::DocFixture::brotherRecord(first, last, cong);
        b.roles = roles;
        return f.addBrother(b);
    }
    // The local brothers are derived from the own congregation number, so they are rebuilt each
    // time the number is set; setting the setting alone would leave stale counts.
    void own(int number) {
        doc().settings.ownCongregationNumber = number;
        doc().buildLocalBrothers();
    }
    // Returns -1 both when orvek.ini does not exist and when it has no Number key, so -1 cannot
    // tell the two apart.
    int iniNumber() {
        auto b = f.fs.readFile(f.folder / "orvek.ini");
        return b ? IniFile::parse(std::string(b->begin(), b->end())).getInt("Congregation", "Number", -1) : -1;
    }
    test::DocFixture f;
    COvDoc& started = f.start();
    int aura = 0, halikko = 0, matti = 0, pekka = 0;
};

TEST_F(OwnCong, withoutAnOwnCongregationOnlyTheChoiceIsOffered) {
    COwnCong dlg(doc());
    f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Oma seurakunta");
    EXPECT_EQ(dlg.control(5).text(), "Valitse Seurakunta");
    // Until an own congregation is set, every button except the choice button (5) is disabled,
    // including the role buttons and export.
    for (int id : {6, 1037, 1035, 1036, 1038, 7}) EXPECT_FALSE(dlg.control(id).enabled()) << id;
    EXPECT_TRUE(dlg.control(5).enabled());
}

TEST_F(OwnCong, buttonsCountTheRolesAndFollowTheSchedulingSettings) {
    own(halikko);
    HospitalityRecord h;
    h.name = "Koskinen";
    doc().addHost(h);
    doc().settings.scheduleHospitality = 1;
    COwnCong dlg(doc());
    f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Halikko");
    EXPECT_EQ(dlg.control(5).text(), "Vaihda Seurakunta");
    // Counts are for Halikko only: the outgoing speaker belongs to Aura (0), Halikko has one
    // chairman and one reader, and the one added host gives 1.
    EXPECT_EQ(dlg.control(1037).text(), "Vierailevat puhujat  ( 0 )");
    EXPECT_EQ(dlg.control(1035).text(), "Puheenjohtajat  ( 1 )");
    EXPECT_EQ(dlg.control(1036).text(), "Lukijat  ( 1 )");
    EXPECT_EQ(dlg.control(1038).text(), "Vieraanvaraisuus  ( 1 )");
    EXPECT_FALSE(dlg.control(1036).visible()); // readers are not scheduled
    EXPECT_TRUE(dlg.control(1038).visible());
    EXPECT_TRUE(dlg.control(1035).enabled());
    EXPECT_FALSE(dlg.control(7).enabled()); // no export file in this build of the dialog
    // The role buttons open the roles dialog for their bit; the counts follow.
    f.host.onChild<CLocalRoles>([](CLocalRoles& roles) {
        EXPECT_EQ(roles.caption(), "Puheenjohtajat");
        roles.press(1021);
        roles.selectRows(187, {0, 1}); // Pekka Laine and Olli Outo
        roles.press(IDOK);
    });
    dlg.press(1035);
    EXPECT_EQ(dlg.control(1035).text(), "Puheenjohtajat  ( 2 )");
    // The new chairman bit is OR-ed into the existing reader bit rather than replacing it.
    EXPECT_EQ(doc().readBrotherAt(pekka)->roles, role::reader | role::chairman);
}

TEST_F(OwnCong, choosingAnotherCongregationMovesWeekdaysAndLocalBrothers) {
    own(aura);
    EXPECT_EQ(doc().ownMeetingDayOdd, 1);
    COwnCong dlg(doc());
    f.host.open(dlg);
    f.host.onChild<CCongList>([](CCongList& picker) {
        // The picker opens with the current own congregation preselected; double-clicking row 1
        // both picks Halikko and closes it.
        EXPECT_EQ(picker.control(248).selectedRow(), 0); // the own congregation
        picker.doubleClick(248, 1);
    });
    dlg.press(5);
    EXPECT_EQ(doc().settings.ownCongregationNumber, halikko);
    // The choice is written to orvek.ini as well as to the settings.
    EXPECT_EQ(iniNumber(), halikko);
    EXPECT_EQ(doc().ownMeetingDayOdd, 5);
    EXPECT_EQ(doc().ownMeetingDayEven, 2);
    // After the switch only Halikko's two brothers are local, and the chairman button recounts
    // from their records.
    ASSERT_EQ(doc().localBrothers.size(), 2u);
    EXPECT_EQ(doc().countLocalWithRole(2), 1); // Olli, as his record says
    EXPECT_EQ(doc().localBrotherRow(matti), 0u);
    EXPECT_EQ(dlg.caption(), "Halikko");
    EXPECT_EQ(dlg.control(1035).text(), "Puheenjohtajat  ( 1 )");
    // A completed change of congregation marks the document as changed; compare the cancel case,
    // which leaves dataChanged at 0.
    EXPECT_EQ(doc().dataChanged, 1);
}

TEST_F(OwnCong, cancellingThePickerStillWritesTheNumber) {
    own(aura);
    EXPECT_EQ(iniNumber(), -1);
    COwnCong dlg(doc());
    f.host.open(dlg);
    f.host.onChild<CCongList>([](CCongList& picker) { picker.press(IDCANCEL); });
    dlg.press(5);
    // Even when the picker is cancelled, the current number is written to orvek.ini, which held no
    // number beforehand.
    EXPECT_EQ(iniNumber(), aura);
    EXPECT_EQ(doc().dataChanged, 0);
}

TEST_F(OwnCong, theFormShowsTheOwnCongregationAlone) {
    own(aura);
    COwnCong dlg(doc());
    f.host.open(dlg);
    f.host.onChild<CCongEdit>([](CCongEdit& form) {
        // The congregation form opens in single mode on the own congregation; saving it updates
        // the document's own weekday (Wednesday in the record becomes 2 here).
        EXPECT_EQ(form.mode(), CongEditMode::single);
        EXPECT_EQ(form.control(1018).text(), "Aura");
        form.press(8); // Tuesday -> Wednesday
        form.press(IDOK);
    });
    dlg.press(6);
    EXPECT_EQ(doc().ownMeetingDayOdd, 2);
}

TEST_F(OwnCong, anExporterEnablesTheExportButton) {
    own(aura);
    int exports = 0;
    // The second constructor argument is the export callback; supplying one is what enables button
    // 7, and pressing it calls the callback once without closing the dialog.
    COwnCong dlg(doc(), [&] { ++exports; });
    f.host.open(dlg);
    EXPECT_TRUE(dlg.control(7).enabled());
    dlg.press(7);
    EXPECT_EQ(exports, 1);
    EXPECT_FALSE(dlg.ended());
}

TEST_F(OwnCong, theHospitalityButtonEditsTheHosts) {
    own(aura);
    doc().settings.scheduleHospitality = 1;
    COwnCong dlg(doc());
    f.host.open(dlg);
    EXPECT_EQ(dlg.control(1038).text(), "Vieraanvaraisuus  ( 0 )");
    f.host.onChild<CCircuitList>([](CCircuitList& hosts) {
        EXPECT_EQ(hosts.caption(), "Vieraanvaraisuus");
        // The host list opens in edit mode, which hides its OK button until a row is being edited;
        // 1026 starts a new entry, OK stores it and Cancel closes the list.
        EXPECT_FALSE(hosts.control(IDOK).visible()); // edit mode
        hosts.press(1026);
        hosts.type(244, "Koskinen");
        hosts.press(IDOK);
        hosts.press(IDCANCEL);
    });
    dlg.press(1038);
    EXPECT_EQ(dlg.control(1038).text(), "Vieraanvaraisuus  ( 1 )");
}

} // namespace
} // namespace orvek
