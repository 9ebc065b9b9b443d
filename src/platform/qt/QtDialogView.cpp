/*
 * Shows a Dialog model as Qt widgets and carries user input back to it. The constructor makes one
 * Entry per model control, builds a widget for each, lays them out in grids that follow the
 * control templates, and then copies the model's state into them. Widget signals and an event
 * filter turn clicks, typing, selections, keys, focus and mouse moves into calls on the Dialog.
 * Each call is wrapped by drive, which logs exceptions and then resyncs every widget whose control
 * revision changed. The updating_ flag is set while sync writes to widgets, so the signals that
 * writing raises are not sent back to the model. QtDialogWindow wraps a view in a modal QDialog
 * that ends with the model's result and is placed by the model's offset.
 */
#include "platform/qt/QtDialogView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtIcons.h"
#include "resources/Strings.h"
#include "resources/StringTable.h"
#include "store/Text.h"

namespace orvek {

namespace {

// Maps each dialog to the view that shows it. The constructor inserts, the destructor removes and
// viewOf reads. Inserting a dialog that is already present replaces its view.
QHash<const Dialog*, QtDialogView*>& registry() {
    static QHash<const Dialog*, QtDialogView*> views;
    return views;
}

// An area the dialog paints itself; presses, releases and moves go to the model.
class OwnerDrawWidget : public QWidget {
public:
    // Mouse tracking is on, so moves reach the model without a button held. The area expands to
    // fill its grid cell.
    OwnerDrawWidget(Dialog& dialog, int id, QWidget* parent) : QWidget(parent), dialog_(dialog), id_(id) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Set by makeWidget to forward events to the dialog; while it is unset, mouse events are
    // dropped.
    std::function<void(const MouseEvent&)> onMouse;

protected:
    // Paints through a QtCanvas over the whole widget. An exception from the model's paint is
    // logged instead of leaving paintEvent.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QtCanvas canvas(painter);
        try {
            dialog_.paint(id_, canvas, Rect{0, 0, width(), height()});
        } catch (const std::exception& e) {
            qCritical("paint of control %d: %s", id_, e.what());
        }
    }
    void mousePressEvent(QMouseEvent* e) override { report(MouseAction::Press, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { report(MouseAction::Release, e); }
    void mouseMoveEvent(QMouseEvent* e) override { report(MouseAction::Move, e); }
    void leaveEvent(QEvent*) override {
        if (onMouse) onMouse(MouseEvent{MouseAction::Leave, {}, -1, false});
    }

private:
    // Positions are widget-local. Right is set when the right button caused the event or is held,
    // so a move during a right drag also reports it. The row is -1 because this area has no rows.
    void report(MouseAction action, QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        const bool right = (e->button() == Qt::RightButton) || (e->buttons() & Qt::RightButton);
        if (onMouse) onMouse(MouseEvent{action, {p.x(), p.y()}, -1, right});
    }
    Dialog& dialog_;
    int id_;
};

// Up and down arrows that report +1 (up) and -1 (down).
class SpinWidget : public QWidget {
public:
    // Two stacked arrow buttons, 18 pixels wide, that repeat while held and never take focus, so
    // clicking them leaves the focus where it was.
    explicit SpinWidget(QWidget* parent) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        up = new QToolButton(this);
        down = new QToolButton(this);
        for (QToolButton* b : {up, down}) {
            b->setAutoRepeat(true);
            b->setFocusPolicy(Qt::NoFocus);
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
            b->setFixedWidth(18);
            layout->addWidget(b);
        }
        up->setArrowType(Qt::UpArrow);
        down->setArrowType(Qt::DownArrow);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    QToolButton* up;
    QToolButton* down;
};

// Named keys are matched first. Any other key that yields text without Control, and whose first
// code point is at least 0x20 and not 0x7F, is a Character, so Ctrl+C or a bare modifier becomes
// Other. Backtab folds into Tab.
Key keyOf(const QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_F1: return Key::F1;
    default: break;
    }
    const QString t = k->text();
    if (!t.isEmpty() && !(k->modifiers() & Qt::ControlModifier)) {
        const char32_t c = t.toUcs4().value(0);
        if (c >= 0x20 && c != 0x7F) return Key::Character;
    }
    return Key::Other;
}

// The character is set only for Key::Character. Backtab counts as Shift even when Qt reports no
// modifier, so Shift+Tab reaches the model as a shifted Tab.
KeyEvent keyEventOf(const QKeyEvent* k) {
    KeyEvent e;
    e.key = keyOf(k);
    if (e.key == Key::Character) e.character = k->text().toUcs4().value(0);
    e.shift = (k->modifiers() & Qt::ShiftModifier) || k->key() == Qt::Key_Backtab;
    e.control = k->modifiers() & Qt::ControlModifier;
    return e;
}

// Splits at every tab and keeps empty fields: "a", tab, "b", tab gives "a", "b" and "". An empty
// string gives one empty field, so a row always has at least one cell.
std::vector<std::string> splitTabs(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = text.find('\t', start);
        out.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return out;
}

// Multi-line edits show "\n"; the model keeps the "\r\n" line breaks of
// the data files.
QString toWidgetLines(const std::string& text) { return qs(text).remove(QLatin1Char('\r')); }
// Every "\n" becomes "\r\n", so "a\nb" goes back as "a\r\nb"; toWidgetLines strips the "\r" again,
// so the text round-trips.
std::string toModelLines(const QString& text) {
    QString s = text;
    s.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return utf8(s);
}

} // namespace

// ---- one control and its widget ----

struct QtDialogView::Entry {
    // The model control this entry shows; build sets it for every entry.
    Control* control = nullptr;
    QWidget* widget = nullptr;        // the widget placed in the layout
    QGridLayout* grid = nullptr;      // group box: the layout of its children
    QAbstractItemView* view = nullptr;// list box
    QStandardItemModel* model = nullptr;
    // The control revision last copied into the widget. Setting it to 0 forces the next sync to
    // rewrite the widget, which is how handlers make a widget that changed itself show the model's
    // state again.
    std::uint64_t seen = 0;
    // Kept so that syncList and syncCombo rebuild rows only when the model's texts change.
    std::vector<std::string> items;   // list and combo rows as shown
    // The tab stops and column titles last applied to a tabbed list's header.
    std::vector<int> tabStops;
    std::vector<std::string> titles;
    // The model selection last pushed into an edit. A sync leaves a selection the user made in the
    // widget alone unless the model's own selection changed.
    int selStart = -1;
    int selEnd = -1;
    // The model top row last scrolled to. It is reset to -1 after rows are rebuilt, so the top row
    // is applied again.
    int top = -1;
    // Set when the list has tab stops; the list is then a QTreeView with one column per tab field.
    bool tabbed = false;

    int id() const { return control->id(); }
    ControlKind kind() const { return control->kind(); }
    bool has(unsigned style) const { return control->style() & style; }
};

// Registers before building, so viewOf finds this view while widgets are made. The first sync then
// runs forced and fills every widget.
QtDialogView::QtDialogView(Dialog& dialog, QWidget* parent) : QWidget(parent), dialog_(dialog) {
    registry().insert(&dialog_, this);
    build();
    sync();
}

// Erases only its own mapping, so a newer view registered for the same dialog can still be found.
QtDialogView::~QtDialogView() {
    auto it = registry().find(&dialog_);
    if (it != registry().end() && it.value() == this) registry().erase(it);
}

QtDialogView* QtDialogView::viewOf(const Dialog* dialog) { return registry().value(dialog, nullptr); }

// Returns null for ids with no entry; ids of zero or below are never in byId_.
QWidget* QtDialogView::widgetOf(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second->widget;
}

// Counts entries rather than byId_, because several controls may share an id while byId_ keeps
// only the last one.
int QtDialogView::widgetCount(int id) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [id](const auto& e) {
        return e->id() == id && e->widget != nullptr;
    }));
}

// Walks from the widget up through its parents, so a child of a control maps to that control. It
// stops at this view and returns 0 when nothing matches.
int QtDialogView::idOf(const QWidget* w) const {
    for (const QObject* o = w; o; o = o->parent()) {
        auto it = byObject_.find(o);
        if (it != byObject_.end()) return it->second->id();
        if (o == this) break;
    }
    return 0;
}

int QtDialogView::averageCharWidth() const {
    // As dialog units are defined: the average width of the 52 letters.
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Example: if the 52 letters advance 364 pixels, the width is 7. The result is at least 1.
    return std::max(1, static_cast<int>(std::lround(fontMetrics().horizontalAdvance(letters) / 52.0)));
}

// A horizontal dialog unit is a quarter of the average character width: 7 pixels gives 1.75.
double QtDialogView::dialogUnit() const { return averageCharWidth() / 4.0; }

// ---- building ----

void QtDialogView::build() {
    // Every entry exists before any widget is made, because making a button searches all entries
    // for the default button. Only positive ids are indexed; a later control with the same id
    // replaces an earlier one in byId_.
    for (Control* c : dialog_.controls()) {
        auto e = std::make_unique<Entry>();
        e->control = c;
        entries_.push_back(std::move(e));
        Entry& entry = *entries_.back();
        if (c->id() > 0) byId_[c->id()] = &entry;
    }
    for (auto& e : entries_) {
        // Each widget is recorded in byObject_ so idOf can map it back, whether or not its events
        // are watched.
        e->widget = makeWidget(*e);
        byObject_[e->widget] = e.get();
        applySizeHints(*e);
        QSizePolicy p = e->widget->sizePolicy();
        p.setRetainSizeWhenHidden(true); // hiding a control leaves its place, as in a dialog template
        e->widget->setSizePolicy(p);
    }
    // Labels with a mnemonic move the focus to the next control that takes it.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        // Only an Edit, ListBox or ComboBox becomes a buddy. Labels in between are skipped, and
        // any other control ends the search and leaves the label without a buddy. This runs before
        // the first sync because labelText reads the buddy.
        if (e.kind() != ControlKind::Label || e.control->text().find('&') == std::string::npos) continue;
        for (std::size_t j = i + 1; j < entries_.size(); ++j) {
            ControlKind k = entries_[j]->kind();
            if (k == ControlKind::Edit || k == ControlKind::ListBox || k == ControlKind::ComboBox) {
                static_cast<QLabel*>(e.widget)->setBuddy(entries_[j]->widget);
                break;
            }
            if (k != ControlKind::Label) break;
        }
    }
    // The root grid, under id 0, holds controls whose parent is unknown. Each group box's own grid
    // is added under its id so place can put its children there.
    auto* grid = new QGridLayout(this);
    std::map<int, QGridLayout*> grids{{0, grid}};
    for (auto& e : entries_)
        if (e->grid) grids[e->id()] = e->grid;
    for (auto& e : entries_) place(*e, grids);
    // The controls of a group box stay together at its top when it is taller than they need.
    for (auto& [id, g] : grids)
        if (id != 0) g->setRowStretch(g->rowCount(), 1);
    // Tab order follows the template.
    QWidget* previous = nullptr;
    for (auto& e : entries_) {
        QWidget* w = e->widget;
        // Widgets that take no focus, such as labels, are left out of the chain.
        if (w->focusPolicy() == Qt::NoFocus) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
}

// Records the object against the entry and routes its events through eventFilter. Only watched
// objects get key, focus and mouse handling.
void QtDialogView::watch(QObject* object, Entry& e) {
    byObject_[object] = &e;
    object->installEventFilter(this);
}

// The lambdas keep a reference to the entry, which does not move because entries_ holds unique
// pointers. Every edit signal checks updating_, so text that sync sets is not typed back into the
// model.
QWidget* QtDialogView::makeWidget(Entry& e) {
    const Control& c = *e.control;
    switch (c.kind()) {
    case ControlKind::Label: {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        // Wrapped labels align to the top; single-line labels centre vertically.
        label->setWordWrap(e.has(cs::wrap));
        Qt::Alignment a = e.has(cs::alignRight) ? Qt::AlignRight : Qt::AlignLeft;
        a |= e.has(cs::wrap) ? Qt::AlignTop : Qt::AlignVCenter;
        label->setAlignment(a);
        if (e.has(cs::sunken)) {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setMargin(2);
        }
        return label;
    }
    case ControlKind::Edit: {
        QWidget* w = nullptr;
        if (e.has(cs::multiLine)) {
            auto* edit = new QPlainTextEdit(this);
            edit->setReadOnly(e.has(cs::readOnly));
            edit->setTabChangesFocus(true);
            // textChanged also fires when sync sets the text, hence the updating_ guard. A line
            // edit's textEdited fires only for the user.
            connect(edit, &QPlainTextEdit::textChanged, this, [this, &e, edit] {
                if (!updating_) onEdited(e, edit->toPlainText());
            });
            w = edit;
        } else {
            auto* edit = new QLineEdit(this);
            edit->setReadOnly(e.has(cs::readOnly));
            connect(edit, &QLineEdit::textEdited, this, [this, &e](const QString& t) {
                if (!updating_) onEdited(e, t);
            });
            w = edit;
        }
        if (e.has(cs::fixedPitch)) w->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        watch(w, e);
        return w;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(this);
        // Auto-default is off, so focusing a button does not make it the default. Return is
        // handled in onKey through defaultButton.
        button->setAutoDefault(false);
        button->setDefault(&e == defaultButton());
        connect(button, &QPushButton::clicked, this, [this, &e] { onClicked(e); });
        watch(button, e);
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(this);
        // clicked rather than toggled, so only user clicks reach the model.
        connect(box, &QCheckBox::clicked, this, [this, &e] { onClicked(e); });
        watch(box, e);
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(this);
        radio->setAutoExclusive(false); // the model clears the others of the group
        connect(radio, &QRadioButton::clicked, this, [this, &e] { onClicked(e); });
        watch(radio, e);
        return radio;
    }
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(this);
        // The group box owns a grid for its child controls; build collects it under the box's id.
        e.grid = new QGridLayout(box);
        return box;
    }
    // makeList sets e.view, and that view becomes the entry's widget.
    case ControlKind::ListBox: makeList(e); return e.view;
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(this);
        // Only the drop-down list style gives a non-editable combo; every other combo gets a line
        // edit.
        combo->setEditable(!e.has(cs::dropDownList));
        combo->setInsertPolicy(QComboBox::NoInsert);
        // A template height above one sets how many rows the popup shows.
        if (c.layout().height > 1) combo->setMaxVisibleItems(c.layout().height);
        connect(combo, &QComboBox::activated, this, [this, &e](int row) {
            if (updating_) return;
            drive([&] {
                // Picking a row puts its text into the edit of the combo, as the list box of a combo does.
                if (!e.has(cs::dropDownList)) e.control->setText(e.control->itemText(row));
                dialog_.select(e.id(), row);
            });
        });
        // The line edit is watched as well, so keys typed in it reach onKey for this entry.
        if (QLineEdit* edit = combo->lineEdit()) {
            connect(edit, &QLineEdit::textEdited, this, [this, &e](const QString& t) {
                if (!updating_) onEdited(e, t);
            });
            watch(edit, e);
        }
        watch(combo, e);
        return combo;
    }
    case ControlKind::SpinButton: {
        auto* spin = new SpinWidget(this);
        // Each click sends one step, +1 up or -1 down; auto-repeat sends more steps while the
        // button is held.
        connect(spin->up, &QToolButton::clicked, this, [this, &e] { drive([&] { dialog_.spin(e.id(), +1); }); });
        connect(spin->down, &QToolButton::clicked, this, [this, &e] { drive([&] { dialog_.spin(e.id(), -1); }); });
        watch(spin, e);
        return spin;
    }
    case ControlKind::OwnerDraw: {
        auto* area = new OwnerDrawWidget(dialog_, c.id(), this);
        // Mouse events go to the model through drive, so a repaint the model asks for is picked up
        // by the sync that follows.
        area->onMouse = [this, &e](const MouseEvent& m) { drive([&] { dialog_.mouse(e.id(), m); }); };
        watch(area, e);
        return area;
    }
    case ControlKind::Icon: {
        auto* icon = new QLabel(this);
        // Shows the program icon at 32 by 32 pixels.
        icon->setPixmap(programIcon().pixmap(32, 32));
        icon->setAlignment(Qt::AlignCenter);
        return icon;
    }
    }
    // Fallback for a kind not handled above: an empty widget still takes its grid cell.
    return new QWidget(this);
}

// With tab stops the list is a tree without expansion or indentation, one column per field.
// Otherwise it is a list view; in multi-column style it flows top to bottom and wraps into columns
// that scroll sideways.
void QtDialogView::makeList(Entry& e) {
    const Control& c = *e.control;
    e.model = new QStandardItemModel(this);
    e.tabbed = !c.tabStops().empty();
    if (e.tabbed) {
        auto* tree = new QTreeView(this);
        tree->setRootIsDecorated(false);
        tree->setItemsExpandable(false);
        tree->setIndentation(0);
        tree->setUniformRowHeights(true);
        tree->setAllColumnsShowFocus(true);
        tree->header()->setStretchLastSection(true);
        tree->header()->setSectionsMovable(false);
        tree->header()->setSectionsClickable(false);
        // Narrow tab columns (a closing bracket) keep their width.
        tree->header()->setMinimumSectionSize(8);
        e.view = tree;
    } else {
        auto* list = new QListView(this);
        list->setUniformItemSizes(true);
        if (e.has(cs::multiColumn)) {
            list->setFlow(QListView::TopToBottom);
            list->setWrapping(true);
            list->setResizeMode(QListView::Adjust);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        e.view = list;
    }
    QAbstractItemView* v = e.view;
    // Rows are read-only and are selected whole; the control style picks no, multiple or single
    // selection.
    v->setModel(e.model);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (e.has(cs::noSelection)) v->setSelectionMode(QAbstractItemView::NoSelection);
    else if (e.has(cs::multiSelect)) v->setSelectionMode(QAbstractItemView::MultiSelection);
    else v->setSelectionMode(QAbstractItemView::SingleSelection);
    if (e.has(cs::fixedPitch)) v->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    v->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The selection model exists only once the model is set, so this connection must come after
    // setModel.
    connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, &e] {
        if (!updating_) onListSelection(e);
    });
    // Only selections reach the model: the caret Qt puts on the first row
    // when a list gets the focus is not a choice of the user.
    connect(v, &QAbstractItemView::doubleClicked, this, [this, &e](const QModelIndex& i) {
        if (!updating_ && i.isValid()) drive([&] { dialog_.doubleClick(e.id(), i.row()); });
    });
    // Scrolling by the user (wheel, scroll bar) moves the model's top row.
    connect(v->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, &e, v] {
        if (updating_) return;
        // The top row is the row under a point just inside the viewport's top-left corner. It goes
        // to the model only when it differs from the model's top row.
        const int top = v->indexAt(QPoint(2, 2)).row();
        if (top >= 0 && top != e.control->topRow()) drive([&] { dialog_.scrollTo(e.id(), top); });
    });
    // Tracking lets moves without a button reach eventFilter, which reports them with the row
    // under the mouse.
    v->viewport()->setMouseTracking(true);
    watch(v, e);
    watch(v->viewport(), e);
}

// Turns template sizes in characters and lines into minimum pixel sizes. Example with an average
// width of 7: an edit 20 wide gets 20 × 7 + 12 = 152 pixels. A button never goes below its own
// size hint.
void QtDialogView::applySizeHints(Entry& e) {
    const ControlTemplate& t = e.control->layout();
    const QFontMetrics m = e.widget->fontMetrics();
    const int avg = averageCharWidth();
    if (t.width > 0) {
        int w = t.width * avg;
        switch (t.kind) {
        case ControlKind::Edit:
        case ControlKind::ComboBox: w += 12; break;
        case ControlKind::ListBox: w += e.widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6; break;
        case ControlKind::Button: w = std::max(w, e.widget->sizeHint().width()); break;
        default: break;
        }
        e.widget->setMinimumWidth(w);
        // A narrow list (a number chooser) keeps its width instead of
        // stretching across its column.
        if (t.kind == ControlKind::ListBox && t.width <= 10) e.widget->setMaximumWidth(w);
    }
    // Combo heights are left to Qt, because their template height sets the popup row count.
    // Example with a line spacing of 16: a list of 3 rows is 3 × 18 + 6 = 60 pixels, or 84 when
    // tabbed.
    if (t.height > 0 && t.kind != ControlKind::ComboBox) {
        int h = t.height * m.lineSpacing();
        switch (t.kind) {
        case ControlKind::ListBox:
            h = t.height * (m.lineSpacing() + 2) + 6;
            if (e.tabbed) h += m.lineSpacing() + 8; // the header row
            if (e.has(cs::multiColumn)) h += e.widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            break;
        case ControlKind::Edit: h += 10; break;
        case ControlKind::Label: break;
        default: h += 4; break;
        }
        e.widget->setMinimumHeight(h);
        // A list of one or two rows shows exactly those rows.
        if (t.kind == ControlKind::ListBox && t.height <= 2) e.widget->setMaximumHeight(h);
    }
}

// Puts the widget at the template's cell in its parent's grid, with spans of at least 1. A parent
// that is unknown, or that is the control itself, falls back to the root grid, so a group box
// never lands in its own grid. Reparenting moves a group's children into the box widget.
void QtDialogView::place(Entry& e, std::map<int, QGridLayout*>& grids) {
    const ControlTemplate& t = e.control->layout();
    auto it = grids.find(t.parent);
    QGridLayout* grid = it == grids.end() || t.parent == t.id ? grids[0] : it->second;
    QWidget* owner = grid->parentWidget();
    if (e.widget->parentWidget() != owner) e.widget->setParent(owner);
    grid->addWidget(e.widget, t.row, t.column, std::max(1, t.rowSpan), std::max(1, t.columnSpan));
}

// ---- model to widgets ----

void QtDialogView::sync() {
    // The first sync, before dialogSeen_ has recorded any revision, forces every widget to be
    // written.
    const bool first = dialogSeen_ == 0;
    // updating_ stays set while widgets are written, so the handlers ignore the signals this
    // raises.
    updating_ = true;
    for (auto& e : entries_) syncEntry(*e, first);
    syncDialog(first);
    updating_ = false;
    emit synced();
    // finished is emitted only once, the first time a sync sees the dialog ended.
    if (dialog_.ended() && !endSignalled_) {
        endSignalled_ = true;
        emit finished(dialog_.result());
    }
}

// A label with a buddy keeps its '&' markers for Qt to show as a mnemonic; other labels show the
// text with the markers removed.
QString QtDialogView::labelText(const Entry& e) const {
    const QString t = qs(e.control->text());
    auto* label = qobject_cast<QLabel*>(e.widget);
    if (label && !label->buddy()) return withoutMnemonics(t);
    return t;
}

// Skips the control when its revision matches the one last seen, unless forced. Visibility is
// compared with isVisibleTo, so a view that is not yet shown still gets each control's state.
void QtDialogView::syncEntry(Entry& e, bool force) {
    Control& c = *e.control;
    if (!force && c.revision() == e.seen) return;
    e.seen = c.revision();
    QWidget* w = e.widget;
    if (w->isVisibleTo(this) != c.visible() || force) w->setVisible(c.visible());
    if (w->isEnabled() != c.enabled()) w->setEnabled(c.enabled());
    switch (c.kind()) {
    case ControlKind::Label:
        if (static_cast<QLabel*>(w)->text() != labelText(e)) static_cast<QLabel*>(w)->setText(labelText(e));
        break;
    case ControlKind::Edit: syncEdit(e); break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text() != qs(c.text())) b->setText(qs(c.text()));
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            // 0 is unchecked, 1 is checked, and any other value is the third state.
            Qt::CheckState s = c.checked() == 0 ? Qt::Unchecked : c.checked() == 1 ? Qt::Checked : Qt::PartiallyChecked;
            if (box->checkState() != s) box->setCheckState(s);
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            if (radio->isChecked() != (c.checked() != 0)) radio->setChecked(c.checked() != 0);
        }
        break;
    }
    case ControlKind::GroupBox:
        if (static_cast<QGroupBox*>(w)->title() != qs(c.text())) static_cast<QGroupBox*>(w)->setTitle(qs(c.text()));
        break;
    case ControlKind::ListBox: syncList(e, force); break;
    case ControlKind::ComboBox: syncCombo(e, force); break;
    case ControlKind::OwnerDraw: w->update(); break;
    case ControlKind::SpinButton:
    case ControlKind::Icon: break;
    }
}

// Rewriting the text moves Qt's caret. A focused line edit therefore gets its caret back, clamped
// to the new length, and a multi-line edit always does.
void QtDialogView::syncEdit(Entry& e) {
    Control& c = *e.control;
    if (auto* edit = qobject_cast<QLineEdit*>(e.widget)) {
        // The limit counts characters; every character Windows-1252 holds is one QChar.
        const int limit = c.limit() > 0 ? c.limit() : 32767;
        // With no model limit, 32767 is used.
        if (edit->maxLength() != limit) edit->setMaxLength(limit);
        const QString text = qs(c.text());
        if (edit->text() != text) {
            const int caret = edit->cursorPosition();
            edit->setText(text);
            if (edit->hasFocus()) edit->setCursorPosition(std::min<int>(caret, static_cast<int>(text.size())));
        }
        // The selection is pushed only when the model's differs from what was last pushed. Equal
        // ends just place the caret; otherwise the ends become a start and a length, so 2 to 5
        // selects 3 characters.
        if (c.selectionStart() != e.selStart || c.selectionEnd() != e.selEnd) {
            e.selStart = c.selectionStart();
            e.selEnd = c.selectionEnd();
            if (e.selStart == e.selEnd) edit->setCursorPosition(e.selEnd);
            else edit->setSelection(e.selStart, e.selEnd - e.selStart);
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(e.widget)) {
        const QString text = toWidgetLines(c.text());
        if (edit->toPlainText() != text) {
            QTextCursor cursor = edit->textCursor();
            const int caret = cursor.position();
            edit->setPlainText(text);
            cursor = edit->textCursor();
            cursor.setPosition(std::min<int>(caret, static_cast<int>(text.size())));
            edit->setTextCursor(cursor);
        }
    }
}

// The header, rows, selection and top row are each applied only when the model's value differs
// from what the entry last applied.
void QtDialogView::syncList(Entry& e, bool force) {
    Control& c = *e.control;
    QAbstractItemView* v = e.view;
    QStandardItemModel* m = e.model;
    const double du = dialogUnit();
    if (force || c.tabStops() != e.tabStops || c.columnTitles() != e.titles) {
        e.tabStops = c.tabStops();
        e.titles = c.columnTitles();
        if (auto* tree = qobject_cast<QTreeView*>(v)) {
            // A tabbed list has one more column than tab stops, or as many as there are titles if
            // that is more. Stops are in dialog units from the left: stops 40 and 100 at a unit of
            // 1.75 give sections 70 and 105 pixels wide, never under 8.
            const int columns = std::max<int>(static_cast<int>(e.tabStops.size()) + 1, static_cast<int>(e.titles.size()));
            m->setColumnCount(columns);
            QStringList titles;
            for (int i = 0; i < columns; ++i)
                titles << (i < static_cast<int>(e.titles.size()) ? qs(e.titles[static_cast<std::size_t>(i)]) : QString());
            m->setHorizontalHeaderLabels(titles);
            tree->setHeaderHidden(e.titles.empty());
            int previous = 0;
            for (std::size_t i = 0; i < e.tabStops.size(); ++i) {
                tree->header()->resizeSection(static_cast<int>(i),
                                              std::max(8, static_cast<int>(std::lround((e.tabStops[i] - previous) * du))));
                previous = e.tabStops[i];
            }
        }
        // A multi-column list's cell width is the template column width in dialog units, or 16
        // average characters when none is set.
        if (auto* list = qobject_cast<QListView*>(v); list && e.has(cs::multiColumn)) {
            const int columnWidth = c.layout().columnWidth > 0 ? static_cast<int>(std::lround(c.layout().columnWidth * du))
                                                               : 16 * averageCharWidth();
            list->setGridSize(QSize(columnWidth, list->fontMetrics().lineSpacing() + 2));
        }
    }
    std::vector<std::string> texts = c.texts();
    if (force || texts != e.items) {
        e.items = texts;
        const int columns = std::max(1, m->columnCount());
        // Setting the row count to zero first drops every old item before the rows are rebuilt.
        m->setRowCount(0);
        m->setRowCount(static_cast<int>(texts.size()));
        for (int row = 0; row < static_cast<int>(texts.size()); ++row) {
            if (e.tabbed) {
                std::vector<std::string> cells = splitTabs(texts[static_cast<std::size_t>(row)]);
                for (int col = 0; col < columns && col < static_cast<int>(cells.size()); ++col) {
                    QString cell = qs(cells[static_cast<std::size_t>(col)]);
                    // Text past the last column stays in it, as a tabbed list box shows it.
                    if (col == columns - 1)
                        for (std::size_t rest = static_cast<std::size_t>(col) + 1; rest < cells.size(); ++rest)
                            cell += QLatin1String("    ") + qs(cells[rest]);
                    m->setItem(row, col, new QStandardItem(cell));
                }
            } else {
                m->setItem(row, 0, new QStandardItem(qs(texts[static_cast<std::size_t>(row)])));
            }
        }
        // Rebuilding loses the scroll position, so the model's top row is applied again below.
        e.top = -1;
        // A list of one or two rows shows exactly that many whole rows.
        const int rows = c.layout().height;
        if (rows > 0 && rows <= 2 && c.count() > 0 && !e.tabbed)
            v->setFixedHeight(v->sizeHintForRow(0) * rows + 2 * static_cast<QFrame*>(v)->frameWidth());
    }
    // Selection and caret.
    QItemSelectionModel* sel = v->selectionModel();
    // Wanted and current selections are compared as sets of row numbers, and the selection is
    // changed only when they differ.
    if (!e.has(cs::noSelection)) {
        QItemSelection wanted;
        for (int row = 0; row < c.count(); ++row)
            if (c.isSelected(row)) wanted.select(m->index(row, 0), m->index(row, std::max(0, m->columnCount() - 1)));
        QItemSelection current = sel->selection();
        std::set<int> have, want;
        for (const QModelIndex& i : current.indexes()) have.insert(i.row());
        for (const QModelIndex& i : wanted.indexes()) want.insert(i.row());
        if (have != want) sel->select(wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The caret row moves without touching the selection. It is scrolled into view only when
        // the model's top row is unchanged, so this scroll does not override a new top row applied
        // next.
        const int caret = c.selectedRow();
        if (caret >= 0 && sel->currentIndex().row() != caret)
            sel->setCurrentIndex(m->index(caret, 0), QItemSelectionModel::NoUpdate);
        if (caret >= 0 && c.topRow() == e.top) v->scrollTo(m->index(caret, 0), QAbstractItemView::EnsureVisible);
    }
    // A top row out of range is recorded but not scrolled to. A multi-column list only makes that
    // row visible; other lists put it at the top.
    if (c.topRow() != e.top) {
        e.top = c.topRow();
        if (e.top >= 0 && e.top < c.count()) {
            if (e.has(cs::multiColumn)) v->scrollTo(m->index(e.top, 0), QAbstractItemView::EnsureVisible);
            else v->scrollTo(m->index(e.top, 0), QAbstractItemView::PositionAtTop);
        }
    }
}

// Rows are rebuilt only when the texts change, and a selected row of -1 clears the current index.
// An editable combo shows the model's text, or the selected row's text while the model's text is
// empty.
void QtDialogView::syncCombo(Entry& e, bool force) {
    Control& c = *e.control;
    auto* combo = static_cast<QComboBox*>(e.widget);
    std::vector<std::string> texts = c.texts();
    if (force || texts != e.items) {
        e.items = texts;
        combo->clear();
        QStringList rows;
        for (const auto& t : texts) rows << qs(t);
        combo->addItems(rows);
    }
    if (combo->currentIndex() != c.selectedRow()) combo->setCurrentIndex(c.selectedRow());
    if (combo->isEditable()) {
        const QString text = c.selectedRow() >= 0 && c.text().empty() ? qs(c.itemText(c.selectedRow())) : qs(c.text());
        if (combo->currentText() != text) combo->setEditText(text);
        if (c.limit() > 0 && combo->lineEdit()->maxLength() != c.limit()) combo->lineEdit()->setMaxLength(c.limit());
    }
}

void QtDialogView::syncDialog(bool force) {
    // Pushes the caption, the focused control and the offset, each only when it changed. Focus
    // goes to the widget of the model's focused control; an id with no widget leaves the focus
    // where it is.
    if (!force && dialog_.revision() == dialogSeen_) return;
    dialogSeen_ = dialog_.revision();
    if (force || dialog_.caption() != captionSeen_) {
        captionSeen_ = dialog_.caption();
        setWindowTitle(qs(captionSeen_));
        emit captionChanged(qs(captionSeen_));
    }
    if (force || dialog_.focusedControl() != focusSeen_) {
        focusSeen_ = dialog_.focusedControl();
        if (QWidget* w = widgetOf(focusSeen_)) w->setFocus(Qt::OtherFocusReason);
    }
    if (force || !(dialog_.offset() == offsetSeen_)) {
        offsetSeen_ = dialog_.offset();
        emit offsetChanged();
    }
}

// ---- widgets to model ----

void QtDialogView::drive(const std::function<void()>& op) {
    // The exception is logged with the dialog's template id, and the sync still runs, so widgets
    // show whatever state the model kept. depth_ counts the operations running.
    ++depth_;
    try {
        op();
    } catch (const std::exception& ex) {
        // A model that refuses an action must not take the program down.
        qCritical("dialog %d: %s", dialog_.templateId(), ex.what());
    }
    --depth_;
    sync();
}

void QtDialogView::onClicked(Entry& e) {
    // Controls without a positive id never reach the model. A press filter that claims the id
    // swallows the press, and the cleared seen makes the sync rewrite the widget. Otherwise the id
    // becomes the last one pressed before the model gets the press.
    if (e.id() <= 0) {
        sync();
        return;
    }
    if (pressFilter_ && pressFilter_(e.id())) {
        e.seen = 0;
        sync(); // put a check box back as the model has it
        return;
    }
    lastPressed_ = e.id();
    // The widget may have changed itself (a check box toggles): show the model's state even if it did not change.
    e.seen = 0;
    drive([&] { dialog_.press(e.id()); });
}

bool QtDialogView::refuse(Entry& e, const std::string& text) {
    // An empty result means every character of the text can be stored. Otherwise a hint names the
    // first character that cannot, and the text is refused.
    const std::string bad = firstUnrepresentable(text);
    if (bad.empty()) return false;
    showHint(e, qs(substitute(stringText(sid::charNotStorable), bad)));
    return true;
}

void QtDialogView::showHint(Entry& e, const QString& hint) {
    // The hint is kept in lastHint_ and shown as a tooltip under the widget with a beep. It also
    // goes to the hint sink if one is set, else to status pane 0 of the host while the dialog is
    // attached.
    lastHint_ = hint;
    QToolTip::showText(e.widget->mapToGlobal(QPoint(0, e.widget->height())), hint, e.widget);
    QApplication::beep();
    if (hintSink_) hintSink_(hint);
    else if (dialog_.attached()) dialog_.host().setStatusText(0, utf8(hint));
}

void QtDialogView::onEdited(Entry& e, const QString& text) {
    Control& c = *e.control;
    // Multi-line text is converted to "\r\n" lines first, so the limit counts what the model
    // stores. Refused or overlong text is undone in the widget and never reaches the model.
    const std::string value = c.kind() == ControlKind::Edit && e.has(cs::multiLine) ? toModelLines(text) : utf8(text);
    const bool tooLong = c.limit() > 0 && static_cast<int>(charCount(value)) > c.limit();
    if (refuse(e, value) || tooLong) {
        // Keep the previous text, the caret where the refused input began.
        updating_ = true;
        // The focus proxy is tried first, so a widget whose proxy is a line edit is restored as
        // one.
        if (auto* edit = qobject_cast<QLineEdit*>(e.widget->focusProxy() ? e.widget->focusProxy() : e.widget)) {
            // The caret moves back by the number of characters the refused edit added. A widget
            // text of 13 against a model text of 10, with the caret at 8, puts it at 5, where the
            // input began.
            const int caret = edit->cursorPosition() - static_cast<int>(text.size() - qs(c.text()).size());
            edit->setText(qs(c.text()));
            edit->setCursorPosition(std::max(0, caret));
        } else if (auto* combo = qobject_cast<QComboBox*>(e.widget)) {
            combo->setEditText(qs(c.text()));
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(e.widget)) {
            QTextCursor cursor = plain->textCursor();
            const int caret = cursor.position() - static_cast<int>(text.size() - toWidgetLines(c.text()).size());
            plain->setPlainText(toWidgetLines(c.text()));
            cursor = plain->textCursor();
            cursor.setPosition(std::clamp(caret, 0, static_cast<int>(plain->toPlainText().size())));
            plain->setTextCursor(cursor);
        }
        updating_ = false;
        return;
    }
    // seen is cleared so that the sync after typing rewrites the widget even if the model's
    // revision did not move.
    e.seen = 0;
    drive([&] {
        dialog_.type(e.id(), value);
        // The caret the user has is the one the model would report after typing.
        e.selStart = e.control->selectionStart();
        e.selEnd = e.control->selectionEnd();
    });
}

// With single selection, the lowest selected row is sent, or -1 for none. With multiple selection,
// a single changed row is toggled, and more than one changed row sends the whole set.
void QtDialogView::onListSelection(Entry& e) {
    Control& c = *e.control;
    if (e.has(cs::noSelection)) return;
    e.seen = 0; // the widget changed itself: it shows the model's selection afterwards, changed or not
    std::set<int> rows;
    for (const QModelIndex& i : e.view->selectionModel()->selectedRows()) rows.insert(i.row());
    if (!c.multiSelect()) {
        const int row = rows.empty() ? -1 : *rows.begin();
        if (row != c.selectedRow() || (row >= 0 && !c.isSelected(row))) drive([&] { dialog_.select(e.id(), row); });
        return;
    }
    std::vector<int> differing;
    for (int row = 0; row < c.count(); ++row)
        if (c.isSelected(row) != (rows.count(row) != 0)) differing.push_back(row);
    if (differing.empty()) return;
    if (differing.size() == 1) drive([&] { dialog_.toggleRow(e.id(), differing.front()); });
    else drive([&] { dialog_.selectRows(e.id(), std::vector<int>(rows.begin(), rows.end())); });
}

// A button with the default style wins at once. Otherwise the result is the last button with id
// IDOK, or null when there is neither. It is called while widgets are made, so every entry must
// already exist.
QtDialogView::Entry* QtDialogView::defaultButton() {
    Entry* ok = nullptr;
    for (auto& e : entries_) {
        if (!e->control || e->kind() != ControlKind::Button) continue;
        if (e->has(cs::defaultButton)) return e.get();
        if (e->id() == IDOK) ok = e.get();
    }
    return ok;
}

void QtDialogView::pressDefault() {
    Entry* e = defaultButton();
    // Does nothing when there is no default button or when the model has it hidden or disabled.
    if (!e || !e->control->visible() || !e->control->enabled()) return;
    onClicked(*e);
}

// The model decides whether the dialog ends, and sync reports an end through finished.
void QtDialogView::requestClose() { drive([&] { dialog_.close(); }); }

// For controls with a positive id, the model sees every key first and may consume it. Otherwise
// Return presses the focused button or the default one, except a plain Return in a multi-line edit
// or Return in an open combo popup. Escape closes unless a popup is open or the view is embedded,
// and F1 shows the help topic for the template id. Returning false lets the widget handle the key.
bool QtDialogView::onKey(Entry& e, QObject* watched, QKeyEvent* k) {
    const KeyEvent ev = keyEventOf(k);
    bool handled = false;
    if (e.id() > 0) {
        drive([&] { handled = dialog_.key(e.id(), ev); });
        if (handled) return true;
    }
    (void)watched;
    const bool multiLineEdit = e.kind() == ControlKind::Edit && e.has(cs::multiLine);
    switch (ev.key) {
    case Key::Return:
        if (multiLineEdit && !ev.control) return false;
        if (e.kind() == ControlKind::Button) {
            if (e.control->enabled()) onClicked(e);
            return true;
        }
        if (e.kind() == ControlKind::ComboBox) {
            if (auto* combo = static_cast<QComboBox*>(e.widget); combo->view()->isVisible()) return false;
        }
        pressDefault();
        return true;
    case Key::Escape:
        if (e.kind() == ControlKind::ComboBox && static_cast<QComboBox*>(e.widget)->view()->isVisible()) return false;
        // In an embedded view (a sheet's page) Escape belongs to the window around it.
        if (embedded_) return false;
        requestClose();
        return true;
    case Key::F1: {
        if (dialog_.attached()) dialog_.host().showHelpTopic(dialog_.templateId());
        return true;
    }
    default: return false;
    }
}

// FocusIn tells the model which control has the focus and records it, so the next syncDialog does
// not set the focus back. Moves and releases over a list viewport carry the row under the mouse,
// and the column only in a tabbed list. Apart from keys, every event goes on to the widget.
bool QtDialogView::eventFilter(QObject* watched, QEvent* event) {
    auto it = byObject_.find(watched);
    if (it == byObject_.end()) return QWidget::eventFilter(watched, event);
    Entry& e = *it->second;
    switch (event->type()) {
    case QEvent::KeyPress: return onKey(e, watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (e.id() > 0 && dialog_.focusedControl() != e.id() && !updating_) {
            drive([&] { dialog_.focus(e.id()); });
            focusSeen_ = dialog_.focusedControl();
        }
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (e.view && watched == e.view->viewport() && e.id() > 0) {
            const auto* m = static_cast<QMouseEvent*>(event);
            const QPoint p = m->position().toPoint();
            const QModelIndex i = e.view->indexAt(p);
            MouseEvent me{event->type() == QEvent::MouseMove ? MouseAction::Move : MouseAction::Release,
                          {p.x(), p.y()}, i.isValid() ? i.row() : -1, m->button() == Qt::RightButton,
                          e.tabbed && i.isValid() ? i.column() : -1};
            drive([&] { dialog_.mouse(e.id(), me); });
        }
        break;
    case QEvent::Leave:
        if (e.view && watched == e.view->viewport() && e.id() > 0)
            drive([&] { dialog_.mouse(e.id(), MouseEvent{MouseAction::Leave, {}, -1}); });
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the modal window ----

QtDialogWindow::QtDialogWindow(Dialog& dialog, QWidget* parent) : QDialog(parent) {
    // The view fills the window with no margins. The caption follows the model, and the model
    // ending closes the window with its result through done.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QtDialogView(dialog, this);
    layout->addWidget(view_);
    setWindowTitle(qs(dialog.caption()));
    connect(view_, &QtDialogView::captionChanged, this, &QWidget::setWindowTitle);
    connect(view_, &QtDialogView::finished, this, [this](int result) { done(result); });
    // An offset change moves a window that is already shown; showEvent places a window as it is
    // shown.
    connect(view_, &QtDialogView::offsetChanged, this, [this] {
        if (isVisible()) place();
    });
}

// Overridden so the window does not close on its own; only the model ending closes it, through
// finished.
void QtDialogWindow::reject() {
    // Escape that reached the window itself, as the close box.
    if (!view_->dialog().ended()) view_->requestClose();
}

// The window closes only if the model has ended, possibly because of this close request; otherwise
// the close is ignored.
void QtDialogWindow::closeEvent(QCloseEvent* event) {
    if (!view_->dialog().ended()) view_->requestClose();
    if (view_->dialog().ended()) event->accept();
    else event->ignore();
}

void QtDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Placed after the base handler has run.
    place();
}

// Centres the window on the parent's top-level window, or on the free area of its screen, then
// shifts it by the model's offset. Example: an area centre of (500, 400), a 300 by 200 window and
// an offset of (10, 0) give (360, 300). The clamp keeps the window on screen, and the max keeps
// the range valid when the window is larger than the screen.
void QtDialogWindow::place() {
    QRect area;
    if (QWidget* p = parentWidget()) area = p->window()->frameGeometry();
    else if (const QScreen* s = screen()) area = s->availableGeometry();
    const Point offset = view_->dialog().offset();
    const QSize size = frameGeometry().size();
    QPoint at = area.center() - QPoint(size.width() / 2, size.height() / 2) + QPoint(offset.x, offset.y);
    // Keep the whole window on its screen, even over a small main window.
    if (const QScreen* s = screen()) {
        const QRect screenArea = s->availableGeometry();
        at.setX(std::clamp(at.x(), screenArea.left(), std::max(screenArea.left(), screenArea.right() - size.width())));
        at.setY(std::clamp(at.y(), screenArea.top(), std::max(screenArea.top(), screenArea.bottom() - size.height())));
    }
    move(at);
}

} // namespace orvek
