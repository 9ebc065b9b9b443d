/*
 * Draws three catalogue reports through ListFlow. The first lists the speakers, optionally
 * filtered by congregation or circuit, each with the numbers of the talks he gives. The second
 * lists every talk of the table with its speakers, and the third the talk coordinator of each
 * congregation. listedSpeaker decides which brothers appear, and highestListedTalk and
 * talkListCount decide how far the talk table is read. Contact cards come from a ContactBook and
 * are read only while the canvas is drawing, so a measuring pass lays out the same lines with
 * empty text.
 */
#include "reports/Catalogues.h"

#include <algorithm>

#include "exchange/CongChoiceDlg.h"
#include "reports/ReportKinds.h"
#include "resources/StringTable.h"
#include "store/ContactBook.h"
#include "store/Dates.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

constexpr int kSpeakersTitle = 1060; // "Puhujat"
constexpr int kTalksLegend = 1052;   // "Esitelmät -"
constexpr int kMinisterial = 1272;   // "MS"
constexpr int kNotAssigned = 1297;   // "Ei määrätty"
constexpr int kTalkListTitle = 1139; // "Esitelmäluettelo"
constexpr int kCoordinators = 1299;  // "Yhdysmiehet"
constexpr int kKingdomHall = 1161;   // "Valtakunnansali"
constexpr int kTalkNumber = 1134;    // "Esitelmä %1"
// Talk numbers up to this many are checked for titles. Speakers' talk sets are read up to 256.
constexpr int kTalkTable = 200;      // talks the lists look at
constexpr int kNumbersPerRow = 20;

std::string str(int id) { return std::string(stringText(id)); }

// A talk is blank when it is missing from the table or its title is only whitespace.
bool blankTalk(const COvDoc& doc, int talk) {
    const std::size_t row = doc.findTalk(talk);
    return row == kNotFound || trimText(doc.talks[row].title).empty();
}

// Falls back to the plain number when the document gives no text for it.
std::string numberText(const COvDoc& doc, int talk) {
    std::string s = doc.talkNumberText(talk);
    return s.empty() ? std::to_string(talk) : s;
}

// The taller of a sixth of an inch and the two fonts used, so no row overlaps the next.
int catalogueLineHeight(const ReportContext& ctx, const Canvas& c) {
    return std::max({c.dpiY() / 6, roleHeight(ctx, c, FontRole::Text), roleHeight(ctx, c, FontRole::Speaker)});
}

// The first page's block of a chosen congregation: its hall, its meeting
// times this year and next, and its talk coordinator.
void drawCongregationBlock(ListFlow& f, int congregation) {
    const COvDoc& doc = f.doc();
    const std::size_t row = doc.findCongregation(congregation);
    // A one-based row, where 0 means the congregation is not found and nothing is drawn.
    if (!row) return;
    CongregationRecord rec;
    doc.readCongregation(row - 1, rec);
    const PageLayout& l = f.layout();
    // One line more below the title than the list's first heading gets, so
    // that the block does not crowd the title.
    auto rowY = [&](int k) { return l.bodyTop + l.pageOriginY + (k + 1) * l.lineHeight + l.lineHeight / 2; };
    const FontRole t = FontRole::Text;
    f.text(t, f.x(10), rowY(1), str(kKingdomHall));
    f.text(t, f.x(10), rowY(2), rec.hallAddress1);
    f.text(t, f.x(10), rowY(3), rec.hallAddress2);
    f.text(t, f.x(10), rowY(4), rec.phone1);
    f.text(t, f.x(10), rowY(5), rec.phone2);
    const int week = doc.currentWeek - 1;
    const DateContext dc = doc.dateContext();
    // This week and the week 52 later: their meeting times are printed with their meeting years on
    // rows 1 and 2.
    for (int k : {0, 1}) {
        const int w = week + 52 * k;
        const std::string time = trimText(doc.meetingTimeForWeek(congregation, w));
        if (!time.empty())
            f.text(t, f.x(300), rowY(1 + k), time + " ( " + std::to_string(meetingYearOfWeek(dc, w)) + " )");
    }
    if (const int coordinator = doc.contactOfCongregation(congregation)) {
        const ContactCard c = doc.contactCard(coordinator);
        f.text(t, f.x(550), rowY(1), doc.brotherNameByNumber(coordinator, false));
        f.text(t, f.x(550), rowY(2), c.address[0]);
        f.text(t, f.x(550), rowY(3), c.address[1]);
        f.text(t, f.x(550), rowY(4), c.contacts[0]);
        f.text(t, f.x(550), rowY(5), c.contacts[1]);
        f.text(t, f.x(300), rowY(5), c.contacts[3]);
    }
    // The block takes five lines before the list starts.
    f.advance(5 * l.lineHeight);
}

} // namespace

// A brother is left out when he is marked until further notice or gives no talk, and when the
// congregation or circuit filter, if not 0, does not match.
bool listedSpeaker(const COvDoc& doc, std::size_t row, int congregation, int circuit, bool local) {
    const BrotherSummary& b = doc.brothers[row];
    if (b.untilFurtherNotice() || !b.talks.any()) return false;
    if (congregation && b.congregationNumber != congregation) return false;
    if (circuit) {
        const std::size_t c = doc.findCongregation(b.congregationNumber);
        if (!c || doc.congregations[c - 1].circuitNumber != circuit) return false;
    }
    const int own = doc.settings.ownCongregationNumber;
    // Outside the local list, own-congregation brothers appear only when isLocalOutgoingSpeaker
    // accepts them.
    if (!local && own && b.congregationNumber == own && !doc.isLocalOutgoingSpeaker(row)) return false;
    return true;
}

// Returns the first i where talks i + 1 and i + 2 are both blank. When that i is 150 or less, the
// whole table of 200 is used. Titled talks 1..180 give 180, and titled talks 1..100 give 200.
int highestListedTalk(const COvDoc& doc) {
    for (int i = 0; i < kTalkTable; ++i) {
        // Talk i + 1 and the next are blank; past the table counts as blank.
        if (blankTalk(doc, i + 1) && (i + 2 > kTalkTable || blankTalk(doc, i + 2))) return i <= 150 ? kTalkTable : i;
    }
    return kTalkTable;
}

// Looks only from talk 151 up. If 151..160 have titles and 161 is blank, the result is 160. A
// blank 151 gives 150, and no blank gives 200.
int talkListCount(const COvDoc& doc) {
    for (int talk = 151; talk <= kTalkTable; ++talk)
        if (blankTalk(doc, talk)) return talk - 1;
    return kTalkTable;
}

int drawSpeakerTalks(PageCanvas& canvas, const ReportContext& ctx, int congregation, int circuit, bool local) {
    const COvDoc& doc = ctx.doc;
    // The local list always shows the own congregation, with no circuit filter.
    if (local) {
        congregation = doc.settings.ownCongregationNumber;
        circuit = 0;
    }
    std::string title;
    if (congregation) {
        title = doc.congregationNameByNumber(congregation, false);
    } else {
        title = str(kSpeakersTitle);
        if (circuit) title += " - " + doc.circuitNameByNumber(circuit);
    }
    ListFlow f(canvas, ctx, title, catalogueLineHeight(ctx, canvas));
    ContactBook book(doc);
    const int lh = f.line();
    const int highest = highestListedTalk(doc);
    TalkSet notGiven;
    // Every bit starts set. Each talk some listed brother gives is cleared in the loop below,
    // leaving the talks nobody gives.
    notGiven.bits.fill(0xFF);
    // Every listed number is looked up once, not once per brother giving it.
    std::vector<std::string> numberTexts(257);
    // Indexed by talk number. Index 0 stays unused.
    for (int t = 1; t <= 256; ++t) numberTexts[t] = numberText(doc, t);

    f.newPage();
    // The hall and coordinator block appears only for one chosen congregation, never for the local
    // list.
    if (congregation && !local) drawCongregationBlock(f, congregation);

    // One entry: its heading line, in the speaker list its contact line,
    // then its talk numbers twenty to a row, continued on the next page
    // when the page is full.
    auto entry = [&](const std::string& name, int brother, int brotherCongregation, const std::vector<int>& numbers) {
        ContactCard c;
        std::string beside;
        // Redrawn at the top of each continuation page. The card and `beside` are looked up only
        // while drawing and for a non-zero brother, so the unassigned entry has none.
        auto heading = [&] {
            if (f.canvas().drawing() && brother) {
                c = book.card(brother);
                beside = congregation ? c.contacts[3] : doc.congregationNameByNumber(brotherCongregation, false);
            }
            f.headingBar();
            const int hy = f.headingY();
            f.headingText(FontRole::Speaker, FontRole::Speaker, f.x(0), hy, name);
            // With a congregation chosen, this shows the card's fourth contact. Otherwise it shows
            // the brother's congregation name.
            f.headingText(FontRole::Text, FontRole::Text, f.x(congregation ? 300 : 250), hy, beside);
            f.headingText(FontRole::Speaker, FontRole::Speaker, f.x(750), hy, c.contacts[0], true);
            // The address line is left out of the local list.
            if (!local) {
                f.text(FontRole::Text, f.x(10), f.y(), c.address[0]);
                f.text(FontRole::Text, f.x(300), f.y(), trimText(c.address[1]));
                f.text(FontRole::Text, f.x(750), f.y(), c.contacts[1], true);
                f.advance(lh);
            }
            f.advance(lh * 3 / 2);
            f.text(FontRole::Legend, f.x(10), f.y(-lh * 3 / 2), str(kTalksLegend));
        };
        f.ensureRoom(2 * lh);
        heading();
        int column = 0;
        for (int t : numbers) {
            // After 20 numbers the next row starts. If that passes the body's end, the entry
            // continues on a new page under a repeated heading, three lines down.
            if (column == kNumbersPerRow) {
                column = 0;
                f.advance(lh);
                if (f.layout().cursorY > f.bodyEnd()) {
                    f.newPage();
                    f.layout().cursorY = 3 * lh;
                    heading();
                }
            }
            // Numbers sit a third of an inch apart: column 5 is at x(100) + 5 * dpiX / 3.
            f.text(FontRole::Small, f.x(100) + column * f.layout().dpiX / 3, f.y(-lh * 3 / 2), numberTexts[t]);
            ++column;
        }
        f.advance(lh / 3 + lh);
    };

    for (std::size_t row = 0; row < doc.brothers.size(); ++row) {
        if (!listedSpeaker(doc, row, congregation, circuit, local)) continue;
        const BrotherSummary& b = doc.brothers[row];
        std::vector<int> numbers;
        for (int t = 1; t <= 256; ++t) {
            if (!b.talks.has(t)) continue;
            numbers.push_back(t);
            notGiven.set(t, false);
        }
        std::string name = doc.brotherName(row, false);
        if (b.ministerialServant()) name += " ( " + str(kMinisterial) + " )";
        entry(name, b.brotherNumber, b.congregationNumber, numbers);
    }
    if (local) {
        // The talks no local speaker gives; talks without a title do not exist.
        std::vector<int> numbers;
        // The local list ends with the titled talks up to `highest` that no listed local speaker
        // gives. This entry is shown only when any remain.
        for (int t = 1; t <= highest; ++t)
            if (notGiven.has(t) && !blankTalk(doc, t)) numbers.push_back(t);
        if (!numbers.empty()) entry(str(kNotAssigned), 0, 0, numbers);
    }
    return f.finish();
}

int drawTalkSpeakers(PageCanvas& canvas, const ReportContext& ctx) {
    const COvDoc& doc = ctx.doc;
    const int lh = std::max(canvas.dpiY() / 6, roleHeight(ctx, canvas, FontRole::Text));
    ListFlow f(canvas, ctx, str(kTalkListTitle), lh);
    const int own = doc.settings.ownCongregationNumber;
    f.newPage();
    const int count = talkListCount(doc);
    // The speakers of every talk, in table order, from one pass over the brothers.
    std::vector<std::vector<std::size_t>> speakersOf(static_cast<std::size_t>(count) + 1);
    for (std::size_t row = 0; row < doc.brothers.size(); ++row) {
        const BrotherSummary& b = doc.brothers[row];
        if (b.untilFurtherNotice()) continue;
        // Uses the same own-congregation rule as listedSpeaker.
        if (own && b.congregationNumber == own && !doc.isLocalOutgoingSpeaker(row)) continue;
        for (int talk = 1; talk <= count; ++talk)
            if (b.talks.has(talk)) speakersOf[static_cast<std::size_t>(talk)].push_back(row);
    }
    for (int talk = 1; talk <= count; ++talk) {
        const std::vector<std::size_t>& speakers = speakersOf[static_cast<std::size_t>(talk)];
        const std::size_t talkRow = doc.findTalk(talk);
        const std::string title = talkRow == kNotFound ? std::string() : doc.talks[talkRow].title;
        auto talkLine = [&] {
            f.advance(lh / 2);
            f.headingBar();
            const int hy = f.headingY();
            f.headingText(FontRole::Speaker, FontRole::Speaker, f.x(0), hy,
                          substitute(stringText(kTalkNumber), numberText(doc, talk)));
            f.headingText(FontRole::Text, FontRole::Speaker, f.x(100), hy, title);
            f.advance(lh / 3 + lh);
        };
        f.ensureRoom(2 * lh);
        talkLine();
        // A talk nobody gives gets only its heading line.
        if (speakers.empty()) continue;
        f.advance(lh);
        for (std::size_t k = 0; k < speakers.size(); ++k) {
            // Two names share a line, at x(10) and x(410). Every second name moves down a line,
            // and a page break repeats the talk's heading.
            if (k && k % 2 == 0) {
                f.advance(lh);
                if (f.layout().cursorY > f.bodyEnd()) {
                    f.newPage();
                    talkLine();
                    f.advance(lh);
                }
            }
            // A pass that is not drawing still makes the line and page advances, so page counts
            // match the drawn report.
            if (!f.canvas().drawing()) continue;
            const BrotherSummary& b = doc.brothers[speakers[k]];
            std::string name = doc.brotherName(speakers[k], false);
            if (b.congregationNumber) name += " ( " + doc.congregationNameByNumber(b.congregationNumber, false) + " )";
            f.text(FontRole::Small, f.x(k % 2 ? 410 : 10), f.y(-lh * 5 / 2), name);
        }
    }
    return f.finish();
}

int drawCoordinators(PageCanvas& canvas, const ReportContext& ctx) {
    const COvDoc& doc = ctx.doc;
    ListFlow f(canvas, ctx, str(kCoordinators), catalogueLineHeight(ctx, canvas));
    ContactBook book(doc);
    const int lh = f.line();
    f.newPage();
    for (std::size_t row = 0; row < doc.congregations.size(); ++row) {
        const CongregationSummary& cong = doc.congregations[row];
        const int coordinator = cong.talkCoordinatorBrother;
        const std::string name = coordinator ? doc.brotherNameByNumber(coordinator, false) : std::string();
        f.ensureRoom(2 * lh);
        f.headingBar();
        const int hy = f.headingY();
        // A congregation without a coordinator shows "  -" in place of a name.
        f.headingText(FontRole::Speaker, FontRole::Speaker, f.x(0), hy, name.empty() ? "  -" : name);
        f.headingText(FontRole::Text, FontRole::Text, f.x(250), hy, doc.congregationName(row, false));
        const ContactCard c = f.canvas().drawing() ? book.card(coordinator) : ContactCard{};
        f.headingText(FontRole::Text, FontRole::Text, f.x(750), hy, c.contacts[0], true);
        f.text(FontRole::Text, f.x(10), f.y(), c.address[0]);
        f.text(FontRole::Text, f.x(750), f.y(), c.contacts[1], true);
        f.text(FontRole::Text, f.x(10), f.y(lh), c.address[1]);
        f.text(FontRole::Text, f.x(300), f.y(lh), c.contacts[3]);
        f.text(FontRole::Text, f.x(750), f.y(lh), c.contacts[2], true);
        // Each congregation takes four lines.
        f.advance(lh * 5 / 2 + lh * 3 / 2);
    }
    return f.finish();
}

bool askSpeakerTalks(COvDoc& doc, Host& host, ReportParams& params) {
    CCongChoice choice(doc, CCongChoice::kAllOrOne);
    if (host.runDialog(choice) != IDOK) return false;
    // 0 for either value means no filter in drawSpeakerTalks.
    params.congregation = choice.chosenCongregation();
    params.circuit = choice.chosenCircuit();
    return true;
}

} // namespace orvek
