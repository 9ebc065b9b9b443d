/*
 * Lists every report type with its name, its page-count and draw functions, its further table
 * values and optional extras, and looks entries up by type or by name. The schedule has its own
 * page-count and draw functions that take a week range. Every other report wraps a function that
 * draws on a PageCanvas, through the listPages and listDraw templates. Counting pages runs that
 * same drawing on a PageCanvas with no device, so the count and the printed pages come from one
 * code path.
 */
#include "reports/ReportKinds.h"

#include "reports/ArrangementLists.h"
#include "reports/Catalogues.h"
#include "reports/Letters.h"
#include "reports/LocalNeedsReport.h"
#include "reports/ScheduleReport.h"
#include "reports/WorkingLists.h"
#include "store/Document.h"

namespace orvek {

namespace {

// The schedule uses only the week range of the parameters.
int schedulePages(const ReportContext& ctx, const Canvas& canvas, const ReportParams& p) {
    return schedulePageCount(ctx, canvas, {p.firstWeek, p.weekCount});
}

int scheduleDraw(Canvas& canvas, const ReportContext& ctx, const ReportParams& p, int onlyPage) {
    return drawScheduleReport(canvas, ctx, {p.firstWeek, p.weekCount}, onlyPage);
}

// A list report drawn through a PageCanvas: the page count is a dry run
// of the same drawing.
template <int (*Draw)(PageCanvas&, const ReportContext&, const ReportParams&)>
int listPages(const ReportContext& ctx, const Canvas& canvas, const ReportParams& p) {
    // A null device makes this a dry run that only counts pages, at the resolution of the canvas
    // that will be drawn on.
    PageCanvas dry(nullptr, canvas.dpiX(), canvas.dpiY(), -1);
    return Draw(dry, ctx, p);
}
template <int (*Draw)(PageCanvas&, const ReportContext&, const ReportParams&)>
int listDraw(Canvas& canvas, const ReportContext& ctx, const ReportParams& p, int onlyPage) {
    // The real canvas is wrapped, and onlyPage is forwarded so the drawer can restrict output to
    // one page.
    PageCanvas pages(&canvas, canvas.dpiX(), canvas.dpiY(), onlyPage);
    return Draw(pages, ctx, p);
}

int speakerTalks(PageCanvas& c, const ReportContext& ctx, const ReportParams& p) {
    return drawSpeakerTalks(c, ctx, p.congregation, p.circuit, false);
}
// Uses the same drawer as speakerTalks, with zero congregation and circuit and the flag set, and
// ignores the parameters.
int localSpeakers(PageCanvas& c, const ReportContext& ctx, const ReportParams&) {
    return drawSpeakerTalks(c, ctx, 0, 0, true);
}
int talkSpeakers(PageCanvas& c, const ReportContext& ctx, const ReportParams&) { return drawTalkSpeakers(c, ctx); }
int coordinators(PageCanvas& c, const ReportContext& ctx, const ReportParams&) { return drawCoordinators(c, ctx); }

int exchangeList(PageCanvas& c, const ReportContext& ctx, const ReportParams& p) {
    return drawExchangeList(c, ctx, p.congregation);
}
int localArrangements(PageCanvas& c, const ReportContext& ctx, const ReportParams& p) {
    return drawLocalArrangements(c, ctx, p.brother);
}
int phoneList(PageCanvas& c, const ReportContext& ctx, const ReportParams& p) {
    return drawIncomingPhoneList(c, ctx, p.firstWeek, p.weekCount);
}
int outgoingList(PageCanvas& c, const ReportContext& ctx, const ReportParams&) { return drawOutgoingList(c, ctx); }

// The week count comes from the document, not from the parameters.
int readerSchedule(PageCanvas& c, const ReportContext& ctx, const ReportParams&) {
    return drawReaderSchedule(c, ctx, readerWeekCount(ctx.doc));
}
int workbook(PageCanvas& c, const ReportContext& ctx, const ReportParams& p) {
    return drawLocalTalksWorkbook(c, ctx, p.firstWeek, p.weekCount);
}
// talksByYear is recomputed on each call, once for the page count and once for the drawing.
int checklist(PageCanvas& c, const ReportContext& ctx, const ReportParams&) {
    return drawTalksByYear(c, ctx, talksByYear(ctx.doc));
}
// A nonzero scheduleReaders setting counts as on.
bool readersScheduled(const COvDoc& doc) { return doc.settings.scheduleReaders != 0; }
int reminder(PageCanvas& c, const ReportContext& ctx, const ReportParams& p) {
    return drawSpeakerReminder(c, ctx, p.firstWeek, p.slot, p.map.get());
}
int letter(PageCanvas& c, const ReportContext& ctx, const ReportParams& p) {
    return drawSpeakerLetter(c, ctx, p.firstWeek, p.map.get());
}
// Always draws the document's wish list; the parameters are unused.
int localNeeds(PageCanvas& c, const ReportContext& ctx, const ReportParams&) {
    return drawLocalNeeds(c, ctx, ctx.doc.wishList);
}

// reportKinds returns entries in this order, and both lookups return the first match.
constexpr ReportKind kKinds[] = {
    {ReportType::Schedule, "schedule", 32866, schedulePages, scheduleDraw, "aikataulu", WeekRangeMode::Schedule},
    {ReportType::SpeakerTalks, "speaker-talks", 32877, listPages<speakerTalks>, listDraw<speakerTalks>,
     "puhujat-esitelmat", std::nullopt, askSpeakerTalks},
    {ReportType::TalkSpeakers, "talk-speakers", 32878, listPages<talkSpeakers>, listDraw<talkSpeakers>,
     "esitelmat-puhujat", std::nullopt},
    {ReportType::LocalSpeakers, "local-speakers", 32895, listPages<localSpeakers>, listDraw<localSpeakers>,
     "paikalliset-puhujat", std::nullopt},
    {ReportType::Coordinators, "coordinators", 32896, listPages<coordinators>, listDraw<coordinators>, "yhdysmiehet",
     std::nullopt},
    {ReportType::ExchangeList, "exchange", 32887, listPages<exchangeList>, listDraw<exchangeList>, "sopimukset",
     std::nullopt, askExchangeCongregation},
    {ReportType::LocalArrangements, "arrangements", 32888, listPages<localArrangements>, listDraw<localArrangements>,
     "veljen-sopimukset", std::nullopt, askLocalBrother},
    {ReportType::IncomingPhoneList, "phone-list", 32890, listPages<phoneList>, listDraw<phoneList>, "saapuvat-puhujat",
     WeekRangeMode::IncomingPhones},
    {ReportType::OutgoingList, "outgoing", 32891, listPages<outgoingList>, listDraw<outgoingList>,
     "vierailevat-puhujat", std::nullopt},
    {ReportType::ReaderSchedule, "readers", 32893, listPages<readerSchedule>, listDraw<readerSchedule>, "lukijat",
     std::nullopt, nullptr, readersScheduled},
    {ReportType::LocalTalksWorkbook, "workbook", 32894, listPages<workbook>, listDraw<workbook>,
     "paikalliset-esitelmat", WeekRangeMode::Workbook},
    {ReportType::TalksByYear, "talks-by-year", 32880, listPages<checklist>, listDraw<checklist>, "esitelmat-vuosittain",
     std::nullopt},
    {ReportType::SpeakerReminder, "reminder", 32883, listPages<reminder>, listDraw<reminder>, "muistutus",
     std::nullopt, askReminderVisit},
    {ReportType::SpeakerLetter, "letter", 32885, listPages<letter>, listDraw<letter>, "kirje", std::nullopt,
     askLetterVisit},
    {ReportType::LocalNeeds, "local-needs", 32991, listPages<localNeeds>, listDraw<localNeeds>, "paikalliset-tarpeet",
     std::nullopt},
};

} // namespace

std::span<const ReportKind> reportKinds() { return kKinds; }

const ReportKind* reportKind(ReportType type) {
    for (const ReportKind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

// Names are compared exactly, so a difference in case finds nothing and nullptr is returned.
const ReportKind* reportKindByName(std::string_view name) {
    for (const ReportKind& k : kKinds)
        if (k.name == name) return &k;
    return nullptr;
}

} // namespace orvek
