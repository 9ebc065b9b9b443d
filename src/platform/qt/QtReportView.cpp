/*
 * Displays the report view in a scroll area. The model draws its whole tall picture at screen
 * resolution, and this class shifts it by the scroll bar values, sizes the bars from the model's
 * scroll sizes and adds page-break lines. Keys go through the model's keyScroll to move the bars.
 * Escape and popup-menu choices go out through the command callback.
 */
#include "platform/qt/QtReportView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/qt/QtCanvas.h"
#include "reports/ReportView.h"
#include "shell/Commands.h"

namespace orvek {

namespace {
Key keyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_End:
        return Key::End;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Escape:
        return Key::Escape;
    default:
        return Key::Other;
    }
}
} // namespace

QtReportView::QtReportView(COvView& view, Host& host, std::function<void(int)> command, QWidget* parent)
    : QAbstractScrollArea(parent), view_(view), host_(host), command_(std::move(command)) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(p);
    // The model lays out its pages at these screen dots per inch, and paintEvent draws the page
    // breaks from the same values.
    view_.screenDpiX = logicalDpiX();
    view_.screenDpiY = logicalDpiY();
}

void QtReportView::refresh() {
    updateScrollBars();
    viewport()->update();
}

void QtReportView::updateScrollBars() {
    const ScrollSizes s = view_.scrollSizes({viewport()->width(), viewport()->height()});
    // The range is the part of the drawing that does not fit, never below 0; a line step below 1
    // from the model is raised to 1.
    horizontalScrollBar()->setRange(0, std::max(0, s.total.width - viewport()->width()));
    horizontalScrollBar()->setPageStep(s.page.width);
    horizontalScrollBar()->setSingleStep(std::max(1, s.line.width));
    verticalScrollBar()->setRange(0, std::max(0, s.total.height - viewport()->height()));
    verticalScrollBar()->setPageStep(s.page.height);
    verticalScrollBar()->setSingleStep(std::max(1, s.line.height));
}

void QtReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void QtReportView::paintEvent(QPaintEvent*) {
    if (!view_.showsReport()) return;
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    // Drawing can paginate and change pageCount, so the count is compared after drawing and the
    // scroll bars are resized when it moved.
    const int before = view_.pageCount;
    {
        QtCanvas canvas(painter);
        view_.draw(canvas, ReportDevice::Screen);
    }
    // Where one page ends and the next begins.
    const int band = 11 * view_.screenDpiY;
    const int width = 8 * view_.screenDpiX;
    painter.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    // At 96 dpi band is 1056 and width 768, so three pages get lines at y 1056 and 2112, with none
    // after the last page.
    for (int p = 1; p < view_.pageCount; ++p) painter.drawLine(0, p * band, width, p * band);
    if (view_.pageCount != before) updateScrollBars();
}

void QtReportView::keyPressEvent(QKeyEvent* event) {
    const Key key = keyOf(event->key());
    if (key == Key::Escape) {
        command_(cmd::mainMenu);
        return;
    }
    // keyScroll gives one unit and a direction per axis; Jump goes to the start for a negative
    // direction and to the end otherwise.
    const ScrollStep step = COvView::keyScroll(key);
    auto apply = [&](QScrollBar* bar, int dir) {
        if (dir == 0) return;
        switch (step.unit) {
        case ScrollStep::Line:
            bar->setValue(bar->value() + dir * bar->singleStep());
            break;
        case ScrollStep::Page:
            bar->setValue(bar->value() + dir * bar->pageStep());
            break;
        case ScrollStep::Jump:
            bar->setValue(dir < 0 ? bar->minimum() : bar->maximum());
            break;
        case ScrollStep::None:
            break;
        }
    };
    if (step.unit == ScrollStep::None) {
        // Keys with no scroll step are left to the scroll area's default handling.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    apply(horizontalScrollBar(), step.dx);
    apply(verticalScrollBar(), step.dy);
}

void QtReportView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const auto items = view_.fontMenu();
    // An empty menu shows no popup at all, and a zero result from popupMenu runs no command.
    if (items.empty()) return;
    const QPoint at = event->globalPosition().toPoint();
    if (int chosen = host_.popupMenu(items, {at.x(), at.y()})) command_(chosen);
}

} // namespace orvek
