// fill, status and event: the duty pages' automatic choice, the summary's
// week status and the special-events dialog, headless.

#include <algorithm>
#include <map>

#include "app/cli/Command.h"
#include "schedule/Duties.h"
#include "schedule/EventDlg.h"
#include "schedule/EventWeeks.h"
#include "schedule/WeekRows.h"
#include "schedule/WeekStatus.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek::cli {

namespace {

// The keys here match the CLI::IsMember lists of the options, so the .at() lookups on them find
// every accepted word.
const std::map<std::string, Duty> kDuties = {
    {"chairman", Duty::chairman}, {"reader", Duty::reader}, {"hospitality", Duty::hospitality}};
const std::map<std::string, EventType> kEventTypes = {
    {"convention", EventType::convention}, {"overseer", EventType::overseerVisit}, {"other", EventType::other}};
const std::map<std::string, std::uint16_t> kKeepBits = {
    {"chairman", weekflag::keepChairman}, {"reader", weekflag::keepReader}, {"hospitality", weekflag::keepHospitality}};

// YYYY-MM-DD of the Monday of a week number.
std::string isoDateOfWeek(int weekNumber) {
    // The first six characters are read as two-digit year, month and day, and "20" is prefixed.
    // For example, "240101" becomes "2024-01-01".
    std::string d = dateOfWeek(weekNumber);
    return "20" + d.substr(0, 2) + "-" + d.substr(2, 2) + "-" + d.substr(4, 2);
}

// The week index of --week, or the exit code after the message.
std::optional<int> weekOption(const std::string& date, int& rc) {
    std::optional<int> x = weekIndexOfDate(date);
    // Sets rc to the refusal code when the date does not parse or gives a negative week index.
    if (!x || *x < 0) rc = fail("--week wants a date YYYY-MM-DD of the years 2000-2099: " + date, kExitRefused);
    return x;
}

// The saves of the sheet's OK (and of the special-events page's Apply).
int saveSheet(COvDoc& doc) {
    // One save operation covers the history and special data files for both saves below.
    COvDoc::SaveOperation operation(doc, {datafile::history, datafile::special});
    // Both saves are called before their results are combined, so a failed week save does not skip
    // the event save.
    bool weeks = doc.saveWeeks();
    bool events = doc.saveSpecialEvents();
    // The result is kExitOk only when both saves succeeded.
    return weeks && events ? kExitOk : kExitFileError; // the path went to stderr with message 1231
}

// ---- fill ----

struct FillOptions {
    std::string duty;
    std::string week;
};

int runFill(const Common& common, const FillOptions& o) {
    int rc = kExitOk;
    std::optional<int> x = weekOption(o.week, rc);
    if (!x) return rc;
    // The duty name was checked against kDuties' keys by CLI::IsMember, so at() finds it.
    const Duty duty = kDuties.at(o.duty);
    Session session;
    if ((rc = openFolder(common, session))) return rc;
    COvDoc& doc = *session.doc;

    if (!dutyPagePresent(doc, duty))
        return fail(std::string(duty == Duty::reader ? "the readers page" : "the hospitality page") +
                        " is switched off in the settings (" +
                        (duty == Duty::reader ? "Ajoita Vartiotornin lukijat" : "Ajoita vieraanvaraisuus") + ")",
                    kExitRefused);
    // The pages list 26 weeks from firstShownWeek; the summary's spin moves
    // them ten weeks at a time. Take the window that lists the week.
    std::optional<int> window = windowListing(doc, *x);
    // Refused when no 26-week window lists the week or the week is outside the document's window.
    // The message gives the range from baseWeek+1 to currentWeek+175.
    if (!window || !doc.inWindow(*x))
        return fail("the schedule pages do not reach the week of " + o.week + " (from " +
                        isoDateOfWeek(doc.baseWeek + 1) + " to " + isoDateOfWeek(doc.currentWeek + 175) + ")",
                    kExitRefused);
    // Shows the chosen window, as the page would, before the automatic fill runs on it.
    doc.firstShownWeek = *window;

    const WeekRecord week = doc.weekRecord(*x);
    // A special event on the week that does not keep this duty closes the week to it.
    if (weekClosedFor(week.flags, duty))
        return fail("the week of " + o.week + " has a special event (" + weekEventLabel(week.flags) + ") without the " +
                        o.duty,
                    kExitRefused);
    // A nonzero holder means the duty is already given. The command refuses instead of letting the
    // page clear it.
    if (int holder = dutyHolder(week, duty))
        return fail("the week of " + o.week + " already has its " + o.duty + " (" + dutyHolderName(doc, duty, holder) +
                        "); the page would clear it",
                    kExitRefused);

    nlohmann::json changes = nlohmann::json::array();
    // Week indexes are zero-based, so the output adds one. Index 9 is printed as week 10.
    for (const DutyChange& c : autoFill(doc, duty, *x))
        changes.push_back({{"week", c.weekIndex + 1}, {"before", c.before}, {"after", c.after}});
    // The document is saved before printing, so a failed save prints no changes.
    if ((rc = saveSheet(doc))) return rc;
    printJson({{"changes", changes}});
    return kExitOk;
}

// ---- status ----

struct StatusOptions {
    std::string from;
    int weeks = 26;
};

int runStatus(const Common& common, const StatusOptions& o) {
    int rc = kExitOk;
    std::optional<int> from;
    if (!o.from.empty()) {
        from = weekIndexOfDate(o.from);
        if (!from || *from < 0)
            return fail("--from wants a date YYYY-MM-DD of the years 2000-2099: " + o.from, kExitRefused);
    }
    Session session;
    if ((rc = openFolder(common, session))) return rc;
    const COvDoc& doc = *session.doc;
    // Without --from, the run starts at index currentWeek - 1.
    const int first = from ? *from : doc.currentWeek - 1;
    // The check ensures the last printed week stays within kMaxWeekOfDate. With first 100 and 26
    // weeks, 126 must not exceed it.
    if (first + o.weeks > kMaxWeekOfDate)
        return fail("--weeks reaches past the last week the program can date (" + isoDateOfWeek(kMaxWeekOfDate) + ")",
                    kExitRefused);
    nlohmann::json weeks = nlohmann::json::array();
    // Each entry gives the one-based week number and its Monday's date.
    for (int x = first; x < first + o.weeks; ++x)
        weeks.push_back({{"week", x + 1}, {"date", isoDateOfWeek(x + 1)}, {"status", weekStatus(doc, x)}});
    printJson({{"weeks", weeks}});
    return kExitOk;
}

// ---- event ----

struct EventOptions {
    std::string week;
    std::string type;
    std::vector<std::string> keep;
    std::optional<std::string> title;
    std::optional<std::string> theme;
    bool erase = false;
};

// A text for an edit of the event dialog: refused when the field cannot hold it.
int checkEventText(const std::string& option, const std::string& text, std::size_t limit) {
    // The limit counts characters, not bytes, as charCount measures them.
    if (charCount(text) > limit)
        return fail(option + " takes at most " + std::to_string(limit) + " characters", kExitRefused);
    // The first character that cannot be stored is named in the refusal.
    if (std::string bad = firstUnrepresentable(text); !bad.empty())
        return fail(option + " holds a character the data files cannot store: " + bad, kExitRefused);
    return kExitOk;
}

int deleteEvent(COvDoc& doc, int x, const std::string& date) {
    // The row is one-based, with 0 meaning the week has no event, so the event is found at row -
    // 1.
    std::size_t row = doc.specialEventRow(x);
    if (row == 0) return fail("the week of " + date + " has no special event", kExitRefused);
    deleteSpecialEvent(doc, row - 1);
    if (int rc = saveSheet(doc)) return rc;
    // The output keeps the same "cancelled" key as setting an event, here always an empty array.
    printJson({{"cancelled", nlohmann::json::array()}});
    return kExitOk;
}

int runEvent(const Common& common, const EventOptions& o) {
    int rc = kExitOk;
    std::optional<int> x = weekOption(o.week, rc);
    if (!x) return rc;
    // The limits 38 and 94 match the ones given in the --title and --theme help texts.
    if (o.title && (rc = checkEventText("--title", *o.title, 38))) return rc;
    if (o.theme && (rc = checkEventText("--theme", *o.theme, 94))) return rc;
    Session session;
    if ((rc = openFolder(common, session))) return rc;
    COvDoc& doc = *session.doc;
    // Deleting uses only the week, so the type and keep checks below are skipped.
    if (o.erase) return deleteEvent(doc, *x, o.week);

    const EventType type = kEventTypes.at(o.type);
    std::uint16_t keep = 0;
    // keepGiven separates "--keep none" from no --keep at all. With "none" every offered box is
    // cleared; without the option the dialog's boxes stay as they are.
    bool keepGiven = !o.keep.empty();
    for (const std::string& k : o.keep) {
        if (k == "none") continue;
        // A duty the event type does not offer is refused, not silently dropped.
        if (!(offeredKeepBits(type) & kKeepBits.at(k)))
            return fail("--keep " + k + " is not offered for the event type " + o.type, kExitRefused);
        keep |= kKeepBits.at(k);
    }
    // The week must lie between firstEventWeek and lastEventWeek, the range the dialog offers.
    if (!eventWeekOffered(doc, *x))
        return fail("the event dialog offers the weeks from " + isoDateOfWeek(firstEventWeek(doc) + 1) + " to " +
                        isoDateOfWeek(lastEventWeek(doc) + 1) + ", not the week of " + o.week,
                    kExitRefused);

    // The dialog as the page opens it: on the week's event when it has one.
    std::size_t row = doc.specialEventRow(*x);
    // An existing event is loaded from row - 1; otherwise an empty record is used, with row == 0
    // passed as the third argument.
    CEventDlg dlg(doc, row ? doc.specialEvents[row - 1] : SpecialEventRecord{}, row == 0);
    // The dialog is run through the host before any control is selected, pressed or typed into.
    session.host.runDialog(dlg);
    // Picks the entry of the requested week in the dialog's list.
    dlg.select(1037, dlg.entryOfWeek(*x));
    // The type's radio button is pressed only when the event's current type differs.
    if (eventTypeOf(dlg.event().flags) != type) dlg.press(CEventDlg::radioOf(type));
    if (keepGiven)
        for (const auto& [name, bit] : kKeepBits) {
            int box = CEventDlg::checkBoxOf(bit);
            // A box is pressed only when its checked state differs from the wanted one. For
            // example, a checked reader box that should stay checked is left alone.
            if ((offeredKeepBits(type) & bit) && (dlg.control(box).checked() != 0) != ((keep & bit) != 0))
                dlg.press(box);
        }
    if (o.title) dlg.type(244, *o.title);
    if (o.theme) dlg.type(1121, *o.theme);
    dlg.press(IDOK);
    // If the dialog did not end on OK, nothing is stored or saved.
    if (!dlg.ended()) return kExitRefused; // the dialog said why on stderr
    // The dialog's event is stored before the sheet is saved. A refusal from storeSpecialEvent
    // leaves the files unsaved.
    if (!storeSpecialEvent(doc, dlg.event())) return kExitRefused;
    if ((rc = saveSheet(doc))) return rc;
    // Reports what the dialog gives as cancelled.
    printJson({{"cancelled", dlg.cancelled()}});
    return kExitOk;
}

} // namespace

void addDutyCommands(CLI::App& app, Common& common, Commands& commands) {
    // The options live as long as the program's parse, like `common`.
    static FillOptions fill;
    auto* fillCmd = app.add_subcommand("fill", "Fill chairmen, readers or hospitality automatically up to a week");
    addFolderOptions(fillCmd, common);
    fillCmd->add_option("--duty", fill.duty, "chairman, reader or hospitality")
        ->required()
        ->check(CLI::IsMember({"chairman", "reader", "hospitality"}));
    fillCmd->add_option("--week", fill.week, "The week to fill (a date YYYY-MM-DD in it)")->required();
    commands.push_back({fillCmd, [&common] { return runFill(common, fill); }});

    static StatusOptions status;
    auto* statusCmd = app.add_subcommand("status", "Print the summary's status of each week");
    addFolderOptions(statusCmd, common);
    statusCmd->add_option("--from", status.from, "First week (a date YYYY-MM-DD in it; default: this week)");
    // CLI11 limits --weeks to 1..1000 while parsing.
    statusCmd->add_option("--weeks", status.weeks, "Number of weeks (default 26)")->check(CLI::Range(1, 1000));
    commands.push_back({statusCmd, [&common] { return runStatus(common, status); }});

    static EventOptions event;
    auto* eventCmd = app.add_subcommand("event", "Set or delete the special event of a week");
    addFolderOptions(eventCmd, common);
    eventCmd->add_option("--week", event.week, "The week (a date YYYY-MM-DD in it)")->required();
    auto* type = eventCmd->add_option("--type", event.type, "convention, overseer or other")
                     ->check(CLI::IsMember({"convention", "overseer", "other"}));
    // The ',' delimiter lets one option give several duties, as in "--keep chairman,reader".
    eventCmd->add_option("--keep", event.keep, "Duties the event keeps: chairman, reader, hospitality or none")
        ->delimiter(',')
        ->check(CLI::IsMember({"chairman", "reader", "hospitality", "none"}))
        ->needs(type);
    eventCmd->add_option("--title", event.title, "Speaker or event (at most 38 characters)")->needs(type);
    eventCmd->add_option("--theme", event.theme, "Theme of the talk (at most 94 characters)")->needs(type);
    // --delete cannot be combined with --type, and so not with --keep, --title or --theme either,
    // since those need --type.
    eventCmd->add_flag("--delete", event.erase, "Delete the week's event")->excludes(type);
    commands.push_back({eventCmd, [&common] {
                            // CLI11 does not require either option here, so a call with neither is
                            // refused in the callback.
                            if (event.type.empty() && !event.erase)
                                return fail("event wants --type or --delete", kExitRefused);
                            return runEvent(common, event);
                        }});
}

} // namespace orvek::cli
