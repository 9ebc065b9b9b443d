#include "shell/MainFrame.h"

#include <array>

#include "reports/ReportFonts.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "shell/AboutDlg.h"
#include "shell/Commands.h"
#include "shell/MainPanel.h"
#include "shell/SettingsDlg.h"
#include "store/Dates.h"
#include "store/Document.h"

namespace orvek {

MainFrame::MainFrame(COvDoc& doc, Host& host) : doc_(doc), host_(host), view_(std::make_unique<COvView>(doc)) {
    view_->setChangeHandler([this] { refreshViews(); });
    routeBuiltInCommands();
    routeReferenceData();
    routeSchedule();
    routeHistoryViews();
    routeExchange();
    routeReports();
    panel_ = std::make_unique<CMainPanel>(*this);
    panel_->attach(host_);
    panel_->init();
}

MainFrame::~MainFrame() = default;

std::string MainFrame::title() const {
    std::string t(stringText(sid::mainTitle));
    return t.substr(0, t.find('\n'));
}

const std::vector<MenuTemplate>& MainFrame::menu() const { return mainMenu(); }
const std::vector<int>& MainFrame::toolbar() const { return toolbarCommands(); }

std::string MainFrame::prompt(int command) const {
    std::string t(stringText(command));
    return t.substr(0, t.find('\n'));
}

std::string MainFrame::tooltip(int command) const {
    std::string t(stringText(command));
    std::size_t nl = t.find('\n');
    return nl == std::string::npos ? std::string() : t.substr(nl + 1);
}

std::string MainFrame::datePaneText() const {
    // "%b %d, %Y" in the C locale, from the date the document started with.
    static constexpr std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string& d = doc_.today;
    if (!isValidDate(d)) return {};
    int month = std::stoi(d.substr(2, 2));
    return std::string(months[static_cast<std::size_t>(month - 1)]) + " " + d.substr(4, 2) + ", 20" + d.substr(0, 2);
}

void MainFrame::route(int command, Handler handler, std::function<bool()> enabled) {
    routes_[command] = {std::move(handler), std::move(enabled)};
}

bool MainFrame::isEnabled(int command) const {
    // Restoring a backup replaces the data a report shows: only from the main menu.
    if (command == cmd::restore && view_->showsReport()) return false;
    auto it = routes_.find(command);
    if (it == routes_.end()) return false;
    return !it->second.enabled || it->second.enabled();
}

void MainFrame::execute(int command) {
    if (!isEnabled(command)) return;
    routes_.at(command).run();
    // A save during the command found a file changed on disk and the user
    // chose to read it again: now that the command's windows are closed,
    // every file is read and the views show what is on disk.
    if (doc_.reloadIfPending()) {
        loadFontRoles(doc_, view_->fonts, false);
        refreshViews();
    }
}

CMainPanel& MainFrame::panel() { return *panel_; }

bool MainFrame::panelVisible() const { return !view_->showsReport(); }

void MainFrame::setShowsReport(bool on) {
    if (on) view_->showReport(view_->kind());
    else view_->returnToMainMenu();
}

void MainFrame::refreshViews() {
    if (panel_) panel_->updateButtons();
    if (refresh_) refresh_();
}

bool MainFrame::requestClose() {
    if (view_->printing) {
        host_.showMessage("Use Close Button");
        return false;
    }
    if (view_->showsReport()) {
        setShowsReport(false);
        return false;
    }
    doc_.shutDown();
    return true;
}

void MainFrame::routeBuiltInCommands() {
    route(cmd::about, [this] {
        CAboutDlg dlg(doc_);
        host_.runDialog(dlg);
    });
    route(cmd::exitApp, [this] {
        if (requestClose() && close_) close_();
    });
    route(cmd::helpContents, [this] { host_.showHelpContents(); });
    route(cmd::helpIndex, [this] { host_.showHelpIndex(); });
    // Context help is a mode of the window: the window handles the command.
    route(cmd::contextHelp, [] {});
    route(cmd::settings, [this] {
        if (settingsCommand(doc_, host_)) refreshViews();
    });
    route(
        cmd::mainMenu, [this] { setShowsReport(false); }, [this] { return view_->showsReport(); });
}

} // namespace orvek
