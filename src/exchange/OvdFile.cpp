/*
 * Converts between 384-byte exchange records and their structs. encode writes each text into its
 * fixed field of a zeroed record. decode reads the texts back through field, which cuts them to
 * the stored length and blanks control characters. parseExchangeFile checks the byte count and the
 * congregation name, then decodes record 0 as the congregation and each later record as a brother.
 * exportFileName turns a congregation name into a file name.
 */
#include "exchange/OvdFile.h"

#include <algorithm>

#include "store/Bytes.h"
#include "store/Text.h"

namespace orvek {

using bytes::getU16;
using bytes::putText;
using bytes::putU16;

namespace {

// A text field of the file read as the tables keep it: up to the first NUL
// within the field, at most `maxChars` characters, control characters blank.
std::string field(std::span<const std::uint8_t> b, std::size_t off, std::size_t width, std::size_t maxChars) {
    // getText stops at the first NUL inside the width and keeps at most maxChars characters.
    std::string raw = bytes::getText(b, off, width, maxChars);
    std::string out;
    for (std::size_t i = 0; i < raw.size();) {
        char32_t c = nextCodePoint(raw, i);
        // C0 controls, DEL and C1 controls (0x00–0x1F, 0x7F–0x9F) become blanks; every other code
        // point is kept.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) c = U' ';
        appendUtf8(out, c);
    }
    return out;
}

// A text of only whitespace counts as blank.
bool blank(const std::string& s) { return trimText(s).empty(); }

} // namespace

std::array<std::uint8_t, kExchangeRecordSize> ExchangeCongregationRecord::encode() const {
    // The array is zero-initialised, so bytes no field writes (184–313 and 364–383 here) stay
    // zero.
    std::array<std::uint8_t, kExchangeRecordSize> a{};
    std::span<std::uint8_t> b(a);
    putText(b, 0, 70, name);
    putText(b, 70, 41, hallAddress1);
    putText(b, 111, 41, hallAddress2);
    putText(b, 152, 16, phone1);
    putText(b, 168, 16, phone2);
    putText(b, 314, 10, meetingTimeOdd);
    putText(b, 324, 10, meetingTimeEven);
    putText(b, 334, 30, circuitName);
    return a;
}

ExchangeCongregationRecord ExchangeCongregationRecord::decode(std::span<const std::uint8_t, kExchangeRecordSize> b) {
    ExchangeCongregationRecord r;
    // The field width and the kept length differ: the name occupies 70 bytes, but only 48
    // characters are read.
    r.name = field(b, 0, 70, 48);
    r.hallAddress1 = field(b, 70, 41, 40);
    r.hallAddress2 = field(b, 111, 41, 40);
    r.phone1 = field(b, 152, 16, 14);
    r.phone2 = field(b, 168, 16, 14);
    r.meetingTimeOdd = field(b, 314, 10, 9);
    r.meetingTimeEven = field(b, 324, 10, 9);
    r.circuitName = field(b, 334, 30, 28);
    return r;
}

std::array<std::uint8_t, kExchangeRecordSize> ExchangeBrotherRecord::encode() const {
    std::array<std::uint8_t, kExchangeRecordSize> a{};
    std::span<std::uint8_t> b(a);
    putText(b, 0, 50, firstName);
    putText(b, 50, 20, lastName);
    putText(b, 70, 41, address1);
    putText(b, 111, 41, address2);
    putText(b, 152, 16, phone);
    putText(b, 168, 16, phone2);
    putText(b, 184, 16, phone3);
    putText(b, 200, 48, email);
    // The talks take bytes 248–279; status and roles sit at 312 and 313.
    talks.encode(b, 248);
    b[312] = status;
    b[313] = roles;
    // Week i is stored at 364 + 2i, so week 9 fills bytes 382–383, the last two of the record.
    for (int i = 0; i < kExchangeWeeks; ++i)
        putU16(b, 364 + 2 * static_cast<std::size_t>(i), unavailableWeeks[static_cast<std::size_t>(i)]);
    return a;
}

ExchangeBrotherRecord ExchangeBrotherRecord::decode(std::span<const std::uint8_t, kExchangeRecordSize> b) {
    ExchangeBrotherRecord r;
    r.firstName = field(b, 0, 50, 18);
    r.lastName = field(b, 50, 20, 18);
    r.address1 = field(b, 70, 41, 39);
    r.address2 = field(b, 111, 41, 39);
    r.phone = field(b, 152, 16, 14);
    r.phone2 = field(b, 168, 16, 14);
    r.phone3 = field(b, 184, 16, 14);
    r.email = field(b, 200, 48, 45);
    r.talks = TalkSet::decode(b, 248);
    r.status = b[312];
    r.roles = b[313];
    for (int i = 0; i < kExchangeWeeks; ++i)
        r.unavailableWeeks[static_cast<std::size_t>(i)] = getU16(b, 364 + 2 * static_cast<std::size_t>(i));
    return r;
}

bool ExchangeBrotherRecord::hasExtensionText() const { return !blank(phone2) || !blank(phone3) || !blank(email); }

std::vector<std::uint8_t> ExchangeFile::encode() const {
    std::vector<std::uint8_t> out;
    // Space is reserved for one congregation record plus one record per brother.
    out.reserve((brothers.size() + 1) * kExchangeRecordSize);
    auto head = congregation.encode();
    out.insert(out.end(), head.begin(), head.end());
    for (const auto& br : brothers) {
        auto rec = br.encode();
        out.insert(out.end(), rec.begin(), rec.end());
    }
    return out;
}

ExchangeFileError parseExchangeFile(std::span<const std::uint8_t> bytes, ExchangeFile& out) {
    // out is reset first, so every error return leaves no records.
    out = ExchangeFile{};
    if (bytes.empty()) return ExchangeFileError::Empty;
    // The checks run in order: 0 bytes gives Empty, 1–383 gives TooShort, and 800 gives
    // PartialRecord (800 % 384 = 32). 384 bytes is a congregation with no brothers.
    if (bytes.size() < kExchangeRecordSize) return ExchangeFileError::TooShort;
    if (bytes.size() % kExchangeRecordSize != 0) return ExchangeFileError::PartialRecord;
    const std::size_t records = bytes.size() / kExchangeRecordSize;
    ExchangeFile f;
    f.congregation = ExchangeCongregationRecord::decode(bytes.subspan<0, kExchangeRecordSize>());
    // The check runs after decoding, so a name made only of control characters, now blanks, is
    // also refused.
    if (blank(f.congregation.name)) return ExchangeFileError::BlankName;
    f.brothers.reserve(records - 1);
    for (std::size_t i = 1; i < records; ++i)
        f.brothers.push_back(ExchangeBrotherRecord::decode(
            std::span<const std::uint8_t, kExchangeRecordSize>(bytes.data() + i * kExchangeRecordSize,
                                                               kExchangeRecordSize)));
    out = std::move(f);
    return ExchangeFileError::None;
}

std::optional<std::string> exportFileName(std::string_view congregationName) {
    std::string name;
    std::string text = trimText(congregationName);
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = nextCodePoint(text, i);
        // Controls, DEL, C1 controls and the listed path characters are each replaced by '_', for
        // example "A/B" becomes "A_B.ovd".
        bool refused = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) ||
                       std::u32string_view(U"\\/:*?\"<>|").find(c) != std::u32string_view::npos;
        appendUtf8(name, refused ? U'_' : c);
    }
    // Trimming comes first, so an all-blank name ends up empty and gives nullopt, like "." and
    // "..".
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    return name + ".ovd";
}

} // namespace orvek
