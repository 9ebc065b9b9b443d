/*
 * Fills dialog 181's congregation list for one of three modes. onInit builds the circuit filter,
 * then fill rebuilds the list from doc_.congregations through listed. Each item carries its table
 * row as data, or kAllRow for the "all" entry. Choosing a circuit sets circuit_ and refills the
 * list, and onOK turns the selected item's row back into a congregation number in chosen_.
 */
#include "exchange/CongChoiceDlg.h"

#include <algorithm>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"

namespace orvek {

namespace {
constexpr int kList = 1136, kCircuits = 1144;
constexpr int kAllCongregations = 1072;
// Negative, so it can never equal a table row index stored as item data.
constexpr std::intptr_t kAllRow = -1;
// Weeks looked at in the arrangements mode, from the week before today's.
constexpr int kArrangedWeeks = 156;
} // namespace

CCongChoice::CCongChoice(COvDoc& doc, int mode) : Dialog(181), doc_(doc), mode_(mode) {}

void CCongChoice::onInit() {
    Control& circuits = control(kCircuits);
    circuits.clear();
    // The filter appears only with two or more circuits and never in the arrangements mode. Its
    // "all" item carries 0, the same value as no filter.
    bool filter = doc_.circuits.size() >= 2 && mode_ != kArranged;
    if (filter) {
        circuits.addItem(std::string(stringText(sid::allCircuits)), 0);
        for (const auto& c : doc_.circuits) circuits.addItem(c.name, c.circuitNumber);
        circuits.setSelectedRow(0);
    }
    show(kCircuits, filter);
    fill();
    setFocus(kList);
}

bool CCongChoice::listed(std::size_t row) const {
    const CongregationSummary& c = doc_.congregations[row];
    if (mode_ == kArranged) {
        // The own congregation is never listed in the arrangements mode.
        if (c.congregationNumber == doc_.settings.ownCongregationNumber) return false;
        // Scans 156 weeks starting one before today's: with currentWeek 500, weeks 499 to 654. A
        // congregation is listed on its first week as the incoming speaker's or among the outgoing
        // ones.
        for (int x = doc_.currentWeek - 1; x < doc_.currentWeek - 1 + kArrangedWeeks; ++x) {
            WeekRecord w = doc_.weekRecord(x);
            if (w.inSpeakerCongregation == c.congregationNumber) return true;
            if (std::find(w.outCongregation.begin(), w.outCongregation.end(), c.congregationNumber) !=
                w.outCongregation.end())
                return true;
        }
        return false;
    }
    // circuit_ 0 lists every congregation.
    return circuit_ == 0 || c.circuitNumber == circuit_;
}

void CCongChoice::fill() {
    Control& list = control(kList);
    list.clear();
    if (mode_ == kAllOrOne) list.addItem(std::string(stringText(kAllCongregations)), kAllRow);
    int preselect = -1;
    for (std::size_t i = 0; i < doc_.congregations.size(); ++i) {
        if (!listed(i)) continue;
        int at = list.addItem(doc_.congregationName(i, false), static_cast<std::intptr_t>(i));
        if (mode_ == kExport && doc_.congregations[i].congregationNumber == doc_.settings.ownCongregationNumber)
            preselect = at;
    }
    // Export preselects the own congregation; "all or one" otherwise falls back to the "all" row
    // at 0.
    if (preselect < 0 && mode_ == kAllOrOne) preselect = 0;
    if (preselect >= 0) {
        list.setSelectedRow(preselect);
        // Scrolls so the selection sits up to ten rows below the top, e.g. row 25 gives top row
        // 15.
        list.setTopRow(std::max(0, preselect - 10));
    }
}

void CCongChoice::onSelectionChange(int id) {
    if (id != kCircuits) return;
    int row = control(kCircuits).selectedRow();
    // Row 0 is the "all" item, and -1 means nothing selected; both give 0.
    circuit_ = row <= 0 ? 0 : static_cast<int>(control(kCircuits).itemData(row));
    fill();
}

void CCongChoice::onDoubleClick(int id) {
    if (id == kList) onOK();
}

void CCongChoice::onOK() {
    const Control& list = control(kList);
    int row = list.selectedRow();
    chosen_ = 0;
    // chosen_ stays 0 for the "all" row or no selection, and an index past the table is ignored.
    if (row >= 0 && list.itemData(row) != kAllRow) {
        auto index = static_cast<std::size_t>(list.itemData(row));
        if (index < doc_.congregations.size()) chosen_ = doc_.congregations[index].congregationNumber;
    }
    endDialog(IDOK);
}

} // namespace orvek
