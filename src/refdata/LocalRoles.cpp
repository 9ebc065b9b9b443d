/*
 * Picks one local brother who holds a role, or who has assignments in the coming weeks, and lets
 * the user tick who holds the role. Two lists share the dialog: list 188 shows the holders, with
 * "* " before brothers marked until further notice or unavailable that week, and list 187 shows
 * every local brother with ticks. switchView swaps the two lists, copying ticks into the role bits
 * of doc_.localBrothers. Those bits change in memory at once: onCancel restores them from the
 * snapshot taken in onInit, and onOK saves them with saveRoles. Item data in both lists is an
 * index into localBrothers.
 */
#include "refdata/LocalRoles.h"

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {
constexpr int kHolders = 188, kAll = 187, kSwitch = 1021, kLegend = 1129;
std::string word(int id) { return std::string(stringText(id)); }
} // namespace

CLocalRoles::CLocalRoles(COvDoc& doc, int roleBit, int preselectedBrother, int weekIndex, bool withAssignments)
    : Dialog(126), doc_(doc), roleBit_(roleBit), preselected_(preselectedBrother), weekIndex_(weekIndex),
      withAssignments_(withAssignments) {}

int CLocalRoles::chosenBrother() const {
    // chosenRow_ holds the brothers-table row plus one, so 0 means none.
    return chosenRow_ > 0 ? doc_.brotherNumberAt(static_cast<std::size_t>(chosenRow_ - 1)) : 0;
}

void CLocalRoles::onInit() {
    int caption = sid::chooseWord;
    // The role captions apply only without assignments; any other roleBit keeps the generic
    // caption.
    if (!withAssignments_) {
        if (roleBit_ == 1)
            caption = sid::outgoingSpeakersCaption;
        else if (roleBit_ == 2)
            caption = sid::chairmenCaption;
        else if (roleBit_ == 4)
            caption = sid::readersCaption;
    }
    setCaption(word(caption));
    rolesAtOpen_.clear();
    // The snapshot is index-aligned with localBrothers and is used by onCancel.
    for (const auto& e : doc_.localBrothers) rolesAtOpen_.push_back(e.roles);
    if (preselected_ != 0) setText(IDOK, word(sid::chooseWord));
    // Only role mode offers the tick list.
    show(kSwitch, !withAssignments_);
    setText(kSwitch, word(sid::editListButton));
    fillHolders(preselected_);
    setFocus(kHolders);
}

bool CLocalRoles::holds(std::size_t entry) const {
    // The bit number must lie within the 16-bit roles field; anything else holds no role.
    return roleBit_ >= 0 && roleBit_ < 16 && ((doc_.localBrothers[entry].roles >> roleBit_) & 1);
}

// The brother's name (first, last), with the until-further-notice remark;
// empty when he has no name or is no longer in the brothers table.
std::string CLocalRoles::nameOf(std::size_t entry) const {
    const int number = doc_.localBrothers[entry].brotherNumber;
    std::string name = trimText(doc_.brotherNameByNumber(number, false));
    if (name.empty()) return name;
    if (doc_.isUntilFurtherNotice(number)) name += " (" + word(sid::untilFurtherNotice) + ")";
    return name;
}

void CLocalRoles::fillHolders(int selectBrother) {
    Control& list = control(kHolders);
    list.clear();
    bool anyUnavailable = false;
    for (std::size_t i = 0; i < doc_.localBrothers.size(); ++i) {
        const int number = doc_.localBrothers[i].brotherNumber;
        // In assignment mode the role is ignored and brothers with no assignments ahead are left
        // out.
        if (withAssignments_ ? doc_.assignmentsAhead(number) == 0 : !holds(i)) continue;
        std::string name = nameOf(i);
        // Nameless brothers are left out of both lists, so takeOverTicks never changes their bits.
        if (name.empty()) continue;
        bool marked = doc_.isUntilFurtherNotice(number);
        // weekIndex_ 0 means no week, so only until-further-notice marks appear and the legend
        // stays hidden.
        if (weekIndex_ != 0 && !doc_.isAvailable(number, weekIndex_ + 1)) {
            marked = true;
            anyUnavailable = true;
        }
        int row = list.addItem(marked ? "* " + name : name, static_cast<std::intptr_t>(i));
        // selectBrother 0 selects no row.
        if (number == selectBrother && selectBrother != 0) list.setSelectedRow(row);
    }
    if (anyUnavailable)
        setText(kLegend, substitute(word(sid::unavailableInWeek), doc_.weekDateText(weekIndex_ + 1, 2)));
    show(kLegend, anyUnavailable);
    if (list.selectedRow() >= 0) list.setTopRow(list.selectedRow());
}

void CLocalRoles::fillAll() {
    Control& list = control(kAll);
    list.clear();
    for (std::size_t i = 0; i < doc_.localBrothers.size(); ++i) {
        std::string name = nameOf(i);
        if (name.empty()) continue;
        int row = list.addItem(name, static_cast<std::intptr_t>(i));
        if (holds(i)) list.setSelected(row, true);
    }
    list.setTopRow(0);
}

// The ticks of list 187 are the role bits of the local brothers table
// (written to speakers.dat only by OK; Cancel puts the bits back).
void CLocalRoles::takeOverTicks() {
    const Control& list = control(kAll);
    // The mask is the single bit roleBit_; only that bit changes, and the other role bits are
    // kept.
    const auto mask = static_cast<std::uint16_t>(1u << roleBit_);
    for (int row = 0; row < list.count(); ++row) {
        auto& e = doc_.localBrothers[static_cast<std::size_t>(list.itemData(row))];
        e.roles = list.isSelected(row) ? static_cast<std::uint16_t>(e.roles | mask)
                                       : static_cast<std::uint16_t>(e.roles & ~mask);
    }
}

int CLocalRoles::selectedHolder() const {
    const Control& list = control(kHolders);
    if (list.selectedRow() < 0) return 0;
    // Returns the brotherNumber, 0 when no row is selected.
    return doc_.localBrothers[static_cast<std::size_t>(list.itemData(list.selectedRow()))].brotherNumber;
}

void CLocalRoles::switchView() {
    if (!editView_) {
        fillAll();
        show(kHolders, false);
        show(kAll, true);
        setText(kSwitch, word(sid::showListButton));
        // With a preselected brother OK is hidden in the edit view; leaving that view shows it
        // again.
        if (preselected_ != 0) show(IDOK, false);
        setFocus(kAll);
    } else {
        // The ticks go into the role bits first, so the refilled holders list shows the edit and
        // keeps the selected brother.
        takeOverTicks();
        fillHolders(selectedHolder());
        show(kAll, false);
        show(kHolders, true);
        setText(kSwitch, word(sid::editListButton));
        show(IDOK, true);
        setFocus(kHolders);
    }
    editView_ = !editView_;
}

void CLocalRoles::onCommand(int id) {
    if (id == kSwitch)
        switchView();
    else
        Dialog::onCommand(id);
}

void CLocalRoles::onSelectionChange(int id) {
    // Each tick change goes straight into localBrothers, which is why Cancel needs the snapshot.
    if (id == kAll) takeOverTicks();
}

void CLocalRoles::onDoubleClick(int id) {
    if (id == kHolders) onOK();
}

bool CLocalRoles::onKey(int id, const KeyEvent& e) { return id == kHolders && typeAhead_.key(control(kHolders), e); }

void CLocalRoles::onFocus(int id, bool gained) {
    if (id == kHolders) typeAhead_.focus(gained);
}

void CLocalRoles::onOK() {
    // From the edit view, the refill lets selectedHolder read an up-to-date holders list.
    if (editView_) {
        takeOverTicks();
        fillHolders(selectedHolder());
    }
    // The roles are saved even when assignment mode then ends with IDCANCEL.
    doc_.saveRoles();
    const int brother = selectedHolder();
    if (brother != 0) {
        std::size_t row = doc_.findBrother(brother);
        chosenRow_ = row == kNotFound ? 0 : static_cast<int>(row) + 1;
    }
    // Assignment mode without a choice cancels; role mode ends with IDOK even when chosenRow_ is
    // 0.
    if (withAssignments_ && chosenRow_ == 0) {
        endDialog(IDCANCEL);
        return;
    }
    endDialog(IDOK);
}

// Cancel leaves the roles as they were when the dialog opened, so that a
// later save of the roles cannot store a change the user cancelled.
void CLocalRoles::onCancel() {
    // Bounded by both sizes, in case the table changed length while the dialog was open.
    for (std::size_t i = 0; i < doc_.localBrothers.size() && i < rolesAtOpen_.size(); ++i)
        doc_.localBrothers[i].roles = rolesAtOpen_[i];
    endDialog(IDCANCEL);
}

} // namespace orvek
