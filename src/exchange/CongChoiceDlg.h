#pragma once

#include "platform/Dialog.h"

namespace orvek {

class COvDoc;

// The congregation choice (dialog 181 "Valitse seurakunta"), in one of three
// modes set by the caller:
//  0 (speakers with their talks): "Kaikki seurakunnat", then the
//    congregations of the chosen circuit;
//  1 (exchange arrangements): the other congregations met in a week from the
//    week before today's to three years ahead, without a circuit filter;
//  2 (export): the congregations of the chosen circuit, the own one selected.
class CCongChoice : public Dialog {
public:
    enum Mode { kAllOrOne = 0, kArranged = 1, kExport = 2 };
    CCongChoice(COvDoc& doc, int mode);

    // After IDOK: the chosen congregation's number (0 = "Kaikki seurakunnat"
    // or nothing chosen) and the circuit chosen in the filter (0 = all).
    int chosenCongregation() const { return chosen_; }
    int chosenCircuit() const { return circuit_; }

protected:
    void onInit() override;
    void onOK() override;
    void onSelectionChange(int id) override;
    void onDoubleClick(int id) override;

private:
    void fill();
    bool listed(std::size_t row) const;

    COvDoc& doc_;
    int mode_;
    int chosen_ = 0;
    int circuit_ = 0;
};

} // namespace orvek
