/*
 * Runs the import dialog for one exchange file. onInit puts one empty row per file brother in the
 * list, then lookUp silently resolves the typed congregation name and rebuilds the circuit, the
 * list's marks and the leave list from it. existingRow_ and circuit_ are the state these share,
 * and circuitChosen_ stops later lookups from replacing a circuit picked by hand. Editing the name
 * turns OK into an apply step. Only an OK with an unedited name calls importCongregation with the
 * selected rows, and the dialog closes only when that reports done.
 */
#include "exchange/ImportDlg.h"

#include "refdata/CircuitList.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {
constexpr int kName = 244, kCircuit = 1144, kUnknownCircuit = 1145, kExists = 1143, kList = 1137;
constexpr int kSelected = 1138, kDuplicates = 1139, kNew = 1140, kClickOk = 1141;
constexpr int kLeaveGroup = 1150, kLeaveText = 1149, kLeaveList = 1037;
constexpr int sCaption = 1141, sApply = 1142, sSelectedCount = 1144, sDuplicates = 1145, sClickOk = 1146;
constexpr int sExists = 1147, sNewCongregation = 1148, sNewBrothers = 1149, sChooseCircuit = 1153;
constexpr int sUnknownCircuit = 1154, sLeaves = 1175, sOf = 1201;
} // namespace

CImportDlg::CImportDlg(COvDoc& doc, std::filesystem::path path, ExchangeFile file)
    : Dialog(182), doc_(doc), path_(std::move(path)), file_(std::move(file)) {}

int CImportDlg::existingCongregation() const {
    // existingRow_ holds a congregations row + 1, so 0 gives congregation number 0 (a new one)
    // and, for example, 3 reads congregations[2].
    if (existingRow_ <= 0) return 0;
    return doc_.congregations[static_cast<std::size_t>(existingRow_ - 1)].congregationNumber;
}

void CImportDlg::onInit() {
    setCaption(std::string(stringText(sCaption)) + pathToUtf8(path_));
    setText(kName, file_.congregation.name);
    setText(kClickOk, std::string(stringText(sClickOk)));
    Control& list = control(kList);
    list.clear();
    // The rows start empty because fillBrothers replaces each one by its index, setting the text
    // and the item data.
    for (std::size_t k = 0; k < file_.brothers.size(); ++k) list.addItem("", 0);
    lookUp();
    // Every row starts selected, and the later fillBrothers calls keep whatever selection the user
    // leaves.
    for (int k = 0; k < list.count(); ++k) list.setSelected(k, true);
    refreshCounts();
    setFocus(kList);
}

void CImportDlg::lookUp() {
    // A result that is not positive is clamped to 0 and counts as no existing congregation.
    existingRow_ = std::max(0, doc_.checkCongregationName(text(kName), true, kSilentCheck));
    setText(kExists, std::string(stringText(existingRow_ ? sExists : sNewCongregation)));
    // A circuit picked by hand is kept. Otherwise an existing congregation's circuit is used, or
    // the file's circuit name is looked up, and a negative result becomes 0 (no circuit).
    if (!circuitChosen_) {
        if (existingRow_) circuit_ = doc_.congregations[static_cast<std::size_t>(existingRow_ - 1)].circuitNumber;
        else circuit_ = file_.congregation.circuitName.empty() ? 0 : doc_.findCircuitByName(file_.congregation.circuitName);
        if (circuit_ < 0) circuit_ = 0;
    }
    refreshCircuit();
    fillBrothers();

    // The congregation's brothers the file does not list leave it.
    Control& leave = control(kLeaveList);
    leave.clear();
    // c is 0 for a new congregation, so the leave list is then built for congregation number 0.
    int c = existingCongregation();
    std::vector<int> detach = brothersToDetach(doc_, c, file_);
    for (int number : detach) leave.addItem(doc_.brotherNameByNumber(number, false), number);
    if (leave.count() > 0) leave.setSelectedRow(0);
    bool showLeave = !detach.empty();
    if (showLeave)
        setText(kLeaveText, decimal(static_cast<long long>(detach.size())) + " " +
                                substitute(stringText(sLeaves), doc_.congregationNameByNumber(c, false)));
    // The leave group, its text and its list appear only when some brother would be detached.
    for (int id : {kLeaveGroup, kLeaveText, kLeaveList}) show(id, showLeave);
}

void CImportDlg::refreshCircuit() {
    // findCircuit gives a row + 1, or 0 when the number is unknown. A circuit_ of 0 skips the
    // search and shows the choose-circuit prompt.
    std::size_t row = circuit_ ? doc_.findCircuit(circuit_) : 0;
    setText(kCircuit, row ? doc_.circuitName(row - 1) : std::string(stringText(sChooseCircuit)));
    // The warning appears only for a new congregation with no circuit picked, when the file names
    // a circuit that the lookup left at 0.
    bool unknown = !circuitChosen_ && existingRow_ == 0 && circuit_ == 0 && !trimText(file_.congregation.circuitName).empty();
    setText(kUnknownCircuit, unknown ? substitute(stringText(sUnknownCircuit), file_.congregation.circuitName) : std::string());
}

// Row texts "first last", "* first last" for a brother who exists; the
// selection is kept.
void CImportDlg::fillBrothers() {
    Control& list = control(kList);
    int c = existingCongregation();
    for (std::size_t k = 0; k < file_.brothers.size(); ++k) {
        const auto& b = file_.brothers[k];
        // matchBrother prefers brothers of congregation c. Its row + 1 (0 = none) becomes the item
        // data, which refreshCounts reads as the existing-brother mark.
        std::size_t match = matchBrother(doc_, b, c);
        std::string name = trimText(b.firstName) + " " + trimText(b.lastName);
        bool selected = list.isSelected(static_cast<int>(k));
        // Each row is removed and reinserted at the same index, with its selection read first and
        // restored, so a new name lookup updates the marks without losing the user's choice.
        list.removeItem(static_cast<int>(k));
        list.insertItem(static_cast<int>(k), match ? "* " + name : name, static_cast<std::intptr_t>(match));
        list.setSelected(static_cast<int>(k), selected);
    }
}

void CImportDlg::refreshCounts() {
    const Control& list = control(kList);
    int selected = 0, existing = 0;
    for (int k = 0; k < list.count(); ++k) {
        if (!list.isSelected(k)) continue;
        ++selected;
        if (list.itemData(k) != 0) ++existing;
    }
    // For example, 5 of 8 rows selected with 2 of them marked gives 2 duplicates and 3 new. A
    // count of zero leaves its text empty.
    int fresh = selected - existing;
    setText(kSelected, substitute(stringText(sSelectedCount), decimal(selected) + " " + std::string(stringText(sOf)) +
                                                                   " " + decimal(list.count()) + " "));
    setText(kDuplicates, existing ? substitute(stringText(sDuplicates), decimal(existing) + " ") : std::string());
    setText(kNew, fresh ? substitute(stringText(sNewBrothers), decimal(fresh) + " ") : std::string());
}

void CImportDlg::onSelectionChange(int id) {
    if (id == kList) refreshCounts();
}

void CImportDlg::onEditChange(int id) {
    if (id != kName) return;
    nameEdited_ = true;
    // The OK button becomes the apply word until onOK takes the edited name.
    setText(IDOK, std::string(stringText(sApply)));
    lookUp();
    refreshCounts();
}

void CImportDlg::onCommand(int id) {
    if (id == kCircuit) {
        std::size_t row = circuit_ ? doc_.findCircuit(circuit_) : 0;
        CCircuitList picker(doc_, false, row ? static_cast<int>(row) : -1);
        // Only a confirmed pick with a nonzero key changes the circuit and marks it as chosen. A
        // cancel keeps the old circuit, but the text is still refreshed.
        if (runChild(picker) == IDOK && picker.chosenKey() != 0) {
            circuit_ = picker.chosenKey();
            circuitChosen_ = true;
        }
        refreshCircuit();
        return;
    }
    Dialog::onCommand(id);
}

void CImportDlg::onOK() {
    if (nameEdited_) {
        // "Käytä": the edited name is taken; the next OK imports.
        nameEdited_ = false;
        setText(IDOK, std::string(stringText(sid::okWord)));
        lookUp();
        refreshCounts();
        return;
    }
    // A name that is blank after trimming is refused, and focus goes back to the edit.
    if (trimText(text(kName)).empty()) {
        showMessage(std::string(stringText(sid::enterCongregationName)), Buttons::Ok, 0, Icon::Warning);
        setFocus(kName);
        return;
    }
    int own = doc_.settings.ownCongregationNumber;
    // Importing into the own congregation needs an explicit Yes, and the default button is No.
    if (own != 0 && existingCongregation() == own &&
        showMessage(substitute(stringText(sid::importIntoOwn), doc_.congregationNameByNumber(own, false)),
                    Buttons::YesNo, IDNO, Icon::Question) != IDYES)
        return;
    ImportRequest request;
    request.name = text(kName);
    request.circuitNumber = circuit_;
    // List indices are file_.brothers indices, because the list holds one row per brother in file
    // order.
    for (int k : control(kList).selectedRows()) request.rows.push_back(static_cast<std::size_t>(k));
    result_ = importCongregation(doc_, file_, request);
    // When the result is not done, for example refused or a write failed, the dialog stays open so
    // OK can be pressed again.
    if (result_.done) endDialog(IDOK);
}

} // namespace orvek
