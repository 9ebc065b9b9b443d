#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "exchange/WeekRangeDlg.h"

#include "reports/PageLayout.h"

namespace orvek {

class COvDoc;
class Host;

// The report kinds of the view. The numbers are the view's own.
enum class ReportType {
    Schedule = 1,
    SpeakerTalks,
    TalkSpeakers,
    TalksByYear,
    SpeakerReminder,
    SpeakerLetter,
    ExchangeList,
    LocalArrangements,
    IncomingPhoneList,
    OutgoingList,
    ReaderSchedule,
    LocalTalksWorkbook,
    LocalSpeakers,
    Coordinators,
    LocalNeeds,
};

// The parameters a report's command asked for, kept by the view.
struct ReportParams {
    int firstWeek = 0; // week index
    int weekCount = 0;
    int congregation = 0; // a congregation's number, 0 = none (all)
    int circuit = 0;      // a circuit's number, 0 = none (all)
    int brother = 0;      // a brother's number
    int slot = -1;        // an outgoing visit's slot in its week (0..5)
    // The map a letter or reminder draws, loaded once when its visit was
    // chosen (null: none, or it could not be loaded).
    std::shared_ptr<const Picture> map = nullptr;
};

// One report kind: its name on the command line and its builder. A kind is
// added to the view, its printing and the command line by one entry in the
// table of ReportKinds.cpp.
struct ReportKind {
    ReportType type;
    std::string_view name; // e.g. "schedule"
    int command;           // the menu command that shows it
    // The pages of the report on a canvas, laid out with its metrics.
    int (*pageCount)(const ReportContext& ctx, const Canvas& canvas, const ReportParams& params);
    // Draws the report (every page, or page `onlyPage` alone); returns the page count.
    int (*draw)(Canvas& canvas, const ReportContext& ctx, const ReportParams& params, int onlyPage);
    // The file name a saved PDF is offered under, without extension.
    std::string_view fileStem;
    // The week range its command asks for with dialog 176, if any.
    std::optional<WeekRangeMode> weekRange;
    // Asks for the kind's other parameters (a dialog); false when cancelled.
    bool (*ask)(COvDoc& doc, Host& host, ReportParams& params) = nullptr;
    // Whether the kind can be drawn for the document (its command is
    // disabled otherwise); null: always.
    bool (*available)(const COvDoc& doc) = nullptr;
};

std::span<const ReportKind> reportKinds();
const ReportKind* reportKind(ReportType type);
const ReportKind* reportKindByName(std::string_view name);

} // namespace orvek
