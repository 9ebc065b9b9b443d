#pragma once

// A small planned schedule for the report and export tests: an own
// congregation, a visiting one meeting on Saturdays, brothers, a host and
// talks with titles.

#include <string>
#include <vector>

#include "platform/RecordingCanvas.h"
#include "reports/PageLayout.h"
#include "reports/ReportFonts.h"
#include "support/DocFixture.h"

namespace orvek::test {

struct ReportFixture {
    ReportFixture();
    COvDoc& doc() { return *f.doc; }
    // Week index `offset` weeks after the current week.
    int week(int offset) const { return f.doc->currentWeek - 1 + offset; }
    void put(int offset, WeekRecord r) { f.doc->putWeek(r, week(offset)); }
    // A special week with its event record.
    void putEvent(int offset, std::uint16_t flags, const std::string& title, const std::string& theme);
    void setTalk(int number, const std::string& title, const std::string& numberText);

    ReportContext context(ReportDevice device = ReportDevice::Screen) const {
        return ReportContext{*f.doc, fonts, device, 96, 96, {}};
    }

    DocFixture f;
    ReportFonts fonts;
    int own = 0, halikko = 0;                                // congregations
    int speaker = 0, chairman = 0, reader = 0, outgoing = 0; // brothers
    int host = 0;                                            // hospitality number
};

// The text calls of a canvas with a given text.
std::vector<RecordingCanvas::Call> textsNamed(const RecordingCanvas& c, const std::string& text);

} // namespace orvek::test
