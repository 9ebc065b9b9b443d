#pragma once

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "store/Records.h"

namespace orvek {

class COvDoc;

// The look-back in weeks of the time filter's entries 1..7 ("Ei nykyisessä
// aikataulussa" .. "Ei viimeisinä 4 Vuotena"); -1 for entry 0 (no filter)
// and for an entry out of range.
int timeFilterWeeks(int entry);
constexpr int kTimeFilterEntries = 8;

// What the caller of the talk picker fills in.
struct TalkPickerOptions {
    std::string caption;
    // Single choice: the pre-selected talk (0 = none).
    int talk = 0;
    // Only talks this brother gives (brotherNumber; 0 = no filter).
    int speakerFilter = 0;
    // Only talks some brother of this congregation gives (congregationNumber; 0 = no filter).
    int congregationFilter = 0;
    // true: list 1020, one talk is chosen; false: list 1019, `set` is edited.
    bool singleChoice = true;
    // Check box 1094 at the start (switched off when no wanted talk can be listed).
    bool onlyLocalNeeds = false;
    bool hideLocalNeedsBox = false;
    // The topic (topicNumber, 0 = all) and time-filter entry (0..7) chosen at
    // the start; the dialog starts with "all" in both unless told otherwise.
    int topicNumber = 0;
    int timeFilter = 0;
    // The week index being planned (informational).
    int weekIndex = 0;
    // Single choice: the candidates of onlyLocalNeeds (the local needs'
    // wanted set); set mode: the set being edited.
    TalkSet set;
};

// The talk picker (dialog 157): talk numbers 1..200 filtered by speaker,
// congregation, topic, how recently the talk was given and the local needs;
// one talk is chosen or a whole TalkSet is edited. The labels tell the
// title, last occasion, its speaker and the priority of the talk under the
// mouse (or of the chosen talk).
class CTalkPicker : public Dialog {
public:
    CTalkPicker(COvDoc& doc, TalkPickerOptions options);

    // After IDOK in single-choice mode: the chosen talk (0 = none).
    int chosenTalk() const { return talk_; }
    // After IDOK in set mode: the edited set (talks not listed keep their bits).
    const TalkSet& set() const { return options_.set; }
    bool onlyLocalNeeds() const { return options_.onlyLocalNeeds; }
    // The talk numbers listed now, in list order.
    std::vector<int> listedTalks() const;
    // The control of the current mode's list (1020 single choice, 1019 set mode).
    int listId() const;

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onSelectionChange(int id) override;
    void onDoubleClick(int id) override;
    void onMouse(int id, const MouseEvent& e) override;
    void onOK() override;

private:
    void fillList();
    bool listed(int talk) const;
    void showTalkInfo(int talk);
    void talkChanged();
    void keepSetSelection();

    COvDoc& doc_;
    TalkPickerOptions options_;
    int talk_ = 0;
};

} // namespace orvek
