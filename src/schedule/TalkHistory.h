#pragma once

#include <cstdint>

#include "platform/Dialog.h"

namespace orvek {

class COvDoc;

struct TalkHistoryOptions {
    // 0 = all talks; else only the weeks with this talk.
    int talkFilter = 0;
    // List the outgoing talks of the local brothers instead of the incoming ones.
    bool outgoing = false;
    // Caption for choosing an incoming speaker's letter; no previous-talks button.
    bool letter = false;
    // Choose a week: 21 weeks from the one before firstShownWeek forward, with OK.
    bool pick = false;
    // Outgoing mode: only this local brother (brotherNumber; 0 = all).
    int brotherFilter = 0;
};

// The talk history (dialog 169): weeks with their talk, speaker and
// congregation, for all talks or one, incoming or outgoing; in pick mode it
// chooses a week for the letters.
class CTalkHistory : public Dialog {
public:
    explicit CTalkHistory(COvDoc& doc, TalkHistoryOptions options = {});

    // Pick mode, after IDOK: the chosen row's item data, the week index and,
    // in outgoing mode, the slot (-1 in incoming mode).
    std::intptr_t pickedItem() const { return picked_; }
    int pickedWeekIndex() const { return static_cast<int>(picked_ & 0xFFFF); }
    int pickedSlot() const { return options_.outgoing ? static_cast<int>(picked_ >> 16) : -1; }
    // Incoming mode: the speaker (brotherNumber) of the selected row.
    int speaker() const { return speaker_; }

    // Item data of an outgoing row: (slot << 16) | week index.
    static std::intptr_t outgoingItem(int slot, int weekIndex) {
        return (static_cast<std::intptr_t>(slot) << 16) | weekIndex;
    }

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onSelectionChange(int id) override;
    void onDoubleClick(int id) override;
    void onOK() override;

private:
    void fillWeeks();
    void rowSelected();
    void openSpeakerHistory();

    COvDoc& doc_;
    TalkHistoryOptions options_;
    std::intptr_t picked_ = -1;
    int speaker_ = 0;
};

} // namespace orvek
