#pragma once

#include <optional>
#include <string_view>

#include "platform/Geometry.h"
#include "schedule/ScheduleSheet.h"

namespace orvek {

class Canvas;

// A colour key of the summary (controls 1134..1137): its whole area in the
// colour of one week state, its caption centred near the top.
struct CColorKey {
    static void paint(Canvas& canvas, const Rect& area, Colour colour, std::string_view caption);
};

// The summary page of the schedule sheet (dialog 149): 20 weeks from w0 as
// a grid whose date cells are coloured by the week's state, in a local view
// (incoming talk, the P-K-L duty marks, the first outgoing speaker) or a duty
// view (chairman, hospitality, reader by name). The spin moves w0, and with
// it the weeks every page lists; a click on a cell opens the page that edits
// it on that week.
class CTDlg : public SchedulePage {
public:
    static constexpr int kGridRows = 20;

    explicit CTDlg(CTabSchedule& sheet);

    int firstWeek() const { return w0_; }
    bool dutyView() const { return dutyView_; }

    void refreshFromSheet() override;
    void onSetActive() override;

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onSpin(int id, int delta) override;
    void onMouse(int id, const MouseEvent& e) override;
    void onPaint(int id, Canvas& canvas, const Rect& area) override;

private:
    void refreshGrid();
    void drawGrid(Canvas& canvas, const Rect& area);
    void drawLocalRow(Canvas& canvas, const Rect& area, int row, int weekIndex);
    void drawDutyRow(Canvas& canvas, const Rect& area, int row, int weekIndex);
    // The page under a point of the grid; nullopt for a point on no page's column.
    std::optional<SheetPage> pageAt(const Rect& area, Point p) const;

    int w0_ = 0;
    bool dutyView_ = false;
    std::optional<Rect> gridArea_; // as last painted
};

} // namespace orvek
