/*
 * Builds a table that pairs each dialog's resource number and class name with a function. That
 * function constructs the dialog from the document, with fixed arguments, and hands it to a
 * callback. The dialog exists only for the length of that call. The table is a function-local
 * static, built on the first call and returned by reference after that. Dialogs that need another
 * object to exist first (a parent sheet, fonts, an import file, a MainFrame) use hand-written
 * lambdas that keep that object on the stack around the callback.
 */
#include "shell/DialogCatalog.h"

#include "exchange/BackupDlg.h"
#include "exchange/CongChoiceDlg.h"
#include "exchange/ImportDlg.h"
#include "exchange/WeekRangeDlg.h"
#include "refdata/BrotherEdit.h"
#include "refdata/BrotherList.h"
#include "refdata/CircuitList.h"
#include "refdata/CongEdit.h"
#include "refdata/CongFinder.h"
#include "refdata/CongList.h"
#include "refdata/LocalNeeds.h"
#include "refdata/Contacts.h"
#include "refdata/LocalRoles.h"
#include "refdata/MapDlg.h"
#include "refdata/OwnCong.h"
#include "refdata/TalkEdit.h"
#include "refdata/TalkList.h"
#include "refdata/TopicList.h"
#include "refdata/UnavailableWeeks.h"
#include "reports/ReportFonts.h"
#include "schedule/EventDlg.h"
#include "schedule/LocalTalksPage.h"
#include "schedule/ScheduleSheet.h"
#include "schedule/SpeakerHistory.h"
#include "schedule/SpeakerPicker.h"
#include "schedule/TalkHistory.h"
#include "schedule/TalkPicker.h"
#include "shell/AboutDlg.h"
#include "shell/MainFrame.h"
#include "shell/MainPanel.h"
#include "shell/SettingsDlg.h"
#include "store/Document.h"

namespace orvek {

namespace {
// Builds D from the document alone; the Host is accepted but not passed on, and the Args pack
// plays no part.
template <class D, class... Args>
DialogCatalogEntry entry(int id, const char* name) {
    return {id, name, [](COvDoc& doc, Host&, const std::function<void(Dialog&)>& use) {
                D d(doc);
                use(d);
            }};
}

// An entry for a dialog made from the document and further arguments.
template <class D, class... Args>
DialogCatalogEntry entryWith(int id, const char* name, Args... args) {
    // The arguments are captured by copy, so each call builds a new D with the same values.
    return {id, name, [args...](COvDoc& doc, Host&, const std::function<void(Dialog&)>& use) {
                D d(doc, args...);
                use(d);
            }};
}
} // namespace

const std::vector<DialogCatalogEntry>& dialogCatalog() {
    // A function-local static is initialized once, on the first call, and this is thread-safe
    // since C++11.
    static const std::vector<DialogCatalogEntry> all = {
        entry<CAboutDlg>(100, "CAboutDlg"),
        entryWith<CCongList>(122, "CCongList", false),
        entry<CSettingsDlg>(123, "CSettingsDlg"),
        entryWith<CLocalRoles>(126, "CLocalRoles", 2),
        entryWith<CCongEdit>(131, "CCongEdit", CongEditMode::add, 0),
        entry<CBrotherList>(136, "CBrotherList"),
        entryWith<CBrotherEdit>(139, "CBrotherEdit", -1, 0),
        entryWith<CTalkList>(141, "CTalkList", TalkListOptions{}),
        entryWith<CCircuitList>(144, "CCircuitList", false, 0),
        entryWith<CTalkEdit>(145, "CTalkEdit", std::vector<int>{0}, 0),
        entry<CTopicList>(146, "CTopicList"),
        {158, "CTabPage",
         [](COvDoc& doc, Host&, const std::function<void(Dialog&)>& use) {
             // The sheet is declared before the page, so it is destroyed after the page that
             // refers to it.
             CTabSchedule sheet(doc, 1);
             CTabPage page(sheet);
             use(page);
         }},
        entryWith<CTabSchedule>(1082, "CTabSchedule", 1, CTabSchedule::CommandSender{}),
        entryWith<CUnavailableWeeks>(154, "CUnavailableWeeks", 0, false, false),
        entryWith<CContacts>(172, "CContacts", 0, 0),
        {156, "CLocalNeeds",
         [](COvDoc& doc, Host&, const std::function<void(Dialog&)>& use) {
             // The fonts are default-constructed and stay alive until the callback returns.
             const ReportFonts fonts;
             CLocalNeeds d(doc, fonts);
             use(d);
         }},
        entryWith<CCongChoice>(181, "CCongChoice", static_cast<int>(CCongChoice::kExport)),
        {182, "CImportDlg",
         [](COvDoc& doc, Host&, const std::function<void(Dialog&)>& use) {
             // The exchange file is filled in place: a congregation name and two default brother
             // records. It is passed with a path in the working folder.
             ExchangeFile file;
             file.congregation.name = "Aura";
             file.brothers.resize(2);
             CImportDlg d(doc, doc.workingFolder() / "Aura.ovd", file);
             use(d);
         }},
        entryWith<CWeekRangeDlg>(176, "CWeekRangeDlg", WeekRangeMode::Schedule),
        entryWith<CMapDlg>(183, "CMapDlg", std::string()),
        entryWith<CBackupDlg>(185, "CBackupDlg", false),
        entryWith<CEventDlg>(174, "CEventDlg", SpecialEventRecord{}, true),
        {143, "CMainPanel",
         [](COvDoc& doc, Host& host, const std::function<void(Dialog&)>& use) {
             // The MainFrame constructor routes every command and attaches and initializes the
             // panel, so the panel is ready before it is handed to the callback.
             MainFrame frame(doc, host);
             use(frame.panel());
         }},
        entry<COwnCong>(147, "COwnCong"),
        entryWith<CTalkPicker>(157, "CTalkPicker", TalkPickerOptions{}),
        entryWith<CSpeakerPicker>(162, "CSpeakerPicker", SpeakerPickerOptions{}),
        entryWith<CTalkHistory>(169, "CTalkHistory", TalkHistoryOptions{}),
        entry<CSpeakerHistory>(170, "CSpeakerHistory"),
        {164, "CCongFinder",
         [](COvDoc& doc, Host&, const std::function<void(Dialog&)>& use) {
             // The finder is constructed with the document's current week.
             CCongFinder d(doc, doc.currentWeek);
             use(d);
         }},
    };
    return all;
}

} // namespace orvek
