// plan: the week's incoming talk planned through the local talks page of the
// schedule sheet, as the coordinator plans it, and saved as the sheet's OK
// saves.

#include <algorithm>
#include <functional>
#include <iostream>

#include "app/cli/Command.h"
#include "refdata/CongFinder.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/LocalTalksPage.h"
#include "schedule/ScheduleSheet.h"
#include "schedule/SpeakerPicker.h"
#include "schedule/TalkPicker.h"
#include "store/Text.h"

namespace orvek::cli {

namespace {

// Control ids on the local talks page and on the picker and finder dialogs it opens.
constexpr int kWeekList = 1075, kPickTalk = 1077, kPickSpeaker = 1078, kCongregationButton = 1079, kClear = 1092;
constexpr int kFinderList = 1097, kSpeakerList = 1096, kOnlyLocalNeeds = 1094;

// The host of the sheet on the command line: a child dialog runs the script
// given for it (the choice the user would make), and message boxes are kept
// to be told as the reason of a refusal.
class PlanHost : public Host {
public:
    // No user is asked: every text is kept for refusal messages, and the answer is the spec's
    // default button, or Yes for a Yes/No box, or OK otherwise.
    int messageBox(const MessageBoxSpec& spec) override {
        messages.push_back(spec.text);
        return spec.defaultButton ? spec.defaultButton : (spec.buttons == Buttons::YesNo ? IDYES : IDOK);
    }
    // The script is moved out and cleared before it runs, so it serves only this one dialog;
    // dialogs opened from inside it get none. A dialog that already ended during init skips the
    // script. One still open afterwards counts as cancelled.
    int runDialog(Dialog& dialog) override {
        dialog.attach(*this);
        dialog.init();
        auto script = std::move(next);
        next = nullptr;
        if (!dialog.ended() && script) script(dialog);
        return dialog.ended() ? dialog.result() : IDCANCEL;
    }
    std::function<void(Dialog&)> next;
    std::vector<std::string> messages;
};

// Selects the row of `list` whose item data is `data` and presses OK; false
// when the dialog does not list it.
bool chooseRow(Dialog& d, int list, std::intptr_t data) {
    // Selects the first row with matching data, then presses OK.
    const Control& c = d.control(list);
    for (int r = 0; r < c.count(); ++r) {
        if (c.itemData(r) != data) continue;
        d.select(list, r);
        d.press(IDOK);
        return true;
    }
    return false;
}

struct PlanOptions {
    std::string week;
    int speaker = 0;
    int talk = 0;
    int congregation = 0;
    bool asked = false, confirmed = false, reminded = false, clear = false;
    std::string swapWith;
};

// Marks are stored as numbers and reported as booleans; the week is reported one-based.
nlohmann::json weekJson(const COvDoc& doc, int weekIndex) {
    const WeekRecord w = doc.weekRecord(weekIndex);
    return {{"week", weekIndex + 1},          {"talkNumber", w.inTalk},
            {"brotherNumber", w.inSpeaker},   {"congregationNumber", w.inSpeakerCongregation},
            {"asked", w.askedMark != 0},      {"confirmed", w.confirmedMark != 0},
            {"reminded", w.reminderMark != 0}};
}

int runPlan(const Common& common, const PlanOptions& o) {
    // Both dates are parsed before the folder is opened, so bad input fails without reading data.
    const auto week = weekIndexOfDate(o.week);
    if (!week) return fail("--week wants a date YYYY-MM-DD of the years 2000-2099: " + o.week, kExitRefused);
    std::optional<int> other;
    if (!o.swapWith.empty()) {
        other = weekIndexOfDate(o.swapWith);
        if (!other)
            return fail("--swap-with wants a date YYYY-MM-DD of the years 2000-2099: " + o.swapWith, kExitRefused);
    }
    Session session;
    if (int rc = openFolder(common, session)) return rc;
    COvDoc& doc = *session.doc;

    PlanHost host;
    // The sheet opens on the local talks page, whose index depends on the settings. The page
    // object is then fetched by its position.
    CTabSchedule sheet(doc, CTabSchedule::pageIndex(SheetPage::localTalks, doc.settings));
    sheet.attach(host);
    sheet.init();
    CTabPage& page = *sheet.pageAs<CTabPage>(sheet.positionOf(SheetPage::localTalks));
    // firstShownWeek is one-based, so first is zero-based. For example, firstShownWeek 10 gives
    // first 9, and week index 12 maps to row 3, which is listed if kWeekRows is greater than 3.
    const int first = doc.firstShownWeek - 1;
    auto rowOf = [&](int weekIndex) { return weekIndex - first; };
    auto listed = [&](int weekIndex) { return rowOf(weekIndex) >= 0 && rowOf(weekIndex) < kWeekRows; };
    const std::string range = doc.weekDateText(first + 1, 2) + " - " + doc.weekDateText(first + kWeekRows, 2);
    // Without --swap-with the week itself is checked twice, which is harmless.
    for (int w : {*week, other.value_or(*week)})
        if (!listed(w))
            return fail("the local talks page lists the weeks " + range + "; " + doc.weekDateText(w + 1, 2) +
                            " is not among them",
                        kExitRefused);
    if (!doc.inWindow(*week)) return fail(doc.weekDateText(*week + 1, 2) + ": " + outsideWindowNote(), kExitRefused);
    // The week's row is selected before anything is read or pressed, so the page's buttons act on
    // that week.
    page.select(kWeekList, rowOf(*week));
    const WeekRecord start = doc.weekRecord(*week);
    // With no change requested, a special week is not refused and the run only saves and prints
    // the week.
    const bool changesArrangement =
        o.speaker || o.talk || o.congregation || o.asked || o.confirmed || o.reminded || o.clear || other;
    if (hasWeekEvent(start) && changesArrangement)
        return fail(doc.weekDateText(*week + 1, 2) + " is a special week (" + weekEventLabel(start.flags) +
                        "); its talk is not planned",
                    kExitRefused);
    // Prefers the last message box the sheet showed, so the user sees the program's own reason.
    auto refusal = [&](const std::string& fallback) {
        return fail(host.messages.empty() ? fallback : host.messages.back(), kExitRefused);
    };

    // Clear is pressed only when the page shows the button.
    if (o.clear && page.control(kClear).visible()) page.press(kClear);

    if (o.speaker) {
        const std::size_t row = doc.findBrother(o.speaker);
        if (row == kNotFound) return fail("no brother " + decimal(o.speaker), kExitRefused);
        const int his = doc.brothers[row].congregationNumber;
        if (o.congregation && o.congregation != his)
            return fail("brother " + decimal(o.speaker) + " belongs to congregation " + decimal(his) + ", not " +
                            decimal(o.congregation),
                        kExitRefused);
        bool offered = false;
        // The picker lists brothers by their row in doc.brothers. Success is judged by the stored
        // week record, not by the dialog's result.
        host.next = [&](Dialog& d) {
            offered = chooseRow(d, kSpeakerList, static_cast<std::intptr_t>(row));
            if (offered && !d.ended()) d.press(IDCANCEL);
        };
        page.press(kPickSpeaker);
        if (doc.weekRecord(*week).inSpeaker != o.speaker)
            return refusal(offered ? "the speaker was not taken"
                                   : "the speaker picker does not offer brother " + decimal(o.speaker) +
                                         " for this week (his talks, his congregation or the week's congregation; "
                                         "--clear starts afresh)");
    } else if (o.congregation && doc.weekRecord(*week).inSpeakerCongregation != o.congregation) {
        const std::size_t row = doc.findCongregation(o.congregation);
        if (row == 0) return fail("no congregation " + decimal(o.congregation), kExitRefused);
        // The button must still offer to choose a congregation; any other text or a hidden button
        // means the week is fully arranged.
        if (!page.control(kCongregationButton).visible() ||
            page.control(kCongregationButton).text() != std::string(stringText(sid::chooseCongregation)))
            return fail("the week is fully arranged; --clear starts afresh", kExitRefused);
        host.next = [&](Dialog& d) {
            // The finder's item data is the congregation row minus one; an unlisted congregation
            // cancels the finder.
            if (!chooseRow(d, kFinderList, static_cast<std::intptr_t>(row - 1))) d.press(IDCANCEL);
        };
        page.press(kCongregationButton);
        if (doc.weekRecord(*week).inSpeakerCongregation != o.congregation)
            return fail("no brother of congregation " + decimal(o.congregation) + " gives the week's talk",
                        kExitRefused);
    }

    if (o.talk) {
        host.next = [&](Dialog& d) {
            auto& picker = dynamic_cast<CTalkPicker&>(d);
            auto has = [&] {
                const auto t = picker.listedTalks();
                return std::find(t.begin(), t.end(), o.talk) != t.end();
            };
            // Only the local needs are listed at first: the user would switch that off.
            if (!has() && picker.onlyLocalNeeds()) picker.press(kOnlyLocalNeeds);
            // Talk rows carry the talk number minus one as data, so talk 45 is looked up as 44.
            if (!chooseRow(d, picker.listId(), o.talk - 1)) d.press(IDCANCEL);
        };
        page.press(kPickTalk);
        if (doc.weekRecord(*week).inTalk != o.talk)
            return refusal("the talk picker does not offer talk " + decimal(o.talk) +
                           " for this week (the speaker's or the congregation's talks, 1-200)");
    }

    // Marks are only ever set here, never cleared. Each one is toggled only while it is 0, so
    // running the same command again leaves it set.
    const std::pair<bool, CTabPage::Mark> marks[] = {{o.asked, CTabPage::Mark::asked},
                                                     {o.confirmed, CTabPage::Mark::confirmed},
                                                     {o.reminded, CTabPage::Mark::reminder}};
    for (auto [wanted, mark] : marks) {
        if (!wanted) continue;
        const WeekRecord w = doc.weekRecord(*week);
        const int set = mark == CTabPage::Mark::asked       ? w.askedMark
                        : mark == CTabPage::Mark::confirmed ? w.confirmedMark
                                                            : w.reminderMark;
        if (set == 0) page.toggleMark(rowOf(*week), mark);
    }

    if (other) {
        // An exchange starts only when the congregation button shows the exchange word. It is
        // pressed, and then the other week's row is selected.
        if (!page.control(kCongregationButton).visible() ||
            page.control(kCongregationButton).text() != std::string(stringText(sid::exchangeWord)))
            return fail("an exchange starts from a week with a talk, a speaker and a congregation", kExitRefused);
        page.press(kCongregationButton);
        page.select(kWeekList, rowOf(*other));
        // Any swapWeek result other than kNoExchange is refused with the reasons listed in the
        // message.
        if (page.swapWeek() != CTabPage::kNoExchange)
            return fail("the exchange cannot be made with " + doc.weekDateText(*other + 1, 2) +
                            " (the same week, a special week or one outside the stored weeks)",
                        kExitRefused);
    }

    // OK saves as the sheet does. A sheet still open afterwards means the save did not go through.
    sheet.press(IDOK);
    if (!sheet.ended()) return fail("the weeks could not be saved", kExitFileError);
    // The printed weeks are read back from the document after the save.
    nlohmann::json weeks = nlohmann::json::array({weekJson(doc, *week)});
    if (other) weeks.push_back(weekJson(doc, *other));
    printJson({{"weeks", weeks}});
    return kExitOk;
}

} // namespace

void addPlanCommands(CLI::App& app, Common& common, Commands& commands) {
    // Static so that the lambda, which runs after this function returns, reads the values CLI11
    // parsed.
    static PlanOptions o;
    auto* plan = app.add_subcommand("plan", "Plan a week's incoming talk as the local talks page does, and save it");
    addFolderOptions(plan, common);
    plan->add_option("--week", o.week, "The week (a date YYYY-MM-DD in it)")->required();
    plan->add_option("--speaker", o.speaker, "The speaker (brotherNumber); he brings his congregation");
    plan->add_option("--talk", o.talk, "The talk (talkNumber)");
    plan->add_option("--congregation", o.congregation,
                     "The congregation (congregationNumber), found as the finder finds it");
    plan->add_flag("--asked", o.asked, "Mark the talk asked");
    plan->add_flag("--confirmed", o.confirmed, "Mark the talk confirmed");
    plan->add_flag("--reminded", o.reminded, "Mark the reminder sent");
    plan->add_flag("--clear", o.clear, "Clear the week's talk, speaker, congregation and marks first");
    plan->add_option("--swap-with", o.swapWith, "Exchange the week's arrangement with this week's (a date YYYY-MM-DD)");
    commands.push_back({plan, [&common] { return runPlan(common, o); }});
}

} // namespace orvek::cli
