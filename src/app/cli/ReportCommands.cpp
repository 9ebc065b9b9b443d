// report and export-schedule: the reports drawn with the printer's rules,
// as a PDF or as the layout of their texts, and the schedule as ptsched.txt.
// Every kind of the report table is a `report` kind here; its parameters
// come from the options its command would ask for.

#include <QGuiApplication>
#include <QImage>

#include <fstream>
#include <iostream>

#include "app/cli/Command.h"
#include "exchange/ScheduleExport.h"
#include "exchange/WeekRangeDlg.h"
#include "app/cli/CliHost.h"
#include "platform/RecordingCanvas.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtReportPrinter.h"
#include "reports/Letters.h"
#include "reports/ReportKinds.h"
#include "reports/ReportView.h"
#include "store/Document.h"

namespace orvek::cli {

namespace {

// Every text of the layout is drawn on a canvas of this resolution in both directions, and its
// positions are divided by it to give inches, so a text at x = 1200 is written as 2.0.
constexpr int kLayoutDpi = 600;

// What the report command parsed. Each number is 0 when its option is not given, and every check
// below treats 0 as not given.
struct ReportOptions {
    std::string kind;
    std::string from;
    int weeks = 0;
    std::string pdf;
    std::string layout;
    int congregation = 0;
    int circuit = 0;
    int brother = 0;
    std::string week;
    int slot = 0;
};

// What export-schedule parsed; --from and --weeks are required there.
struct ExportOptions {
    std::string from;
    int weeks = 0;
    std::string out;
};

// The week range of a kind that asks for one: --from (default: this week)
// and --weeks (default: what the week-range dialog proposes).
int weekRangeOf(COvDoc& doc, Host& host, WeekRangeMode mode, const std::string& from, int weeks, ReportParams& params) {
    // The first week defaults to one before doc.currentWeek, and a valid --from replaces it.
    params.firstWeek = doc.currentWeek - 1;
    if (!from.empty()) {
        auto week = weekIndexOfDate(from);
        if (!week) return fail("--from wants a date YYYY-MM-DD of the years 2000-2099: " + from, kExitRefused);
        params.firstWeek = *week;
    }
    // The upper bound is taken before the dialog runs, and it applies both to a given --weeks and
    // to the count the dialog proposes.
    const int most = CWeekRangeDlg::maxCount(mode);
    // With no --weeks, the dialog is built, attached to the host and initialised as the program
    // would do it, and only its proposed count is kept.
    if (weeks == 0) {
        CWeekRangeDlg dlg(doc, mode);
        dlg.attach(host);
        dlg.init();
        weeks = dlg.range().weekCount;
    }
    // A zero or negative --weeks never gets here as zero, since 0 means the dialog was asked; a
    // negative number is refused here.
    if (weeks < 1 || weeks > most)
        return fail("--weeks wants a number from 1 to " + std::to_string(most), kExitRefused);
    params.weekCount = weeks;
    return kExitOk;
}

// The choices of the kinds that ask for a congregation, a circuit or a
// brother; other kinds refuse them. A choice the report cannot be drawn for
// is refused as the program's dialogs would not offer it.
int choiceOf(const COvDoc& doc, const ReportKind& kind, const ReportOptions& o, ReportParams& params) {
    // Only speaker-talks takes --congregation and --circuit, exchange takes only --congregation,
    // and arrangements takes only --brother. When both options are wrong, the message names
    // --circuit.
    const bool speakers = kind.type == ReportType::SpeakerTalks;
    const bool exchange = kind.type == ReportType::ExchangeList;
    const bool brother = kind.type == ReportType::LocalArrangements;
    if ((o.congregation && !speakers && !exchange) || (o.circuit && !speakers))
        return fail("the report " + o.kind + " takes no " + (o.circuit ? "--circuit" : "--congregation"), kExitRefused);
    if (o.brother && !brother) return fail("the report " + o.kind + " takes no --brother", kExitRefused);
    // The required choices are checked before their values are looked up, so a missing option is
    // reported before an unknown number.
    if (exchange && !o.congregation) return fail("the report exchange wants --congregation N", kExitRefused);
    if (brother && !o.brother) return fail("the report arrangements wants --brother N", kExitRefused);
    // Exchange and arrangements both need the own congregation set in the settings.
    if ((exchange || brother) && !doc.settings.ownCongregationNumber)
        return fail("the own congregation is not chosen", kExitRefused);
    if (o.congregation && !doc.findCongregation(o.congregation))
        return fail("no congregation " + std::to_string(o.congregation), kExitRefused);
    // For example, with own congregation 12, exchange --congregation 12 passes the lookup above
    // but is refused here.
    if (exchange && o.congregation == doc.settings.ownCongregationNumber)
        return fail("the exchange list is of another congregation than the own", kExitRefused);
    if (o.circuit && !doc.findCircuit(o.circuit)) return fail("no circuit " + std::to_string(o.circuit), kExitRefused);
    // A brother row of 0 means the number is not a brother of the own congregation.
    if (o.brother && doc.localBrotherRow(o.brother) == 0)
        return fail("no brother " + std::to_string(o.brother) + " in the own congregation", kExitRefused);
    // The parameters are written only once every check has passed, so a refusal leaves params
    // untouched.
    params.congregation = o.congregation;
    params.circuit = o.circuit;
    params.brother = o.brother;
    return kExitOk;
}

// The command line's host that decodes map pictures with the toolkit; a map
// that cannot be loaded is a warning on stderr.
class MapHost : public CliHost {
public:
    // Empty bytes or an image the toolkit cannot decode give nullptr, not an empty picture.
    std::shared_ptr<Picture> decodePicture(const std::vector<std::uint8_t>& bytes) override {
        QImage image;
        if (bytes.empty() || !image.loadFromData(bytes.data(), static_cast<int>(bytes.size()))) return nullptr;
        return std::make_shared<QtPicture>(std::move(image));
    }
};

// The visit of a reminder (--week and --slot) or a letter (--week), with
// the map its report draws; other kinds refuse them.
int visitOf(COvDoc& doc, const ReportKind& kind, const ReportOptions& o, ReportParams& params) {
    const bool reminder = kind.type == ReportType::SpeakerReminder;
    const bool letter = kind.type == ReportType::SpeakerLetter;
    // Kinds other than reminder and letter return at once, and they refuse --week and --slot.
    if (!reminder && !letter) {
        if (!o.week.empty() || o.slot) return fail("the report " + o.kind + " takes no --week or --slot", kExitRefused);
        return kExitOk;
    }
    if (letter && o.slot) return fail("the report letter takes no --slot", kExitRefused);
    if (o.week.empty()) return fail("the report " + o.kind + " wants --week DATE", kExitRefused);
    const auto week = weekIndexOfDate(o.week);
    if (!week) return fail("--week wants a date YYYY-MM-DD of the years 2000-2099: " + o.week, kExitRefused);
    // The slot is checked only for reminders; the letter's --slot was already refused above.
    if (reminder && (o.slot < 1 || o.slot > WeekRecord::kOutSlots))
        return fail("the report reminder wants --slot K, K = 1.." + std::to_string(WeekRecord::kOutSlots),
                    kExitRefused);
    params.firstWeek = *week;
    // --slot is 1-based on the command line and 0-based in the parameters: --slot 1 becomes 0. A
    // letter gets -1.
    params.slot = reminder ? o.slot - 1 : -1;
    if (reminder && !hasOutgoingVisit(doc, params.firstWeek, params.slot))
        return fail("no outgoing visit in slot " + std::to_string(o.slot) + " in the week of " + o.week,
                    kExitRefused);
    if (letter && !hasIncomingVisit(doc, params.firstWeek))
        return fail("no visiting speaker with a talk in the week of " + o.week, kExitRefused);
    // The host lives only for this call. It lets loadVisitMap decode the map's JPEG with the
    // toolkit.
    MapHost host;
    loadVisitMap(doc, host, params, letter);
    return kExitOk;
}

// Alignment flags are turned into "vertical-horizontal", for example "top-left" when no flag is
// set. Baseline and center are tested with all their bits before bottom and right are tested, so a
// value holding every bit of baseline is never named bottom.
std::string alignName(unsigned align) {
    std::string v = (align & textalign::baseline) == textalign::baseline ? "baseline"
                    : (align & textalign::bottom)                        ? "bottom"
                                                                         : "top";
    std::string h = (align & textalign::center) == textalign::center ? "center"
                    : (align & textalign::right)                     ? "right"
                                                                     : "left";
    return v + "-" + h;
}

// A recording canvas that names the font of every text it receives.
class LayoutCanvas : public RecordingCanvas {
public:
    // Recording at 600 dpi gives the kind the same resolution whether it counts pages or draws
    // them.
    LayoutCanvas() : RecordingCanvas(kLayoutDpi, kLayoutDpi) {}
    // The font name is appended after the text is recorded, so fonts[i] is the role in force at
    // the i-th drawText call.
    void drawText(int x, int y, std::string_view text) override {
        RecordingCanvas::drawText(x, y, text);
        fonts.push_back(role);
    }
    // Set through the context's fontSelected callback, and kept until the next font is selected.
    std::string role;
    std::vector<std::string> fonts; // one per text call
};

// Produces {"pages":[{"items":[...]}]}. Each item is a text with its left and top in inches, its
// alignment name and its font role.
nlohmann::json layoutOf(COvView& view, const ReportKind& kind) {
    nlohmann::json pages = nlohmann::json::array();
    LayoutCanvas probe;
    ReportContext ctx = view.context(ReportDevice::Printer);
    // The page count is measured on a separate probe canvas, and then each page is drawn again on
    // a fresh canvas.
    const int count = kind.pageCount(ctx, probe, view.params);
    for (int p = 0; p < count; ++p) {
        LayoutCanvas canvas;
        // The callback captures this page's canvas, so it is replaced on every pass and never
        // points to an earlier page's canvas.
        ctx.fontSelected = [&canvas](std::string_view name) { canvas.role = std::string(name); };
        kind.draw(canvas, ctx, view.params, p);
        // The page's texts are placed 11 inches per page down, and this offset is subtracted so
        // that y is measured from the page's top. For example, page 2 has an origin of 13200, so
        // top 14400 becomes 0.5.
        const int origin = p * 11 * kLayoutDpi;
        nlohmann::json items = nlohmann::json::array();
        std::size_t text = 0;
        for (const auto& call : canvas.calls()) {
            // Only text calls are written. The counter `text` moves in step with them to pick the
            // matching font.
            if (call.op != RecordingCanvas::Op::Text) continue;
            items.push_back({{"text", call.text},
                             {"x", static_cast<double>(call.rect.left) / kLayoutDpi},
                             {"y", static_cast<double>(call.rect.top - origin) / kLayoutDpi},
                             {"align", alignName(call.align)},
                             {"font", canvas.fonts[text++]}});
        }
        pages.push_back({{"items", items}});
    }
    return {{"pages", pages}};
}

int runReport(const Common& common, const ReportOptions& o) {
    const ReportKind* kind = reportKindByName(o.kind);
    if (!kind) return fail("unknown report kind: " + o.kind, kExitRefused);
    // Exactly one output is needed: when both are given or neither is, the command is refused.
    if (o.pdf.empty() == o.layout.empty()) return fail("give one of --pdf FILE and --layout FILE", kExitRefused);
    Session session;
    // A nonzero code from opening the folder ends the command with that code.
    if (int rc = openFolder(common, session)) return rc;
    COvDoc& doc = *session.doc;
    // The program's menu offers the reader list only while readers are scheduled.
    if (kind->available && !kind->available(doc))
        return fail("the report " + o.kind + " is disabled: readers are not scheduled in the settings", kExitRefused);
    COvView view(doc);
    // The report fonts are loaded before the view draws.
    loadFontRoles(doc, view.fonts, false);
    // A kind without a week range refuses --from and --weeks instead of ignoring them.
    if (kind->weekRange) {
        if (int rc = weekRangeOf(doc, session.host, *kind->weekRange, o.from, o.weeks, view.params)) return rc;
    } else if (!o.from.empty() || o.weeks) {
        return fail("the report " + o.kind + " takes no --from or --weeks", kExitRefused);
    }
    // The checks run in a fixed order: week range, then choices, then visit. visitOf writes
    // firstWeek last for reminders and letters.
    if (int rc = choiceOf(doc, *kind, o, view.params)) return rc;
    if (int rc = visitOf(doc, *kind, o, view.params)) return rc;
    view.showReport(kind->type);

    if (!o.layout.empty()) {
        const nlohmann::json layout = layoutOf(view, *kind);
        // Closing the stream explicitly lets the later stream check also catch a failed flush.
        std::ofstream out(pathFromUtf8(o.layout), std::ios::binary);
        out << layout.dump(1) << '\n';
        out.close();
        if (!out) return fail("cannot write " + o.layout, kExitFileError);
        // The summary printed on stdout gives the kind, the page count and the file.
        printJson({{"report", o.kind}, {"pages", layout["pages"].size()}, {"layout", o.layout}});
        return kExitOk;
    }

    // PDF: the toolkit draws, without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's notes about the environment are no concern of a script;
    // its errors still go to stderr.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << "orvek-cli: " << text.toStdString() << '\n';
    });
    // QGuiApplication keeps references to argc and argv, so both stay alive as locals until app is
    // destroyed. name is a mutable array because argv needs char*.
    int argc = 1;
    char name[] = "orvek-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // Font substitutions are installed after the application exists and before any drawing.
    installFontSubstitutions();
    std::string error;
    if (!writeReportPdf(view, pathFromUtf8(o.pdf), error)) return fail(error, kExitFileError);
    // The page count printed is computed again with a 600 dpi probe for the PDF device.
    const LayoutCanvas probe;
    printJson({{"report", o.kind}, {"pages", view.paginate(probe, ReportDevice::Pdf)}, {"pdf", o.pdf}});
    return kExitOk;
}

int runExport(const Common& common, const ExportOptions& o) {
    Session session;
    if (int rc = openFolder(common, session)) return rc;
    COvDoc& doc = *session.doc;
    ReportParams range;
    // The range is checked with the same rules as report, with the schedule's limit.
    if (int rc = weekRangeOf(doc, session.host, WeekRangeMode::Schedule, o.from, o.weeks, range)) return rc;
    // Without --out, the file is written to the document's default export path.
    const std::filesystem::path target = o.out.empty() ? scheduleExportPath(doc) : pathFromUtf8(o.out);
    if (!exportSchedule(doc, range.firstWeek, range.weekCount, target))
        return fail("cannot write " + pathToUtf8(target), kExitFileError);
    printJson({{"file", pathToUtf8(target)}, {"weeks", range.weekCount}});
    return kExitOk;
}

} // namespace

void addReportCommands(CLI::App& app, Common& common, Commands& commands) {
    // The options are static because the parser keeps references into them, and the run callbacks
    // read them after this function returns. common must also outlive the commands, since the
    // callbacks capture it by reference.
    static ReportOptions report;
    std::vector<std::string> kinds;
    // The kind names come from the same table that runReport looks up, so the parser rejects
    // unknown kinds before the command runs.
    for (const ReportKind& k : reportKinds()) kinds.emplace_back(k.name);
    auto* sub = app.add_subcommand("report", "Draw a report with the printer's rules, as PDF or as its text layout");
    sub->add_option("KIND", report.kind, "The report")->required()->check(CLI::IsMember(kinds));
    addFolderOptions(sub, common);
    sub->add_option("--from", report.from, "First week, a date YYYY-MM-DD in it (default: this week)");
    sub->add_option("--weeks", report.weeks, "Number of weeks (default: as the week-range dialog proposes)");
    sub->add_option("--congregation", report.congregation,
                    "speaker-talks: one congregation's number (default: all); exchange: the other congregation");
    sub->add_option("--brother", report.brother, "arrangements: the local brother's number");
    sub->add_option("--week", report.week, "reminder, letter: a date YYYY-MM-DD in the week of the visit");
    sub->add_option("--slot", report.slot, "reminder: the outgoing visit's slot in its week, 1..6");
    sub->add_option("--circuit", report.circuit, "speaker-talks: one circuit's number (default: all)");
    sub->add_option("--pdf", report.pdf, "Write a PDF: one 8 x 11 inch page per A4 sheet, 600 dpi");
    sub->add_option("--layout", report.layout, "Write every text drawn, page by page, as JSON (inches)");
    commands.push_back({sub, [&common] { return runReport(common, report); }});

    // This is static for the same reason as `report`.
    static ExportOptions exportOptions;
    auto* exp = app.add_subcommand("export-schedule", "Write the schedule of a range of weeks as ptsched.txt");
    addFolderOptions(exp, common);
    exp->add_option("--from", exportOptions.from, "First week, a date YYYY-MM-DD in it")->required();
    exp->add_option("--weeks", exportOptions.weeks, "Number of weeks (1..52)")->required();
    exp->add_option("--out", exportOptions.out, "The file (default: ptsched.txt in the data folder)");
    commands.push_back({exp, [&common] { return runExport(common, exportOptions); }});
}

} // namespace orvek::cli
