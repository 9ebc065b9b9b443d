#pragma once

#include <string>

#include "schedule/ScheduleSheet.h"
#include "schedule/WeekRows.h"
#include "store/Records.h"

namespace orvek {

// The outgoing speakers page of the schedule sheet (dialog 161): for each of
// 26 weeks the brothers of the own congregation who give talks elsewhere, up
// to six a week, each with the congregation visited and the talk. Every
// change goes into the weeks table at once; the sheet saves or reloads.
class CSched : public WeekListPage {
public:
    static constexpr int kNoExchange = -1;

    explicit CSched(CTabSchedule& sheet);

    // The slot of the selected week the slot list points at (0..5; during an
    // exchange it may be the empty slot after the filled ones).
    int selectedSlot() const { return selectedSlot_; }
    // The week index whose slot is being exchanged; kNoExchange when none.
    int swapWeek() const { return swapWeek_; }
    int swapSlot() const { return swapSlot_; }

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onSelectionChange(int id) override;

private:
    std::string rowText(int weekIndex);
    int initialRow() const override;
    void rebuild(bool notify) override;
    void weekSelected() override;
    void fillSlots();
    void updateControls();
    bool editable(int weekIndex) const;
    // The speaker of the selected slot (0 when the slot is empty).
    int slotSpeaker() const;
    // "name (date)" of a slot's speaker, for the exchange texts.
    std::string slotLabel(int weekIndex, int slot) const;
    int chooseSpeaker();
    void add();
    void replace();
    void remove();
    void pickTalk();
    void pickCongregation();
    void startOrCancelExchange();
    void exchange();
    void showContacts();
    void showAvailability();
    void showHistory();

    int selectedSlot_ = 0;
    int swapWeek_ = kNoExchange;
    int swapSlot_ = 0;
};

} // namespace orvek
