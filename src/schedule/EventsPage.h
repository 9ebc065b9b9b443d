#pragma once

#include "schedule/ScheduleSheet.h"

namespace orvek {

// The special-events page of the schedule sheet (dialog 173): the events in
// week order, added, edited and deleted through the event dialog. A change
// enables the sheet's Apply and makes the other pages rebuild.
class CCovisit : public SchedulePage {
public:
    explicit CCovisit(CTabSchedule& sheet);

    void refreshFromSheet() override;

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onSelectionChange(int id) override;
    void onDoubleClick(int id) override;

private:
    // Refills the list and selects the event of a week index (-1: none).
    void fill(int selectWeek);
    void updateButtons();
    void edit(bool isNew);
    void erase();
    void changed(int selectWeek);
};

} // namespace orvek
