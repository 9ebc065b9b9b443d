/*
 * Builds a small planned document for the report tests. It adds two congregations and sorts them,
 * marks one as our own, adds four brothers (only the speaker belongs to the visiting
 * congregation), one host and two talk titles. The helpers write weeks relative to the current
 * week. They also let tests search a recording canvas for its text calls. The fixture's doc() is
 * only usable after f.start().
 */
#include "reports/ReportFixture.h"

namespace orvek::test {

namespace {
// Builds a brother from the shared fixture record, then sets only the phone.
BrotherRecord brother(const std::string& first, const std::string& last, int cong, const std::string& phone) {
    BrotherRecord r = DocFixture::brotherRecord(first, last, cong);
    r.phone = phone;
    return r;
}
} // namespace

ReportFixture::ReportFixture() {
    f.start();
    COvDoc& d = doc();
    CongregationRecord ownRecord;
    ownRecord.name = "Aura";
    ownRecord.meetingDayOdd = ownRecord.meetingDayEven = 7;
    // Each number is kept as returned, before the list is sorted.
    own = d.addCongregation(ownRecord);
    CongregationRecord other;
    other.name = "Halikko";
    other.meetingTimeOdd = other.meetingTimeEven = "10:00";
    other.meetingDayOdd = other.meetingDayEven = 6;
    halikko = d.addCongregation(other);
    d.sortCongregations();
    d.settings.ownCongregationNumber = own;
    speaker = f.addBrother(brother("Pekka", "Virtanen", halikko, "040 123"));
    chairman = f.addBrother(brother("Matti", "Aho", own, ""));
    reader = f.addBrother(brother("Jussi", "Lahti", own, ""));
    outgoing = f.addBrother(brother("Olli", "Koski", own, ""));
    HospitalityRecord h;
    // The schedule report draws this host as "Niemi", without the tilde.
    h.name = "~Niemi";
    host = d.addHost(h);
    setTalk(12, "Jumala on rakkaus", "12");
    setTalk(34, "Toivo tulevaisuudesta", "34");
}

// Replaces the whole week with a record carrying only the flags, then appends a matching event for
// that week index. Calling it twice for one offset leaves two event records.
void ReportFixture::putEvent(int offset, std::uint16_t flags, const std::string& title, const std::string& theme) {
    WeekRecord r;
    r.flags = flags;
    put(offset, r);
    SpecialEventRecord e;
    e.weekIndex = static_cast<std::uint16_t>(week(offset));
    e.flags = flags;
    e.title = title;
    e.theme = theme;
    doc().specialEvents.push_back(e);
}

// Updates the title and number text when the talk exists, and appends a new talk otherwise.
void ReportFixture::setTalk(int number, const std::string& title, const std::string& numberText) {
    const std::size_t row = doc().findTalk(number);
    if (row == kNotFound) {
        TalkRecord t;
        t.talkNumber = static_cast<std::uint16_t>(number);
        t.title = title;
        t.numberText = numberText;
        doc().talks.push_back(t);
        return;
    }
    doc().talks[row].title = title;
    doc().talks[row].numberText = numberText;
}

// Matches the exact text and keeps the calls in drawing order; the result is empty when the text
// was never drawn.
std::vector<RecordingCanvas::Call> textsNamed(const RecordingCanvas& c, const std::string& text) {
    std::vector<RecordingCanvas::Call> out;
    for (const auto& call : c.calls())
        if (call.op == RecordingCanvas::Op::Text && call.text == text) out.push_back(call);
    return out;
}

} // namespace orvek::test
