#pragma once

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "schedule/EventWeeks.h"
#include "store/Records.h"

namespace orvek {

class COvDoc;

// The event dialog (174): the week among the 104 weeks after the current
// week, the type with its keep bits, the title and the theme. Its OK lists
// the assignments of the week that the event cancels and, once the user
// accepts them, clears them from the week; storing the event is the
// caller's (the special-events page, `orvek-cli event`).
class CEventDlg : public Dialog {
public:
    CEventDlg(COvDoc& doc, const SpecialEventRecord& event, bool isNew);

    // After IDOK: the edited event.
    const SpecialEventRecord& event() const { return event_; }
    // After IDOK: the lines of the cancellations that were accepted.
    const std::vector<std::string>& cancelled() const { return cancelled_; }

    // The combo entry of a week index (1..104), 0 when the dialog does not
    // offer the week.
    int entryOfWeek(int weekIndex) const;
    // The radio button and the check box of an event type and keep bit.
    static int radioOf(EventType t);
    static int checkBoxOf(std::uint16_t keepBit);

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onOK() override;
    void onEditChange(int id) override;

private:
    void showKeepBoxes();

    COvDoc& doc_;
    SpecialEventRecord event_;
    bool isNew_;
    std::vector<std::string> cancelled_;
};

} // namespace orvek
