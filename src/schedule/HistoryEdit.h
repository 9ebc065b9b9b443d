#pragma once

#include "platform/Dialog.h"
#include "store/Records.h"

namespace orvek {

class COvDoc;

// The history editor (dialog 148): the whole record of one week at a time,
// past weeks included. Edits go into a working copy that reaches the weeks
// table when another week is chosen (once anything was changed), with
// "Tyhjennä" and with OK; the opener saves the weeks however it closes.
class CHistoryEdit : public Dialog {
public:
    explicit CHistoryEdit(COvDoc& doc);

    // The week index of combo entry i.
    int weekOfEntry(int entry) const;
    int entryCount() const;
    // The week index shown and its working copy.
    int shownWeek() const { return weekOfEntry(entry_); }
    const WeekRecord& workingCopy() const { return copy_; }
    bool changed() const { return changed_; }
    int selectedSlot() const { return slot_; }

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onSelectionChange(int id) override;
    void onSpin(int id, int delta) override;
    void onOK() override;

private:
    void weekChanged();
    void step(int delta);
    void refreshTexts();
    void refreshSlots();
    void refreshSlotButtons();
    void refreshAll();
    // The brothers list in a role; the chosen brothers-table row, -1 when none.
    int chooseBrother(int role, int congregationFilter, int current);
    void chooseSpeaker();
    void chooseTalk();
    void chooseLocal(int role, std::uint16_t WeekRecord::*field);
    void chooseHost();
    void addOutgoing();
    void replaceOutgoing();
    void deleteOutgoing();
    void chooseSlotTalk();
    void chooseSlotCongregation();
    void clearWeek();

    COvDoc& doc_;
    int entry_ = 0;
    WeekRecord copy_;
    bool changed_ = false;
    int slot_ = 0;
};

} // namespace orvek
