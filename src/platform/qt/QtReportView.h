#pragma once

#include <QAbstractScrollArea>

#include <functional>

namespace orvek {

class COvView;
class Host;

// The report on screen: the view's tall drawing of 8 × 11 inch pages in a
// scroll area, with the view's scroll sizes and keys, Esc back to the main
// menu and, on the schedule, the right-click font menu.
class QtReportView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // `command` runs a command of the main window (Esc and the menu items).
    QtReportView(COvView& view, Host& host, std::function<void(int)> command, QWidget* parent = nullptr);

    // Brings the scroll sizes up to date and repaints.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateScrollBars();

    COvView& view_;
    Host& host_;
    std::function<void(int)> command_;
};

} // namespace orvek
