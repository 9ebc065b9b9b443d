#pragma once

#include <filesystem>
#include <string>

#include "exchange/OvdFile.h"

namespace orvek {

class COvDoc;

// The exchange file of one congregation: record 0 from its record and its
// circuit's name, then its brothers in table order. A brother is exported
// when he gives a talk or holds one of the congregation's offices (for the
// own congregation: when he is a local outgoing speaker or holds an office);
// talk sets go only with brothers of another congregation and the own
// outgoing speakers; at most ten future unavailable weeks each.
ExchangeFile buildExport(COvDoc& doc, int congregationNumber);

struct ExportResult {
    bool written = false;
    std::filesystem::path path; // the file written (or tried)
    int brothers = 0;
};

// Writes the export file of a congregation into `folder` (a temporary file
// renamed over the old one) and reports it as the program does: message 1150
// with 1298 for the own congregation, 1293 for any other, 1231 when the file
// cannot be written, and a refusal when the name gives no usable file name.
ExportResult exportCongregation(COvDoc& doc, int congregationNumber, const std::filesystem::path& folder);

} // namespace orvek
