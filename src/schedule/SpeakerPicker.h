#pragma once

#include <string>

#include "platform/Dialog.h"

namespace orvek {

class COvDoc;

// What the caller of the speaker picker fills in.
struct SpeakerPickerOptions {
    std::string caption;
    // Only brothers who give this talk; 0 = brothers who give at least one talk.
    int talkFilter = 0;
    // The brotherNumber to pre-select; 0 = none.
    int currentSpeaker = 0;
    // When non-zero only this congregation's brothers are listed and the
    // circuit and congregation boxes are hidden.
    int fixedCongregation = 0;
    // The week index being planned (availability marks, talk picking).
    int weekIndex = 0;
};

// The speaker picker (dialog 162): the brothers who could give the week's
// incoming talk, filtered by circuit, congregation and talk, each with his
// last talk in the own congregation. OK refuses a brother who is not
// available in the week; the talk picked through button 1166 is written into
// the week at once.
class CSpeakerPicker : public Dialog {
public:
    CSpeakerPicker(COvDoc& doc, SpeakerPickerOptions options);

    // After IDOK: the chosen brother's brothers-table row (-1 = none) and
    // his brotherNumber (0 = none).
    int chosenRow() const { return chosen_; }
    int chosenBrother() const;
    // The talk written into the week through button 1166 (0 = none).
    int pickedTalk() const { return pickedTalk_; }
    // Entries chosen in the circuit (1038) and congregation (1037) boxes; 0 = "all".
    int circuitChoice() const { return circuitChoice_; }
    int congregationChoice() const { return congregationChoice_; }

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onSelectionChange(int id) override;
    void onDoubleClick(int id) override;
    void onOK() override;

private:
    void fillCongregations();
    void fillList();
    void hideBrotherButtons();
    void selectionChanged();
    void pickTalk();
    // The circuitNumber of the circuit box's entry, the congregationNumber of
    // the congregation filter in force (0 = none).
    int chosenCircuit() const;
    int chosenCongregation() const;

    COvDoc& doc_;
    SpeakerPickerOptions options_;
    int chosen_ = -1;
    int pickedTalk_ = 0;
    int circuitChoice_ = 0;
    int congregationChoice_ = 0;
};

} // namespace orvek
