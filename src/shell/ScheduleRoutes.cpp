// The commands of the "Ajoitus" menu: each opens the schedule sheet on its
// page.

#include "schedule/ScheduleSheet.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Document.h"

namespace orvek {

void MainFrame::routeSchedule() {
    struct SheetCommand {
        int command;
        SheetPage page;
    };
    static constexpr SheetCommand kCommands[] = {
        {cmd::summary, SheetPage::summary},   {cmd::localTalks, SheetPage::localTalks},
        {cmd::chairmen, SheetPage::chairmen}, {cmd::hospitality, SheetPage::hospitality},
        {cmd::readers, SheetPage::readers},   {cmd::outgoing, SheetPage::outgoing},
    };
    for (const SheetCommand& c : kCommands) {
        const SheetPage page = c.page;
        route(
            c.command,
            [this, page] {
                CTabSchedule sheet(doc_, CTabSchedule::pageIndex(page, doc_.settings),
                                   [this](int command) { execute(command); });
                host_.runDialog(sheet);
                refreshViews();
            },
            [this, page] {
                // A page this build does not have, or one the settings leave out, is never shown blank.
                if (!CTabSchedule::isBuilt(page) || CTabSchedule::pageIndex(page, doc_.settings) < 0) return false;
                return page != SheetPage::chairmen || !doc_.localBrothers.empty();
            });
    }
}

} // namespace orvek
