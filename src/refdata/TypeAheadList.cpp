#include "refdata/TypeAheadList.h"

#include "store/Text.h"

namespace orvek {

namespace {
// The marks a list puts in front of a name ("* " not available or without a
// congregation, "(§) " not available until further notice), in any number.
std::string_view withoutMarks(std::string_view row) {
    for (;;) {
        if (row.starts_with("* ")) row.remove_prefix(2);
        else if (row.starts_with("(§) ")) row.remove_prefix(std::string_view("(§) ").size());
        else return row;
    }
}

int findName(const Control& list, std::string_view prefix) {
    for (int row = 0; row < list.count(); ++row)
        if (startsWithIgnoreCase(withoutMarks(list.itemText(row)), prefix)) return row;
    return -1;
}
} // namespace

bool TypeAheadList::key(Control& list, const KeyEvent& e) {
    if (e.key != Key::Character || e.control) return false;
    if (!isLetter(e.character)) return true;
    std::string letter;
    appendUtf8(letter, e.character);
    if (charCount(prefix_) < kMaxPrefix) prefix_ += letter;
    int row = findName(list, prefix_);
    if (row < 0) {
        prefix_ = letter;
        row = findName(list, prefix_);
    }
    if (row < 0) {
        prefix_.clear();
        return true;
    }
    list.setSelectedRow(row);
    list.setTopRow(row);
    return true;
}

} // namespace orvek
