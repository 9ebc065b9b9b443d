#pragma once

// The print of the local needs: the wanted talks with their titles,
// priorities and last weeks, in talk-number order, each page with its
// header. The local-needs dialog prints it at once on the default printer;
// the report view shows, previews, prints and saves it as any report.

#include <string>

#include "reports/ListReport.h"
#include "store/Records.h"

namespace orvek {

class COvDoc;
class Host;

// Draws the wish list (page `onlyPage` of the canvas alone, or every page)
// and returns the page count; on a PageCanvas without a device it only
// counts the pages. A page holds the rows of lines 3 to 40, and fewer when
// the fonts make the lines so tall that line 40 would pass the page body.
int drawLocalNeeds(PageCanvas& canvas, const ReportContext& ctx, const WishList& list);

// Prints the wish list on the default printer without a print dialog, each
// page at the top of its sheet; the document is named `documentName`.
// Without a default printer (or when it cannot be opened) message 1234 is
// shown and nothing is printed. Returns whether the job was printed.
bool printLocalNeeds(Host& host, const COvDoc& doc, const ReportFonts& fonts, int screenDpiX, int screenDpiY,
                     const WishList& list, const std::string& documentName);

} // namespace orvek
