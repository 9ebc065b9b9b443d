#include "reports/ReportKinds.h"

#include "reports/ScheduleReport.h"

namespace orvek {

namespace {

int schedulePages(const ReportContext& ctx, const Canvas& canvas, const ReportParams& p) {
    return schedulePageCount(ctx, canvas, {p.firstWeek, p.weekCount});
}

int scheduleDraw(Canvas& canvas, const ReportContext& ctx, const ReportParams& p, int onlyPage) {
    return drawScheduleReport(canvas, ctx, {p.firstWeek, p.weekCount}, onlyPage);
}

constexpr ReportKind kKinds[] = {
    {ReportType::Schedule, "schedule", 32866, schedulePages, scheduleDraw, "aikataulu", WeekRangeMode::Schedule},
};

} // namespace

std::span<const ReportKind> reportKinds() { return kKinds; }

const ReportKind* reportKind(ReportType type) {
    for (const ReportKind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

const ReportKind* reportKindByName(std::string_view name) {
    for (const ReportKind& k : kKinds)
        if (k.name == name) return &k;
    return nullptr;
}

} // namespace orvek
