#pragma once

#include <optional>

#include "platform/Dialog.h"

namespace orvek {

class COvDoc;

// Who asks for a week range; each asks for a different span of weeks.
enum class WeekRangeMode {
    Schedule = 0,       // the schedule report, with the export button
    IncomingPhones = 1, // the incoming speakers' phone list
    Workbook = 11,      // the local talks workbook
};

struct WeekRange {
    int firstWeek = 0; // week index
    int weekCount = 0;
};

// Dialog 176 "valitse viikot": the first week (list 1132) and the number of
// weeks (list 1133). In the schedule's mode "Vie" writes ptsched.txt for the
// chosen range and closes the dialog as cancelled.
class CWeekRangeDlg : public Dialog {
public:
    CWeekRangeDlg(COvDoc& doc, WeekRangeMode mode);

    // The chosen range (read after IDOK).
    WeekRange range() const;
    // The count the dialog proposes in the schedule and phone-list modes: one
    // more than the first of the next 20 weeks that has neither an incoming
    // speaker nor a special event, 2 when all are planned.
    static int proposedCount(const COvDoc& doc);
    // The largest count the dialog offers in a mode.
    static int maxCount(WeekRangeMode mode);

private:
    void onInit() override;
    void onCommand(int id) override;
    void onSelectionChange(int id) override;
    void showRangeInCaption();

    COvDoc& doc_;
    WeekRangeMode mode_;
};

// Runs dialog 176; the range on OK, nothing on Cancel or after "Vie".
std::optional<WeekRange> chooseWeekRange(COvDoc& doc, Host& host, WeekRangeMode mode);

} // namespace orvek
