#pragma once

#include <string>

#include "schedule/ScheduleSheet.h"
#include "schedule/WeekRows.h"
#include "store/Records.h"

namespace orvek {

// The local talks page of the schedule sheet (dialog 158): for each of 26
// weeks the incoming talk, its speaker and his congregation, and how far the
// arrangement has come (asked, confirmed, reminded). Every change goes into
// the weeks table at once; the sheet saves or reloads.
class CTabPage : public WeekListPage {
public:
    enum class Mark { asked, confirmed, reminder };
    static constexpr int kNoExchange = -1;

    explicit CTabPage(CTabSchedule& sheet);

    // The week index whose arrangement is being exchanged; kNoExchange when none.
    int swapWeek() const { return swapWeek_; }

    // The mark toggles of a click on a mark column, with their cascade:
    // clearing "Kysytty" clears all three, clearing "Vahvistettu" also
    // "Muistutus". A set mark holds the WeekNumber of the first listed week.
    void toggleMark(int row, Mark mark);
    // The keyboard's step through the marks of a row: the first mark not
    // set is set; with all three set, all are cleared.
    void advanceMarks(int row);

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onSelectionChange(int id) override;
    void onMouse(int id, const MouseEvent& e) override;
    bool onKey(int id, const KeyEvent& e) override;

private:
    std::string rowText(int weekIndex);
    int initialRow() const override;
    void rebuild(bool notify) override;
    void weekSelected() override;
    void updateControls();
    // Ends an action that changed the week: rebuild, focus back on the list.
    void changed();
    bool editable(int weekIndex) const;
    void exchangeWith(int weekIndex);
    void pickTalk();
    void pickSpeaker();
    void chooseCongregationOrExchange();
    void clearOrCancelExchange();
    void showContacts();
    void showAvailability();

    int swapWeek_ = kNoExchange;
};

} // namespace orvek
