#pragma once

#include <cstddef>
#include <string>

namespace orvek {

class COvDoc;
class Control;

// The circuit and congregation boxes that the speaker picker and the speaker
// history share.

// "Kaikki kierrokset" and every circuit in table order (item data:
// circuitNumber); entry 0 selected.
void fillCircuitBox(const COvDoc& doc, Control& box);
// Without a circuit: "Kaikki seurakunnat" and every congregation in table
// order; with one: "<count> Seurakunnat kierroksella <circuit>" and its
// congregations. Item data of a congregation: its table row (-1 for entry 0).
// Entry 0 selected.
void fillCongregationBox(const COvDoc& doc, Control& box, int circuitNumber);
// The congregationNumber of an entry of the congregation box (0 for entry 0).
int congregationOfEntry(const COvDoc& doc, const Control& box, int entry);
// A brother's name as the lists show it (first name first, or "last, first"),
// with " ( MS ) " for a ministerial servant.
std::string speakerName(const COvDoc& doc, std::size_t row, bool lastFirst);

} // namespace orvek
