#pragma once

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "store/Records.h"

namespace orvek {

class COvDoc;
class ReportFonts;

// One row of the local needs: a wanted talk, its priority (1 high, 2
// medium, 3 low) and the last week it is planned or was given, as the list
// and the print show it ("    -" for none).
struct LocalNeed {
    int talk = 0;
    int priority = 2;
    std::string lastGiven;
};

// The last week a talk is planned or was given, as the list and the print
// show it: the week's date, or "    -" when it never was.
std::string localNeedLastGiven(const COvDoc& doc, int talk);

// Talks above this number are neither listed nor printed (they stay in the list's data).
constexpr int kHighestLocalNeed = 200;

// The rows of a wish list in talk-number order. `withDates` false leaves
// lastGiven empty (a layout that only counts rows needs no dates).
std::vector<LocalNeed> localNeedRows(const COvDoc& doc, const WishList& list, bool withDates = true);

// The local needs (dialog 156): the talks the congregation wants to hear and
// their priorities, edited on a copy of the document's wish list. OK stores
// the copy and writes wishlist.dat; Cancel leaves the document as it was.
// "Tulosta" prints the copy as it stands on the default printer, with the
// report fonts and the screen resolution they are sized for.
class CLocalNeeds : public Dialog {
public:
    CLocalNeeds(COvDoc& doc, const ReportFonts& fonts, int screenDpiX = 96, int screenDpiY = 96);

    // The copy being edited.
    const WishList& wishList() const { return list_; }
    // The talk of the selected row (0 = none).
    int selectedTalk() const;

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onSelectionChange(int id) override;
    void onOK() override;

private:
    void fill(int keepTalk);
    void showSelection();
    void setPriority(int priority);
    void addTalks();
    void removeTalk();
    void print();

    COvDoc& doc_;
    const ReportFonts& fonts_;
    int screenDpiX_, screenDpiY_;
    WishList list_;
    int remembered_ = 0;
};

} // namespace orvek
