// The commands of the reports: showing them, their fonts, printing, preview,
// print setup and saving as PDF.

#include "exchange/WeekRangeDlg.h"
#include "reports/ReportFonts.h"
#include "reports/ReportKinds.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Document.h"

namespace orvek {

void MainFrame::routeReports() {
    // Each report kind: ask for its parameters, then show it.
    for (const ReportKind& kind : reportKinds()) {
        // Each route captures kind by reference, so the entries reportKinds() returns must stay
        // alive as long as the routes do.
        route(
            kind.command,
            [this, &kind] {
                ReportParams params;
                if (kind.weekRange) {
                    const auto range = chooseWeekRange(doc_, host_, *kind.weekRange);
                    // A cancelled week-range choice shows nothing and leaves the view's previous
                    // parameters in place.
                    if (!range) return;
                    params.firstWeek = range->firstWeek;
                    params.weekCount = range->weekCount;
                }
                // A kind's own parameter question can also cancel. The parameters reach the view
                // only after both steps succeed.
                if (kind.ask && !kind.ask(doc_, host_, params)) return;
                view_->params = params;
                view_->showReport(kind.type);
            },
            [this, &kind] { return !kind.available || kind.available(doc_); });
    }

    for (const FontRoleInfo& info : fontRoles()) {
        const FontRole role = info.role;
        // role is copied into the lambda, so the route does not depend on the loop variable.
        route(info.command, [this, role] { view_->chooseFontRole(host_, role); });
    }
    route(cmd::fontDefaults, [this] { view_->restoreFonts(); });

    // Print, preview and PDF need an installed output, a shown report and no print in progress.
    // Print setup needs no shown report.
    auto reportShown = [this] { return output_ && view_->showsReport() && !view_->printing; };
    route(
        cmd::print, [this] { output_->print(); }, reportShown);
    route(
        cmd::printPreview, [this] { output_->preview(); }, reportShown);
    route(
        cmd::savePdf, [this] { output_->savePdf(); }, reportShown);
    route(
        cmd::printSetup, [this] { output_->printSetup(); }, [this] { return output_ && !view_->printing; });
}

} // namespace orvek
