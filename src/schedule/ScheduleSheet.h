#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/PropertySheet.h"
#include "schedule/WeekRows.h"

namespace orvek {

class COvDoc;
class CTabSchedule;
struct Settings;

// The kinds of page the schedule sheet can hold, in the sheet's order.
enum class SheetPage { summary, localTalks, chairmen, hospitality, readers, outgoing, specialEvents };

// A page of the schedule sheet: it reads and changes the weeks table in
// memory; the sheet saves or reloads.
class SchedulePage : public PropertyPage {
public:
    SchedulePage(int templateId, CTabSchedule& sheet);
    // Another page changed what this page shows: rebuild from firstShownWeek,
    // keeping the selected row.
    virtual void refreshFromSheet() {}
    // The summary page asks this page to select a row and handle it as a
    // selection by the user.
    virtual void showWeekRow(int) {}

protected:
    // Writes the rows of a week list, week index firstListed + row with that
    // index as item data, keeps its scroll position and selects a row.
    void fillWeekList(int listId, int firstListed, int selectedRow, const std::function<std::string(int)>& rowText);
    // After a rebuild: when the list's "#" state differs from the last one,
    // remember it and (for a rebuild with notification) have the other pages rebuild.
    void noteConflictState(bool anyConflict, bool& lastConflict, bool notify);

    CTabSchedule& sheet_;
    COvDoc& doc_;
};

// A page that lists the 26 weeks from firstShownWeek in one list and keeps a
// selected row: the local talks, duty and outgoing pages.
class WeekListPage : public SchedulePage {
public:
    WeekListPage(int templateId, CTabSchedule& sheet, int listId);

    int selectedRow() const { return selectedRow_; }
    // The week index of the selected row.
    int selectedWeek() const { return firstListed_ + selectedRow_; }
    bool anyUnavailable() const { return markers_.anyUnavailable; }
    bool anyConflict() const { return markers_.anyConflict; }

    void refreshFromSheet() override;
    void showWeekRow(int row) override;

protected:
    // Rebuilds the list (and what goes with it) from firstListed_.
    virtual void rebuild(bool notify) = 0;
    // The page's handling of a week the user selected.
    virtual void weekSelected() = 0;
    // The row selected when the page opens (firstListed_ is set by then).
    virtual int initialRow() const { return 0; }
    // Starts the list at firstShownWeek on the initial row and rebuilds with notification.
    void startList();

    const int listId_;
    int firstListed_ = 0;
    int selectedRow_ = 0;
    MarkerState markers_;
    bool lastConflict_ = false;
};

// The schedule sheet "Ajoitusnäkymä": every page of the week-by-week
// planning under tabs, with OK, Cancel, Apply and the "Muokkaa" button. It
// keeps its changes in the weeks and special-event tables until OK or
// Apply saves them; Cancel reloads both files.
class CTabSchedule : public PropertySheet {
public:
    static constexpr int kEditButton = 111;

    // Gives a command to the main window (the "Muokkaa" pop-up's lists).
    using CommandSender = std::function<void(int command)>;

    // `startPage` is the page index of the sheet's order for the document's
    // settings (see pageIndex); firstShownWeek := currentWeek.
    CTabSchedule(COvDoc& doc, int startPage, CommandSender send = {});

    // The pages for these settings, in order: the hospitality page only with
    // scheduleHospitality, the readers page only with scheduleReaders.
    static std::vector<SheetPage> pageOrder(const Settings& s);
    // The index of a page for these settings; -1 when it is absent.
    static int pageIndex(SheetPage page, const Settings& s);
    // Whether this build has the page (a command whose page is not built stays disabled).
    static bool isBuilt(SheetPage page);

    // The sheet's position (for setActivePage and page()) of a page kind; -1
    // when the sheet does not hold it.
    int positionOf(SheetPage page) const;
    SheetPage kindAt(int position) const { return kinds_.at(static_cast<std::size_t>(position)); }

    COvDoc& document() { return doc_; }

    // ---- Page-to-page requests ----
    // Every other page made so far rebuilds its list.
    void refreshPages(const SchedulePage* from);
    // Shows a page and has it select a row.
    void showWeekRow(SheetPage page, int row);

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onClose() override;

private:
    bool store();
    void cancel();
    void editPopup();

    COvDoc& doc_;
    CommandSender send_;
    std::vector<SheetPage> kinds_; // by sheet position
};

} // namespace orvek
