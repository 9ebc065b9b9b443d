#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "exchange/OvdFile.h"

namespace orvek {

class COvDoc;
class Host;

// The existing brother a file row stands for: the brothers-table row + 1 of
// the brother whose name (first name, blank, last name; letter case ignored,
// both names cut to the stored width) equals the row's, preferring one of
// congregation `preferred`; 0 when there is none.
std::size_t matchBrother(const COvDoc& doc, const ExchangeBrotherRecord& row, int preferred);

// The brothers of congregation `congregationNumber` (numbers) whose name
// matches no row of the file: they leave the congregation on import. None
// for the own congregation, whose local brothers are never detached.
std::vector<int> brothersToDetach(const COvDoc& doc, int congregationNumber, const ExchangeFile& file);

// What the import dialog hands to the import.
struct ImportRequest {
    std::string name;        // the congregation's name (edited or as in the file)
    int circuitNumber = 0;   // 0 = none
    std::vector<std::size_t> rows; // the selected brother rows of the file, in file order
};

struct ImportResult {
    bool done = false;
    int congregationNumber = 0;
    int added = 0;
    int updated = 0;
    int detached = 0;
    bool writeFailed = false; // stopped at a file that could not be written (message 1231 shown)
};

// Imports the selected rows into the congregation of the request's name
// (added when missing): its hall, telephones and meeting times from the
// file, the chosen circuit; brothers added or updated, moved into it with
// their offices; their unavailable weeks merged; the brothers the file no
// longer lists detached. Refuses (with the table-full message, nothing
// changed) when the tables cannot hold the additions. The changed files are
// written together (COvDoc::writeTogether): each is either as it was or
// fully imported, also after a crash; a failed write leaves the import not
// done, and importing again completes it.
ImportResult importCongregation(COvDoc& doc, const ExchangeFile& file, const ImportRequest& request);

// Reads an exchange file once into memory. On refusal (unreadable, empty,
// not whole records, no congregation name) shows why and returns nullopt.
std::optional<ExchangeFile> readExchangeFile(COvDoc& doc, Host& host, const std::filesystem::path& p);

// The import command: the file chooser, the file read once, dialog 182.
// Returns true when something was imported.
bool importCongregationCommand(COvDoc& doc, Host& host);

} // namespace orvek
