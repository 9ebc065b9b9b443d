// The commands of the reference data: congregations, brothers, talks and
// topics, circuits and hosts, availability and the own congregation.

#include "refdata/BrotherList.h"
#include "refdata/CircuitList.h"
#include "refdata/CongList.h"
#include "refdata/LocalNeeds.h"
#include "refdata/OwnCong.h"
#include "refdata/TalkList.h"
#include "refdata/UnavailableWeeks.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Document.h"

namespace orvek {

// Each dialog edits doc_ directly. Most routes refresh the views only when doc_.dataChanged is
// nonzero after the dialog closes.
void MainFrame::routeReferenceData() {
    route(cmd::congregations, [this] {
        CCongList list(doc_, false);
        host_.runDialog(list);
        if (doc_.dataChanged) refreshViews();
    });
    route(cmd::brothers, [this] {
        CBrotherList list(doc_);
        host_.runDialog(list);
        if (doc_.dataChanged) {
            // The local brothers are rebuilt before the refresh, because editing brothers can
            // change who belongs to the own congregation and at which row.
            doc_.buildLocalBrothers();
            refreshViews();
        }
    });
    route(
        cmd::ownCongregation,
        [this] {
            // The dialog's export button writes the own congregation's exchange file through the
            // frame, by way of this callback.
            COwnCong dlg(doc_, [this] { exportOwnCongregation(); });
            host_.runDialog(dlg);
            if (doc_.dataChanged) refreshViews();
        },
        [this] { return doc_.congregations.size() >= 2; });
    // Availability: brother after brother, until the list is cancelled.
    route(cmd::availability, [this] {
        // The list row of the brother chosen last, so that the list reopens where the user left
        // off.
        int remembered = 0;
        for (;;) {
            BrotherListOptions options;
            options.selectMode = true;
            options.hideAdd = true;
            options.rememberedRow = remembered;
            CBrotherList list(doc_, options);
            // Cancelling the list, or closing it with brother number 0, ends the loop.
            if (host_.runDialog(list) != IDOK || list.chosenBrother() == 0) break;
            remembered = list.lastListRow();
            CUnavailableWeeks weeks(doc_, list.chosenBrother(), false, false);
            host_.runDialog(weeks);
            // Saved after each brother, so availability entered before a later cancel is kept.
            doc_.saveUnavailability();
        }
        // Refreshes once, after the loop ends, whatever was changed.
        refreshViews();
    });
    // The local needs print with the report fonts of the view.
    route(cmd::localNeeds, [this] {
        CLocalNeeds dlg(doc_, view_->fonts, view_->screenDpiX, view_->screenDpiY);
        // Refreshes only when the dialog is closed with OK.
        if (host_.runDialog(dlg) == IDOK) refreshViews();
    });
    route(cmd::circuits, [this] {
        CCircuitList d(doc_, false, 0);
        host_.runDialog(d);
        if (doc_.dataChanged) refreshViews();
    });
    route(cmd::talks, [this] {
        CTalkList d(doc_, TalkListOptions{});
        host_.runDialog(d);
        if (doc_.dataChanged) refreshViews();
    });
}

} // namespace orvek
