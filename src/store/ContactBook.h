#pragma once

#include <optional>

#include "store/Document.h"

namespace orvek {

// The contact cards of many brothers from one read of the brothers' file and
// one of the extension file, for the lists that show the contacts of hundreds
// of brothers: reading two records per brother would cost a file access each.
// The files are read on the first card asked for, so a layout pass that only
// counts pages reads nothing. Cards are what COvDoc::contactCard gives.
class ContactBook {
public:
    explicit ContactBook(const COvDoc& doc) : doc_(doc) {}

    ContactCard card(int brotherNumber);

private:
    const COvDoc& doc_;
    std::optional<Bytes> speakers_;
    std::optional<Bytes> extensions_;
};

} // namespace orvek
