#pragma once

#include <filesystem>
#include <string>

namespace orvek {

class COvDoc;

// The bytes of "ptsched.txt" for the weeks x0 .. x0 + n - 1: a header line,
// an empty line and one line of 37 tab-separated fields per week (the
// sixth outgoing slot twice, under a header of 33 names), every line
// ending in CR LF, in Windows-1252.
std::string scheduleExportBytes(COvDoc& doc, int firstWeek, int weekCount);

// The file's name in the data folder.
std::filesystem::path scheduleExportPath(const COvDoc& doc);

// Writes the file (`target` empty: "ptsched.txt" in the data folder) through
// a temporary file renamed over the old one, then shows message 1286. A
// failed write shows message 1231 and keeps the old file. Nothing happens for
// an empty range. Returns false when the file could not be written.
bool exportSchedule(COvDoc& doc, int firstWeek, int weekCount, const std::filesystem::path& target = {});

} // namespace orvek
