#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/Records.h"

namespace orvek {

// The congregation exchange file (".ovd"): 384-byte records, record 0 the
// congregation, every further record one brother. Texts are NUL-terminated
// Windows-1252, integers little-endian, unused bytes zero.
constexpr std::size_t kExchangeRecordSize = 384;
constexpr int kExchangeWeeks = 10;

// Record 0.
struct ExchangeCongregationRecord {
    std::string name;            // 70 at 0
    std::string hallAddress1;    // 41 at 70
    std::string hallAddress2;    // 41 at 111
    std::string phone1;          // 16 at 152
    std::string phone2;          // 16 at 168
    std::string meetingTimeOdd;  // 10 at 314
    std::string meetingTimeEven; // 10 at 324
    std::string circuitName;     // 30 at 334

    std::array<std::uint8_t, kExchangeRecordSize> encode() const;
    // Reads the fields as the congregation and circuit tables store them.
    static ExchangeCongregationRecord decode(std::span<const std::uint8_t, kExchangeRecordSize> b);
    bool operator==(const ExchangeCongregationRecord&) const = default;
};

// Records 1..n-1.
struct ExchangeBrotherRecord {
    std::string firstName; // 50 at 0
    std::string lastName;  // 20 at 50
    std::string address1;  // 41 at 70
    std::string address2;  // 41 at 111
    std::string phone;     // 16 at 152
    std::string phone2;    // 16 at 168
    std::string phone3;    // 16 at 184
    std::string email;     // 48 at 200
    TalkSet talks;         // 32 at 248
    std::uint8_t status = 0; // 312
    std::uint8_t roles = 0;  // 313: local role bits 0-4, offices 5-7
    std::array<std::uint16_t, kExchangeWeeks> unavailableWeeks{}; // 364, zero = none

    static constexpr std::uint8_t kCoordinatorBit = 1 << 5;
    static constexpr std::uint8_t kTalkCoordinatorBit = 1 << 6;
    static constexpr std::uint8_t kSecretaryBit = 1 << 7;
    static constexpr std::uint8_t kRoleBits = 0x1F;

    std::array<std::uint8_t, kExchangeRecordSize> encode() const;
    // Reads the fields as the brothers and extension tables store them.
    static ExchangeBrotherRecord decode(std::span<const std::uint8_t, kExchangeRecordSize> b);
    bool operator==(const ExchangeBrotherRecord&) const = default;
    // Whether phone2, phone3 or email holds more than blanks.
    bool hasExtensionText() const;
};

// A whole exchange file, read once into memory.
struct ExchangeFile {
    ExchangeCongregationRecord congregation;
    std::vector<ExchangeBrotherRecord> brothers;

    std::vector<std::uint8_t> encode() const;
};

// Why the bytes of a file are not an exchange file.
enum class ExchangeFileError { None, Empty, TooShort, PartialRecord, BlankName };

// Parses the bytes of an exchange file. Every text is read up to its first
// NUL within the field, cut to what the tables store, with control characters
// turned into blanks; a malformed file gives its error and no records.
ExchangeFileError parseExchangeFile(std::span<const std::uint8_t> bytes, ExchangeFile& out);

// The name of the export file of a congregation: the name with ".ovd", where
// every character that separates folders or that file names may not hold
// (\ / : * ? " < > | and control characters) becomes "_". nullopt when
// nothing usable is left ("", "." or "..").
std::optional<std::string> exportFileName(std::string_view congregationName);

} // namespace orvek
