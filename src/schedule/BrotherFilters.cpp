/*
 * Fills the circuit and congregation boxes and maps their entries back to table data. Circuit
 * entries carry circuitNumber as item data, while congregation entries carry their row in
 * doc.congregations. congregationOfEntry therefore looks the row up again to get a
 * congregationNumber. Entry 0 of each box is a summary line, and it is selected after filling.
 */
#include "schedule/BrotherFilters.h"

#include "platform/Control.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

void fillCircuitBox(const COvDoc& doc, Control& box) {
    box.clear();
    box.addItem(std::string(stringText(sid::allCircuits)), 0);
    for (const CircuitRecord& c : doc.circuits) box.addItem(c.name, c.circuitNumber);
    box.setSelectedRow(0);
}

void fillCongregationBox(const COvDoc& doc, Control& box, int circuitNumber) {
    box.clear();
    if (circuitNumber == 0) {
        box.addItem(std::string(stringText(sid::allCongregations)), -1);
        for (std::size_t row = 0; row < doc.congregations.size(); ++row)
            box.addItem(doc.congregations[row].name, static_cast<std::intptr_t>(row));
    } else {
        int count = 0;
        for (std::size_t row = 0; row < doc.congregations.size(); ++row) {
            if (doc.congregations[row].circuitNumber != circuitNumber) continue;
            box.addItem(doc.congregations[row].name, static_cast<std::intptr_t>(row));
            ++count;
        }
        // The heading goes in at row 0 only after the loop, because the count is known only then.
        // For example, three matching congregations give "3 " followed by the substituted circuit
        // text.
        box.insertItem(0,
                       decimal(count) + " " +
                           substitute(stringText(sid::congregationsInCircuit), doc.circuitNameByNumber(circuitNumber)),
                       -1);
    }
    box.setSelectedRow(0);
}

int congregationOfEntry(const COvDoc& doc, const Control& box, int entry) {
    // Entry 0 is the heading and an out-of-range entry has no congregation, so both give 0.
    if (entry <= 0 || entry >= box.count()) return 0;
    const std::intptr_t row = box.itemData(entry);
    // A stored row outside the congregations table also gives 0 instead of indexing past it.
    return row >= 0 && static_cast<std::size_t>(row) < doc.congregations.size()
               ? doc.congregations[static_cast<std::size_t>(row)].congregationNumber
               : 0;
}

std::string speakerName(const COvDoc& doc, std::size_t row, bool lastFirst) {
    std::string name = doc.brotherName(row, lastFirst);
    if (row < doc.brothers.size() && doc.brothers[row].ministerialServant())
        name += " ( " + std::string(stringText(sid::servantAbbreviation)) + " ) ";
    return name;
}

} // namespace orvek
