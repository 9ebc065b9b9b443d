// The history views of the "Näytä" menu and the panel's "Historia" button:
// the speaker history, the incoming talk history and the outgoing one; and
// the history editor ("Muokkaa" > "Edelliset", the panel's "Muokkaa
// edellisiä").

#include "schedule/HistoryEdit.h"
#include "schedule/SpeakerHistory.h"
#include "schedule/TalkHistory.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Document.h"

namespace orvek {

void MainFrame::routeHistoryViews() {
    route(cmd::speakerHistory, [this] {
        CSpeakerHistory d(doc_);
        host_.runDialog(d);
    });
    route(cmd::talkHistory, [this] {
        CTalkHistory d(doc_);
        host_.runDialog(d);
    });
    route(cmd::visitingHistory, [this] {
        TalkHistoryOptions o;
        o.outgoing = true;
        CTalkHistory d(doc_, o);
        host_.runDialog(d);
    });
    // The weeks are saved however the editor closes: the weeks it left are
    // in the table already.
    route(
        cmd::editPrevious,
        [this] {
            CHistoryEdit d(doc_);
            host_.runDialog(d);
            doc_.saveWeeks();
            refreshViews();
        },
        [this] { return doc_.settings.ownCongregationNumber != 0; });
}

} // namespace orvek
