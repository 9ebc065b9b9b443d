/*
 * Builds the main window around a MainFrame. Menus, accelerators and toolbar buttons all run
 * commands through command(), which checks with the frame that the command is enabled, executes it
 * and then calls refresh(). The central area stacks two pages, the embedded main-menu panel (a
 * QtDialogView) and the report view. refresh() picks between them and resizes the window when the
 * mode changes. Context-help mode turns the next command or panel button into a help topic, using
 * an application-wide event filter that Escape cancels. The handlers the constructor installs in
 * the frame and the host are removed by the destructor.
 */
#include "platform/qt/QtMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDialogView.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtIcons.h"
#include "platform/qt/QtReportPrinter.h"
#include "platform/qt/QtReportView.h"
#include "resources/HelpTopics.h"
#include "resources/Menu.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "shell/MainPanel.h"

namespace orvek {

namespace {
// Menus highlight disabled items too, so that their prompt shows in the
// status bar as for the others.
class MenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Returning 1 lets the pointer highlight disabled items; every other hint comes from the
        // base style.
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};
} // namespace

QtMainWindow::QtMainWindow(MainFrame& frame, QWidget* parent) : QMainWindow(parent), frame_(frame) {
    setWindowIcon(programIcon());

    // Menu bar: pop-ups, separators and the commands at the top level.
    for (const MenuTemplate& top : frame_.menu()) {
        if (top.items.empty()) {
            // A top-level entry with no sub-items is a command on the bar itself. If its command
            // is 0 or less, nothing is added.
            if (top.command > 0) menuBar()->addAction(commandAction(top.command, qs(top.text), this));
            continue;
        }
        QMenu* menu = menuBar()->addMenu(qs(top.text));
        addMenuItems(menu, top.items);
    }
    // The style is a child of the window: widgets go before other children, so it outlives the menus.
    auto* menuStyle = new MenuStyle;
    menuStyle->setParent(this);
    // Only menus already built get the style, so this must follow the menu loop.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setStyle(menuStyle);

    // Accelerators: window-wide shortcuts that run their command.
    for (const Accelerator& a : accelerators()) {
        auto* shortcut = new QAction(this);
        // The key text is parsed as Latin-1. WindowShortcut makes the keys work anywhere in this
        // window while it is active.
        shortcut->setShortcut(QKeySequence(QString::fromLatin1(a.keys)));
        shortcut->setShortcutContext(Qt::WindowShortcut);
        const int c = a.command;
        connect(shortcut, &QAction::triggered, this, [this, c] { command(c); });
        addAction(shortcut);
    }

    // Toolbar.
    toolbar_ = addToolBar(QString());
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(22, 22));
    // Watches for the pointer leaving the toolbar, so that the hover prompt gives way to the idle
    // text (see eventFilter).
    toolbar_->installEventFilter(this);
    for (int c : frame_.toolbar()) {
        // A 0 in the toolbar list is a separator.
        if (c == 0) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* a = new QAction(commandIcon(c), qs(frame_.tooltip(c)), toolbar_);
        a->setToolTip(qs(frame_.tooltip(c)));
        a->setData(c);
        connect(a, &QAction::triggered, this, [this, c] { command(c); });
        connect(a, &QAction::hovered, this, [this, c] { showPrompt(c); });
        toolbar_->addAction(a);
        // Kept by command so that updateEnabling and toolbarAction can find the button.
        toolbarActions_[c] = a;
    }

    // Status bar: prompts (stretching) and the date pane.
    panes_[0] = new QLabel(this);
    panes_[1] = new QLabel(qs(frame_.datePaneText()), this);
    panes_[1]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panes_[1]->setToolTip(qs(stringText(59142)));
    statusBar()->addWidget(panes_[0], 1);
    statusBar()->addPermanentWidget(panes_[1]);

    // Central area: the main-menu panel, or the (empty) report view behind it.
    central_ = new QStackedWidget(this);
    auto* panelPage = new QWidget(central_);
    auto* panelLayout = new QVBoxLayout(panelPage);
    panel_ = new QtDialogView(frame_.panel(), panelPage);
    panel_->setEmbedded(true);
    panelLayout->addWidget(panel_, 0, Qt::AlignHCenter | Qt::AlignTop);
    panelLayout->addStretch(1);
    report_ = new QtReportView(frame_.view(), frame_.host(), [this](int c) { command(c); }, central_);
    // The panel is page 0 and the report page 1; refresh() relies on this order when it sets the
    // current index.
    central_->addWidget(panelPage);
    central_->addWidget(report_);
    printer_ = std::make_unique<QtReportPrinter>(frame_.view(), this);
    // The frame sends report output here until the destructor resets it to null.
    frame_.setReportOutput(printer_.get());
    setCentralWidget(central_);

    // In help mode, a panel button shows its help topic instead of reaching the model, and
    // returning true consumes the click. Outside help mode every click passes through.
    panel_->setPressFilter([this](int id) {
        if (!helpMode_) return false;
        leaveContextHelp();
        frame_.host().showHelpTopic(panelButtonContext(id));
        return true;
    });
    // A panel sync may change which commands are enabled, so the toolbar and bar commands are
    // checked again.
    connect(panel_, &QtDialogView::synced, this, [this] { updateEnabling(); });

    // Only a QtHost receives this window and the status sink.
    if (auto* host = dynamic_cast<QtHost*>(&frame_.host())) {
        host->setMainWindow(this);
        host->setStatusSink([this](int pane, const std::string& text) { setStatusText(pane, text); });
    }
    frame_.setRefreshHandler([this] { refresh(); });
    // Closing is queued, so the frame's handler returns before the window closes. Setting
    // closeAllowed_ first lets closeEvent accept without asking the frame again.
    frame_.setCloseHandler([this] {
        closeAllowed_ = true;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });

    // No maximise button while the main-menu panel is shown; refresh() keeps this flag current.
    maximisable_ = !frame_.panelVisible();
    setWindowFlag(Qt::WindowMaximizeButtonHint, maximisable_);
    refresh();
    // The window fits the panel.
    resize(sizeHint().expandedTo(QSize(640, 420)));
}

// Leaving help mode restores the cursor and removes the application filter. Every handler the
// constructor installed is then cleared, so the frame and host keep no pointer to this window.
QtMainWindow::~QtMainWindow() {
    leaveContextHelp();
    frame_.setReportOutput(nullptr);
    frame_.setRefreshHandler({});
    frame_.setCloseHandler({});
    if (auto* host = dynamic_cast<QtHost*>(&frame_.host())) {
        host->setStatusSink({});
        host->setMainWindow(nullptr);
    }
}

QAction* QtMainWindow::commandAction(int c, const QString& text, QObject* owner) {
    auto* a = new QAction(text, owner);
    a->setData(c);
    connect(a, &QAction::triggered, this, [this, c] { command(c); });
    connect(a, &QAction::hovered, this, [this, c] { showPrompt(c); });
    // Kept by command; a command that appears twice keeps its last action.
    menuActions_[c] = a;
    return a;
}

void QtMainWindow::addMenuItems(QMenu* menu, const std::vector<MenuTemplate>& items) {
    // Each menu checks enabling again just before it opens, and the status bar returns to idle
    // when it closes.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateMenu(menu); });
    connect(menu, &QMenu::aboutToHide, this, [this] { showIdle(); });
    for (const MenuTemplate& item : items) {
        if (item.separator()) {
            menu->addSeparator();
        } else if (!item.items.empty()) {
            QMenu* sub = menu->addMenu(qs(item.text));
            addMenuItems(sub, item.items);
        } else {
            menu->addAction(commandAction(item.command, qs(item.text), menu));
        }
    }
}

// Recurses into sub-menus. Actions whose data is not a positive command, such as separators, are
// left as they are.
void QtMainWindow::updateMenu(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu()) {
            updateMenu(sub);
            continue;
        }
        if (int c = a->data().toInt(); c > 0) a->setEnabled(frame_.isEnabled(c));
    }
}

// Covers only the toolbar and commands placed directly on the bar. Items inside pop-ups wait for
// updateMenu, which runs when their menu opens.
void QtMainWindow::updateEnabling() {
    for (auto& [c, a] : toolbarActions_) a->setEnabled(frame_.isEnabled(c));
    for (QAction* a : menuBar()->actions())
        if (int c = a->data().toInt(); c > 0 && !a->menu()) a->setEnabled(frame_.isEnabled(c));
}

// Brings everything shown into line with the frame: title, panel, current page, window size for
// the mode, report and enabling. Runs after each executed command and whenever the frame calls its
// refresh handler.
void QtMainWindow::refresh() {
    const QString title = qs(frame_.title());
    if (windowTitle() != title) setWindowTitle(title);
    panel_->sync();
    central_->setCurrentIndex(frame_.panelVisible() ? 0 : 1);
    // fitToMode runs only when the mode changes, so a size the user chose is not undone on each
    // refresh.
    if (shownReport_ != frame_.showsReport()) fitToMode(frame_.showsReport());
    report_->refresh();
    // No maximise button while the main menu is shown.
    const bool maximisable = !frame_.panelVisible();
    if (maximisable != maximisable_) {
        maximisable_ = maximisable;
        // Changing window flags hides a visible window, so it is shown again.
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowMaximizeButtonHint, maximisable_);
        if (shown) show();
    }
    updateEnabling();
}

// Saves the geometry of the mode being left and restores the saved one for the mode entered. An
// invisible window only records the mode.
void QtMainWindow::fitToMode(bool report) {
    shownReport_ = report;
    if (!isVisible()) return;
    const QScreen* screen = this->screen();
    // With no screen, a 1024 by 768 desktop is assumed.
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (report) {
        menuGeometry_ = geometry();
        QRect target = reportGeometry_;
        // QRect's right and bottom are inclusive; the +1 turns them into one-past-the-end edges.
        const Rect r = reportWindowRect({desktop.left(), desktop.top(), desktop.right() + 1, desktop.bottom() + 1},
                                        logicalDpiX(), logicalDpiY());
        // The first time, reportWindowRect sizes the outer frame. For a frame 634 pixels high
        // around a 600-pixel window, 34 is taken off the height given to setGeometry.
        if (target.isNull()) target = QRect(r.left, r.top, r.width(), r.height() - frameGeometry().height() + height());
        const Rect d{0, 0, desktop.width(), desktop.height()};
        // positionOffDesktop works relative to the desktop, hence the offsets. A window found off
        // it moves to the top centre, 2 pixels down.
        if (positionOffDesktop({target.x() - desktop.x(), target.y() - desktop.y()}, d))
            target.moveTopLeft(QPoint(desktop.x() + (desktop.width() - target.width()) / 2, desktop.y() + 2));
        // Clipped so that the window never reaches below the available area.
        target.setBottom(std::min(target.bottom(), desktop.bottom()));
        setGeometry(target);
        report_->setFocus();
    } else {
        reportGeometry_ = geometry();
        // With no saved menu geometry, the same fit as in the constructor applies.
        if (!menuGeometry_.isNull()) setGeometry(menuGeometry_);
        else resize(sizeHint().expandedTo(QSize(640, 420)));
    }
}

// In help mode any command, even a disabled one, shows its help topic and is not executed.
// Otherwise a disabled command is ignored, so shortcuts cannot run greyed-out commands.
void QtMainWindow::command(int c) {
    if (helpMode_) {
        leaveContextHelp();
        frame_.host().showHelpTopic(c);
        return;
    }
    // The context-help command never reaches the frame.
    if (c == cmd::contextHelp) {
        enterContextHelp();
        return;
    }
    if (!frame_.isEnabled(c)) return;
    frame_.execute(c);
    refresh();
}

// The helpMode_ guards here and in leaveContextHelp pair each override cursor and filter install
// with exactly one removal.
void QtMainWindow::enterContextHelp() {
    if (helpMode_) return;
    helpMode_ = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
    // This prompt stays while help mode lasts, because showPrompt and showIdle do nothing in that
    // mode.
    panes_[0]->setText(qs(stringText(sid::contextHelpPrompt)));
}

void QtMainWindow::leaveContextHelp() {
    if (!helpMode_) return;
    helpMode_ = false;
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    showIdle();
}

QLabel* QtMainWindow::statusPane(int pane) const { return pane >= 0 && pane < 2 ? panes_[pane] : nullptr; }

QAction* QtMainWindow::menuAction(int c) const {
    auto it = menuActions_.find(c);
    return it == menuActions_.end() ? nullptr : it->second;
}

QAction* QtMainWindow::toolbarAction(int c) const {
    auto it = toolbarActions_.find(c);
    return it == toolbarActions_.end() ? nullptr : it->second;
}

// Pane 0's text is also remembered as the idle text that returns after a prompt.
void QtMainWindow::setStatusText(int pane, const std::string& text) {
    if (pane == 0) idleText_ = qs(text);
    if (QLabel* l = statusPane(pane)) l->setText(qs(text));
}

void QtMainWindow::showPrompt(int c) {
    if (helpMode_) return;
    panes_[0]->setText(qs(frame_.prompt(c)));
}

void QtMainWindow::showIdle() {
    if (helpMode_) return;
    panes_[0]->setText(idleText_);
}

// The frame is asked only while closing is not yet allowed. When it refuses, the event is ignored
// and the window refreshed. Once allowed, later close events are accepted without asking.
void QtMainWindow::closeEvent(QCloseEvent* event) {
    if (!closeAllowed_ && frame_.requestClose()) closeAllowed_ = true;
    if (closeAllowed_) {
        event->accept();
        return;
    }
    event->ignore();
    refresh();
}

// Serves both the toolbar and, during help mode, the whole application. Escape anywhere then
// cancels help mode and is consumed.
bool QtMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == toolbar_ && event->type() == QEvent::Leave) showIdle();
    if (helpMode_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        leaveContextHelp();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace orvek
