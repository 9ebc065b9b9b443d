// The dialog renderer: every template becomes widgets, and user actions on
// the widgets reach the model while the widgets follow the model.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "QtTestTemplates.h"
#include "platform/Dialog.h"
#include "platform/TestHost.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDialogView.h"
#include "shell/DialogCatalog.h"
#include "store/Text.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

using test::drivenTemplate;

// Types a text key by key, any characters.
void typeText(QWidget* w, const QString& text) {
    // Each character goes as one key click. An ASCII letter or digit gets its own Qt key code
    // (upper-cased, since Qt names letter keys by their capitals); any other character goes as
    // Key_unknown. The character itself always travels as the event's text, so "ä" or "Ω" still
    // arrives as typed text.
    for (QChar c : text) {
        const Qt::Key key = c.unicode() < 128 && c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, w, key, QString(c), Qt::NoModifier);
    }
}
using test::everyKindTemplate;

// The renderer is tried on the program's catalogue of templates plus the two test templates, so
// the checks below cover both real dialogs and the hand-made ones used later in this file.
std::vector<const DialogTemplate*> templatesToRender() {
    std::vector<const DialogTemplate*> all = allDialogTemplates();
    all.push_back(&everyKindTemplate());
    all.push_back(&drivenTemplate());
    return all;
}

// ---- every template renders ----

TEST(DialogViewRendering, everyTemplateGivesOneWidgetPerControl) {
    // Each template is first checked on its own. Positive ids must be unique, and every nonzero
    // parent must name a group box of the same template. Ids of zero or below are not collected,
    // and the widget checks further down skip them too.
    for (const DialogTemplate* t : templatesToRender()) {
        SCOPED_TRACE("template " + std::to_string(t->id));
        std::set<int> ids, groups;
        for (const ControlTemplate& c : t->controls) {
            if (c.id > 0) {
                // set::insert reports false in .second when the id is already there, which is how
                // a duplicate shows.
                EXPECT_TRUE(ids.insert(c.id).second) << "duplicate id " << c.id;
            }
            if (c.kind == ControlKind::GroupBox) groups.insert(c.id);
        }
        // Parents are checked in a second pass, so a control may appear in the list before its
        // group box.
        for (const ControlTemplate& c : t->controls)
            if (c.parent != 0) {
                EXPECT_TRUE(groups.count(c.parent)) << "control " << c.id << ": no group box " << c.parent;
            }

        Dialog dialog(*t);
        QtDialogView view(dialog);
        // ORVEK_QT_SHOTS=folder keeps a picture of every template for a person to look at.
        if (const char* shots = std::getenv("ORVEK_QT_SHOTS")) {
            // adjustSize first, so the saved picture has the layout's preferred size rather than
            // the default size of a widget that was never shown.
            view.adjustSize();
            view.grab().save(QStringLiteral("%1/dialog%2.png").arg(QString::fromLocal8Bit(shots)).arg(t->id));
        }
        // Exactly one widget per id: zero would mean the control was dropped, two that it was
        // rendered twice.
        for (int id : ids) EXPECT_EQ(view.widgetCount(id), 1) << "control " << id;
        for (const ControlTemplate& c : t->controls) {
            if (c.id <= 0) continue;
            QWidget* w = view.widgetOf(c.id);
            ASSERT_NE(w, nullptr);
            // widgetOf and idOf must be inverses for every rendered control, since user actions on
            // a widget are reported to the model by its id.
            EXPECT_EQ(view.idOf(w), c.id);
            // A control inside a group box is a child of the group's widget.
            if (c.parent != 0) {
                EXPECT_EQ(w->parentWidget(), view.widgetOf(c.parent)) << "control " << c.id;
            }
        }
    }
}

// inherits() checks Qt's class names up the whole base chain, so a subclass of the named widget
// class also passes. In this table 30 and 33 are plain lists, while 32 is the tabbed list, shown
// as a tree view.
TEST(DialogViewRendering, widgetKindsFollowTheTemplate) {
    Dialog dialog(everyKindTemplate());
    QtDialogView view(dialog);
    struct Case {
        int id;
        const char* className;
    };
    const Case cases[] = {
        {10, "QLineEdit"},   {11, "QLineEdit"},   {12, "QPlainTextEdit"}, {13, "QLabel"},   {20, "QGroupBox"},
        {21, "QCheckBox"},   {22, "QRadioButton"}, {30, "QListView"},     {32, "QTreeView"}, {33, "QListView"},
        {40, "QComboBox"},   {1, "QPushButton"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(view.widgetOf(c.id)->inherits(c.className)) << c.id << " " << c.className;
    }

    // Each following line checks one template flag carried onto a widget property: word wrap,
    // right alignment, sunken frame, read-only, the 30-character limit, default button,
    // visibility, enabled state and selection mode.
    EXPECT_TRUE(static_cast<QLabel*>(view.widgetOf(13))->wordWrap());
    EXPECT_TRUE(static_cast<QLabel*>(view.widgetOf(14))->alignment() & Qt::AlignRight);
    EXPECT_EQ(static_cast<QLabel*>(view.widgetOf(14))->frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(static_cast<QLineEdit*>(view.widgetOf(11))->isReadOnly());
    EXPECT_EQ(static_cast<QLineEdit*>(view.widgetOf(10))->maxLength(), 30);
    // Auto-exclusivity is off, so Qt does not uncheck sibling radio buttons by itself; the driven
    // radio test below shows the model making that choice.
    EXPECT_FALSE(static_cast<QRadioButton*>(view.widgetOf(22))->autoExclusive());
    EXPECT_FALSE(static_cast<QComboBox*>(view.widgetOf(40))->isEditable());
    EXPECT_TRUE(static_cast<QComboBox*>(view.widgetOf(41))->isEditable());
    EXPECT_TRUE(static_cast<QPushButton*>(view.widgetOf(1))->isDefault());
    EXPECT_FALSE(static_cast<QPushButton*>(view.widgetOf(2))->isDefault());
    // isVisibleTo(&view) asks about visibility relative to the view, which works even though the
    // view is never shown in this test.
    EXPECT_FALSE(view.widgetOf(60)->isVisibleTo(&view));
    EXPECT_FALSE(view.widgetOf(61)->isEnabled());
    EXPECT_EQ(static_cast<QAbstractItemView*>(view.widgetOf(31))->selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_EQ(static_cast<QAbstractItemView*>(view.widgetOf(34))->selectionMode(), QAbstractItemView::NoSelection);
    // The mnemonic label moves the focus to the edit after it.
    EXPECT_EQ(static_cast<QLabel*>(view.findChildren<QLabel*>().front())->buddy(), view.widgetOf(10));
}

// Control 32 is a list with tab stops. Each item is split at its tabs into columns, so "a\tb\tc"
// fills three columns, and the header titles come from the template.
TEST(DialogViewRendering, tabbedListShowsColumnsAtTheTabStops) {
    Dialog dialog(everyKindTemplate());
    QtDialogView view(dialog);
    Control& list = dialog.control(32);
    list.addItem("12.1.\tMatti Virtanen\t55");
    list.addItem("19.1.\tPekka\t12");
    // Items added to the model reach the widgets only on sync; before this call the tree's model
    // is still empty.
    view.sync();
    auto* tree = static_cast<QTreeView*>(view.widgetOf(32));
    // Two tabs per item give three columns.
    ASSERT_EQ(tree->model()->columnCount(), 3);
    EXPECT_EQ(tree->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Puhuja"));
    EXPECT_EQ(tree->model()->index(0, 1).data().toString(), QStringLiteral("Matti Virtanen"));
    EXPECT_EQ(tree->model()->index(1, 2).data().toString(), QStringLiteral("12"));
    // Column widths from the tab stops (40 and 80 dialog units), wider where a text needs it.
    EXPECT_NEAR(tree->header()->sectionSize(0), 40 * view.dialogUnit(), 1.0);
    // The 1.0 slack allows for rounding when dialog units become pixels. The next line shows
    // column 1 growing past its tab-stop width when its text needs more room.
    EXPECT_GE(tree->header()->sectionSize(1), 40 * view.dialogUnit() - 1.0);
    EXPECT_GT(tree->header()->sectionSize(1), tree->fontMetrics().horizontalAdvance(QStringLiteral("Matti Virtanen")));
    // New tab stops and titles from the model.
    list.setTabStops({40});
    list.setColumnTitles({"A", "B"});
    view.sync();
    // With one tab stop and two titles the view drops to two columns, even though each item still
    // holds two tabs.
    EXPECT_EQ(tree->model()->columnCount(), 2);
    EXPECT_NEAR(tree->header()->sectionSize(0), 40 * view.dialogUnit(), 1.0);
}

TEST(DialogViewRendering, aListIsAsWideAsItsLongestTextUpToPartOfTheScreen) {
    DialogTemplate t;
    t.id = 90012;
    // Widths and heights are in dialog units. List 6 has one tab stop at 30, so it is the tree
    // form of the list.
    t.controls = {{.id = 5, .kind = ControlKind::ListBox, .width = 20, .height = 5},
                  {.id = 6, .kind = ControlKind::ListBox, .row = 1, .width = 20, .height = 5, .tabStops = {30}}};
    Dialog dialog(t);
    QtDialogView view(dialog);
    auto* plain = static_cast<QAbstractItemView*>(view.widgetOf(5));
    auto* tree = static_cast<QTreeView*>(view.widgetOf(6));
    // The width the template alone gives is recorded before any item exists, so it can be compared
    // after the list shrinks again.
    const int templateWidth = plain->minimumWidth();
    const QString name = QStringLiteral("Kimmo Mustonen (Ei käytettävissä toistaiseksi)");
    dialog.control(5).addItem(utf8(name));
    dialog.control(6).addItem("12.1.\t" + utf8(name));
    view.sync();
    EXPECT_GT(plain->minimumWidth(), plain->fontMetrics().horizontalAdvance(name));
    // The tabbed list must fit its first column plus the long text that follows the tab.
    EXPECT_GT(tree->minimumWidth(), tree->fontMetrics().horizontalAdvance(name) + tree->header()->sectionSize(0));
    // A short text leaves the template's width; an endless one stops at part of the screen.
    dialog.control(5).clear();
    dialog.control(5).addItem("Aura");
    view.sync();
    // The minimum width is worked out again from the current items on each sync, so it falls back
    // to the template's width and does not only grow.
    EXPECT_EQ(plain->minimumWidth(), templateWidth);
    // Two thousand 'W's are far wider than any screen, so this item hits the cap. The check below
    // asserts only that the cap lies within the available screen width.
    dialog.control(5).addItem(std::string(2000, 'W'));
    view.sync();
    EXPECT_LE(plain->minimumWidth(), plain->screen()->availableGeometry().width());
}

TEST(DialogViewRendering, aControlTheDialogHidAsItOpenedLeavesNoGap) {
    struct Opening : Dialog {
        Opening() : Dialog(test::everyKindTemplate()) {}
        // The view is built only after host.open has run this initialisation, so the first thing
        // it sees is control 61 already hidden.
        void onInit() override { show(61, false); } // as a setting would
    };
    TestHost host;
    Opening dialog;
    host.open(dialog);
    QtDialogView view(dialog);
    // Without retained size, a hidden widget gives its space back to the layout, so the dialog
    // shows no gap.
    EXPECT_FALSE(view.widgetOf(61)->sizePolicy().retainSizeWhenHidden());
    EXPECT_FALSE(view.widgetOf(60)->sizePolicy().retainSizeWhenHidden()); // hidden by its template: the same
    // A control that starts visible keeps its place when hidden, so the layout does not jump.
    EXPECT_TRUE(view.widgetOf(1)->sizePolicy().retainSizeWhenHidden());
    // Show and hide both happen before one sync, so the widget is never visible in between; the
    // test still expects its space to be kept from then on.
    dialog.control(61).show();
    dialog.control(61).hide();
    view.sync();
    EXPECT_TRUE(view.widgetOf(61)->sizePolicy().retainSizeWhenHidden()); // once shown, it keeps its place
}

TEST(DialogViewRendering, widgetsFollowModelChanges) {
    Dialog dialog(everyKindTemplate());
    QtDialogView view(dialog);
    dialog.control(10).setText("Aura");
    dialog.control(60).show();
    dialog.control(1).enable(false);
    dialog.control(21).setChecked(1);
    dialog.control(13).setText("Uusi");
    dialog.setCaption("Uusi otsikko");
    Control& combo = dialog.control(40);
    combo.addItem("yksi");
    combo.addItem("kaksi");
    combo.setSelectedRow(1);
    Control& list = dialog.control(30);
    for (int i = 0; i < 40; ++i) list.addItem("rivi " + std::to_string(i));
    list.setSelectedRow(25);
    list.setTopRow(20);
    // Resizing and showing give list 30 a real viewport, so the top-row check below can find a row
    // by its position.
    view.resize(600, 800);
    view.show();
    // All the model changes above are applied by this one sync.
    view.sync();
    EXPECT_EQ(static_cast<QLineEdit*>(view.widgetOf(10))->text(), QStringLiteral("Aura"));
    EXPECT_TRUE(view.widgetOf(60)->isVisible());
    EXPECT_FALSE(view.widgetOf(1)->isEnabled());
    EXPECT_TRUE(static_cast<QCheckBox*>(view.widgetOf(21))->isChecked());
    EXPECT_EQ(static_cast<QLabel*>(view.widgetOf(13))->text(), QStringLiteral("Uusi"));
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Uusi otsikko"));
    EXPECT_EQ(static_cast<QComboBox*>(view.widgetOf(40))->currentText(), QStringLiteral("kaksi"));
    auto* lv = static_cast<QAbstractItemView*>(view.widgetOf(30));
    EXPECT_EQ(lv->selectionModel()->selectedRows().value(0).row(), 25);
    // The point (5, 2) lies just inside the top of the viewport, so the row found there is the
    // first visible row.
    EXPECT_EQ(lv->indexAt(QPoint(5, 2)).row(), 20) << "row 20 is the top row";
    // Focus requested by the model.
    dialog.setFocus(41);
    view.sync();
    // Focus changes are delivered through events, so they are processed before the check.
    QApplication::processEvents();
    // Control 41 is an editable combo box here, and focus may land on a child inside it such as
    // its line edit, hence the ancestor test.
    EXPECT_TRUE(view.widgetOf(41)->hasFocus() || view.widgetOf(41)->isAncestorOf(QApplication::focusWidget()));
}

// Every dialog class of the program, after its own initialisation on a
// document, renders with its widgets showing the model's state.
TEST(DialogViewRendering, everyDialogClassRendersItsInitialState) {
    for (const DialogCatalogEntry& entry : dialogCatalog()) {
        SCOPED_TRACE(entry.className);
        // Each dialog class gets a fresh document fixture, so no class sees state left behind by
        // the one before.
        test::DocFixture f;
        f.start();
        entry.withDialog(*f.doc, f.host, [&](Dialog& dialog) {
            // A dialog not yet attached is opened through the host, which runs its initialisation.
            // One that withDialog already attached gets init() directly. Either way the model's
            // own setup has run before the view is built.
            if (!dialog.attached()) f.host.open(dialog);
            else dialog.init();
            QtDialogView view(dialog);
            for (Control* c : dialog.controls()) {
                if (c->id() <= 0) continue;
                QWidget* w = view.widgetOf(c->id());
                ASSERT_NE(w, nullptr) << c->id();
                // The widget must match the model control by control: visibility, enabled state,
                // button and edit text, and the row count of any item view.
                EXPECT_EQ(w->isVisibleTo(&view), c->visible()) << c->id();
                EXPECT_EQ(w->isEnabled(), c->enabled()) << c->id();
                if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                    EXPECT_EQ(b->text(), qs(c->text())) << c->id();
                }
                if (auto* e = qobject_cast<QLineEdit*>(w)) {
                    EXPECT_EQ(e->text(), qs(c->text())) << c->id();
                }
                if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
                    EXPECT_EQ(v->model()->rowCount(), c->count()) << c->id();
                }
            }
        });
    }
}

// ---- a dialog driven through its widgets ----

class DrivenDialog : public Dialog {
public:
    DrivenDialog() : Dialog(drivenTemplate()) {}
    // Counts onDoubleClick calls.
    int doubleClicks = 0;
    // -1 until the first double click; it then holds the list's selected row at the time of that
    // double click.
    int lastDoubleClickRow = -1;
    int spins = 0;
    // Counts the keys onKey consumed.
    int swallowed = 0;
    // Records the id of each control reported by onSelectionChange, in order.
    std::vector<int> selectionChanges;

protected:
    void onInit() override {
        // Lists 30 and 31 get the same five rows, 0 to 4, and radio button 21 starts checked.
        for (const char* n : {"Aura", "Halikko", "Kaarina", "Lieto", "Masku"}) {
            control(30).addItem(n);
            control(31).addItem(n);
        }
        setChecked(21, true);
    }
    void onEditChange(int id) override {
        // Names begin with a capital letter.
        if (id != 10) return;
        std::string t = text(10);
        // leftChars takes the first character, not the first byte, so a two-byte letter is
        // upper-cased whole and the rest is cut after its bytes: "äänekoski" becomes "Äänekoski".
        if (!t.empty()) setText(10, toUpperText(leftChars(t, 1)) + t.substr(leftChars(t, 1).size()));
    }
    void onCommand(int id) override {
        // Command 40 ends the dialog with 7, the value the window test below expects from exec().
        if (id == 40) endDialog(7);
        else Dialog::onCommand(id);
    }
    void onSelectionChange(int id) override { selectionChanges.push_back(id); }
    void onDoubleClick(int id) override {
        ++doubleClicks;
        lastDoubleClickRow = control(id).selectedRow();
    }
    void onSpin(int, int delta) override { spins += delta; }
    // Returning true tells the view the key is handled, so it is not passed on to the widget.
    bool onKey(int id, const KeyEvent& e) override {
        // Edit 11 takes no "x"; list 30 keeps its selection on Down.
        if ((id == 11 && e.key == Key::Character && e.character == U'x') || (id == 30 && e.key == Key::Down)) {
            ++swallowed;
            return true;
        }
        return false;
    }
};

struct Driven : ::testing::Test {
    void SetUp() override {
        // The dialog is opened first, so onInit has filled the lists before the view copies them.
        // The view is then sized and shown so that rows and indicators have a geometry that clicks
        // can hit.
        host.open(dialog);
        view = std::make_unique<QtDialogView>(dialog);
        view->resize(500, 500);
        view->show();
        QApplication::processEvents();
    }
    template <class W>
    W* widget(int id) {
        return static_cast<W*>(view->widgetOf(id));
    }
    // A click on the box or circle of a check box or radio button.
    void clickIndicator(int id) {
        QWidget* w = view->widgetOf(id);
        // x = 6 lands on the indicator, which sits at the left edge of a left-to-right check box
        // or radio button.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
    void clickRow(int id, int row) {
        auto* v = widget<QAbstractItemView>(id);
        // Item views take mouse input on their viewport, not on the view itself, so the click goes
        // to the viewport at the centre of the row's first cell.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row, 0)).center());
    }
    TestHost host;
    DrivenDialog dialog;
    std::unique_ptr<QtDialogView> view;
};

TEST_F(Driven, typingReachesTheModelAndItsRewriteShows) {
    auto* edit = widget<QLineEdit>(10);
    edit->setFocus();
    typeText(edit, QStringLiteral("äänekoski"));
    // The lower-case text typed reaches the model, onEditChange capitalizes it, and the rewrite
    // shows in the widget.
    EXPECT_EQ(dialog.control(10).text(), "Äänekoski");
    EXPECT_EQ(edit->text(), QStringLiteral("Äänekoski"));
    EXPECT_EQ(dialog.focusedControl(), 10);
}

TEST_F(Driven, theLimitCountsCharacters) {
    auto* edit = widget<QLineEdit>(10);
    typeText(edit, QStringLiteral("ääääääääääääääää")); // 16 two-byte characters, limit 12
    // The limit counts characters: 12 "ä" are 24 bytes in UTF-8 but still count as 12.
    EXPECT_EQ(charCount(dialog.control(10).text()), 12u);
    EXPECT_EQ(edit->text().size(), 12);
}

TEST_F(Driven, aCharacterWindows1252CannotHoldIsRefusedWithAHint) {
    auto* edit = widget<QLineEdit>(11);
    typeText(edit, QStringLiteral("ab"));
    typeText(edit, QStringLiteral("Ω"));
    typeText(edit, QStringLiteral("c"));
    // The refused character leaves a gap neither in the model nor in the widget: "ab" and "c" join
    // as "abc".
    EXPECT_EQ(dialog.control(11).text(), "abc");
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    EXPECT_TRUE(view->lastHint().contains(QStringLiteral("Ω")));
    // Pasting a text with such a character keeps the old text whole.
    edit->insert(QStringLiteral("x€y✓"));
    typeText(edit, QStringLiteral("d"));
    // The refused paste changes nothing, so only "d" is added to "abc".
    EXPECT_EQ(dialog.control(11).text(), "abcd");
}

TEST_F(Driven, aRefusedCharacterOverASelectionKeepsTextAndSelectionWhole) {
    auto* edit = widget<QLineEdit>(11);
    edit->setFocus();
    typeText(edit, QStringLiteral("A."));
    edit->selectAll();
    typeText(edit, QStringLiteral("Ł")); // refused: "A." stays, still selected
    EXPECT_EQ(edit->text(), QStringLiteral("A."));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("A."));
    EXPECT_TRUE(view->lastHint().contains(QStringLiteral("Ł")));
    typeText(edit, QStringLiteral("ukasz")); // the rest replaces the selection as typed
    // The refused key left "A." selected, so the first accepted letter replaces the selection, and
    // the rest of the letters follow it.
    EXPECT_EQ(edit->text(), QStringLiteral("ukasz"));
    EXPECT_EQ(dialog.control(11).text(), "ukasz");
    // A paste over a selection: the same, as a whole.
    edit->setSelection(1, 3);
    edit->insert(QStringLiteral("aΩb"));
    EXPECT_EQ(edit->text(), QStringLiteral("ukasz"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("kas"));
    EXPECT_EQ(dialog.control(11).text(), "ukasz");
}

TEST_F(Driven, theHintNamesACharacterNoFontDrawsByItsCodeAndLeavesWithTheDialog) {
    // One key that types a character of the last private-use plane, which no font draws.
    QTest::sendKeyEvent(QTest::Click, widget<QLineEdit>(11), Qt::Key_unknown, QString::fromUcs4(U"\U0010FFFD"),
                        Qt::NoModifier);
    EXPECT_TRUE(view->lastHint().contains(QStringLiteral("U+10FFFD"))) << utf8(view->lastHint());
    // Pane 0 of the host's status bar shows the same hint; Escape then ends the dialog, and the
    // pane is cleared.
    EXPECT_EQ(host.status[0], utf8(view->lastHint())); // in the main window's status bar while the dialog is open
    QTest::keyClick(widget<QLineEdit>(10), Qt::Key_Escape);
    ASSERT_TRUE(dialog.ended());
    EXPECT_EQ(host.status[0], "");
}

TEST_F(Driven, spaceInAMultipleSelectionListTogglesTheCurrentRowOnly) {
    auto* v = widget<QAbstractItemView>(31);
    Control& list = dialog.control(31);
    // The list is refilled and synced, so the widget holds exactly these four rows.
    list.clear();
    for (const char* row : {"  1", "  2", "  3", "  4"}) list.addItem(row); // rows indented as the talk set view's
    view->sync();
    clickRow(31, 0);
    QTest::keyClick(v, Qt::Key_Down);
    // Down moves the current row without ticking it.
    EXPECT_EQ(list.selectedRows(), std::vector<int>{0}); // moving ticks nothing
    QTest::keyClick(v, Qt::Key_Space);
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 1}));
    QTest::keyClick(v, Qt::Key_Down);
    QTest::keyClick(v, Qt::Key_Space);
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 1, 2}));
    // A second Space on the same row unticks it, and the widget's selection model agrees with the
    // model.
    QTest::keyClick(v, Qt::Key_Space);
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(v->selectionModel()->selectedRows().size(), 2);
}

TEST_F(Driven, keysTheModelHandlesGoNoFurther) {
    typeText(widget<QLineEdit>(11), QStringLiteral("axb"));
    // The "x" was swallowed, so the model holds "ab". Down on list 30 is the second swallowed key,
    // and the selection stays on row 1.
    EXPECT_EQ(dialog.control(11).text(), "ab");
    clickRow(30, 1);
    QTest::keyClick(widget<QAbstractItemView>(30), Qt::Key_Down);
    EXPECT_EQ(dialog.control(30).selectedRow(), 1);
    EXPECT_EQ(dialog.swallowed, 2);
    // A key the model leaves alone does its usual work.
    QTest::keyClick(widget<QAbstractItemView>(30), Qt::Key_End);
    // End moves to the last of the five rows, row 4.
    EXPECT_EQ(dialog.control(30).selectedRow(), 4);
}

TEST_F(Driven, checkBoxAndRadioButtonsAsTheModelDecides) {
    clickIndicator(20);
    EXPECT_TRUE(dialog.control(20).checked());
    EXPECT_TRUE(widget<QCheckBox>(20)->isChecked());
    clickIndicator(20);
    EXPECT_FALSE(dialog.control(20).checked());
    EXPECT_FALSE(widget<QCheckBox>(20)->isChecked());

    // Radio button 21 was checked in onInit.
    ASSERT_TRUE(widget<QRadioButton>(21)->isChecked());
    clickIndicator(22);
    EXPECT_EQ(dialog.control(21).checked(), 0);
    EXPECT_EQ(dialog.control(22).checked(), 1);
    EXPECT_FALSE(widget<QRadioButton>(21)->isChecked());
    EXPECT_TRUE(widget<QRadioButton>(22)->isChecked());
    // Clicking the checked radio button keeps it checked.
    clickIndicator(22);
    EXPECT_TRUE(widget<QRadioButton>(22)->isChecked());
}

TEST_F(Driven, singleSelectionAndDoubleClick) {
    clickRow(30, 2);
    EXPECT_EQ(dialog.control(30).selectedRow(), 2);
    clickRow(30, 4);
    EXPECT_EQ(dialog.control(30).selectedRows(), std::vector<int>{4});
    auto* v = widget<QAbstractItemView>(30);
    // A double click as the window system delivers it: a click, then the second press.
    const QPoint row3 = v->visualRect(v->model()->index(3, 0)).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, row3);
    // The first click selects row 3 before the double click arrives, so onDoubleClick reads row 3
    // as selected, and the pair counts as a single double click.
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, row3);
    EXPECT_EQ(dialog.doubleClicks, 1);
    EXPECT_EQ(dialog.lastDoubleClickRow, 3);
}

TEST_F(Driven, multipleSelectionToggles) {
    clickRow(31, 1);
    clickRow(31, 3);
    EXPECT_EQ(dialog.control(31).selectedRows(), (std::vector<int>{1, 3}));
    clickRow(31, 1);
    EXPECT_EQ(dialog.control(31).selectedRows(), std::vector<int>{3});
    // Selection and caret are separate: row 1 is no longer ticked, yet the caret stays where it
    // was clicked.
    EXPECT_EQ(dialog.control(31).selectedRow(), 1) << "the caret is on the row clicked last";
    // The model's own change shows in the widget.
    dialog.control(31).setSelected(0, true);
    view->sync();
    EXPECT_EQ(widget<QAbstractItemView>(31)->selectionModel()->selectedRows().size(), 2);
}

TEST_F(Driven, spinReportsDeltas) {
    auto* spin = view->widgetOf(41);
    auto buttons = spin->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // The expected sum is 1 = 2 − 1, which holds when the first button reports +1 and the second
    // −1.
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(dialog.spins, 1);
}

TEST_F(Driven, returnInAnEditPressesTheDefaultButton) {
    // Return in an edit presses the default button, id 1, so the dialog ends with IDOK.
    QTest::keyClick(widget<QLineEdit>(10), Qt::Key_Return);
    EXPECT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), IDOK);
}

TEST_F(Driven, returnDoesNothingWhileTheDefaultButtonIsDisabled) {
    dialog.control(1).enable(false);
    view->sync();
    QTest::keyClick(widget<QLineEdit>(10), Qt::Key_Return);
    EXPECT_FALSE(dialog.ended());
}

TEST_F(Driven, escapeAsksTheModelToClose) {
    QTest::keyClick(widget<QLineEdit>(10), Qt::Key_Escape);
    EXPECT_TRUE(dialog.ended());
    // Escape goes through the model, which ends the dialog with IDCANCEL rather than the window
    // closing itself.
    EXPECT_EQ(dialog.result(), IDCANCEL);
}

TEST(DialogWindow, aModelThatEndsItselfClosesTheWindowWithItsResult) {
    TestHost host;
    DrivenDialog dialog;
    host.open(dialog);
    QtDialogWindow window(dialog);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ohjattu"));
    // The zero-delay timer fires only once exec() is running its event loop. The click on button
    // 40 makes onCommand end the model with 7, so exec() returns 7 and the window hides.
    QTimer::singleShot(0, &window, [&] { QTest::mouseClick(window.view().widgetOf(40), Qt::LeftButton); });
    EXPECT_EQ(window.exec(), 7);
    EXPECT_FALSE(window.isVisible());
}

TEST(DialogWindow, theCloseBoxGoesThroughTheModel) {
    // A dialog that refuses to close until its check box is ticked.
    struct Stubborn : DrivenDialog {
        void onCancel() override {
            // Without the tick, onCancel leaves the dialog running, so close() reports false and
            // the window stays open.
            if (checked(20)) endDialog(IDCANCEL);
        }
    };
    TestHost host;
    Stubborn dialog;
    host.open(dialog);
    QtDialogWindow window(dialog);
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    dialog.control(20).setChecked(1);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(window.result(), IDCANCEL);
}

} // namespace
} // namespace orvek

namespace orvek {
namespace {

TEST(DialogViewRendering, aOneRowListShowsOneRowAndReportsScrolling) {
    DialogTemplate t;
    t.id = 90010;
    t.controls = {{.id = 5, .kind = ControlKind::ListBox, .width = 4, .height = 1}};
    Dialog dialog(t);
    QtDialogView view(dialog);
    for (int v = 0; v < 100; ++v) dialog.control(5).addItem(std::to_string(v));
    dialog.control(5).setTopRow(40);
    view.sync();
    auto* list = static_cast<QAbstractItemView*>(view.widgetOf(5));
    // A one-row list is exactly one row high plus the frame at the top and at the bottom.
    EXPECT_EQ(list->height(), list->sizeHintForRow(0) + 2 * static_cast<QFrame*>(list)->frameWidth());
    // The wheel or the scroll bar moves the value the dialog reads.
    list->scrollTo(list->model()->index(73, 0), QAbstractItemView::PositionAtTop);
    // No sync is needed here: scrolling the widget writes the new top row straight back to the
    // model.
    EXPECT_EQ(dialog.control(5).topRow(), 73);
}

} // namespace
} // namespace orvek

namespace orvek {
namespace {

TEST(DialogViewRendering, focusingAListChoosesNothing) {
    DialogTemplate t;
    t.id = 90011;
    t.controls = {{.id = 5, .kind = ControlKind::ListBox, .height = 5},
                  {.id = 6, .kind = ControlKind::Edit}};
    Dialog dialog(t);
    QtDialogView view(dialog);
    for (const char* name : {"Etelä", "Pohjoinen"}) dialog.control(5).addItem(name);
    view.sync();
    view.show();
    // Focus is first put on the edit, so that giving it to the list is a real focus change.
    view.widgetOf(6)->setFocus();
    view.widgetOf(5)->setFocus();
    QApplication::processEvents();
    // Focus alone must not select the first row. Only the arrow key below makes a choice.
    EXPECT_EQ(dialog.control(5).selectedRow(), -1); // a picker opened with no row selected stays so
    QTest::keyClick(view.widgetOf(5), Qt::Key_Down);
    EXPECT_GE(dialog.control(5).selectedRow(), 0); // the arrow keys do choose
}

} // namespace
} // namespace orvek
