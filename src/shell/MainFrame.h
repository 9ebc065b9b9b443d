#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "reports/ReportView.h"
#include "resources/Menu.h"

namespace orvek {

class COvDoc;
class CMainPanel;

// The main window without its widgets: title, menu, toolbar, status bar,
// the main-menu panel, command routing and the close rules. The Qt main
// window shows it and sends it every command the user gives.
class MainFrame {
public:
    MainFrame(COvDoc& doc, Host& host);
    ~MainFrame();

    std::string title() const;
    const std::vector<MenuTemplate>& menu() const;
    const std::vector<int>& toolbar() const;
    // Status-bar prompt of a command (the text before the newline) and its
    // tooltip (the text after it).
    std::string prompt(int command) const;
    std::string tooltip(int command) const;
    // Pane 1 of the status bar: today's date as "%b %d, %Y" in the C locale.
    std::string datePaneText() const;

    // Whether a command can be given now. A command whose function is not
    // built yet is disabled, never silently ignored.
    bool isEnabled(int command) const;
    // Gives a command (from the menu, toolbar, panel or an accelerator).
    void execute(int command);
    // A panel button's command; the scheduling buttons open the schedule
    // sheet on their page.
    void executeFromPanel(int command, int schedulePage);
    // Opens the schedule sheet on a page (installed by the scheduling pages).
    void setScheduleSheetOpener(std::function<void(int page)> open) { openSheet_ = std::move(open); }

    // The main-menu panel (dialog 143), shown while no report is shown.
    CMainPanel& panel();
    bool panelVisible() const;

    // The close box, the exit command and the panel's exit button. Returns
    // true when the window may close (the tables are then released).
    bool requestClose();

    // Called when anything the views show changed (the panel's enabling
    // rules, the report being shown).
    void setRefreshHandler(std::function<void()> refresh) { refresh_ = std::move(refresh); }
    void refreshViews();

    // Called when the window must close (after requestClose agreed).
    void setCloseHandler(std::function<void()> close) { close_ = std::move(close); }

    // Called after the document was read again from its files (a restore),
    // for what lives outside the document, such as the report fonts.
    void setReloadedHandler(std::function<void()> reloaded) { reloaded_ = std::move(reloaded); }

    // Writes the own congregation's exchange file (the own congregation's
    // export button).
    void exportOwnCongregation();

    // A handler for a command, for the subsystems that provide them.
    using Handler = std::function<void()>;
    void route(int command, Handler handler, std::function<bool()> enabled = {});

    COvDoc& document() { return doc_; }
    Host& host() { return host_; }

    // The view: main menu or a report, and whether it is printing.
    COvView& view() { return *view_; }
    bool showsReport() const { return view_->showsReport(); }
    bool printing() const { return view_->printing; }
    void setShowsReport(bool on);
    void setPrinting(bool on) { view_->printing = on; }
    // Printing, preview, print setup and PDF of the shown report (installed
    // by the window; without it those commands stay disabled).
    void setReportOutput(ReportOutput* output) { output_ = output; }

private:
    struct Route {
        Handler run;
        std::function<bool()> enabled;
    };
    void routeBuiltInCommands();
    // The commands of the reference data (congregations, brothers, talks, …).
    void routeReferenceData();
    // The reports, their fonts, printing and the schedule export.
    void routeReports();
    // The speaker and talk histories.
    void routeHistoryViews();
    // The commands of the exchange (export, import, backup, restore).
    void routeExchange();

    COvDoc& doc_;
    Host& host_;
    std::unique_ptr<COvView> view_;
    ReportOutput* output_ = nullptr;
    std::unique_ptr<CMainPanel> panel_;
    std::map<int, Route> routes_;
    std::function<void()> refresh_;
    std::function<void()> close_;
    std::function<void()> reloaded_;
    std::function<void(int)> openSheet_;
};

} // namespace orvek
