// Document operations on brothers: adding, replacing and storing with the
// extension contacts, deleting and moving with their cascades.

#include <algorithm>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Bytes.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {
bool lengthAtLeast(const std::string& s, std::size_t n) { return charCount(trimText(s)) >= n; }
} // namespace

// Returns the new brother's slot, which also becomes his brother number, or 0 when nothing was
// added.
int COvDoc::addBrother(BrotherRecord& r, BrotherExtensionRecord& ext) {
    // A full table adds nothing and returns 0 before any save operation is opened.
    if (!roomFor(brothers.size(), brothersCapacity)) return 0;
    // The operation object lives until return and names the two files this method may write: the
    // brothers file and the extension file.
    SaveOperation operation(*this, {datafile::speakers, datafile::xtend});
    // An empty table starts at slot 1. Otherwise the first free slot among speakersRecordsInFile
    // is taken.
    int slot = brothers.empty() ? 1 : firstFreeSlot(brothers, speakersRecordsInFile);
    r.brotherNumber = static_cast<std::uint16_t>(slot);
    r.extensionNumber = 0;
    // Only an extension with text gets a record. Its owner is set first, so the stored record
    // points back at him. A negative result from storeExtension returns 0 before the brother is
    // written.
    if (ext.hasText()) {
        ext.ownerBrotherNumber = r.brotherNumber;
        int n = storeExtension(ext);
        if (n < 0) return 0;
        r.extensionNumber = static_cast<std::uint16_t>(n);
    }
    if (!writeBrother(slot, r)) {
        // Not stored: no row, and no contacts record left for him.
        if (r.extensionNumber) freeExtension(r.extensionNumber, r.brotherNumber);
        r.extensionNumber = 0;
        return 0;
    }
    // The summary row is appended only after the file write succeeded.
    brothers.push_back(BrotherSummary::fromRecord(r, static_cast<std::uint16_t>(slot)));
    return slot;
}

bool COvDoc::replaceBrother(std::size_t row, BrotherRecord& r, BrotherExtensionRecord& ext) {
    SaveOperation operation(*this, {datafile::speakers, datafile::xtend});
    BrotherRecord existing;
    // readBrother gives the record's file position, or 0 when the row's record cannot be read. In
    // that case he is added as a new brother, and success means a nonzero slot.
    int slot = readBrother(row, existing);
    if (slot == 0) return addBrother(r, ext) != 0;
    // The number and the extension link come from the stored record and overwrite whatever the
    // caller put in r.
    r.brotherNumber = existing.brotherNumber;
    r.extensionNumber = existing.extensionNumber;
    // An extension record that is not his (a damaged reference) is left to
    // its owner.
    BrotherExtensionRecord current;
    if (r.extensionNumber != 0 && !readExtension(r.extensionNumber, r.brotherNumber, current)) r.extensionNumber = 0;
    ext.ownerBrotherNumber = r.brotherNumber;
    // The extension goes first, so the brother record then carries the extension number that
    // putExtension chose. On failure the table row stays as it was.
    if (!putExtension(r, ext) || !writeBrother(slot, r)) return false;
    brothers[row] = BrotherSummary::fromRecord(r, static_cast<std::uint16_t>(slot));
    return true;
}

bool COvDoc::storeBrother(std::size_t row, int slot, BrotherRecord& r, BrotherExtensionRecord& ext) {
    if (row >= brothers.size()) return false;
    SaveOperation operation(*this, {datafile::speakers, datafile::xtend});
    // Unlike replaceBrother, this trusts the caller's slot and r.brotherNumber as given.
    ext.ownerBrotherNumber = r.brotherNumber;
    // The row changes only with the file, so that a failed write can be tried again.
    if (!putExtension(r, ext) || !writeBrother(slot, r)) return false;
    brothers[row] = BrotherSummary::fromRecord(r, static_cast<std::uint16_t>(slot));
    return true;
}

// The brother's contacts record: rewritten in place, or a new one when he has
// none (or his number is no slot), or freed when it holds no text. False,
// with nothing else written, when the extension file could not be written.
bool COvDoc::putExtension(BrotherRecord& r, const BrotherExtensionRecord& ext) {
    if (!ext.hasText()) {
        if (r.extensionNumber && !freeExtension(r.extensionNumber, r.brotherNumber)) return false;
        r.extensionNumber = 0;
        return true;
    }
    // rewriteExtension's result decides the path. A negative result is a failure. Zero means
    // nothing was rewritten in place, so a new record is stored. A positive result means it is
    // done. With extensionNumber 0 the rewrite is not tried and done is 0.
    int done = r.extensionNumber ? rewriteExtension(r.extensionNumber, ext) : 0;
    if (done < 0) return false;
    if (done == 0) {
        int n = storeExtension(ext);
        if (n < 0) return false;
        r.extensionNumber = static_cast<std::uint16_t>(n);
    }
    return true;
}

// Removes the brother from congregation c's three role fields, in the file first and then in the
// summary. Returns true without writing when the summary shows him in no role. When the record
// cannot be read (pos 0), only the summary is cleared.
bool COvDoc::clearCongregationRoles(std::size_t c, int number) {
    CongregationSummary& s = congregations[c];
    if (s.coordinatorBrother != number && s.talkCoordinatorBrother != number && s.secretaryBrother != number)
        return true;
    CongregationRecord rec;
    if (int pos = readCongregation(c, rec)) {
        for (auto* field : {&rec.coordinatorBrother, &rec.talkCoordinatorBrother, &rec.secretaryBrother})
            if (*field == number) *field = 0;
        if (!writeCongregation(pos, rec)) return false;
    }
    for (auto* field : {&s.coordinatorBrother, &s.talkCoordinatorBrother, &s.secretaryBrother})
        if (*field == number) *field = 0;
    return true;
}

// Zeroes every reference to him in both the windowed weeks and the weeks outside the window.
// Saving is left to the caller.
void COvDoc::clearBrotherFromWeeks(int number) {
    auto clear = [number](WeekRecord& w) {
        if (w.chairman == number) w.chairman = 0;
        if (w.inSpeaker == number) w.inSpeaker = 0;
        if (w.reader == number) w.reader = 0;
        for (auto& s : w.outSpeaker)
            if (s == number) s = 0;
    };
    for (auto& w : weeks) clear(w);
    for (auto& w : weeksOutsideWindow_) clear(w);
}

bool COvDoc::deleteBrother(std::size_t row, BrotherRecord& buffer) {
    if (row >= brothers.size()) return false;
    // The number and slot are copied first, because the row is erased at the end.
    const int number = brothers[row].brotherNumber;
    const int slot = brothers[row].recordPosition;
    SaveOperation operation(*this, {datafile::history, datafile::speakers});
    // Stops at the first write that fails, with him still in the table, so
    // that deleting him again finishes the job.
    // He holds no role in any congregation any more.
    for (std::size_t c = 0; c < congregations.size(); ++c)
        if (!clearCongregationRoles(c, number)) return false;
    if (brothers[row].extensionNumber && !freeExtension(brothers[row].extensionNumber, number)) return false;
    // Matching unavailability entries are reset to empty records rather than removed, and are
    // marked as changed before they are saved.
    for (auto& u : unavailability) {
        if (u.brotherNumber == number) {
            u = UnavailabilityRecord{};
            unavailabilityChanged = true;
        }
    }
    if (!saveUnavailability()) return false;
    clearBrotherFromWeeks(number);
    if (!saveWeeks()) return false;
    // The caller's buffer is emptied and written at his slot, which blanks the record in the file.
    buffer = BrotherRecord{};
    if (!writeBrother(slot, buffer)) return false;
    brothers.erase(brothers.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}

bool COvDoc::moveIncomingTalks(int brotherNumber, int congregationNumber) {
    // Only weeks in the loaded window get the new congregation number.
    for (auto& w : weeks)
        if (w.inSpeaker == brotherNumber) w.inSpeakerCongregation = static_cast<std::uint16_t>(congregationNumber);
    return saveWeeks();
}

bool COvDoc::moveBrother(std::size_t row, int congregationNumber, bool ask) {
    if (row >= brothers.size()) return false;
    BrotherSummary& b = brothers[row];
    const int number = b.brotherNumber;
    const int old = b.congregationNumber;
    // He is asked about only when he already belongs to a congregation. Answering no returns false
    // with nothing written.
    if (ask && old != 0) {
        std::string text = substitute(stringText(sid::moveBrotherQuestion), brotherName(row, false),
                                      congregationNameByNumber(old, false));
        if (!host().askYesNo(text, false)) return false;
    }
    SaveOperation operation(*this, {datafile::speakers, datafile::history});
    // Stops at a write that fails, the brother then still where the file has him.
    if (std::size_t c = findCongregation(old))
        if (!clearCongregationRoles(c - 1, number)) return false;
    BrotherRecord rec;
    // When his record cannot be read, only the summary row takes the new congregation.
    if (int pos = readBrother(row, rec)) {
        rec.congregationNumber = static_cast<std::uint16_t>(congregationNumber);
        if (!writeBrother(pos, rec)) return false;
    }
    b.congregationNumber = static_cast<std::uint16_t>(congregationNumber);
    return moveIncomingTalks(number, congregationNumber);
}

bool COvDoc::brotherGivesTalk(std::size_t row, int talkNumber) const {
    if (row >= brothers.size()) return false;
    // Talk number 0 asks whether he gives any talk at all.
    return talkNumber == 0 ? brothers[row].talks.any() : brothers[row].talks.has(talkNumber);
}

std::string COvDoc::brotherNotes(std::size_t row) const {
    if (row >= brothers.size() || brothers[row].extensionNumber == 0) return {};
    BrotherExtensionRecord ext;
    if (!readExtension(brothers[row].extensionNumber, brothers[row].brotherNumber, ext)) return {};
    // Notes made only of blanks give an empty string. Other notes are returned untrimmed.
    return trimText(ext.notes).empty() ? std::string() : ext.notes;
}

// After trimming, address lines need 4 characters, phones 6 and the email 7. Accepted lines are
// packed to the front. For example, a blank address1 and "Main St 5" in address2 give address[0] =
// "Main St 5" and addressLines 1. The email always sits in contacts[3] and is not counted in
// phones.
ContactCard ContactCard::of(const BrotherRecord& r, const BrotherExtensionRecord& ext) {
    ContactCard c;
    for (const std::string* line : {&r.address1, &r.address2})
        if (lengthAtLeast(*line, 4)) c.address[c.addressLines++] = *line;
    for (const std::string* phone : {&r.phone, &ext.phone2, &ext.phone3})
        if (lengthAtLeast(*phone, 6)) c.contacts[c.phones++] = *phone;
    if (lengthAtLeast(ext.email, 7)) c.contacts[3] = ext.email;
    return c;
}

ContactCard COvDoc::contactCard(int brotherNumber) const {
    std::size_t row = findBrother(brotherNumber);
    BrotherRecord r;
    // An unknown number or an unreadable record gives an empty card.
    if (row == kNotFound || !readBrother(row, r)) return {};
    BrotherExtensionRecord ext;
    readExtension(r.extensionNumber, r.brotherNumber, ext);
    return ContactCard::of(r, ext);
}

// Both slots are copied. The return value counts only the filled ones; the rest are empty strings.
int COvDoc::brotherAddressLines(int brotherNumber, std::string out[2]) const {
    const ContactCard c = contactCard(brotherNumber);
    std::copy(std::begin(c.address), std::end(c.address), out);
    return c.addressLines;
}

// The count covers phones only. The email, when present, is in out[3].
int COvDoc::brotherContacts(int brotherNumber, std::string out[4]) const {
    const ContactCard c = contactCard(brotherNumber);
    std::copy(std::begin(c.contacts), std::end(c.contacts), out);
    return c.phones;
}

// Searches outward from weekIndex, earlier week before later, up to 7 weeks each way, and returns
// the first week where he speaks elsewhere. For example, from week 50, with him out in weeks 48
// and 53, d = 2 returns 48. Below baseWeek + 8 the result is 0, which keeps weekIndex − 7 at
// baseWeek + 1 or more.
int COvDoc::nearestOutgoingWeek(int brotherNumber, int weekIndex) const {
    if (brotherNumber == 0 || weekIndex < baseWeek + 8) return 0;
    for (int d = 0; d <= 7; ++d) {
        for (int x : {weekIndex - d, weekIndex + d}) {
            WeekRecord w = weekRecord(x);
            if (std::find(w.outSpeaker.begin(), w.outSpeaker.end(), brotherNumber) != w.outSpeaker.end()) return x;
        }
    }
    return 0;
}

} // namespace orvek
