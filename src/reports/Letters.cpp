/*
 * Draws the two one-page confirmations of a single arranged talk and gathers what they need. The
 * ask functions run the talk history in pick mode and store the chosen week, and for the reminder
 * the outgoing slot, in `params`. `loadVisitMap` then puts the destination's or the own
 * congregation's picture into `params.map`, which the drawers receive as `map`. Each drawer first
 * checks `hasOutgoingVisit` or `hasIncomingVisit` and returns a blank one-page result when the
 * visit is gone. Texts go through a `ListFlow`, and contact data is read only while the canvas is
 * drawing.
 */
#include "reports/Letters.h"

#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/Host.h"
#include "refdata/Picture.h"
#include "reports/ReportKinds.h"
#include "resources/StringTable.h"
#include "schedule/TalkHistory.h"
#include "store/Dates.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

constexpr int kReminderTitle = 1159; // "Sovitut esitelmät"
constexpr int kAt = 1160;            // "at"
constexpr int kKingdomHall = 1161;   // "Valtakunnansali"
constexpr int kSalutation = 1163;    // "Rakas veli %1,"
constexpr int kVisitText = 1164;
constexpr int kMeetingStarts = 1165;
constexpr int kHallAddress = 1166;
constexpr int kPhone = 1168; // "Puhelin"
constexpr int kLookingForward = 1169;
constexpr int kClosing = 1173;      // "Veljesi,"
constexpr int kSignature = 1174;    // " %1"
constexpr int kCongregation = 1043; // "%1 seurakunta"
constexpr int kCoordinator = 1177;  // "Esitelmien yhdysmies"
constexpr int kFirstWeekday = 1252; // "Maanantai" .. "Sunnuntai"
constexpr FontRole kBody = FontRole::Speaker;

// Copies the string table's text so it can be joined with `+`.
std::string str(int id) { return std::string(stringText(id)); }

// A number of 0 gives no record without a lookup. `findCongregation` gives 0 for none and
// otherwise a row one past the index `readCongregation` takes, hence `row - 1`.
std::optional<CongregationRecord> congregationRecord(const COvDoc& doc, int number) {
    const std::size_t row = number ? doc.findCongregation(number) : 0;
    if (!row) return std::nullopt;
    CongregationRecord rec;
    if (!doc.readCongregation(row - 1, rec)) return std::nullopt;
    return rec;
}

// A card with no phones draws none of its contact lines.
bool anyPhone(const ContactCard& c) { return c.phones > 0; }

// Draws only with a loaded picture and only on a page that reaches the device.
void drawMap(PageCanvas& c, const Picture* map, const Rect& r) {
    if (map && c.drawing()) c.drawPicture(*map, r);
}

} // namespace

// Rejects a negative week and a slot outside 0..kOutSlots-1 before reading the week. A visit needs
// both a speaker and a congregation.
bool hasOutgoingVisit(const COvDoc& doc, int weekIndex, int slot) {
    if (weekIndex < 0 || slot < 0 || slot >= WeekRecord::kOutSlots) return false;
    const WeekRecord w = doc.weekRecord(weekIndex);
    return w.outSpeaker[slot] != 0 && w.outCongregation[slot] != 0;
}

// An incoming visit needs both a speaker and a talk.
bool hasIncomingVisit(const COvDoc& doc, int weekIndex) {
    if (weekIndex < 0) return false;
    const WeekRecord w = doc.weekRecord(weekIndex);
    return w.inSpeaker != 0 && w.inTalk != 0;
}

// Always one page: `newPage` starts page 0 and `finish` returns 1. Without the visit only the
// titled header is drawn.
int drawSpeakerReminder(PageCanvas& canvas, const ReportContext& ctx, int weekIndex, int slot, const Picture* map) {
    const COvDoc& doc = ctx.doc;
    ListFlow f(canvas, ctx, str(kReminderTitle), canvas.dpiY() / 4);
    f.newPage();
    if (!hasOutgoingVisit(doc, weekIndex, slot)) return f.finish();
    PageLayout& l = f.layout();
    const int dpiX = l.dpiX, dpiY = l.dpiY, L = l.lineHeight;
    const int lm = l.leftMarginDev, tm = l.topMarginDev + l.pageOriginY;
    const WeekRecord w = doc.weekRecord(weekIndex);
    const int to = w.outCongregation[slot];
    const std::optional<CongregationRecord> dest = congregationRecord(doc, to);
    // The week's year parity picks the destination's odd-year or even-year meeting day.
    const bool odd = doc.yearParity(weekIndex) != 0;

    // The visit line on a bar: the date on the destination's meeting day,
    // the brother, and where.
    const int y = f.y(-dpiY / 2);
    const int h = std::max(roleHeight(ctx, canvas, FontRole::Date), roleHeight(ctx, canvas, FontRole::Talk));
    if (canvas.drawing()) drawBar(canvas, l, doc, barStyle(doc), y, h, dpiY / 80);
    int day = dest ? (odd ? dest->meetingDayOdd : dest->meetingDayEven) : 0;
    // A day outside 1..7, including the 0 used when the destination has no record, falls back to
    // 7.
    if (day < 1 || day > 7) day = 7;
    f.headingText(FontRole::Date, FontRole::Date, l.leftX, y,
                  doc.weekDateText(weekIndex + 1, datestyle::withYear | datestyle::numericMonth, day));
    f.headingText(FontRole::Talk, FontRole::Talk, l.leftX + 2 * dpiX, y,
                  doc.brotherNameByNumber(w.outSpeaker[slot], false));
    f.headingText(FontRole::Talk, FontRole::Talk, lm + 15 * dpiX / 2, y,
                  str(kAt) + " " + doc.congregationNameByNumber(to, false), true);

    // Body-font text; empty strings and hidden pages are skipped inside `ListFlow::text`.
    auto t = [&f](int x, int y, std::string_view s, bool right = false) { f.text(kBody, x, y, s, right); };
    const int timeY = tm + dpiY - dpiY / 10;
    t(lm + dpiX / 10, timeY, trimText(doc.meetingTimeForWeek(to, weekIndex)));
    t(lm + dpiX + dpiX / 3, timeY, doc.talkText(w.outTalk[slot], false, false));
    int otherDay = 0;
    // `meetingDayDiffers` fills `otherDay`. The weekday name is string `kFirstWeekday + d - 1`, so
    // d = 1 gives `kFirstWeekday` itself, and an out-of-range day again becomes 7.
    if (doc.meetingDayDiffers(to, weekIndex, otherDay)) {
        const int d = otherDay >= 1 && otherDay <= 7 ? otherDay : 7;
        t(lm + dpiX / 3, tm + dpiY + dpiY / 8, "( " + str(kFirstWeekday + d - 1) + " )");
    }

    // `row(k)` is k lines below one inch under the top margin. `at(t)` is t tenths of an inch from
    // the left margin, so the own column starts at 0.1" and the destination's at 4.0".
    auto row = [&](int k) { return tm + dpiY + k * L; };
    auto at = [&](int tenths) { return lm + dpiX * tenths / 10; };
    const int own = doc.settings.ownCongregationNumber;
    t(at(1), row(2), str(kCoordinator) + " ( " + doc.congregationNameByNumber(own, false) + " )");
    t(at(40), row(2), str(kCoordinator) + " ( " + doc.congregationNameByNumber(to, false) + " )");
    // No own congregation gives coordinator 0 without a lookup.
    const int ownCoordinator = own ? doc.contactOfCongregation(own) : 0;
    const int destCoordinator = doc.contactOfCongregation(to);
    t(at(2), row(3), doc.brotherNameByNumber(ownCoordinator, false));
    t(at(41), row(3), doc.brotherNameByNumber(destCoordinator, false));
    // Contact cards are read only on a drawn page; they move nothing, so the dry run skips them.
    if (canvas.drawing()) {
        const ContactCard a = doc.contactCard(ownCoordinator), b = doc.contactCard(destCoordinator);
        for (int k = 0; k < 3; ++k) {
            if (anyPhone(a)) t(at(3), row(4 + k), a.contacts[k]);
            if (anyPhone(b)) t(at(42), row(4 + k), b.contacts[k]);
        }
    }
    // Without the destination's record the hall block and the map are left out.
    if (!dest) return f.finish();
    t(at(1), row(8), str(kKingdomHall));
    t(at(30), row(8), dest->phone1);
    t(at(50), row(8), dest->phone2);
    t(at(2), row(9), dest->hallAddress1);
    t(at(2), row(10), dest->hallAddress2);
    // The map needs a map file named in the record as well as a loaded picture. It spans 0.25" to
    // 7.25" across and 4.5" to 9.5" down.
    if (!trimText(dest->mapFile).empty())
        drawMap(canvas, map, {lm + dpiX / 4, tm + 9 * dpiY / 2, lm + 29 * dpiX / 4, tm + 19 * dpiY / 2});
    return f.finish();
}

// Draws page 0 without a page header and always reports one page. A missing visit, own
// congregation record or speaker record leaves the page blank.
int drawSpeakerLetter(PageCanvas& canvas, const ReportContext& ctx, int weekIndex, const Picture* map) {
    const COvDoc& doc = ctx.doc;
    canvas.setPage(0);
    if (!hasIncomingVisit(doc, weekIndex)) return 1;
    const WeekRecord w = doc.weekRecord(weekIndex);
    const int own = doc.settings.ownCongregationNumber;
    const std::optional<CongregationRecord> ownRec = congregationRecord(doc, own);
    const std::size_t speakerRow = doc.findBrother(w.inSpeaker);
    if (!ownRec || speakerRow == kNotFound) return 1;
    BrotherRecord speaker;
    if (!doc.readBrother(speakerRow, speaker)) return 1;

    // No page header: the flow only gives the layout and the texts.
    ListFlow f(canvas, ctx, std::string(), canvas.dpiY() / 4);
    const PageLayout& l = f.layout();
    const int dpiX = l.dpiX, dpiY = l.dpiY, L = l.lineHeight;
    const int lm = l.leftMarginDev, tm = l.topMarginDev;
    const int x3 = lm + dpiX / 3;
    auto t = [&f](int x, int y, std::string_view s, bool right = false) { f.text(kBody, x, y, s, right); };

    // The sender: the own congregation's talk coordinator.
    const int coordinator = doc.contactOfCongregation(own);
    // Without a known coordinator the sender block, the signature and the map are all left out.
    const bool sender = coordinator && doc.findBrother(coordinator) != kNotFound;
    auto top = [&](int k) { return tm + dpiY / 8 + k * L; };
    if (sender) {
        const ContactCard c = doc.contactCard(coordinator);
        t(x3, top(1), doc.brotherNameByNumber(coordinator, false));
        t(x3, top(2), c.address[0]);
        t(x3, top(3), c.address[1]);
        if (anyPhone(c)) {
            t(lm + 5 * dpiX, top(1), str(kPhone) + ":");
            for (int k = 0; k < 3; ++k) t(lm + 6 * dpiX, top(1 + k), c.contacts[k]);
            // The fourth contact line is right-aligned at 7 inches, on the line below the three.
            t(lm + 7 * dpiX, top(4), c.contacts[3], true);
        }
    }
    // The date of the letter is drawn even when there is no sender.
    t(x3, top(4), doc.formatDate(doc.today, datestyle::withYear | datestyle::noShift));

    // The speaker's address block.
    const int addressY = tm + dpiY + dpiY / 8 + 4 * L;
    const ContactCard sc = doc.contactCard(w.inSpeaker);
    t(lm + dpiX / 2, addressY, doc.brotherNameByNumber(w.inSpeaker, false));
    t(lm + dpiX / 2, addressY + L, sc.address[0]);
    t(lm + dpiX / 2, addressY + 2 * L, sc.address[1]);

    t(x3, tm + dpiY + dpiY / 5 + 8 * L, substitute(stringText(kSalutation), trimText(speaker.lastName)));

    const std::string body = substitute(stringText(kVisitText), doc.weekDateText(weekIndex + 1, datestyle::withYear, 0),
                                        doc.talkText(w.inTalk, false, false)) +
                             " ( #" + doc.talkNumberText(w.inTalk) + " ).  " +
                             substitute(stringText(kMeetingStarts), trimText(doc.meetingTimeForWeek(own, weekIndex))) +
                             str(kHallAddress) + ownRec->hallAddress1 + ", " + ownRec->hallAddress2 + ".  " +
                             str(kPhone) + ": " + ownRec->phone1 + ".  " + str(kLookingForward);
    Rect bodyRect{x3, tm + 10 * L + dpiY, lm + 7 * dpiX, tm + 10 * L + 3 * dpiY};
    // A long body pushes the closing lines down rather than running over them.
    ctx.selectFont(canvas, kBody);
    // The `calcRect` call only measures. PageCanvas passes it to the device even on hidden pages,
    // and in a dry run it returns the rectangle's own height.
    const int bodyBottom =
        bodyRect.top +
        canvas.drawTextInRect(bodyRect, body, textformat::wordBreak | textformat::noClip | textformat::calcRect);
    if (canvas.drawing()) {
        canvas.setTextColour(ctx.fonts[kBody].colour);
        canvas.setTextAlign(textalign::top | textalign::left);
        canvas.drawTextInRect(bodyRect, body, textformat::wordBreak | textformat::noClip);
        // Back to the bottom-left alignment the other texts are drawn with.
        canvas.setTextAlign(textalign::bottom | textalign::left);
    }
    int closingY = tm + dpiY + dpiY / 5 + 13 * L;
    // The closing line keeps half a line clear below the body.
    closingY = std::max(closingY, bodyBottom + std::max(L, roleHeight(ctx, canvas, kBody)) + L / 2);
    t(x3, closingY, str(kClosing));
    if (sender)
        t(x3, closingY + L,
          substitute(stringText(kSignature), doc.brotherNameByNumber(coordinator, false)) + ", " +
              substitute(stringText(kCongregation), doc.congregationNameByNumber(own, false)));

    // The map below the signature; a body that pushed the closing lines
    // far down leaves it out rather than squashing it.
    if (sender && !trimText(ownRec->mapFile).empty()) {
        // The top is at least 5 inches down, or two lines below the closing. With dpiY 600 and the
        // closing at tm + 5000 the area is only 580 high, under the 1200 needed, so no map is
        // drawn.
        const Rect area{lm + dpiX / 4, std::max(tm + 5 * dpiY, closingY + 2 * L), lm + 29 * dpiX / 4,
                        tm + 10 * dpiY - dpiY / 5};
        if (area.height() >= 2 * dpiY) drawMap(canvas, map, area);
    }
    return 1;
}

// Clears the map first, so a skipped or failed load leaves none. The reminder uses the chosen
// slot's destination and the letter uses the own congregation. The file path is relative to the
// working folder.
void loadVisitMap(COvDoc& doc, Host& host, ReportParams& params, bool letter) {
    params.map.reset();
    int number = doc.settings.ownCongregationNumber;
    if (!letter) {
        if (!hasOutgoingVisit(doc, params.firstWeek, params.slot)) return;
        number = doc.weekRecord(params.firstWeek).outCongregation[params.slot];
    }
    const std::optional<CongregationRecord> rec = congregationRecord(doc, number);
    if (!rec || trimText(rec->mapFile).empty()) return;
    CPicture picture(host, doc.fileSystem());
    if (picture.loadPicture(doc.workingFolder() / pathFromUtf8(trimText(rec->mapFile)))) params.map = picture.shared();
}

// A cancelled dialog, or one closed with nothing picked, returns false and leaves `params`
// unchanged.
bool askReminderVisit(COvDoc& doc, Host& host, ReportParams& params) {
    TalkHistoryOptions o;
    o.outgoing = true;
    o.pick = true;
    CTalkHistory pick(doc, o);
    if (host.runDialog(pick) != IDOK || pick.pickedItem() < 0) return false;
    params.firstWeek = pick.pickedWeekIndex();
    params.slot = pick.pickedSlot();
    loadVisitMap(doc, host, params, false);
    return true;
}

// The letter needs no slot, so `params.slot` keeps its value.
bool askLetterVisit(COvDoc& doc, Host& host, ReportParams& params) {
    TalkHistoryOptions o;
    o.letter = true;
    o.pick = true;
    CTalkHistory pick(doc, o);
    if (host.runDialog(pick) != IDOK || pick.pickedItem() < 0) return false;
    params.firstWeek = pick.pickedWeekIndex();
    loadVisitMap(doc, host, params, true);
    return true;
}

} // namespace orvek
