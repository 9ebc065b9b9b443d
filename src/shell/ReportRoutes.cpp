// The commands of the reports: showing them, their fonts, printing, preview,
// print setup and saving as PDF.

#include "exchange/WeekRangeDlg.h"
#include "reports/ReportFonts.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Document.h"

namespace orvek {

void MainFrame::routeReports() {
    route(cmd::viewSchedule, [this] {
        const auto range = chooseWeekRange(doc_, host_, WeekRangeMode::Schedule);
        if (!range) return;
        view_->params.firstWeek = range->firstWeek;
        view_->params.weekCount = range->weekCount;
        view_->showReport(ReportType::Schedule);
    });

    for (const FontRoleInfo& info : fontRoles()) {
        const FontRole role = info.role;
        route(info.command, [this, role] { view_->chooseFontRole(host_, role); });
    }
    route(cmd::fontDefaults, [this] { view_->restoreFonts(); });

    auto reportShown = [this] { return output_ && view_->showsReport() && !view_->printing; };
    route(cmd::print, [this] { output_->print(); }, reportShown);
    route(cmd::printPreview, [this] { output_->preview(); }, reportShown);
    route(cmd::savePdf, [this] { output_->savePdf(); }, reportShown);
    route(cmd::printSetup, [this] { output_->printSetup(); }, [this] { return output_ && !view_->printing; });
}

} // namespace orvek
