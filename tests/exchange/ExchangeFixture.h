/*
 * Builds test data for the exchange tests on a started document, and gives expected export records
 * byte by byte. ExchangeFixture starts a DocFixture and keeps a pointer to its document. Its
 * helpers add circuits, congregations and brothers through that document, then re-sort and rebuild
 * after each brother. GoldenRecord places fields into a zeroed 384-byte record at fixed offsets,
 * independently of the codec, and concat joins such records into the bytes of a whole file.
 */
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "store/Document.h"
#include "support/DocFixture.h"

namespace orvek::test {

// A data folder with congregations, brothers, offices and unavailable weeks
// for the exchange tests.
struct ExchangeFixture {
    ExchangeFixture() { doc = &f.start(); }

    int circuit(const std::string& name) {
        CircuitRecord c;
        c.name = name;
        return doc->addCircuit(c);
    }
    int congregation(const std::string& name, int circuitNumber = 0) { return f.addCongregation(name, circuitNumber); }
    // Replaces fields of a congregation's record through a callback.
    template <class F>
    void editCongregation(int number, F edit) {
        // Subtracting 1 turns findCongregation's result into a row; readCongregation returns the
        // slot that storeCongregation needs to write the record back in place.
        std::size_t row = doc->findCongregation(number) - 1;
        CongregationRecord r;
        int slot = doc->readCongregation(row, r);
        edit(r);
        doc->storeCongregation(row, slot, r);
    }
    int brother(const std::string& first, const std::string& last, int cong, std::vector<int> talks = {},
                std::uint8_t roles = 0, std::uint8_t status = 0, BrotherExtensionRecord ext = {}) {
        BrotherRecord b;
        b.firstName = first;
        b.lastName = last;
        b.congregationNumber = static_cast<std::uint16_t>(cong);
        b.roles = roles;
        b.status = status;
        for (int t : talks) b.talks.set(t);
        int n = doc->addBrother(b, ext);
        // Sorting and rebuilding the local brothers after every add keep doc->brothers current for
        // find() and for the dialogs.
        doc->sortBrothers();
        doc->buildLocalBrothers();
        return n;
    }
    std::vector<int> weeksOf(int brother) const {
        std::vector<int> out;
        for (const auto& u : doc->unavailability)
            if (u.brotherNumber == brother && u.brotherNumber != 0) out.push_back(u.week);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The pointer refers into doc->brothers, so a later add or sort can leave it pointing at a
    // different brother.
    const BrotherSummary* find(const std::string& first, const std::string& last) const {
        for (const auto& b : doc->brothers)
            if (b.firstName == first && b.lastName == last) return &b;
        return nullptr;
    }
    const CongregationSummary& cong(int number) const { return doc->congregations[doc->findCongregation(number) - 1]; }

    DocFixture f;
    COvDoc* doc = nullptr;
};

// Bytes of a record built by offsets, independently of the codec.
struct GoldenRecord {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(384, 0);
    GoldenRecord& text(std::size_t off, const std::string& cp1252) {
        // Copies the bytes without a terminator; the zero fill ends the text.
        std::memcpy(bytes.data() + off, cp1252.data(), cp1252.size());
        return *this;
    }
    GoldenRecord& u16(std::size_t off, int v) {
        // Little-endian: 300 is written as 0x2C, then 0x01.
        bytes[off] = static_cast<std::uint8_t>(v & 0xFF);
        bytes[off + 1] = static_cast<std::uint8_t>(v >> 8);
        return *this;
    }
    GoldenRecord& byte(std::size_t off, int v) {
        bytes[off] = static_cast<std::uint8_t>(v);
        return *this;
    }
    GoldenRecord& talks(std::vector<int> ts) {
        // Talk t sets bit (t - 1) % 8 of byte 248 + (t - 1) / 8: talk 17 gives byte 250, bit 0,
        // and talk 256 gives byte 279, bit 7.
        for (int t : ts) bytes[248 + static_cast<std::size_t>(t - 1) / 8] |= static_cast<std::uint8_t>(1 << ((t - 1) % 8));
        return *this;
    }
};

inline std::vector<std::uint8_t> concat(const std::vector<GoldenRecord>& records) {
    std::vector<std::uint8_t> out;
    for (const auto& r : records) out.insert(out.end(), r.bytes.begin(), r.bytes.end());
    return out;
}

} // namespace orvek::test
