/*
 * Drives the main-menu panel, where each button runs one command through the frame, opens a pop-up
 * menu of commands, or exits. commandOf maps the plain buttons to commands, and popupItems lists
 * the entries of the three pop-up buttons. updateButtons enables each button from the frame's
 * command rules, then narrows the result with the panel's own settings rules. onCommand dispatches
 * a click and then refreshes every button, because the command may have changed the data those
 * rules read.
 */
#include "shell/MainPanel.h"

#include <algorithm>

#include "resources/StringTable.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Document.h"

namespace orvek {

namespace {

// One entry of a pop-up button's menu: the string-table text it shows and the command it gives.
struct PopupItem {
    int text;    // string-table entry
    int command;
};

// Any button other than the three pop-up buttons gets the shared empty list. onCommand and
// updateButtons use that empty list to tell pop-up buttons from the rest.
const std::vector<PopupItem>& popupItems(int button) {
    static const std::vector<PopupItem> reminders = {{1281, cmd::reminder}, {1282, cmd::letter}};
    static const std::vector<PopupItem> arrangements = {
        {1278, cmd::exchangeList}, {1279, cmd::localArrangements}, {1045, cmd::incomingList}, {1280, cmd::outgoingList}};
    static const std::vector<PopupItem> history = {
        {1283, cmd::speakerHistory}, {1284, cmd::talkHistory}, {1285, cmd::visitingHistory}};
    static const std::vector<PopupItem> none;
    switch (button) {
    case 128: return reminders;
    case 119: return arrangements;
    case 129: return history;
    default: return none;
    }
}

constexpr int kExit = 110;
// Every button updateButtons visits, the exit included. A button missing from this list keeps
// whatever enabled state it had.
constexpr int kPanelButtons[] = {122, 130, 131, 128, 119, 132, 129, 117, 115, 124, 125, 126, 127, 109, 114, 121, 123,
                                 118, 120, 116, kExit};

} // namespace

CMainPanel::CMainPanel(MainFrame& frame) : Dialog(143), frame_(frame) {}

// The pop-up buttons, the exit and any unknown id map to 0, which callers read as "no direct
// command".
int CMainPanel::commandOf(int button) {
    switch (button) {
    case 122: return cmd::viewSchedule;
    case 130: return cmd::viewSpeakerTalks;
    case 131: return cmd::viewTalkSpeakers;
    case 132: return cmd::talksByYear;
    case 117: return cmd::summary;
    case 115: return cmd::localTalks;
    case 124: return cmd::outgoing;
    case 125: return cmd::chairmen;
    case 126: return cmd::hospitality;
    case 127: return cmd::readers;
    case 109: return cmd::congregations;
    case 114: return cmd::brothers;
    case 121: return cmd::ownCongregation;
    case 123: return cmd::localNeeds;
    case 118: return cmd::circuits;
    case 120: return cmd::talks;
    case 116: return cmd::editPrevious;
    default: return 0;
    }
}

void CMainPanel::onInit() { updateButtons(); }

void CMainPanel::updateButtons() {
    const COvDoc& doc = frame_.document();
    for (int b : kPanelButtons) {
        bool on = true;
        if (b == kExit) on = true;
        else if (int c = commandOf(b)) on = frame_.isEnabled(c);
        else {
            // A pop-up button is enabled while at least one of its entries is. For example, button
            // 129 stays on when only the talk history is enabled.
            const auto& items = popupItems(b);
            on = std::any_of(items.begin(), items.end(), [&](const PopupItem& i) { return frame_.isEnabled(i.command); });
        }
        // The panel's own rules.
        if (b == 126) on = on && doc.settings.scheduleHospitality;
        // These settings rules can only turn a button off. With scheduleReaders false, button 127
        // is off even when its command is enabled.
        if (b == 127) on = on && doc.settings.scheduleReaders;
        // The same rule as the one routed for cmd::ownCongregation: at least two congregations.
        if (b == 121) on = on && doc.congregations.size() >= 2;
        if (b == 116) on = on && doc.settings.ownCongregationNumber != 0;
        enable(b, on);
    }
}

void CMainPanel::popup(int button) {
    std::vector<MenuItem> items;
    for (const PopupItem& i : popupItems(button))
        items.push_back({i.command, std::string(stringText(i.text)), frame_.isEnabled(i.command)});
    // The menu opens at {0, 0}. A result of 0 means nothing was chosen, so no command runs.
    if (int chosen = host().popupMenu(items, {0, 0}, this)) frame_.execute(chosen);
}

void CMainPanel::onCommand(int id) {
    if (id == kExit) {
        frame_.execute(cmd::exitApp);
    } else if (!popupItems(id).empty()) {
        popup(id);
    } else if (int c = commandOf(id)) {
        frame_.execute(c);
    }
    // Runs after every click, including the exit and a dismissed pop-up, so the enabling reflects
    // whatever the command changed.
    updateButtons();
}

} // namespace orvek
