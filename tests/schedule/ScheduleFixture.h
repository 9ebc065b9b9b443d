#pragma once

#include <memory>
#include <string>

#include "schedule/LocalTalksPage.h"
#include "schedule/ScheduleSheet.h"
#include "support/DocFixture.h"

namespace orvek::test {

// A document with two congregations and three speakers, and the schedule
// sheet opened on its local talks page.
struct ScheduleFixture {
    ScheduleFixture() {
        f.start();
        aura = f.addCongregation("Aura");
        halikko = f.addCongregation("Halikko");
        matti = f.addBrother("Matti", "Virtanen", aura, {1, 2, 3});
        pekka = f.addBrother("Pekka", "Laine", halikko, {2, 5});
        olli = f.addBrother("Olli", "Nieminen", halikko, {5});
    }
    COvDoc& doc() { return *f.doc; }
    // The week index of a row when the sheet lists from the current week.
    int week(int row) const { return f.doc->currentWeek - 1 + row; }
    void plan(int row, int talk, int speaker, int congregation, int marks = 0) {
        WeekRecord w = doc().weekRecord(week(row));
        w.inTalk = static_cast<std::uint16_t>(talk);
        w.inSpeaker = static_cast<std::uint16_t>(speaker);
        w.inSpeakerCongregation = static_cast<std::uint16_t>(congregation);
        w.askedMark = marks > 0 ? 1 : 0;
        w.confirmedMark = marks > 1 ? 1 : 0;
        w.reminderMark = marks > 2 ? 1 : 0;
        doc().putWeek(w, week(row));
    }
    void setFlags(int row, std::uint16_t flags) {
        WeekRecord w = doc().weekRecord(week(row));
        w.flags = flags;
        doc().putWeek(w, week(row));
    }
    // Opens the sheet on the local talks page and returns the page.
    CTabPage& open(CTabSchedule::CommandSender send = {}) {
        sheet = std::make_unique<CTabSchedule>(doc(), 1, std::move(send));
        f.host.open(*sheet);
        return *sheet->pageAs<CTabPage>(sheet->positionOf(SheetPage::localTalks));
    }
    std::string row(CTabPage& page, int r) { return page.control(1075).itemText(r); }
    std::string date(int r) { return doc().weekDateText(week(r) + 1, 26); }

    DocFixture f;
    int aura = 0, halikko = 0, matti = 0, pekka = 0, olli = 0;
    std::unique_ptr<CTabSchedule> sheet;
};

inline MouseEvent clickAt(int row, int column) {
    MouseEvent e;
    e.action = MouseAction::Release;
    e.row = row;
    e.column = column;
    return e;
}

} // namespace orvek::test
