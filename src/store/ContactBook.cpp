/*
 * Builds contact cards from the brothers' file and the extension file. Each file is read whole
 * once per ContactBook, and records are then looked up in memory by position. A card is built only
 * from records that still belong to the brother asked for; any mismatch or missing record gives an
 * empty card.
 */
#include "store/ContactBook.h"

namespace orvek {

namespace {

// The record at a position of a file's bytes, when the whole record is there.
template <class R>
std::optional<R> recordIn(const Bytes& bytes, std::uint64_t position) {
    // A record sits at position * kSize. For example, position 3 of a 100-byte record needs bytes
    // 300 to 399.
    const std::uint64_t at = position * R::kSize;
    if (at + R::kSize > bytes.size()) return std::nullopt;
    return R::decode(std::span<const std::uint8_t, R::kSize>(bytes.data() + at, R::kSize));
}

} // namespace

ContactCard ContactBook::card(int brotherNumber) {
    const std::size_t row = doc_.findBrother(brotherNumber);
    if (row == kNotFound || row >= doc_.brothers.size()) return {};
    // Both files are read on the first card. A missing file is kept as empty bytes, so later calls
    // do not read again and simply find no records.
    if (!speakers_) {
        speakers_ = doc_.fileSystem().readFile(doc_.filePath(datafile::speakers)).value_or(Bytes{});
        extensions_ = doc_.fileSystem().readFile(doc_.filePath(datafile::xtend)).value_or(Bytes{});
    }
    const int position = doc_.brothers[row].recordPosition;
    // Position 0 is the file's zero record and never holds a brother.
    if (position <= 0) return {};
    const auto r = recordIn<BrotherRecord>(*speakers_, static_cast<std::uint64_t>(position));
    if (!r || r->brotherNumber != brotherNumber) return {};
    BrotherExtensionRecord ext;
    // Extension numbers count from 1, so extension n is record n - 1. An extension owned by
    // another brother is ignored, and the card gets an empty extension.
    if (r->extensionNumber > 0)
        if (auto e = recordIn<BrotherExtensionRecord>(*extensions_, static_cast<std::uint64_t>(r->extensionNumber) - 1);
            e && e->ownerBrotherNumber == r->brotherNumber)
            ext = *e;
    return ContactCard::of(*r, ext);
}

} // namespace orvek
