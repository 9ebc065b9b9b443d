/*
 * Builds a document over a fault-injecting in-memory file system, a fixed clock and a test host,
 * with data files named by string-table ids under `folder`. start() must run before the add
 * helpers, which go through `doc` and re-sort after each addition.
 */
#include "support/DocFixture.h"

#include "resources/StringTable.h"

namespace orvek::test {

DocFixture::DocFixture(CivilDate today) : clock(today) {}

COvDoc& DocFixture::start() {
    // Replaces any earlier document, so a restart reads the files in `fs` exactly as the previous
    // document left them.
    doc = std::make_unique<COvDoc>(fs, clock, host, folder);
    doc->startUp();
    return *doc;
}

std::filesystem::path DocFixture::path(int fileNameId) const {
    return folder / pathFromUtf8(stringText(fileNameId));
}

// Writes straight into the file map, bypassing the document and the fault model; the path is
// normalized lexically before it is used as the key.
void DocFixture::putFile(int fileNameId, const Bytes& data) { fs.files[path(fileNameId).lexically_normal().string()] = data; }

std::optional<Bytes> DocFixture::file(int fileNameId) { return fs.readFile(path(fileNameId)); }

int DocFixture::addCongregation(const std::string& name, int circuit) {
    CongregationRecord r;
    r.name = name;
    r.circuitNumber = static_cast<std::uint16_t>(circuit);
    int n = doc->addCongregation(r);
    doc->sortCongregations();
    return n;
}

int DocFixture::addBrother(const std::string& first, const std::string& last, int congregation,
                           std::vector<int> talks, std::uint8_t status, const std::string& notes) {
    BrotherRecord r = brotherRecord(first, last, congregation);
    r.status = status;
    // Marks each listed talk number in the record's talks.
    for (int t : talks) r.talks.set(t);
    BrotherExtensionRecord ext;
    ext.notes = notes;
    return addBrother(r, ext);
}

BrotherRecord DocFixture::brotherRecord(const std::string& first, const std::string& last, int congregation) {
    BrotherRecord r;
    r.firstName = first;
    r.lastName = last;
    r.congregationNumber = static_cast<std::uint16_t>(congregation);
    return r;
}

int DocFixture::addBrother(BrotherRecord r, BrotherExtensionRecord ext) {
    int n = doc->addBrother(r, ext);
    doc->sortBrothers();
    return n;
}

} // namespace orvek::test
