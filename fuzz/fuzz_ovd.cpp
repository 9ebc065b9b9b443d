// The congregation exchange file (.ovd) as it comes from another
// congregation: parsed, checked, written again and imported into a small
// data folder in memory with every row selected.
//
// Input: the bytes of the file.

#include <algorithm>
#include <set>
#include <string>

#include "FuzzHost.h"
#include "FuzzInput.h"
#include "exchange/CongExport.h"
#include "exchange/CongImport.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "store/Document.h"
#include "store/Text.h"
#include "support/MemoryFileSystem.h"

namespace {

using namespace orvek;
using orvek::fuzz::require;

using orvek::fuzz::DefaultButtonHost;

// Whether s has at most maxChars characters, as charCount counts them, and no control character:
// none below 0x20 and none from 0x7F to 0x9F. An empty string passes.
bool clean(const std::string& s, std::size_t maxChars) {
    if (charCount(s) > maxChars) return false;
    for (std::size_t i = 0; i < s.size();) {
        // The loop has no step of its own, so i moves forward only through nextCodePoint.
        char32_t c = nextCodePoint(s, i);
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    }
    return true;
}

// Each text of the congregation and of every brother must pass clean with the limit of its field,
// for example 48 characters for the congregation's name. The name must also keep some text after
// trimText.
void checkFields(const ExchangeFile& f) {
    const auto& c = f.congregation;
    require(clean(c.name, 48) && !trimText(c.name).empty(), "the congregation's name is clean and not blank");
    require(clean(c.hallAddress1, 40) && clean(c.hallAddress2, 40) && clean(c.phone1, 14) && clean(c.phone2, 14) &&
                clean(c.meetingTimeOdd, 9) && clean(c.meetingTimeEven, 9) && clean(c.circuitName, 28),
            "the congregation's fields fit the tables");
    for (const auto& b : f.brothers)
        require(clean(b.firstName, 18) && clean(b.lastName, 18) && clean(b.address1, 39) && clean(b.address2, 39) &&
                    clean(b.phone, 14) && clean(b.phone2, 14) && clean(b.phone3, 14) && clean(b.email, 45),
                "a brother's fields fit the tables");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    ExchangeFile file;
    ExchangeFileError e = parseExchangeFile(bytes, file);
    // A refused file must leave both parts empty. Only a length that is zero or not a whole number
    // of records, or a blank name, may be refused.
    if (e != ExchangeFileError::None) {
        require(file.brothers.empty() && file.congregation.name.empty(), "a refused file yields nothing");
        require(size == 0 || size % kExchangeRecordSize != 0 || e == ExchangeFileError::BlankName,
                "only malformed lengths and blank names are refused");
        return 0;
    }
    // The first record holds the congregation and each later one a brother, so a file of three
    // records gives two brothers.
    require(file.brothers.size() == size / kExchangeRecordSize - 1, "one brother per record after the first");
    checkFields(file);

    // What is read is what a write of it holds.
    ExchangeFile again;
    require(parseExchangeFile(file.encode(), again) == ExchangeFileError::None && again == file,
            "parsing the written file gives the same file");

    // When exportFileName gives a name, it must hold no separator or wildcard and must not be "."
    // or "..".
    if (auto name = exportFileName(file.congregation.name)) {
        require(name->find_first_of("/\\:*?\"<>|") == std::string::npos, "an export file name has no separator");
        require(*name != "." && *name != "..", "an export file name is a file's name");
    }

    // The import into a small folder, every row selected.
    test::MemoryFileSystem fs;
    FixedClock clock({2026, 12, 11});
    DefaultButtonHost host;
    // The document runs on the memory file system with a fixed date, so every run of the same
    // input behaves alike.
    COvDoc doc(fs, clock, host, "/data");
    doc.startUp();
    // One congregation exists before the import, so the import meets a table that is not empty.
    CongregationRecord aura;
    aura.name = "Aura";
    doc.addCongregation(aura);
    ImportRequest request;
    request.name = file.congregation.name;
    // Rows are indices into file.brothers, and at most 300 of them are selected.
    for (std::size_t k = 0; k < file.brothers.size() && k < 300; ++k) request.rows.push_back(k);
    ImportResult r = importCongregation(doc, file, request);
    if (r.done) {
        require(doc.findCongregation(r.congregationNumber) != 0, "the imported congregation exists");
        std::set<int> numbers;
        for (const auto& b : doc.brothers) require(numbers.insert(b.brotherNumber).second, "brother numbers are unique");
        for (const auto& [path, content] : fs.files)
            require(path.rfind("/data/", 0) == 0, "the import writes only into the data folder");
        // A second document opened on the same files must hold as many brothers, so the import is
        // in the files and not only in memory.
        COvDoc reloaded(fs, clock, host, "/data");
        reloaded.startUp();
        require(reloaded.brothers.size() == doc.brothers.size(), "the import is in the files");
    }
    return 0;
}
