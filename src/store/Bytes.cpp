/*
 * Reads and writes fixed-width text fields in record bytes, converting between the files' CP-1252
 * and UTF-8. A field of width bytes holds at most width - 1 characters, which leaves room for a
 * terminating zero. The overloads that take maxChars can narrow the limit further.
 */
#include "store/Bytes.h"

#include <algorithm>
#include <cstring>

#include "store/Text.h"

namespace orvek::bytes {

std::string getText(std::span<const std::uint8_t> b, std::size_t off, std::size_t width) {
    return getText(b, off, width, width - 1);
}

std::string getText(std::span<const std::uint8_t> b, std::size_t off, std::size_t width, std::size_t maxChars) {
    const std::size_t limit = std::min(maxChars, width - 1);
    const auto* text = b.data() + off;
    // The text ends at the first zero byte within the limit, or at the limit itself. For example,
    // a width of 32 reads at most 31 bytes.
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(text, 0, limit));
    const std::size_t n = end ? static_cast<std::size_t>(end - text) : limit;
    return cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(text), n));
}

void putText(std::span<std::uint8_t> b, std::size_t off, std::size_t width, std::string_view utf8) {
    putText(b, off, width, utf8, width - 1);
}

void putText(std::span<std::uint8_t> b, std::size_t off, std::size_t width, std::string_view utf8,
             std::size_t maxChars) {
    // The whole field is zeroed first, so a shorter new text leaves no tail of the old one.
    std::fill(b.begin() + off, b.begin() + off + width, 0);
    copyCp1252Lossy(utf8, b.subspan(off, std::min(maxChars, width - 1)));
}

} // namespace orvek::bytes
