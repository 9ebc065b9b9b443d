/*
 * Presents a PropertySheet as a tabbed dialog. It makes one empty tab per page, places a
 * QtDialogView in a tab only once the model has made that page, and adds one more view of the
 * sheet itself for its buttons. Actions reach the model through drive or through the views.
 * Afterwards syncAll re-syncs the other views, and syncPages adds views for new pages and moves
 * the tab and focus to the model's. The shared syncing_ flag keeps these updates from feeding back
 * into the model.
 */
#include "platform/qt/QtPropertySheet.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDialogView.h"
#include "platform/qt/QtIcons.h"

namespace orvek {

QtPropertySheetWindow::QtPropertySheetWindow(PropertySheet& sheet, QWidget* parent) : QDialog(parent), sheet_(sheet) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowIcon(programIcon());
    setWindowTitle(qs(sheet.caption()));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_, 1);
    // Tab indexes equal page indexes; views_ holds a null slot for each page until syncPages fills
    // it.
    for (int i = 0; i < sheet.pageCount(); ++i) {
        auto* holder = new QWidget(tabs_);
        auto* pageLayout = new QVBoxLayout(holder);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        tabs_->addTab(holder, qs(sheet.pageTitle(i)));
    }
    views_.assign(static_cast<std::size_t>(sheet.pageCount()), nullptr);
    buttons_ = new QtDialogView(sheet, this);
    buttons_->setEmbedded(true);
    layout->addWidget(buttons_);
    // The view that emitted synced is already current, so it is the one skipped.
    connect(buttons_, &QtDialogView::synced, this, [this] { syncAll(buttons_); });
    connect(buttons_, &QtDialogView::finished, this, [this](int result) { done(result); });
    connect(buttons_, &QtDialogView::captionChanged, this, &QWidget::setWindowTitle);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        // While syncPages moves the tab to follow the model, syncing_ stops that change from being
        // sent back to it.
        if (syncing_ || index < 0 || index == sheet_.activePage()) return;
        drive([&] { sheet_.setActivePage(index); });
    });
    syncPages();
}

QtDialogView* QtPropertySheetWindow::pageView(int index) const {
    if (index < 0 || index >= static_cast<int>(views_.size())) return nullptr;
    return views_[static_cast<std::size_t>(index)];
}

void QtPropertySheetWindow::drive(const std::function<void()>& op) {
    try {
        op();
    } catch (const std::exception& ex) {
        // A failing operation is only logged; the views are still synced afterwards, so they show
        // whatever the model now holds.
        qCritical("property sheet %d: %s", sheet_.templateId(), ex.what());
    }
    syncAll(nullptr);
}

// Pages made since the last look get their views; the shown tab follows the model.
void QtPropertySheetWindow::syncPages() {
    if (sheet_.pagesRevision() == pagesSeen_) return;
    pagesSeen_ = sheet_.pagesRevision();
    // Also reached from the constructor and from syncAll, so the old flag value is restored rather
    // than cleared.
    const bool wasSyncing = syncing_;
    syncing_ = true;
    for (int i = 0; i < sheet_.pageCount(); ++i) {
        PropertyPage* page = sheet_.page(i);
        if (!page || views_[static_cast<std::size_t>(i)]) continue;
        QWidget* holder = tabs_->widget(i);
        auto* view = new QtDialogView(*page, holder);
        view->setEmbedded(true);
        holder->layout()->addWidget(view);
        views_[static_cast<std::size_t>(i)] = view;
        connect(view, &QtDialogView::synced, this, [this, view] { syncAll(view); });
    }
    if (tabs_->currentIndex() != sheet_.activePage()) tabs_->setCurrentIndex(sheet_.activePage());
    if (QtDialogView* shown = pageView(sheet_.activePage())) {
        if (int focus = shown->dialog().focusedControl())
            if (QWidget* w = shown->widgetOf(focus)) w->setFocus(Qt::OtherFocusReason);
    }
    syncing_ = wasSyncing;
}

void QtPropertySheetWindow::syncAll(const QtDialogView* except) {
    // A nested call, from a view whose sync emits synced again, does nothing.
    if (syncing_) return;
    syncing_ = true;
    for (QtDialogView* v : views_)
        if (v && v != except) v->sync();
    if (buttons_ != except) buttons_->sync();
    syncing_ = false;
    // Runs after the flag is cleared, so pages made during these syncs get their views at once.
    syncPages();
}

void QtPropertySheetWindow::reject() {
    // Escape: the Cancel button.
    if (!sheet_.ended()) drive([&] { sheet_.press(IDCANCEL); });
}

void QtPropertySheetWindow::closeEvent(QCloseEvent* event) {
    if (!sheet_.ended()) drive([&] { sheet_.close(); });
    // The dialog closes only once the model has ended; otherwise the close box leaves it open.
    if (sheet_.ended())
        event->accept();
    else
        event->ignore();
}

void QtPropertySheetWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred over the owner, kept on its screen.
    QRect area = parentWidget() ? parentWidget()->window()->frameGeometry()
                                : (screen() ? screen()->availableGeometry() : QRect());
    QPoint at = area.center() - QPoint(width() / 2, height() / 2);
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        // The upper bound is kept at least the left edge so clamp stays valid for a window wider
        // than the screen; an 800-pixel-wide frame placed at x 1500 on a screen from 0 to 1919 is
        // moved to 1119.
        at.setX(std::clamp(at.x(), r.left(), std::max(r.left(), r.right() - frameGeometry().width())));
        at.setY(std::clamp(at.y(), r.top(), std::max(r.top(), r.bottom() - frameGeometry().height())));
    }
    move(at);
}

} // namespace orvek
