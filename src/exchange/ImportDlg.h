#pragma once

#include <filesystem>
#include <vector>

#include "exchange/CongImport.h"
#include "exchange/OvdFile.h"
#include "platform/Dialog.h"

namespace orvek {

class COvDoc;

// The import of a congregation file (dialog 182 "Tuodaan - <file>"): the
// congregation's name (editable; "Käytä" applies an edited name), its
// circuit, the brothers to fetch (all selected at first, "*" marks one who
// exists) and the brothers who leave the congregation. OK imports.
class CImportDlg : public Dialog {
public:
    CImportDlg(COvDoc& doc, std::filesystem::path path, ExchangeFile file);

    const ImportResult& result() const { return result_; }

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onOK() override;
    void onSelectionChange(int id) override;
    void onEditChange(int id) override;

private:
    // The silent lookup of the congregation by the name in the edit, and
    // what depends on it: the circuit (unless chosen), text 1143, the list's
    // marks and the brothers who would leave.
    void lookUp();
    void fillBrothers();
    void refreshCounts();
    void refreshCircuit();
    int existingCongregation() const;

    COvDoc& doc_;
    std::filesystem::path path_;
    ExchangeFile file_;
    int existingRow_ = 0; // congregations row + 1 of the name, 0 = a new one
    int circuit_ = 0;
    bool circuitChosen_ = false;
    bool nameEdited_ = false;
    ImportResult result_;
};

} // namespace orvek
