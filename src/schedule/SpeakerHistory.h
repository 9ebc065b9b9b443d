#pragma once

#include "platform/Dialog.h"

namespace orvek {

class COvDoc;

// The speaker history (dialog 170): the brothers by circuit and
// congregation and, for the chosen one, every week he gave a talk in the own
// congregation and, for a local brother, the talks he gave elsewhere.
// Read-only.
class CSpeakerHistory : public Dialog {
public:
    // brotherRow: the brothers-table row to show first (a row that is not
    // listed, e.g. COvDoc::findBrother's kNotFound, shows the first row).
    explicit CSpeakerHistory(COvDoc& doc, int brotherRow = 0);

    // The brothers-table row shown (-1 = none).
    int chosenRow() const { return chosen_; }

    // Item data of an outgoing row of the talk list: ((slot + 1) << 16) | week index.
    static int outgoingItem(int slot, int weekIndex) { return ((slot + 1) << 16) | weekIndex; }

protected:
    void onInit() override;
    void onSelectionChange(int id) override;

private:
    void fillCongregations();
    void fillBrothers();
    void takeFirstBrother();
    void fillTalks();
    void showDetails();

    COvDoc& doc_;
    int input_;
    int chosen_ = -1;
    int circuitChoice_ = 0;
    int congregationChoice_ = 0;
};

} // namespace orvek
