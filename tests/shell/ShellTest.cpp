// The main window's model: the panel's enabling rules and pages, command
// routing, the close rules, and the settings dialog.

#include <gtest/gtest.h>

#include "refdata/BrotherEdit.h"
#include "refdata/BrotherList.h"
#include "refdata/CongEdit.h"
#include "refdata/CongList.h"
#include "refdata/OwnCong.h"
#include "refdata/UnavailableWeeks.h"
#include "schedule/ScheduleSheet.h"
#include "shell/AboutDlg.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "shell/MainPanel.h"
#include "shell/SettingsDlg.h"
#include "store/Ini.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

using test::DocFixture;

// f is declared before frame, so it exists first. The constructor starts the document before
// building the MainFrame on it, and it records a call of the close handler in `closed`.
struct Shell : ::testing::Test {
    Shell() {
        f.start();
        frame = std::make_unique<MainFrame>(*f.doc, f.host);
        frame->setCloseHandler([this] { closed = true; });
    }
    COvDoc& doc() { return *f.doc; }
    CMainPanel& panel() { return frame->panel(); }
    DocFixture f;
    std::unique_ptr<MainFrame> frame;
    // Set only by the close handler.
    bool closed = false;
};

// The scheduling buttons and commands open the schedule sheet on their page;
// a command whose page this build does not have stays disabled.
TEST_F(Shell, scheduleCommandsOpenTheSheetOnTheirPage) {
    // The settings to apply and the page indexes they should give, where -1 means the page is
    // absent.
    struct Case {
        bool hospitality, readers;
        int readersIndex, outgoingIndex;
        bool readersPresent, hospitalityPresent;
    };
    // Each of the hospitality and readers pages moves outgoing one place later: outgoing is at 3
    // with neither, 4 with one and 5 with both. Hospitality comes before readers, so readers is at
    // 4 with hospitality and 3 without.
    for (Case c : {Case{true, true, 4, 5, true, true}, {false, false, -1, 3, false, false}, {true, false, -1, 4, false, true},
                   {false, true, 3, 4, true, false}}) {
        doc().settings.scheduleHospitality = c.hospitality;
        doc().settings.scheduleReaders = c.readers;
        // The panel's enabled states are recomputed only here, so this call is needed after every
        // settings change.
        panel().updateButtons();
        EXPECT_EQ(CTabSchedule::pageIndex(SheetPage::readers, doc().settings), c.readersIndex);
        EXPECT_EQ(CTabSchedule::pageIndex(SheetPage::outgoing, doc().settings), c.outgoingIndex);
        EXPECT_EQ(CTabSchedule::pageIndex(SheetPage::hospitality, doc().settings) >= 0, c.hospitalityPresent);
        for (int command : {cmd::summary, cmd::localTalks, cmd::chairmen, cmd::hospitality, cmd::readers, cmd::outgoing}) {
            const SheetPage page = command == cmd::summary       ? SheetPage::summary
                                   : command == cmd::localTalks  ? SheetPage::localTalks
                                   : command == cmd::chairmen    ? SheetPage::chairmen
                                   : command == cmd::hospitality ? SheetPage::hospitality
                                   : command == cmd::readers     ? SheetPage::readers
                                                                 : SheetPage::outgoing;
            const bool present = CTabSchedule::pageIndex(page, doc().settings) >= 0;
            // A command is enabled only when its page exists under these settings and is built.
            // The chairmen command stays disabled in every case.
            EXPECT_EQ(frame->isEnabled(command), present && CTabSchedule::isBuilt(page) && page != SheetPage::chairmen)
                << command;
        }
        EXPECT_EQ(panel().control(127).enabled(), c.readersPresent && CTabSchedule::isBuilt(SheetPage::readers));
        EXPECT_EQ(panel().control(126).enabled(), c.hospitalityPresent && CTabSchedule::isBuilt(SheetPage::hospitality));
    }
    // The local talks button opens the sheet on the local talks page; the sheet starts at the current week.
    doc().firstShownWeek = doc().currentWeek + 10;
    // This script runs when the sheet opens. It sees the local talks page active and
    // firstShownWeek reset to the current week, then ends the sheet with OK.
    f.host.onChild<CTabSchedule>([&](CTabSchedule& sheet) {
        EXPECT_EQ(sheet.kindAt(sheet.activePage()), SheetPage::localTalks);
        EXPECT_EQ(doc().firstShownWeek, doc().currentWeek);
        sheet.press(IDOK);
    });
    panel().press(115);
    ASSERT_EQ(f.host.dialogsShown().size(), 1u);
    EXPECT_EQ(f.host.dialogsShown()[0].caption, "Ajoitusnäkymä");
    // The dialog's recorded result is the button the script pressed.
    EXPECT_EQ(f.host.dialogsShown()[0].result, IDOK);
}

TEST_F(Shell, ownCongregationButtonWantsTwoCongregations) {
    f.addCongregation("Aura");
    panel().updateButtons();
    // A single congregation is not enough for control 121.
    EXPECT_FALSE(panel().control(121).enabled());
    f.addCongregation("Halikko");
    panel().updateButtons();
    EXPECT_TRUE(frame->isEnabled(cmd::ownCongregation));
    EXPECT_TRUE(panel().control(121).enabled());
    panel().press(121);
    ASSERT_EQ(f.host.dialogsShown().size(), 1u);
    // Pressing the button opens dialog template 147.
    EXPECT_EQ(f.host.dialogsShown()[0].templateId, 147);
    // Editing the previous weeks needs the own congregation.
    doc().settings.ownCongregationNumber = 0;
    // Control 116 is enabled only while an own congregation is set, and it follows the change only
    // after updateButtons.
    panel().updateButtons();
    EXPECT_FALSE(panel().control(116).enabled());
}

TEST_F(Shell, theCongregationsCommandRefreshesTheViewsAfterAChange) {
    int refreshed = 0;
    frame->setRefreshHandler([&] { ++refreshed; });
    // Cancelling the list without an edit gives no refresh.
    f.host.onChild<CCongList>([](CCongList& list) { list.press(IDCANCEL); });
    panel().press(109);
    EXPECT_EQ(refreshed, 0);
    f.host.onChild<CCongList>([](CCongList& list) {
        EXPECT_EQ(list.control(IDOK).text(), "Muokkaa...");
        // Button 3 opens the edit form, whose script adds "Aura". The list then closes with
        // Cancel, yet the change alone brings one refresh.
        list.press(3);
        list.press(IDCANCEL);
    });
    f.host.onChild<CCongEdit>([](CCongEdit& form) {
        form.type(1018, "Aura");
        form.press(IDOK);
    });
    frame->execute(cmd::congregations);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(doc().congregations.size(), 1u);
}

// The sheet's OK finds history.dat changed on disk and the user chooses to
// reload: the sheet closes, and once the command has ended every file is
// read again and the views are refreshed.
TEST_F(Shell, reloadFromDiskTakesEffectWhenTheCommandEnds) {
    int refreshed = 0;
    frame->setRefreshHandler([&] { ++refreshed; });
    // The command refreshes the views by itself; the reload adds one.
    f.host.onChild<CTabSchedule>([](CTabSchedule& sheet) { sheet.press(IDOK); });
    frame->execute(cmd::localTalks);
    // The refreshes of an ordinary run are counted first, so the extra refresh of the reload can
    // be seen on its own.
    const int byTheCommand = refreshed;
    refreshed = 0;
    const int week = doc().currentWeek + 1;
    {
        // Another program (on another computer, through a synchronisation
        // tool) plans talk 77 for the week and adds a circuit.
        TestHost otherHost;
        // A second document on the same file system and folder writes history.dat and circuit.dat,
        // leaving the first document's view of both files out of date.
        COvDoc other(f.fs, f.clock, otherHost, f.folder);
        other.startUp();
        WeekRecord w = other.weekRecord(week);
        w.inTalk = 77;
        other.putWeek(w, week);
        ASSERT_TRUE(other.saveWeeks());
        other.addCircuit({"Ulkoa", 1});
        ASSERT_TRUE(other.saveCircuits());
    }
    f.host.onChild<CTabSchedule>([&](CTabSchedule& sheet) {
        WeekRecord w = doc().weekRecord(week);
        w.inTalk = 12;
        // This edit makes the OK save history.dat, which has changed on disk. The queued answer
        // chooses reloading.
        doc().putWeek(w, week);
        f.host.answer(kReloadFromDisk);
        sheet.press(IDOK);
        EXPECT_TRUE(sheet.ended());
        // With the reload chosen, the sheet ends with Cancel, and the files are read only after
        // the command returns.
        EXPECT_EQ(sheet.result(), IDCANCEL);
        EXPECT_TRUE(doc().reloadPending());
        EXPECT_TRUE(doc().circuits.empty()); // not yet: the window is still open
    });
    frame->execute(cmd::localTalks);
    EXPECT_FALSE(doc().reloadPending());
    // The outside talk 77 replaces the user's 12, and the outside circuit appears.
    EXPECT_EQ(doc().weekRecord(week).inTalk, 77);
    ASSERT_EQ(doc().circuits.size(), 1u);
    EXPECT_EQ(doc().circuits[0].name, "Ulkoa");
    EXPECT_EQ(refreshed, byTheCommand + 1);
    EXPECT_EQ(f.host.messages().size(), 1u); // the question only
}

TEST_F(Shell, theBrothersCommandRebuildsTheLocalBrothersAfterAChange) {
    int aura = f.addCongregation("Aura");
    f.addCongregation("Halikko");
    // His congregation 0 is not the own one, so he is not a local brother at first.
    f.addBrother("Matti", "Virtanen", 0);
    doc().settings.ownCongregationNumber = aura;
    doc().buildLocalBrothers();
    ASSERT_TRUE(doc().localBrothers.empty());
    int refreshed = 0;
    frame->setRefreshHandler([&] { ++refreshed; });
    f.host.onChild<CBrotherList>([](CBrotherList& list) {
        list.press(IDOK); // the form on the first row
        list.press(IDCANCEL);
    });
    // The form's two presses and the picker's double-click on row 0 run in this order. Afterwards
    // he is a local brother, and the list is rebuilt with one refresh.
    f.host.onChild<CBrotherEdit>([](CBrotherEdit& form) { form.press(5); form.press(234); });
    f.host.onChild<CCongList>([](CCongList& picker) { picker.doubleClick(248, 0); });
    panel().press(114);
    EXPECT_EQ(refreshed, 1);
    ASSERT_EQ(doc().localBrothers.size(), 1u);
    EXPECT_EQ(doc().localBrothers[0].brotherNumber, doc().brothers[0].brotherNumber);
}

TEST_F(Shell, theAvailabilityCommandGoesFromBrotherToBrotherUntilCancelled) {
    int aura = f.addCongregation("Aura");
    int laine = f.addBrother("Pekka", "Laine", aura);
    int outo = f.addBrother("Olli", "Outo", aura);
    f.addBrother("Matti", "Virtanen", aura);
    f.host.onChild<CBrotherList>([](CBrotherList& list) {
        EXPECT_EQ(list.caption(), "Valitse puhuja");
        EXPECT_FALSE(list.control(224).visible());
        // Double-clicking row 0 opens the availability form (template 154) for the brother on that
        // row.
        list.doubleClick(223, 0);
    });
    f.host.onChild<CUnavailableWeeks>([](CUnavailableWeeks& weeks) {
        EXPECT_FALSE(weeks.control(1172).checked());
        // The row index is the offset from the current week: row 1 is checked below as currentWeek
        // + 1, and row 3 as currentWeek + 3.
        weeks.toggleRow(1066, 1);
        weeks.press(IDOK);
    });
    f.host.onChild<CBrotherList>([](CBrotherList& list) {
        // The list reopens with the previously chosen row selected.
        EXPECT_EQ(list.control(223).selectedRow(), 0); // where the user was
        list.doubleClick(223, 1);
    });
    f.host.onChild<CUnavailableWeeks>([](CUnavailableWeeks& weeks) {
        weeks.toggleRow(1066, 3);
        weeks.press(IDOK);
    });
    // Cancel ends the loop, giving the sequence 136, 154, 136, 154, 136.
    f.host.onChild<CBrotherList>([](CBrotherList& list) { list.press(IDCANCEL); });
    frame->execute(cmd::availability);
    // Every queued script was used, so no dialog was left out.
    EXPECT_EQ(f.host.pendingScripts(), 0u);
    std::vector<int> shown;
    for (const auto& d : f.host.dialogsShown()) shown.push_back(d.templateId);
    EXPECT_EQ(shown, (std::vector<int>{136, 154, 136, 154, 136}));
    EXPECT_FALSE(doc().unavailabilityChanged); // written after each brother
    // Restarting reads the files again, which proves each brother's weeks were written to disk.
    f.start();
    EXPECT_FALSE(f.doc->isAvailable(laine, f.doc->currentWeek + 1));
    EXPECT_FALSE(f.doc->isAvailable(outo, f.doc->currentWeek + 3));
}

TEST_F(Shell, commandsWithoutAFunctionAreDisabledNotIgnored) {
    constexpr int kNoSuchCommand = 32999;
    // A command number without a function is reported disabled.
    EXPECT_FALSE(frame->isEnabled(kNoSuchCommand));
    EXPECT_TRUE(frame->isEnabled(cmd::settings));
    EXPECT_TRUE(frame->isEnabled(cmd::about));
    EXPECT_FALSE(frame->isEnabled(cmd::mainMenu)); // no report is shown
    // The panel's button of an unavailable command is disabled (the own
    // congregation wants two congregations), and a pop-up button with an
    // available item is enabled.
    EXPECT_FALSE(frame->isEnabled(cmd::ownCongregation));
    EXPECT_FALSE(panel().control(121).enabled());
    EXPECT_TRUE(panel().control(128).enabled());
}

TEST_F(Shell, closingLeavesAReportFirstAndIsRefusedWhilePrinting) {
    // While a report is shown, the first close request only returns to the panel, and the
    // document's tables stay ready.
    frame->setShowsReport(true);
    EXPECT_FALSE(frame->panelVisible());
    EXPECT_FALSE(frame->requestClose());
    EXPECT_TRUE(frame->panelVisible());
    EXPECT_TRUE(doc().tablesReady());
    frame->setPrinting(true);
    EXPECT_FALSE(frame->requestClose());
    // While printing, closing is refused with this message.
    EXPECT_EQ(f.host.lastMessage(), "Use Close Button");
    frame->setPrinting(false);
    // Control 110 closes the window: the close handler runs and the tables are released.
    panel().press(110);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(doc().tablesReady());
}

TEST_F(Shell, titlePromptsAndDate) {
    EXPECT_EQ(frame->title(), "Esitelmien suunnittelujärjestelmä- Orvek");
    EXPECT_EQ(frame->prompt(32860), "Luo varmuuskopio tiedoista");
    EXPECT_EQ(frame->tooltip(32860), "Varmistus");
    // The date pane shows the fixture clock's date.
    EXPECT_EQ(frame->datePaneText(), "Dec 11, 2026");
    EXPECT_EQ(frame->toolbar().size(), 22u);
}

TEST_F(Shell, aboutShowsTheDataFolder) {
    f.host.onChild<CAboutDlg>([](CAboutDlg& d) {
        // Shows the fixture's data folder.
        EXPECT_EQ(d.control(271).text(), "/data");
        d.press(IDOK);
    });
    frame->execute(cmd::about);
    ASSERT_EQ(f.host.dialogsShown().size(), 1u);
    EXPECT_EQ(f.host.dialogsShown()[0].caption, "About Orvek");
}

// ---- settings dialog ----

struct SettingsDialog : Shell {
    IniFile ini() {
        // A missing file gives an empty IniFile, so the getters return their defaults.
        auto b = f.fs.readFile(f.folder / "orvek.ini");
        return b ? IniFile::parse(std::string(b->begin(), b->end())) : IniFile{};
    }
};

TEST_F(SettingsDialog, cancelKeepsTheMarginsButRewritesTheFile) {
    f.host.onChild<CSettingsDlg>([](CSettingsDlg& d) {
        EXPECT_EQ(d.control(255).topRow(), 50);
        EXPECT_EQ(d.control(258).topRow(), 20);
        EXPECT_EQ(d.control(255).selectedCount(), 0);
        d.focus(255);
        // Typed digits build a two-digit row, so '7' then '3' gives row 73. Leaving the list
        // scrolls that row to the top.
        d.key(255, KeyEvent::ch('7'));
        d.key(255, KeyEvent::ch('3'));
        d.focus(272);
        EXPECT_EQ(d.control(255).topRow(), 73);
        d.press(IDCANCEL);
    });
    frame->execute(cmd::settings);
    EXPECT_EQ(doc().settings.topMargin, 50);
    // Cancel leaves the margin at 50 in both the settings and the file, and marks no data change.
    EXPECT_EQ(ini().getInt("Aikataulun formaatti", "Ylämarginaali", -1), 50);
    EXPECT_EQ(doc().dataChanged, 0);
}

TEST_F(SettingsDialog, marginListsTakeDigitsAndWrapWithTheArrows) {
    f.host.onChild<CSettingsDlg>([](CSettingsDlg& d) {
        d.focus(255);
        EXPECT_EQ(d.control(255).selectedRow(), 50); // gaining the focus selects the top row
        // '9', '9' gives 99, and a third digit starts a new number, so '5' selects 5.
        for (char c : {'9', '9', '5'}) d.key(255, KeyEvent::ch(static_cast<char32_t>(c)));
        EXPECT_EQ(d.control(255).selectedRow(), 5);
        d.key(255, KeyEvent::of(Key::Up));
        d.key(255, KeyEvent::of(Key::Up));
        d.key(255, KeyEvent::of(Key::Up));
        d.key(255, KeyEvent::of(Key::Up));
        // Six presses of Up from 5 pass 0 and wrap to 99.
        d.key(255, KeyEvent::of(Key::Up));
        d.key(255, KeyEvent::of(Key::Up));
        EXPECT_EQ(d.control(255).selectedRow(), 99);
        d.key(255, KeyEvent::of(Key::Down));
        // Down from 99 wraps back to 0.
        EXPECT_EQ(d.control(255).selectedRow(), 0);
        d.focus(258); // leaving scrolls the chosen row to the top and clears the selection
        EXPECT_EQ(d.control(255).topRow(), 0);
        EXPECT_EQ(d.control(255).selectedCount(), 0);
        // The digit goes into 258, which still has focus when OK is pressed, and it is still
        // saved.
        d.key(258, KeyEvent::ch('3'));
        d.press(IDOK);
    });
    frame->execute(cmd::settings);
    EXPECT_EQ(doc().settings.topMargin, 0);
    EXPECT_EQ(doc().settings.leftMargin, 3); // the focused list's choice counts too
    EXPECT_EQ(doc().dataChanged, 1);
    EXPECT_EQ(ini().getInt("Seurakunta", "Vasen marginaali", -1), 3);
}

TEST_F(SettingsDialog, barModeCyclesAndTheColourBelongsToModeFour) {
    f.host.answerColour(rgb(10, 20, 30));
    f.host.onChild<CSettingsDlg>([](CSettingsDlg& d) {
        EXPECT_EQ(d.control(1039).text(), "Taustaväripalkki otsikoille ja päivämäärille - Ei");
        EXPECT_FALSE(d.control(1040).visible());
        // Five presses bring the text back to "Ei", so the cycle has five modes.
        for (int i = 0; i < 5; ++i) d.press(1039);
        EXPECT_EQ(d.control(1039).text(), "Taustaväripalkki otsikoille ja päivämäärille - Ei");
        for (int i = 0; i < 4; ++i) d.press(1039);
        EXPECT_EQ(d.control(1039).text(), "Taustaväripalkki otsikoille ja päivämäärille - Väri");
        EXPECT_TRUE(d.control(1040).visible());
        // Only mode 4 shows control 1040. Pressing it takes the colour the host was set to answer.
        d.press(1040);
        d.press(IDOK);
    });
    frame->execute(cmd::settings);
    EXPECT_EQ(doc().settings.barMode, 4);
    EXPECT_EQ(doc().settings.barColour, rgb(10, 20, 30));
}

TEST_F(SettingsDialog, checkBoxesAndRadiosGoToTheSettingsOnOk) {
    doc().settings.scheduleReaders = 1;
    doc().settings.printReaders = 0;
    f.host.onChild<CSettingsDlg>([](CSettingsDlg& d) {
        EXPECT_TRUE(d.control(254).visible());
        EXPECT_FALSE(d.control(262).visible()); // only for English and Polish
        EXPECT_TRUE(d.control(1175).checked());
        d.press(254);
        // Pressing 254 turned printReaders from 0 to 1. Switching readers off here hides that
        // control, but the value still reaches the settings.
        d.press(259); // readers off: the print option hides but keeps its value
        EXPECT_FALSE(d.control(254).visible());
        d.press(1176);
        d.press(249);
        d.press(260);
        d.press(257);
        d.press(263);
        d.press(261);
        // The title is saved both in the settings and in the ini file, as checked below.
        d.type(272, "Puheohjelma 2027");
        d.press(IDOK);
    });
    frame->execute(cmd::settings);
    const Settings& s = doc().settings;
    EXPECT_EQ(s.scheduleReaders, 0);
    EXPECT_EQ(s.printReaders, 1);
    EXPECT_EQ(s.serviceYear, 1);
    EXPECT_EQ(s.dayFirstDates, 1);
    EXPECT_EQ(s.scheduleHospitality, 1);
    EXPECT_EQ(s.hideTalkNumbers, 1);
    EXPECT_EQ(s.hideOutgoingSpeakers, 1);
    EXPECT_EQ(s.printDates, 1);
    EXPECT_EQ(s.scheduleTitle, "Puheohjelma 2027");
    EXPECT_EQ(ini().getString("Aikataulun formaatti", "Aihe", ""), "Puheohjelma 2027");
    // The panel follows the new settings.
    EXPECT_TRUE(panel().control(126).enabled() == frame->isEnabled(cmd::hospitality));
}

} // namespace
} // namespace orvek
