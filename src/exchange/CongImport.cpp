#include "exchange/CongImport.h"

#include <algorithm>
#include <set>

#include "exchange/ImportDlg.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

constexpr int kChooseFileTitle = 1151;
constexpr int kFileFilterName = 1157;

// The name a brother is matched by: first name, blank, last name, each
// trimmed, in lower case.
std::string matchKey(std::string_view first, std::string_view last) {
    return toLowerText(trimText(first) + " " + trimText(last));
}

std::string matchKey(const BrotherSummary& b) { return matchKey(b.firstName, b.lastName); }
std::string matchKey(const ExchangeBrotherRecord& r) { return matchKey(r.firstName, r.lastName); }

// The future weeks of a row (after today's week).
std::vector<int> futureWeeks(const COvDoc& doc, const ExchangeBrotherRecord& r) {
    std::vector<int> out;
    for (auto w : r.unavailableWeeks)
        if (w != 0 && w > doc.currentWeek) out.push_back(w);
    return out;
}

// Whether the tables can take everything the import may add; shows the
// table-full message for the first that cannot.
bool roomForImport(COvDoc& doc, const ExchangeFile& file, const ImportRequest& request, bool congregationExists) {
    if (!congregationExists && !doc.roomFor(doc.congregations.size(), doc.congregationsCapacity)) return false;
    std::set<std::string> newNames;
    std::size_t weeks = 0;
    for (std::size_t k : request.rows) {
        const auto& r = file.brothers[k];
        if (matchBrother(doc, r, 0) == 0) newNames.insert(matchKey(r));
        weeks += futureWeeks(doc, r).size();
    }
    // roomFor with a full count shows the table-full message.
    if (doc.brothers.size() + newNames.size() > doc.brothersCapacity) {
        doc.roomFor(doc.brothersCapacity, doc.brothersCapacity);
        return false;
    }
    // Records that an addition may take over: empty ones and past weeks.
    std::size_t reusable = static_cast<std::size_t>(
        std::count_if(doc.unavailability.begin(), doc.unavailability.end(), [&](const UnavailabilityRecord& u) {
            return u.brotherNumber == 0 || u.week < doc.currentWeek - 1;
        }));
    std::size_t free = doc.unavailabilityCapacity - doc.unavailability.size() + reusable;
    if (weeks > free) {
        doc.roomFor(doc.unavailabilityCapacity, doc.unavailabilityCapacity);
        return false;
    }
    return true;
}

// The fields a brother takes from his row of the file; the extension's
// texts only when `withExtension`.
void takeRow(const ExchangeBrotherRecord& x, int c, bool withExtension, BrotherRecord& r, BrotherExtensionRecord& ext) {
    r.address1 = x.address1;
    r.address2 = x.address2;
    r.phone = x.phone;
    r.talks = x.talks;
    r.status = x.status;
    r.roles = x.roles & ExchangeBrotherRecord::kRoleBits;
    r.congregationNumber = static_cast<std::uint16_t>(c);
    if (withExtension) {
        ext.phone2 = x.phone2;
        ext.phone3 = x.phone3;
        ext.email = x.email;
    }
}

// Merges the imported weeks of one brother: the weeks from today's week up to
// the last imported one become the imported ones (a week marked on both
// sides stays marked); later weeks of his are kept.
void mergeWeeks(COvDoc& doc, int number, const ExchangeBrotherRecord& r) {
    int last = 0;
    for (auto w : r.unavailableWeeks) last = std::max<int>(last, w);
    if (last <= doc.currentWeek) return;
    auto imported = [&](int w) {
        return std::find(r.unavailableWeeks.begin(), r.unavailableWeeks.end(), w) != r.unavailableWeeks.end();
    };
    std::vector<int> dropped;
    for (const auto& u : doc.unavailability)
        if (u.brotherNumber == number && u.week >= doc.currentWeek && u.week < last && !imported(u.week))
            dropped.push_back(u.week);
    for (int w : dropped) doc.removeUnavailableWeek(number, w);
    for (int w : futureWeeks(doc, r))
        if (doc.isAvailable(number, w)) doc.addUnavailableWeek(number, w);
}

} // namespace

std::size_t matchBrother(const COvDoc& doc, const ExchangeBrotherRecord& row, int preferred) {
    const std::string key = matchKey(row);
    std::size_t found = 0;
    for (std::size_t i = 0; i < doc.brothers.size(); ++i) {
        if (matchKey(doc.brothers[i]) != key) continue;
        if (preferred != 0 && doc.brothers[i].congregationNumber == preferred) return i + 1;
        if (found == 0) found = i + 1;
    }
    return found;
}

std::vector<int> brothersToDetach(const COvDoc& doc, int c, const ExchangeFile& file) {
    std::vector<int> out;
    if (c == 0 || c == doc.settings.ownCongregationNumber) return out;
    std::set<std::string> listed;
    for (const auto& r : file.brothers) listed.insert(matchKey(r));
    for (const auto& b : doc.brothers)
        if (b.congregationNumber == c && !listed.count(matchKey(b))) out.push_back(b.brotherNumber);
    return out;
}

namespace {

ImportResult importInto(COvDoc& doc, const ExchangeFile& file, const ImportRequest& request) {
    ImportResult result;
    const std::string name = trimText(request.name);
    if (name.empty()) return result;
    int existingRow = doc.checkCongregationName(name, true, kSilentCheck);
    if (!roomForImport(doc, file, request, existingRow > 0)) return result;

    // One save operation: a file changed on disk is asked about once.
    COvDoc::SaveOperation operation(doc, {datafile::cong, datafile::speakers});
    // A write that fails has shown message 1231; the import stops there and
    // says it was not done, and the dialog stays open for another try.
    auto stop = [&] {
        doc.sortBrothers();
        doc.sortCongregations();
        doc.buildLocalBrothers();
        result.writeFailed = true;
        return result;
    };

    // 1. The congregation: added when missing, then its record refreshed.
    int c = 0;
    if (existingRow > 0) {
        c = doc.congregations[static_cast<std::size_t>(existingRow - 1)].congregationNumber;
    } else {
        CongregationRecord fresh;
        fresh.name = leftChars(name, 48);
        c = doc.addCongregation(fresh);
        doc.sortCongregations();
        if (c == 0) return stop(); // there was room: the record was not written
    }
    result.congregationNumber = c;
    const std::vector<int> detach = brothersToDetach(doc, c, file);
    CongregationRecord cong;
    auto congRow = [&] { return doc.findCongregation(c) - 1; };
    doc.readCongregation(congRow(), cong);
    cong.congregationNumber = static_cast<std::uint16_t>(c);
    cong.circuitNumber = static_cast<std::uint16_t>(request.circuitNumber);
    cong.hallAddress1 = file.congregation.hallAddress1;
    cong.hallAddress2 = file.congregation.hallAddress2;
    cong.phone1 = file.congregation.phone1;
    cong.phone2 = file.congregation.phone2;
    cong.meetingTimeOdd = file.congregation.meetingTimeOdd;
    cong.meetingTimeEven = file.congregation.meetingTimeEven;
    const int congSlot = doc.congregations[congRow()].recordPosition;
    if (!doc.storeCongregation(congRow(), congSlot, cong)) return stop();

    // 2. The selected brothers, in file order.
    std::set<int> touched;
    for (std::size_t k : request.rows) {
        if (k >= file.brothers.size()) continue;
        const ExchangeBrotherRecord& x = file.brothers[k];
        std::size_t match = matchBrother(doc, x, c);
        int number = 0;
        if (match == 0) {
            BrotherRecord r;
            r.firstName = trimText(x.firstName);
            r.lastName = trimText(x.lastName);
            BrotherExtensionRecord ext;
            takeRow(x, c, x.hasExtensionText(), r, ext);
            number = doc.addBrother(r, ext);
            if (number == 0) return stop(); // there was room: the record was not written
            doc.sortBrothers();
            ++result.added;
        } else {
            std::size_t row = match - 1;
            number = doc.brothers[row].brotherNumber;
            // Leaving another congregation costs his offices there.
            if (doc.brothers[row].congregationNumber != c && !doc.moveBrother(row, c, false)) return stop();
            BrotherRecord r;
            int slot = doc.readBrother(row, r);
            if (slot == 0) continue;
            BrotherExtensionRecord ext;
            doc.readExtension(r.extensionNumber, number, ext);
            // His notes stay; an extension left without any text is freed.
            takeRow(x, c, r.extensionNumber != 0 || x.hasExtensionText(), r, ext);
            if (!doc.storeBrother(row, slot, r, ext)) return stop();
            ++result.updated;
        }
        touched.insert(number);
        if (x.roles & ExchangeBrotherRecord::kCoordinatorBit) cong.coordinatorBrother = static_cast<std::uint16_t>(number);
        if (x.roles & ExchangeBrotherRecord::kTalkCoordinatorBit)
            cong.talkCoordinatorBrother = static_cast<std::uint16_t>(number);
        if (x.roles & ExchangeBrotherRecord::kSecretaryBit) cong.secretaryBrother = static_cast<std::uint16_t>(number);
        mergeWeeks(doc, number, x);
    }

    // 3. The congregation again, with the offices set above.
    if (!doc.storeCongregation(congRow(), congSlot, cong)) return stop();

    // 4. The brothers the file no longer lists leave the congregation.
    for (int number : detach) {
        if (touched.count(number)) continue;
        std::size_t row = doc.findBrother(number);
        if (row == kNotFound || doc.brothers[row].congregationNumber != c) continue;
        if (!doc.moveBrother(row, 0, false)) return stop();
        ++result.detached;
    }

    doc.sortBrothers();
    doc.sortCongregations();
    doc.buildLocalBrothers();
    ++doc.dataChanged;
    if (!doc.saveUnavailability()) return stop();
    // A write refused because its file changed on disk leaves the import
    // unsaved, as the user chose; it is not reported as done.
    result.done = !operation.refused();
    return result;
}

} // namespace

ImportResult importCongregation(COvDoc& doc, const ExchangeFile& file, const ImportRequest& request) {
    // The many records of an import reach the files together: a crash or a
    // failed write leaves the folder as it was or fully imported.
    ImportResult result;
    if (!doc.writeTogether([&] { result = importInto(doc, file, request); }) && result.done) {
        // Nothing reached the files: the tables are read again, so that
        // they hold what the files hold and importing again does it all.
        doc.reload();
        ++doc.dataChanged;
        result.done = false;
        result.writeFailed = true;
    }
    return result;
}

std::optional<ExchangeFile> readExchangeFile(COvDoc& doc, Host& host, const std::filesystem::path& p) {
    const std::string shown = pathToUtf8(p);
    auto bytes = doc.fileSystem().readFile(p);
    if (!bytes) {
        host.showMessage(substitute(stringText(sid::importUnreadable), shown), Icon::Warning);
        return std::nullopt;
    }
    ExchangeFile file;
    switch (parseExchangeFile(*bytes, file)) {
    case ExchangeFileError::None: return file;
    case ExchangeFileError::Empty:
        host.showMessage(substitute(stringText(sid::importEmpty), shown), Icon::Warning);
        break;
    case ExchangeFileError::TooShort:
    case ExchangeFileError::PartialRecord:
        host.showMessage(substitute(stringText(sid::importDamaged), shown, decimal(static_cast<long long>(bytes->size()))),
                         Icon::Warning);
        break;
    case ExchangeFileError::BlankName:
        host.showMessage(substitute(stringText(sid::importNameBlank), shown), Icon::Warning);
        break;
    }
    return std::nullopt;
}

bool importCongregationCommand(COvDoc& doc, Host& host) {
    OpenFileSpec spec;
    spec.title = std::string(stringText(kChooseFileTitle));
    spec.filterName = std::string(stringText(kFileFilterName));
    spec.pattern = "*.ovd";
    spec.startFolder = doc.workingFolder();
    spec.mustExist = true;
    auto path = host.chooseFile(spec);
    if (!path) return false;
    auto file = readExchangeFile(doc, host, *path);
    if (!file) return false;
    CImportDlg dlg(doc, *path, std::move(*file));
    return host.runDialog(dlg) == IDOK && dlg.result().done;
}

} // namespace orvek
