/*
 * Tests the Dialog base class through TestHost, using a template that holds controls of every kind
 * the tests touch. Sample is a Dialog built on that template that logs each callback into events,
 * so the tests can compare the exact order of commands, selections, edits and focus changes that
 * presses, typing and keys produce. Its button 40 runs a nested Sample as a child and stores the
 * child's result. The tests cover how controls of each kind behave, what the user cannot reach,
 * scripted child dialogs, keyboard handling in lists and place-keeping for controls hidden when
 * the dialog opens.
 */
#include <gtest/gtest.h>

#include "platform/Dialog.h"
#include "platform/TestHost.h"

namespace orvek {
namespace {

// Radio buttons 21 and 22 sit in group box 20 while 23 has no parent; 31 allows multiple
// selection, 41 starts hidden and the last label has no id.
DialogTemplate sample() {
    DialogTemplate t;
    t.id = 9001;
    t.caption = "Näyte";
    t.controls = {
        {.id = 10, .kind = ControlKind::Edit, .limit = 5},
        {.id = 11, .kind = ControlKind::CheckBox, .text = "Valinta"},
        {.id = 20, .kind = ControlKind::GroupBox, .text = "Ryhmä"},
        {.id = 21, .kind = ControlKind::RadioButton, .text = "A", .parent = 20},
        {.id = 22, .kind = ControlKind::RadioButton, .text = "B", .parent = 20},
        {.id = 23, .kind = ControlKind::RadioButton, .text = "C"},
        {.id = 30, .kind = ControlKind::ListBox},
        {.id = 31, .kind = ControlKind::ListBox, .style = cs::multiSelect},
        {.id = 40, .kind = ControlKind::Button, .text = "Lapsi"},
        {.id = 41, .kind = ControlKind::Button, .text = "Piilossa", .style = cs::hidden},
        {.id = IDOK, .kind = ControlKind::Button, .text = "OK", .style = cs::defaultButton},
        {.id = IDCANCEL, .kind = ControlKind::Button, .text = "Peruuta"},
        {.kind = ControlKind::Label, .text = "staattinen"},
    };
    return t;
}

const DialogTemplate& sampleTemplate() {
    // Built on first use and shared by every Sample, parents and children alike, and it outlives
    // them all.
    static const DialogTemplate t = sample();
    return t;
}

struct Sample : Dialog {
    Sample() : Dialog(sampleTemplate()) {}
    std::vector<std::string> events;
    int childResult = 0;
    void onInit() override { events.push_back("init"); }
    // Logs first, then passes on to the base so its default handling of the command still happens.
    void onCommand(int id) override {
        events.push_back("command " + std::to_string(id));
        if (id == 40) {
            Sample child;
            childResult = runChild(child);
        }
        Dialog::onCommand(id);
    }
    void onSelectionChange(int id) override { events.push_back("select " + std::to_string(id)); }
    void onEditChange(int id) override { events.push_back("edit " + std::to_string(id)); }
    void onFocus(int id, bool gained) override { events.push_back((gained ? "focus+ " : "focus- ") + std::to_string(id)); }
};

TEST(Dialog, controlsBehaveAsTheirKindsDo) {
    TestHost host;
    Sample d;
    host.open(d);
    EXPECT_EQ(d.caption(), "Näyte");
    d.press(11);
    EXPECT_EQ(d.control(11).checked(), 1);
    d.press(11);
    EXPECT_EQ(d.control(11).checked(), 0);
    // Radio buttons exclude each other within their group box only.
    d.press(21);
    d.press(23);
    d.press(22);
    // Trace: 21 on, 23 on, then 22 turns 21 off because they share group 20, while 23 stays on
    // outside it.
    EXPECT_EQ(d.control(21).checked(), 0);
    EXPECT_EQ(d.control(22).checked(), 1);
    EXPECT_EQ(d.control(23).checked(), 1);
    // An edit keeps at most its limit.
    d.type(10, "Mäkeläinen");
    // A limit of 5 keeps five characters, M, ä, k, e, l; counting UTF-8 bytes would have kept
    // "Mäke", since ä takes two.
    EXPECT_EQ(d.control(10).text(), "Mäkel");
    // Single and multiple selection.
    for (auto* t : {"Aura", "Halikko", "Kaarina"}) {
        d.control(30).addItem(t);
        d.control(31).addItem(t);
    }
    d.select(30, 1);
    d.select(30, 2);
    // In a single-selection list, selecting row 2 replaces row 1.
    EXPECT_EQ(d.control(30).selectedRows(), (std::vector<int>{2}));
    d.toggleRow(31, 0);
    d.toggleRow(31, 2);
    d.toggleRow(31, 0);
    // Toggling 0 on, 2 on and 0 off again leaves only row 2.
    EXPECT_EQ(d.control(31).selectedRows(), (std::vector<int>{2}));
    // The prefix match ignores case: "haL" finds "Halikko" at row 1.
    EXPECT_EQ(d.control(31).findPrefix("haL"), 1);
    d.focus(10);
    d.focus(30);
    // The log shows one edit event for the whole typed string, one select event per select or
    // toggle, and focus lost before focus gained.
    EXPECT_EQ(d.events, (std::vector<std::string>{"init", "command 11", "command 11", "command 21", "command 23",
                                                  "command 22", "edit 10", "select 30", "select 30", "select 31",
                                                  "select 31", "select 31", "focus+ 10", "focus- 10", "focus+ 30"}));
}

TEST(Dialog, theUserCannotReachWhatIsHiddenOrMissing) {
    TestHost host;
    Sample d;
    host.open(d);
    EXPECT_THROW(d.press(41), std::logic_error);
    EXPECT_THROW(d.control(999), std::logic_error);
    d.control(10).enable(false);
    EXPECT_THROW(d.type(10, "x"), std::logic_error);
    EXPECT_FALSE(d.hasControl(-1));
}

TEST(Dialog, childDialogsRunTheirScripts) {
    TestHost host;
    Sample d;
    host.open(d);
    host.onChild<Sample>([](Sample& child) {
        child.type(10, "abc");
        child.press(IDOK);
    });
    d.press(40);
    EXPECT_EQ(d.childResult, IDOK);
    // The script served only the first child; with none left the child closes as Cancel.
    d.press(40); // no script: the child closes as Cancel
    EXPECT_EQ(d.childResult, IDCANCEL);
    ASSERT_EQ(host.dialogsShown().size(), 2u);
    EXPECT_EQ(host.dialogsShown()[0].templateId, 9001);
    EXPECT_FALSE(d.ended());
    d.press(IDCANCEL);
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.result(), IDCANCEL);
}

TEST(Dialog, spaceTogglesOnlyTheCaretRowOfAMultipleSelectionList) {
    TestHost host;
    Sample d;
    host.open(d);
    Control& list = d.control(31);
    for (const char* row : {"  1", "  2", "  3", "  12"}) list.addItem(row);
    d.toggleRow(31, 0);   // a click on the first row
    d.moveCaret(31, 1);   // Down: the caret moves, nothing is selected
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0}));
    d.events.clear();
    // The handled key toggles the caret row only, adding row 1 to row 0 and logging one selection
    // change.
    EXPECT_TRUE(d.key(31, KeyEvent::ch(' ')));
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(d.events, (std::vector<std::string>{"select 31"}));
    EXPECT_TRUE(d.key(31, KeyEvent::ch(' '))); // again: the same row goes off
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0}));
    // A digit moves the caret to the next row that begins with it, past the blanks, selecting nothing.
    EXPECT_TRUE(d.key(31, KeyEvent::ch('1')));
    EXPECT_EQ(list.selectedRow(), 3);
    EXPECT_TRUE(d.key(31, KeyEvent::ch('1')));
    EXPECT_EQ(list.selectedRow(), 0); // wrapped around
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0}));
    // Single-selection lists and shortcuts are left to the renderer.
    d.control(30).addItem("Aura");
    EXPECT_FALSE(d.key(30, KeyEvent::ch(' ')));
    KeyEvent all = KeyEvent::ch('a');
    all.control = true;
    // A key with control held is not handled by the multi-selection list either.
    EXPECT_FALSE(d.key(31, all));
}

TEST(Dialog, aControlHiddenAsTheDialogOpensTakesNoPlaceUntilShown) {
    struct Hiding : Sample {
        void onInit() override {
            show(40, false); // a setting leaves this button out
            show(41, true);  // a mode shows this one
        }
    };
    TestHost host;
    Hiding d;
    // Before the dialog opens, even a control that onInit will hide keeps its place.
    EXPECT_TRUE(d.control(40).keepsPlace()); // nothing is settled before the dialog opens
    host.open(d);
    EXPECT_FALSE(d.control(40).keepsPlace());
    EXPECT_TRUE(d.control(41).keepsPlace());
    EXPECT_TRUE(d.control(11).keepsPlace());
    d.control(40).show();
    d.control(40).hide();
    // Once shown, a later hide no longer takes its place away.
    EXPECT_TRUE(d.control(40).keepsPlace()); // once shown, it has its place

    Sample plain; // hidden by its template and not shown as the dialog opens: absent too
    host.open(plain);
    // Hidden by its template and never shown while the dialog opened, button 41 also takes no
    // place.
    EXPECT_FALSE(plain.control(41).keepsPlace());
}

} // namespace
} // namespace orvek
