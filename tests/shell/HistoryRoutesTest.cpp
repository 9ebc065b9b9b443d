// The history views from the menu and from the panel's "Historia" button.

#include <gtest/gtest.h>

#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "shell/MainPanel.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

TEST(HistoryRoutes, theMenuAndThePanelOpenTheThreeViews) {
    test::DocFixture f;
    f.start();
    MainFrame frame(*f.doc, f.host);
    struct Case {
        int command, templateId;
        const char* caption; // after the view's start
    };
    const Case cases[] = {
        {cmd::speakerHistory, 170, ""}, // no brothers: an empty caption
        {cmd::talkHistory, 169, "Edelliset esitelmät"},
        {cmd::visitingHistory, 169, "Vierailevien esitelmähistoria"},
    };
    // Each command must be enabled and must open one dialog, whose template and caption are
    // checked. The speaker history's caption is empty because the fixture has no brothers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_TRUE(frame.isEnabled(c.command));
        frame.execute(c.command);
        // Stops the case before back() is read from an empty list.
        ASSERT_FALSE(f.host.dialogsShown().empty());
        EXPECT_EQ(f.host.dialogsShown().back().templateId, c.templateId);
        EXPECT_EQ(f.host.dialogsShown().back().caption, c.caption);
    }
    EXPECT_TRUE(frame.panel().control(129).enabled());
    // The host answers the next menu it is shown with visitingHistory, so pressing control 129
    // opens that view.
    f.host.answerMenu(cmd::visitingHistory);
    frame.panel().press(129);
    // Three dialogs come from the loop and one comes from the button.
    EXPECT_EQ(f.host.dialogsShown().size(), 4u);
    EXPECT_EQ(f.host.dialogsShown().back().caption, "Vierailevien esitelmähistoria");
}

} // namespace
} // namespace orvek
