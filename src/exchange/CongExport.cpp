/*
 * Builds and writes a congregation's exchange file. buildExport copies the congregation's record
 * and the chosen brothers, with their extensions and future unavailable weeks, into an
 * ExchangeFile. exportCongregation derives the file name from the congregation's name, encodes and
 * writes the file atomically, and then shows the matching message. Both find the congregation with
 * findCongregation, whose 0 means none and otherwise gives the row plus one.
 */
#include "exchange/CongExport.h"

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

constexpr int kOwnExported = 1150;
constexpr int kSendOwnFile = 1298;
constexpr int kOtherExported = 1293;

// The office bits of record byte 313 a brother holds in a congregation.
std::uint8_t officeBits(const CongregationSummary& c, int number) {
    std::uint8_t bits = 0;
    if (c.coordinatorBrother == number) bits |= ExchangeBrotherRecord::kCoordinatorBit;
    if (c.talkCoordinatorBrother == number) bits |= ExchangeBrotherRecord::kTalkCoordinatorBit;
    if (c.secretaryBrother == number) bits |= ExchangeBrotherRecord::kSecretaryBit;
    return bits;
}

// Replaces every occurrence of `from` in `text`.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // scanned again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

ExchangeFile buildExport(COvDoc& doc, int c) {
    ExchangeFile file;
    std::size_t congRow = doc.findCongregation(c);
    // A congregation number that is not found yields an empty file with no name.
    if (congRow == 0) return file;
    CongregationRecord cr;
    doc.readCongregation(congRow - 1, cr);
    const CongregationSummary& summary = doc.congregations[congRow - 1];
    ExchangeCongregationRecord& head = file.congregation;
    // A blank record name falls back to the name in the summary table.
    head.name = cr.name.empty() ? summary.name : cr.name;
    head.hallAddress1 = cr.hallAddress1;
    head.hallAddress2 = cr.hallAddress2;
    head.phone1 = cr.phone1;
    head.phone2 = cr.phone2;
    head.meetingTimeOdd = cr.meetingTimeOdd;
    head.meetingTimeEven = cr.meetingTimeEven;
    head.circuitName = doc.circuitNameByNumber(summary.circuitNumber);

    const bool own = c == doc.settings.ownCongregationNumber;
    for (std::size_t row = 0; row < doc.brothers.size(); ++row) {
        const BrotherSummary& b = doc.brothers[row];
        if (b.congregationNumber != c) continue;
        const std::uint8_t offices = officeBits(summary, b.brotherNumber);
        const bool outgoing = own && doc.isLocalOutgoingSpeaker(row);
        // Others' brothers need talks or an office. Own brothers need the outgoing flag or an
        // office, so an own brother with talks who is not outgoing is left out.
        if (!b.talks.any() && offices == 0) continue;
        if (own && !outgoing && offices == 0) continue;
        BrotherRecord r;
        if (!doc.readBrother(row, r)) continue;
        ExchangeBrotherRecord x;
        x.firstName = r.firstName;
        x.lastName = r.lastName;
        x.address1 = r.address1;
        x.address2 = r.address2;
        x.phone = r.phone;
        BrotherExtensionRecord ext;
        if (doc.readExtension(r.extensionNumber, r.brotherNumber, ext)) {
            x.phone2 = ext.phone2;
            x.phone3 = ext.phone3;
            x.email = ext.email;
        }
        // Own office holders who are not outgoing go without their talk set.
        if (!own || outgoing) x.talks = r.talks;
        x.status = r.status;
        // The offices held in this congregation are merged into the stored role bits.
        x.roles = static_cast<std::uint8_t>(r.roles | offices);
        std::size_t n = 0;
        // Takes this brother's weeks after today's in table order, stopping when the fixed array
        // is full.
        for (const auto& u : doc.unavailability) {
            if (n == x.unavailableWeeks.size()) break;
            if (u.brotherNumber == b.brotherNumber && u.week > doc.currentWeek) x.unavailableWeeks[n++] = u.week;
        }
        file.brothers.push_back(std::move(x));
    }
    return file;
}

ExportResult exportCongregation(COvDoc& doc, int c, const std::filesystem::path& folder) {
    ExportResult result;
    std::size_t congRow = doc.findCongregation(c);
    if (congRow == 0) return result;
    const std::string name = doc.congregations[congRow - 1].name;
    auto fileName = exportFileName(name);
    if (!fileName) {
        doc.host().showMessage(substitute(stringText(sid::exportNameUnusable), name), Icon::Warning);
        return result;
    }
    ExchangeFile file = buildExport(doc, c);
    result.path = folder / pathFromUtf8(*fileName);
    result.brothers = static_cast<int>(file.brothers.size());
    Bytes bytes = file.encode();
    // On failure the path is still set and written stays false.
    if (doc.fileSystem().writeFileAtomic(result.path, bytes) != WriteError::None) {
        doc.reportWriteFailure(result.path);
        return result;
    }
    result.written = true;
    std::string text;
    if (c == doc.settings.ownCongregationNumber) {
        // The own congregation gets the export text followed by the send instruction, both naming
        // the file.
        text = substitute(stringText(kOwnExported), *fileName) + substitute(stringText(kSendOwnFile), *fileName);
    } else {
        // The message names the file as "<name>.OVD"; a name made safe for
        // the file system is shown as it was written.
        std::string stem = fileName->substr(0, fileName->size() - 4);
        // The "%1.OVD" of the template becomes the written stem plus ".OVD" first; any other %1 is
        // then filled with the congregation's name.
        text = substitute(replaceAll(std::string(stringText(kOtherExported)), "%1.OVD", stem + ".OVD"), name);
    }
    doc.host().showMessage(text, Icon::Information);
    return result;
}

} // namespace orvek
