// The history views of the "Näytä" menu and the panel's "Historia" button:
// the speaker history, the incoming talk history and the outgoing one.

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
}

} // namespace orvek
